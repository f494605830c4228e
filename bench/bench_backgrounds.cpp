// Each stage's backgrounds alone, offscreen: the normal one (the corridor on stages 6 and 7)
// and the spell one, in milliseconds per frame.
#include "bench_common.h"
#include "core/run.h"
#include "draw/backgrounds.h"
#include "enemy/enemy.h"
#include "platform/platform.h"
#include "shell/mainloop.h"

static void BM_Background(benchmark::State& state) {
    if (!StartLoadedGame(state)) return;
    StartStageAt((int)state.range(0), 1000);
    Enemy* boss = &Enemies[BOSS_SLOT];
    if (state.range(1)) {
        boss->kind = ENEMY_BOSS;
        boss->sizeClass = 1; // phase 1 is a spell on every stage
    }
    DrawBackground(); // untimed: pictures drawn rotated build their tiles on first use
    int64_t spent = 0;
    for (auto _ : state) {
        int64_t started = RealClockMicros();
        ClearDrawTarget();
        DrawBackground();
        FrameCounter++;
        spent += RealClockMicros() - started;
    }
    ReportFrameMillis(state, "ms_per_frame", spent / 1000.0);
    ShutDown();
}
BENCHMARK(BM_Background)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {0, 1}})
    ->ArgNames({"stage", "spell"})
    ->Unit(benchmark::kMillisecond);
