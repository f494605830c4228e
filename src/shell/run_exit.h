// The one way out of a stage: every screen that ends a run or leaves a stage goes through here.
#pragma once

enum { KEEP_SAVE = 0, WRITE_SAVE = 1 };

// Writes the save when asked, stops the music and every sound, frees what the stage, its talks and
// the ending faces loaded, and goes to mode on the next pass.
void EndRun(int mode, int writeSave);
