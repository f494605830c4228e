#include "replay/replay.h"

#include "core/run.h"
#include "core/save.h"
#include "core/seed.h"
#include "platform/platform.h"
#include "player/player.h"

uint32_t RunSeed;

void StartReplayRun() {
    ReplayFrame = 1;
    RunSeed = CalendarSeed();
    SeedRandom(RunSeed);
}

void RecordStep() {
    if (Player.score > SaveData.bestScore) SaveData.bestScore = Player.score;
}
