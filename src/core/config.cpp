/*
 * Fills the settings array from a file by zeroing it, then reading raw bytes over it; a missing or
 * short file leaves the rest at 0.
 */
#include "core/config.h"

#include <cstdio>
#include <cstring>

int32_t ConfigData[CONFIG_FIELDS];
const char* const ConfigFilePath = "save_dat/config_dat.dat";

void ReadConfigDataFrom(FILE* file) {
    memset(ConfigData, 0, sizeof ConfigData);
    if (!file) return;
    // A short file fills only what it holds.
    size_t got = fread(ConfigData, 1, sizeof ConfigData, file);
    (void)got;
}

void ReadConfigData(const char* path) {
    FILE* f = fopen(path, "rb");
    ReadConfigDataFrom(f);
    if (f) fclose(f);
}
