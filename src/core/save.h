// Progress, records, money and owned items: save_dat/save_dat.dat, 50504 bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

enum { SPELL_SETS = 3, SPELL_STAGES = 20, SPELL_PHASES = 50, OWNED_ITEM_COUNT = 22 };
enum { SAVE_VERSION = 3 };

struct PhaseRecord {
    int32_t captures;
    int32_t tries;
    int32_t seen;
    int32_t captureState; // 0 never, 1 only in practice, 2 in a normal run
};

struct SaveImage {
    int32_t version;
    uint8_t reservedHead[400];
    PhaseRecord spellHistory[SPELL_SETS * SPELL_STAGES * SPELL_PHASES];
    int32_t money;
    int32_t treeCut;
    int32_t clearedWithoutContinue;
    int32_t bestScore;
    int32_t ownedItems[OWNED_ITEM_COUNT];
    uint8_t reservedTail[1996];
};
static_assert(sizeof(SaveImage) == 50504, "the save file is 50504 bytes");

extern SaveImage SaveData;
extern int32_t& Money;
extern int32_t& VillageState; // 1 once the old tree is felled: the south-west way is open
extern int32_t& StoreGate;    // 1 once the general store sells: the main game cleared cleanly
extern int32_t (&OwnedItems)[OWNED_ITEM_COUNT]; // by shop entry: 1 owned
// 1 once SaveData holds the save: read from a file, converted from the older one, or built from
// nothing. Until then nothing is written, so a save that was never read is never overwritten.
extern int32_t SaveDataReady;
extern int32_t SaveWarningShown; // the player has been told that nothing can be saved

extern const char* const SaveFilePath;

// Writes a file beside its target, then renames it over the target; 0 on success.
int WriteFileWhole(const char* path, const void* data, size_t size);

// Reads save_dat/save_dat.dat, or converts the older save_dat/dat2.dat; all zero without either.
void ReadSaveData();
// The same from open files (either may be null): the current save, else the older one.
void ReadSaveDataFrom(FILE* current, FILE* old);
// Writes the whole image so that the previous save survives any failure part-way; on a failure
// the player is told once and the game goes on. Returns 0 on success, -1 when nothing was
// written (a failure, or an image that was never read).
int WriteSaveData();
// 1 when the save can be written where it belongs: save_dat/ is a folder we may write in and
// nothing but a plain file stands at the save's own name. Writes nothing of the save itself.
int SaveFileWritable();
// Tells the player, once a run of the program, that progress is not being saved: on stderr and
// in the line the platform shows over every frame.
void WarnSaveNotWritable();
