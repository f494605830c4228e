/*
 * Loads and stores the nine KeyConfig entries as a raw dump of the array, starting from the
 * defaults and keeping them when the file is missing or holds an entry outside the button range.
 */
#include "input/key_config.h"

#include "core/save.h"
#include "input/input.h"

#include <cstdio>
#include <sys/stat.h>

const char* const KeyConfigPath = "save_dat/key_config_dat.dat";

void ReadKeyConfig() {
    FILE* f = fopen(KeyConfigPath, "rb");
    ReadKeyConfigFrom(f);
    if (f) fclose(f);
}

void ReadKeyConfigFrom(FILE* file) {
    SetDefaultKeyConfig();
    if (!file) return;
    int32_t read[LOGICAL_BUTTONS];
    // Prefilled with the defaults, so a short file leaves the defaults in the slots it does not
    // reach.
    for (int slot = 0; slot < LOGICAL_BUTTONS; slot++) read[slot] = KeyConfig[slot];
    size_t got = fread(read, 1, sizeof read, file);
    (void)got;
    for (int slot = 0; slot < LOGICAL_BUTTONS; slot++)
        if (read[slot] < 0 || read[slot] >= BUTTON_COUNT) return;
    for (int slot = 0; slot < LOGICAL_BUTTONS; slot++) KeyConfig[slot] = read[slot];
}

void SaveKeyConfig() {
    // The result is ignored; a folder that already exists is fine.
    mkdir("save_dat", 0755);
    // A file that cannot be written is skipped; the new assignment lasts until the program ends.
    WriteFileWhole(KeyConfigPath, KeyConfig, sizeof KeyConfig);
}
