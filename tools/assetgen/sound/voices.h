// Spoken lines: dat/voice/<folder>/<line>.wav.
#pragma once

// Writes every voice file under outFolder/voice/; counts the files in *written. 0 on success.
int GenerateVoices(const char* outFolder, int* written);
