// The save image: read with its version upgrades, written so that it is never half-written.
#include "core/save.h"

#include "platform/platform.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

SaveImage SaveData;
int32_t& Money = SaveData.money;
int32_t& VillageState = SaveData.treeCut;
int32_t& StoreGate = SaveData.clearedWithoutContinue;
int32_t (&OwnedItems)[OWNED_ITEM_COUNT] = SaveData.ownedItems;
int32_t SaveDataReady;
int32_t SaveWarningShown;

const char* const SaveFilePath = "save_dat/save_dat.dat";
static const char* const SaveFolder = "save_dat";
static const char* const OldSaveFilePath = "save_dat/dat2.dat";

static PhaseRecord* RecordOf(int set, int stage, int phase) {
    return &SaveData.spellHistory[set * 1000 + stage * SPELL_PHASES + phase];
}

// Older saves kept stage 6's phase 24 of the hard set where stage 7's phase 7 now lives.
static void ApplyVersion1Change() {
    PhaseRecord* from = RecordOf(2, 6, 24);
    PhaseRecord* to = RecordOf(2, 7, 7);
    to->captures = from->captures;
    to->tries = from->tries;
    *RecordOf(1, 6, 24) = PhaseRecord{};
    *RecordOf(2, 6, 24) = PhaseRecord{};
}

// A phase was inserted at stage 7's phase 4 of the hard set: the records behind it move up.
static void ApplyVersion2Change() {
    for (int phase = 8; phase >= 4; phase--) *RecordOf(2, 7, phase + 1) = *RecordOf(2, 7, phase);
    PhaseRecord* inserted = RecordOf(2, 7, 4);
    inserted->captures = inserted->tries = inserted->seen = 0;
}

enum {
    OLD_SAVE_BYTES = 6784,
    OLD_HISTORY_OFFSET = 1200,
    OLD_STAGES = 6,
    OLD_PHASES = 30,
    OLD_MONEY_OFFSET = 5520,
    OLD_ITEMS_OFFSET = 5536,
    OLD_ITEM_COUNT = 12
};

static int32_t OldInteger(const uint8_t* old, int offset) {
    int32_t value;
    memcpy(&value, old + offset, sizeof value);
    return value;
}

static void ConvertOldSave(const uint8_t* old) {
    SaveData.version = 1;
    for (int set = 0; set < SPELL_SETS; set++) {
        for (int stage = 0; stage < OLD_STAGES; stage++) {
            for (int phase = 0; phase < OLD_PHASES; phase++) {
                int offset =
                    OLD_HISTORY_OFFSET + ((set * OLD_STAGES + stage) * OLD_PHASES + phase) * 8;
                PhaseRecord* record = RecordOf(set, stage, phase);
                record->captures = OldInteger(old, offset);
                record->tries = OldInteger(old, offset + 4);
                if (record->tries > 0) record->seen = 1;
            }
        }
    }
    SaveData.money = OldInteger(old, OLD_MONEY_OFFSET);
    SaveData.treeCut = OldInteger(old, OLD_MONEY_OFFSET + 4);
    SaveData.clearedWithoutContinue = OldInteger(old, OLD_MONEY_OFFSET + 8);
    SaveData.bestScore = OldInteger(old, OLD_MONEY_OFFSET + 12);
    for (int i = 0; i < OLD_ITEM_COUNT; i++)
        SaveData.ownedItems[i] = OldInteger(old, OLD_ITEMS_OFFSET + 4 * i);
}

static void ReadCurrentSave(FILE* current) {
    // A short file fills only what it holds; the rest stays zero.
    size_t got = fread(&SaveData, 1, sizeof SaveData, current);
    if (got < sizeof SaveData.version) SaveData.version = SAVE_VERSION; // nothing was there
    if (SaveData.version == 1) ApplyVersion1Change();
    if (SaveData.version == 1 || SaveData.version == 2) {
        ApplyVersion2Change();
        SaveData.version = SAVE_VERSION;
    }
}

static void ReadOldSave(FILE* old) {
    uint8_t oldImage[OLD_SAVE_BYTES] = {};
    size_t got = fread(oldImage, 1, sizeof oldImage, old);
    (void)got;
    ConvertOldSave(oldImage);
}

void ReadSaveDataFrom(FILE* current, FILE* old) {
    memset(&SaveData, 0, sizeof SaveData);
    if (current)
        ReadCurrentSave(current);
    else if (old)
        ReadOldSave(old);
    else
        SaveData.version = SAVE_VERSION; // a new save starts in this format
    SaveDataReady = 1;
}

void ReadSaveData() {
    FILE* current = fopen(SaveFilePath, "rb");
    FILE* old = current ? nullptr : fopen(OldSaveFilePath, "rb");
    ReadSaveDataFrom(current, old);
    if (current) fclose(current);
    if (old) fclose(old);
}

// Writes a whole file beside its target and renames it over the target, so a crash or a full
// disk part-way leaves the previous file as it was. Returns 0 on success.
int WriteFileWhole(const char* path, const void* data, size_t size) {
    char temporary[256];
    if (snprintf(temporary, sizeof temporary, "%s.tmp", path) >= (int)sizeof temporary) return -1;
    FILE* f = fopen(temporary, "wb");
    if (!f) return -1;
    int failed = fwrite(data, 1, size, f) != size;
    failed |= fflush(f) != 0;
    failed |= fsync(fileno(f)) != 0;
    failed |= fclose(f) != 0;
    if (!failed) failed = rename(temporary, path) != 0;
    if (failed) remove(temporary);
    return failed ? -1 : 0;
}

int WriteSaveData() {
    if (!SaveDataReady) return -1;
    mkdir(SaveFolder, 0755);
    if (WriteFileWhole(SaveFilePath, &SaveData, sizeof SaveData) == 0) return 0;
    WarnSaveNotWritable();
    return -1;
}

int SaveFileWritable() {
    struct stat folder, file;
    if (stat(SaveFolder, &folder) != 0 || !S_ISDIR(folder.st_mode)) return 0;
    if (access(SaveFolder, W_OK | X_OK) != 0) return 0;
    return stat(SaveFilePath, &file) != 0 || S_ISREG(file.st_mode);
}

void WarnSaveNotWritable() {
    if (SaveWarningShown) return;
    SaveWarningShown = 1;
    fprintf(stderr,
            "tessivane: %s cannot be written; progress, money and records will not be "
            "saved\n",
            SaveFilePath);
    AddDebugLine("save_dat.dat write error\n");
}
