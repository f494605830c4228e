#include "shell/config.h"

#include <cstdio>
#include <cstring>

int32_t ConfigData[CONFIG_FIELDS];

void ReadConfigData(const char* path) {
    memset(ConfigData, 0, sizeof ConfigData);
    FILE* f = fopen(path, "rb");
    if (!f) return;
    // A short file fills only what it holds.
    size_t got = fread(ConfigData, 1, sizeof ConfigData, f);
    fclose(f);
    (void)got;
}
