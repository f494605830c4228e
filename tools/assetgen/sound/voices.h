// Spoken lines: dat/voice/<folder>/<line>.wav.
#pragma once

// Writes every voice file under outFolder/voice/, stage 6's talks voiced from the lines under
// contentFolder/talk/; counts the files in *written. 0 on success.
int GenerateVoices(const char* outFolder, const char* contentFolder, int* written);
