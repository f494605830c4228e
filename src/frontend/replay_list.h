// The main menu's replay list.
#pragma once
#include "replay/replay_data.h"

#include <cstdint>

// The slots as the list last read them: REPLAY_SLOT_* and the header of each ready one. Read
// afresh on every visit.
struct ReplayListCacheRecord {
    int32_t valid;
    int32_t state[REPLAY_SLOTS];
    ReplayHeader headers[REPLAY_SLOTS];
};
extern ReplayListCacheRecord ReplayListCache;

void ReplayListScreen(int fading);
// A slot's labels: "Normal Stage", "EX Stage" or "PH Stage"; "EASY" or "HARD" for a main run,
// "Light" for the easier last stage, otherwise none.
const char* ReplayStageLabel(int stage);
const char* ReplayDifficultyLabel(const ReplayHeader* header);
