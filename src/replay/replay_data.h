// The replay image: one run's header, every frame's buttons and the money and items it began
// with, exactly as replay_dat/replay%d.dat holds it.
#pragma once
#include <cstddef>
#include <cstdint>

enum {
    REPLAY_FRAMES = 216000,  // about an hour at 60 frames a second
    REPLAY_FRAME_BYTES = 10, // the nine logical buttons in slot order, then the S key
    REPLAY_S_KEY_BYTE = 9,
    REPLAY_CARRIED_ITEMS = 12, // the owned items that play reads
    REPLAY_SLOTS = 20,
    REPLAY_FILE_BYTES = 2160088,
    REPLAY_HEADER_BYTES = 32, // what the replay list reads of each file
};

// The start of the file, which is also the start of ReplayImage.
struct ReplayHeader {
    int32_t startStage; // 0 a main run, 5 or 6 an extra stage
    int32_t month;      // 0..11
    int32_t day;        // 1..31
    int32_t hour;
    int32_t minute;
    int32_t reserved[2];
    int32_t difficulty;
    uint32_t seed;
};

struct ReplayImage {
    int32_t startStage;
    int32_t month;
    int32_t day;
    int32_t hour;
    int32_t minute;
    int32_t reserved[2];
    int32_t difficulty;
    uint32_t seed;
    uint8_t frames[REPLAY_FRAMES][REPLAY_FRAME_BYTES];
    int32_t ownedItems[REPLAY_CARRIED_ITEMS];
    int32_t money;
};
static_assert(sizeof(ReplayImage) == REPLAY_FILE_BYTES, "a replay file is 2160088 bytes");
static_assert(offsetof(ReplayImage, month) == 4 && offsetof(ReplayImage, minute) == 16);
static_assert(offsetof(ReplayImage, difficulty) == 28 && offsetof(ReplayImage, seed) == 32);
static_assert(offsetof(ReplayImage, frames) == 36 && sizeof(ReplayHeader) == 36);
static_assert(offsetof(ReplayImage, ownedItems) == 2160036);
static_assert(offsetof(ReplayImage, money) == 2160084);

// What a replay puts aside of the player's own while it plays, to give back when it ends.
struct ReplayBackupRecord {
    int32_t held; // 1 from the playback's first run start to its end
    int32_t bestScore;
    int32_t money;
    int32_t ownedItems[REPLAY_CARRIED_ITEMS];
};

extern ReplayImage ReplayData;
extern ReplayBackupRecord ReplayBackup;
