// The generator's parts: each writes its share of dat/ and returns 0 on success.
#pragma once

struct AssetgenOptions {
    const char* out;     // the dat/ folder to fill
    const char* content; // the authored sources
};

int GenerateImages(const AssetgenOptions* options);
int GenerateSounds(const AssetgenOptions* options);
// Lays every generated picture out on one PNG with its name, for review.
int WriteContactSheet(const AssetgenOptions* options, const char* sheetPath);
int GenerateStageData(const AssetgenOptions* options);
// The prologue and the talk, converted to CP932; any faulty line fails the whole file.
int GenerateVillageTexts(const AssetgenOptions* options);
// dat/talk/: the stage and boss talks, checked and converted to CP932.
int GenerateTalkData(const AssetgenOptions* options);
