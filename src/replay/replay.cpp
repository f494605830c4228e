// The run start and the end of a playback.
#include "replay/replay.h"

#include "core/image_catalogue.h"
#include "core/run.h"
#include "core/save.h"
#include "core/seed.h"
#include "core/sounds.h"
#include "draw/music.h"
#include "platform/platform.h"
#include "player/player.h"
#include "replay/replay_data.h"

#include <cstring>

// Stored so that recording and playback seed Random with the same value.
uint32_t RunSeed;

enum { FIRST_EXTRA_RUN_STAGE = 5 };

// An extra-stage replay keeps its own stage; a main run uses the caller's stage.
int ReplayRunStage(int stage) {
    return ReplayData.startStage >= FIRST_EXTRA_RUN_STAGE ? ReplayData.startStage : stage;
}

static void PutPlayerAside() {
    // A retry inside a replay starts its run again: what is put aside is the player's already.
    if (ReplayBackup.held) return;
    ReplayBackup.held = 1;
    ReplayBackup.bestScore = SaveData.bestScore;
    ReplayBackup.money = Money;
    memcpy(ReplayBackup.ownedItems, OwnedItems, sizeof ReplayBackup.ownedItems);
}

void ClearReplayFrames() {
    memset(ReplayData.frames, 0, sizeof ReplayData.frames);
}

void StartReplayRun() {
    ReplayFrame = 1;
    // RecordStep records only while this is 1.
    MoneyDivisor = 1;
    if (!ReplayPlayback) {
        ReplayData.startStage = CurrentStage;
        ReplayData.difficulty = Difficulty;
        memcpy(ReplayData.ownedItems, OwnedItems, sizeof ReplayData.ownedItems);
        ReplayData.money = Money;
        // A recording takes a fresh seed; playback reuses the one stored in the header.
        ReplayData.seed = CalendarSeed();
        ClearReplayFrames();
    } else {
        Difficulty = ReplayData.difficulty;
        CurrentStage = ReplayData.startStage;
        // Must precede the overwrite of Money and OwnedItems, or the player's own values would be
        // lost.
        PutPlayerAside();
        Money = ReplayData.money;
        memcpy(OwnedItems, ReplayData.ownedItems, sizeof ReplayData.ownedItems);
    }
    RunSeed = ReplayData.seed;
    SeedRandom(RunSeed);
}

void EndReplay(int how) {
    ReplayPlayback = 0;
    if (ReplayBackup.held) {
        SaveData.bestScore = ReplayBackup.bestScore;
        Money = ReplayBackup.money;
        memcpy(OwnedItems, ReplayBackup.ownedItems, sizeof ReplayBackup.ownedItems);
    }
    // Clearing held lets the next playback put the player's values aside again.
    ReplayBackup = ReplayBackupRecord{};
    Player.score = 0;
    // Keep mode returns once the player's values are restored and the score is cleared.
    if (how == REPLAY_END_KEEP_MODE) return;
    GameMode = MainMenu;
    StopAllMusic();
    StopAllSounds();
    UnloadStageAssets();
    UnloadMusic();
    FreeEndingFaces();
}

void BeginPlayback() {
    CurrentStage = 0;
    PracticeMode = 0;
    ReplayPlayback = 1;
    ReplayFrame = 1;
}
