// The whole play screen offscreen with the field full of enemy and boss bullets, against the
// 16.6 ms frame budget. Needs the generated dat/ in the working folder.
//
// Arguments: the stage (the first stage's river glints cost more than any other background;
// the third stage's scroll costs next to nothing, which leaves the bullets' share plain); live
// bullets (0 gives the rest of the screen); the mix: 0 every kind evenly, a different kind and
// colour from one bullet to the next (the worst case for the caches: no two neighbours share a
// tile); 1 every kind evenly in waves of one kind and colour, as the shot patterns fire them, so
// a fifth of them are the big orbs, rings and long needles; 2 waves of only the small kinds that
// make up a dense barrage; 3 waves in the shares of kinds the stages themselves fire (counted
// over every stage played through at difficulty 2: mostly rice, with big orbs among them);
// drawing (1 real pixels, 0 drawing switched off at the platform, which leaves the layers' own
// cost).
#include "bench_common.h"
#include "boss/barrage.h"
#include "bullet/bullet.h"
#include "core/image_catalogue.h"
#include "core/maths.h"
#include "core/run.h"
#include "draw/play_draw.h"
#include "platform/platform.h"
#include "player/player.h"
#include "shell/mainloop.h"

#include <cmath>
#include <ctime>

static const double PLAYER_CLEARANCE = 100; // beyond the reach of the longest needle
enum {
    INTERLEAVED_KINDS = 0,
    WAVES_OF_EVERY_KIND = 1,
    WAVES_OF_SMALL_KINDS = 2,
    WAVES_AS_THE_STAGES_FIRE = 3,
    WAVE_BULLETS = 250,
    SPIN_FRAMES = 160,
    ALL_SLOTS = SHOT_GROUPS * GROUP_BULLETS + POOL_BULLETS
};

static const int SmallKinds[] = {0, 1, 2, 6, 7, 8, 10, 11, 16, 20, 21, 25, 28};
static const int SmallKindCount = (int)(sizeof SmallKinds / sizeof SmallKinds[0]);

// Kinds and their shares in percent of the bullets the stages fire.
struct KindShare {
    int kind, percent;
};
static const KindShare StageShares[] = {{1, 55}, {16, 15}, {20, 9}, {3, 7}, {15, 4},
                                        {8, 3},  {2, 3},   {5, 2},  {0, 2}};

// Waves spread over the shares: wave w takes the kind at percentile (w * 37) mod 100.
static int StageShareKind(int wave) {
    int percentile = wave * 37 % 100;
    for (const KindShare& share : StageShares) {
        if (percentile < share.percent) return share.kind;
        percentile -= share.percent;
    }
    return StageShares[0].kind;
}

static void FillBullet(Bullet* b, int i, int mix) {
    *b = Bullet{};
    b->active = 1;
    int wave = i / WAVE_BULLETS;
    if (mix == INTERLEAVED_KINDS) {
        b->kind = i % BULLET_KIND_COUNT;
        b->colour = i / BULLET_KIND_COUNT % BULLET_COLOURS;
        b->angle = i * 0.0731;
    } else {
        b->kind = mix == WAVES_OF_SMALL_KINDS       ? SmallKinds[wave % SmallKindCount]
                  : mix == WAVES_AS_THE_STAGES_FIRE ? StageShareKind(wave)
                                                    : wave % BULLET_KIND_COUNT;
        b->colour = wave % BULLET_COLOURS;
        b->angle = 2 * Pi * (i % WAVE_BULLETS) / (double)WAVE_BULLETS; // a ring
    }
    if (BulletImages[b->kind][b->colour] == 0) b->colour = 0; // kinds with fewer colours
    b->additive = i % 4 == 0;
    b->age = i % 160;
    b->x = 40 + (i * 37) % 370;
    b->y = 20 + (i * 53) % 440;
    // None where the player starts, so the whole-frame benchmark keeps them all.
    if (fabs(b->x - PLAYER_START_X) < PLAYER_CLEARANCE && b->y > PLAYER_START_Y - PLAYER_CLEARANCE)
        b->y -= 2.5 * PLAYER_CLEARANCE;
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
    if (!StartLoadedGame(state)) return;
    StartStageAt((int)state.range(0), 1000); // past the fade-in and the stage's name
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
    state.counters["cpu_ms"] = cpu / (double)state.iterations();
    // The blending is shared with a second thread, so the wall clock is the frame's length.
    ReportFrameMillis(state, "wall_ms", wall / 1000.0);
    ShutDown();
}
// A whole pass of the game loop in a stage (input, the stage's enemies, every bullet moved and
// tested against the player, items, drawing, the present) with the field held full: the bullets
// stand still and the player cannot be hit, so every frame sees the same load.
static void BM_WholePlayFrame(benchmark::State& state) {
    uint8_t noKeys[256] = {};
    SetScriptedInput(noKeys, 0);
    if (!StartLoadedGame(state)) return;
    CurrentStage = (int)state.range(0);
    Difficulty = BenchDifficulty;
    GameMode = StageStart;
    RunFrame();
    FillField((int)state.range(1), (int)state.range(2));
    // A whole turn of the spinning kinds first, so every tile the bullets need is rotated.
    for (int i = 0; i < SPIN_FRAMES; i++) {
        Player.invincible = 200;
        RunFrame();
    }
    int64_t wall = 0;
    for (auto _ : state) {
        // A few bullets leave the field over the frames (their groups' patterns set some of them
        // moving), so the field is filled again between frames, untimed.
        FillField((int)state.range(1), (int)state.range(2));
        Player.invincible = 200;
        int64_t wallStart = RealClockMicros();
        RunFrame();
        wall += RealClockMicros() - wallStart;
    }
    ReportFrameMillis(state, "wall_ms", wall / 1000.0);
    ShutDown();
}

enum { RIVER_STAGE = 0, SNOW_STAGE = 2 };
BENCHMARK(BM_WholePlayFrame)
    ->ArgNames({"stage", "bullets", "mix"})
    ->Args({RIVER_STAGE, 5000, WAVES_AS_THE_STAGES_FIRE})
    ->Args({RIVER_STAGE, 5000, WAVES_OF_EVERY_KIND})
    ->Args({RIVER_STAGE, 5000, INTERLEAVED_KINDS})
    ->Args({RIVER_STAGE, ALL_SLOTS, WAVES_AS_THE_STAGES_FIRE})
    ->Args({RIVER_STAGE, ALL_SLOTS, WAVES_OF_SMALL_KINDS})
    ->Args({RIVER_STAGE, ALL_SLOTS, WAVES_OF_EVERY_KIND})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_PlayScreen)
    ->ArgNames({"stage", "bullets", "mix", "drawing"})
    ->Args({RIVER_STAGE, 0, WAVES_OF_EVERY_KIND, 1})
    ->Args({RIVER_STAGE, 5000, WAVES_AS_THE_STAGES_FIRE, 1})
    ->Args({RIVER_STAGE, 5000, WAVES_OF_EVERY_KIND, 1})
    ->Args({RIVER_STAGE, 5000, INTERLEAVED_KINDS, 1})
    ->Args({RIVER_STAGE, ALL_SLOTS, WAVES_AS_THE_STAGES_FIRE, 1})
    ->Args({RIVER_STAGE, ALL_SLOTS, WAVES_OF_SMALL_KINDS, 1})
    ->Args({RIVER_STAGE, ALL_SLOTS, WAVES_OF_EVERY_KIND, 1})
    ->Args({SNOW_STAGE, 0, WAVES_OF_EVERY_KIND, 1})
    ->Args({SNOW_STAGE, 5000, WAVES_OF_EVERY_KIND, 1})
    ->Args({SNOW_STAGE, ALL_SLOTS, WAVES_OF_SMALL_KINDS, 1})
    ->Args({SNOW_STAGE, ALL_SLOTS, WAVES_OF_EVERY_KIND, 1})
    ->Args({SNOW_STAGE, ALL_SLOTS, INTERLEAVED_KINDS, 1})
    ->Args({SNOW_STAGE, ALL_SLOTS, WAVES_OF_EVERY_KIND, 0})
    ->Unit(benchmark::kMillisecond);
