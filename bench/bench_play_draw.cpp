// The whole play screen offscreen with the field full of enemy and boss bullets, against the
// 16.6 ms frame budget. Needs the generated dat/ beside the binary.
//
// Arguments: the stage (the first stage's river glints cost more than any other background;
// the third stage's scroll costs next to nothing, which leaves the bullets' share plain); live
// bullets (0 gives the rest of the screen); the mix (0 every kind evenly, so a fifth of them are
// the big orbs, rings and long needles; 1 only the small kinds that make up a dense barrage);
// drawing (1 real pixels, 0 drawing switched off at the platform, which leaves the layers' own
// cost).
#include "boss/barrage.h"
#include "bullet/bullet.h"
#include "draw/play_draw.h"
#include "platform/platform.h"
#include "shell/image_catalogue.h"
#include "shell/mainloop.h"
#include "shell/stage_flow.h"

#include <benchmark/benchmark.h>

#include <ctime>

static const double FrameBudgetMs = 16.6;
enum { EVERY_KIND = 0, SMALL_KINDS = 1, ALL_SLOTS = SHOT_GROUPS * GROUP_BULLETS + POOL_BULLETS };

static const int SmallKinds[] = {0, 1, 2, 6, 7, 8, 10, 11, 16, 20, 21, 25, 28};
static const int SmallKindCount = (int)(sizeof SmallKinds / sizeof SmallKinds[0]);

static void FillBullet(Bullet* b, int i, int mix) {
    *b = Bullet{};
    b->active = 1;
    b->kind = mix == SMALL_KINDS ? SmallKinds[i % SmallKindCount] : i % BULLET_KIND_COUNT;
    b->colour = i / BULLET_KIND_COUNT % BULLET_COLOURS;
    if (BulletImages[b->kind][b->colour] == 0) b->colour = 0; // kinds with fewer colours
    b->additive = i % 4 == 0;
    b->age = i % 160;
    b->angle = i * 0.0731;
    b->x = 40 + (i * 37) % 370;
    b->y = 20 + (i * 53) % 440;
}

// The shot groups first, then the boss pool, as a dense barrage would leave them.
static void FillField(int count, int mix) {
    for (int i = 0; i < count; i++) {
        int group = i / GROUP_BULLETS, slot = i % GROUP_BULLETS;
        if (group < SHOT_GROUPS) {
            ShotGroups[group].state = GROUP_ORPHANED;
            ShotGroups[group].used = slot;
            FillBullet(&ShotGroups[group].bullets[slot], i, mix);
        } else {
            int row = i - SHOT_GROUPS * GROUP_BULLETS;
            BossBulletPool.active = 1;
            BossBulletPool.used = row + 1;
            FillBullet(&BossBulletPool.bullets[row], i, mix);
        }
    }
}

// Processor time of this thread: unlike the wall clock, it leaves out other programs' turns.
static double ThreadMillis() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

static void BM_PlayScreen(benchmark::State& state) {
    StartUp(1);
    while (GameMode == Loading) RunFrame();
    if (BulletImages[0][0] == 0) {
        state.SkipWithError("no dat/ beside the benchmark: run 'make dat' first");
        ShutDown();
        return;
    }
    CurrentStage = (int)state.range(0);
    Difficulty = 2;
    StartStage();
    StageFrame = 1000; // past the fade-in and the stage's name
    FillField((int)state.range(1), (int)state.range(2));
    ClearDrawTarget();
    DrawPlayFrame(); // rotates the tiles the bullets need
    SetDrawingEnabled((int)state.range(3));
    double cpu = 0;
    int64_t wall = 0;
    for (auto _ : state) {
        double cpuStart = ThreadMillis();
        int64_t wallStart = RealClockMicros();
        ClearDrawTarget();
        DrawPlayFrame();
        PresentScreen();
        cpu += ThreadMillis() - cpuStart;
        wall += RealClockMicros() - wallStart;
    }
    SetDrawingEnabled(1);
    double frames = (double)state.iterations();
    state.counters["cpu_ms"] = cpu / frames;
    state.counters["wall_ms"] = wall / 1000.0 / frames;
    state.counters["budget_pct"] = cpu / frames / FrameBudgetMs * 100;
    ShutDown();
}
enum { RIVER_STAGE = 0, SNOW_STAGE = 2 };
BENCHMARK(BM_PlayScreen)
    ->ArgNames({"stage", "bullets", "small_only", "drawing"})
    ->Args({RIVER_STAGE, 0, EVERY_KIND, 1})
    ->Args({RIVER_STAGE, 5000, EVERY_KIND, 1})
    ->Args({RIVER_STAGE, ALL_SLOTS, SMALL_KINDS, 1})
    ->Args({SNOW_STAGE, 0, EVERY_KIND, 1})
    ->Args({SNOW_STAGE, 5000, EVERY_KIND, 1})
    ->Args({SNOW_STAGE, 5000, SMALL_KINDS, 1})
    ->Args({SNOW_STAGE, ALL_SLOTS, EVERY_KIND, 1})
    ->Args({SNOW_STAGE, ALL_SLOTS, SMALL_KINDS, 1})
    ->Args({SNOW_STAGE, ALL_SLOTS, EVERY_KIND, 0})
    ->Unit(benchmark::kMillisecond);
