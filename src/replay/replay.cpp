#include "replay/replay.h"

#include "core/run.h"
#include "core/seed.h"
#include "platform/platform.h"

uint32_t RunSeed;

void StartReplayRun() {
    ReplayFrame = 1;
    RunSeed = CalendarSeed();
    SeedRandom(RunSeed);
}
