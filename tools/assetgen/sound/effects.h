// Sound effects: dat/se/*.wav.
#pragma once

// Writes every effect under outFolder/se/; counts the files in *written. 0 on success.
int GenerateEffects(const char* outFolder, int* written);
