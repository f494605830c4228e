// The settings file the game only reads: save_dat/config_dat.dat, 12 little-endian integers.
#pragma once
#include <cstdint>

enum {
    CONFIG_SCREEN,
    CONFIG_COLOUR_DEPTH,
    CONFIG_LOW_SPEC,
    CONFIG_NO_VOICES,
    CONFIG_ITEM_EFFECTS_OFF,
    CONFIG_VIBRATION_OFF,
    CONFIG_UNUSED,
    CONFIG_ROBE_PICTURE,
    CONFIG_BODY_PICTURE,
    CONFIG_GUIDE_LINE,
    CONFIG_MUSIC_VOLUME,
    CONFIG_EFFECT_VOLUME,
    CONFIG_FIELDS
};

extern int32_t ConfigData[CONFIG_FIELDS];
extern const char* const ConfigFilePath;

#include <cstdio>

// Reads what the file holds over all-zero settings; a missing file leaves them all 0.
void ReadConfigData(const char* path);
void ReadConfigDataFrom(FILE* file); // file may be null
