// The prologue: the story's lines rising over black while its music plays, the village fading
// in beneath them, and Pause to skip it.
#pragma once

int PrologueRunning();   // VillageFrame is still short of PROLOGUE_END
void PrologueMusicCue(); // the prologue's music starts a moment in
// The music hand-over, the skip and the hint; returns the alpha (0..255) to draw the village at.
int PrologueStageStep();
void PrologueLinesStep(); // starts, moves and draws the rising lines
