#include "replay/replay.h"

#include "platform/platform.h"
#include "shell/mainloop.h"
#include "shell/seed.h"

uint32_t RunSeed;

void StartReplayRun() {
    ReplayFrame = 1;
    RunSeed = CalendarSeed();
    SeedRandom(RunSeed);
}
