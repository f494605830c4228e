// The replay slots: saving into the first free one, loading one whole or not at all.
#include "core/save.h"
#include "replay/replay.h"
#include "replay/replay_data.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/stat.h>

enum { LAST_SLOT = REPLAY_SLOTS - 1, LAST_RUN_STAGE = 6, FIRST_EXTRA_RUN_STAGE = 5 };

void ReplaySlotPath(int slot, char* path, int size) {
    snprintf(path, size, "replay_dat/replay%d.dat", slot);
}

static int FileExists(const char* path) {
    struct stat info;
    return stat(path, &info) == 0;
}

int WriteReplayFile(const char* path) {
    time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    ReplayData.month = local.tm_mon;
    ReplayData.day = local.tm_mday;
    ReplayData.hour = local.tm_hour;
    ReplayData.minute = local.tm_min;
    // The money and items stay those the run began with, stored at its start: the playback starts
    // from them, as the run did.
    if (ReplayData.startStage < FIRST_EXTRA_RUN_STAGE) ReplayData.startStage = 0;
    // Written beside the file and renamed over it: an interrupted save leaves the old replay or
    // none, never half of one.
    return WriteFileWhole(path, &ReplayData, sizeof ReplayData);
}

int SaveReplay() {
    char path[64];
    int slot = 0;
    for (; slot < LAST_SLOT; slot++) {
        ReplaySlotPath(slot, path, sizeof path);
        if (!FileExists(path)) break;
    }
    ReplaySlotPath(slot, path, sizeof path);
    return WriteReplayFile(path);
}

// The header as a saved replay can hold it; anything else is not a replay of ours.
static int HeaderInRange(const ReplayHeader* header) {
    int stage = header->startStage;
    return (stage == 0 || stage == FIRST_EXTRA_RUN_STAGE || stage == LAST_RUN_STAGE) &&
           header->month >= 0 && header->month <= 11 && header->day >= 1 && header->day <= 31 &&
           header->hour >= 0 && header->hour <= 23 && header->minute >= 0 && header->minute <= 59 &&
           header->difficulty >= 0 && header->difficulty <= 2;
}

// The header of an open file when the file is a whole replay of ours; 0 otherwise.
static int ReadUsableHeader(FILE* file, ReplayHeader* header) {
    struct stat info;
    return fstat(fileno(file), &info) == 0 && info.st_size >= (off_t)sizeof ReplayData &&
           fread(header, 1, sizeof *header, file) == sizeof *header && HeaderInRange(header);
}

int ReadReplaySlotHeader(int slot, ReplayHeader* header) {
    if (slot < 0 || slot > LAST_SLOT) return REPLAY_SLOT_EMPTY;
    char path[64];
    ReplaySlotPath(slot, path, sizeof path);
    return ReadReplayFileHeader(path, header);
}

int ReadReplayFileHeader(const char* path, ReplayHeader* header) {
    FILE* file = fopen(path, "rb");
    if (!file) return REPLAY_SLOT_EMPTY;
    int usable = ReadUsableHeader(file, header);
    fclose(file);
    return usable ? REPLAY_SLOT_READY : REPLAY_SLOT_UNREADABLE;
}

int LoadReplayFile(const char* path) {
    FILE* file = fopen(path, "rb");
    if (!file) return -1;
    // Everything is checked before ReplayData is touched, so a refused file changes nothing.
    ReplayHeader header;
    int usable = ReadUsableHeader(file, &header);
    if (usable) {
        rewind(file);
        // The file was whole a moment ago; should it shrink meanwhile, nothing of it plays.
        if (fread(&ReplayData, 1, sizeof ReplayData, file) != sizeof ReplayData) {
            memset(&ReplayData, 0, sizeof ReplayData);
            usable = 0;
        }
    }
    fclose(file);
    return usable ? 0 : -1;
}

int LoadReplaySlot(int slot) {
    if (slot < 0 || slot > LAST_SLOT) return -1;
    char path[64];
    ReplaySlotPath(slot, path, sizeof path);
    return LoadReplayFile(path);
}
