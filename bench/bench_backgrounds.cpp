// Each stage's backgrounds alone, offscreen: the normal one (the corridor on stages 6 and 7)
// and the spell one, in milliseconds per frame.
#include "boss/boss.h"
#include "core/run.h"
#include "draw/backgrounds.h"
#include "enemy/enemy.h"
#include "platform/platform.h"
#include "shell/mainloop.h"
#include "shell/stage_flow.h"

#include <benchmark/benchmark.h>

static const double FrameBudgetMs = 16.6;
static int Loaded;

static void BM_Background(benchmark::State& state) {
    if (!Loaded) {
        StartUp(1);
        while (GameMode == Loading) RunFrame();
        Loaded = 1;
    }
    CurrentStage = (int)state.range(0);
    Difficulty = 2;
    StartStage();
    Enemy* boss = &Enemies[BOSS_SLOT];
    if (state.range(1)) {
        boss->kind = ENEMY_BOSS;
        boss->sizeClass = 1; // phase 1 is a spell on every stage
    }
    StageFrame = 1000;
    int64_t spent = 0;
    for (auto _ : state) {
        int64_t started = RealClockMicros();
        ClearDrawTarget();
        DrawBackground();
        FrameCounter++;
        spent += RealClockMicros() - started;
    }
    boss->kind = ENEMY_FREE;
    double ms = spent / 1000.0 / (double)state.iterations();
    state.counters["ms_per_frame"] = ms;
    state.counters["budget_pct"] = ms / FrameBudgetMs * 100;
}
BENCHMARK(BM_Background)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {0, 1}})
    ->ArgNames({"stage", "spell"})
    ->Unit(benchmark::kMillisecond);
