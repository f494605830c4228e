// One boss frame with the pool full: the routine, the pool step, the collision pass and the
// drawing of the play screen, offscreen on the software renderer.
#include "bench_common.h"
#include "boss/barrage.h"
#include "boss/boss.h"
#include "combat/collision.h"
#include "core/run.h"
#include "draw/play_draw.h"
#include "enemy/enemy.h"
#include "platform/platform.h"
#include "player/player.h"
#include "shell/mainloop.h"

// The first stage's final boss in a long attack phase that cannot be won.
static void StartBossFight() {
    StartStageAt(0, 4901);
    Enemy* boss = &Enemies[BOSS_SLOT];
    boss->kind = ENEMY_BOSS;
    boss->mode = BOSS_ATTACK;
    boss->sizeClass = 5;
    boss->x = boss->targetX = 224;
    boss->y = boss->targetY = 100;
    boss->phaseTimer = 5000;
    boss->hitPoints = boss->phaseMaxHp[5] = 100000000;
}

// The pool full of bullets of many kinds spread over the field, a few near the player.
static void FillPool() {
    BossBulletPool.active = 1;
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        *b = Bullet{};
        b->active = 2;
        b->kind = i % 29;
        b->colour = i % 2;
        b->grazeable = 1;
        b->x = 40 + (i * 37) % 370;
        b->y = 20 + (i * 53) % 440;
        b->angle = i * 0.1;
        b->speed = 0.01;
        b->noCollide = b->kind == 9 || b->kind == 15; // big ones would end the pass at once
    }
}

static void BM_BossFrameFullPool(benchmark::State& state) {
    if (!StartLoadedGame(state)) return;
    StartBossFight();
    FillPool();
    int64_t spent = 0;
    for (auto _ : state) {
        Player.invincible = 1;
        Player.state = PlayerNormal;
        int64_t started = RealClockMicros();
        ClearDrawTarget();
        BossStep();
        CollisionPass();
        DrawPlayFrame();
        spent += RealClockMicros() - started;
    }
    ReportFrameMillis(state, "ms_per_frame", spent / 1000.0);
    ShutDown();
}
BENCHMARK(BM_BossFrameFullPool)->Unit(benchmark::kMillisecond);

// A phase as play meets it: practised from its start, played for a stretch with the player
// unhurt and holding fire so the phase runs on, then whole loop passes (routine, pool, collision,
// drawing) timed one per iteration. Arguments: stage, difficulty, phase.
static void BM_BossFrameOfPhase(benchmark::State& state) {
    if (!StartLoadedGame(state)) return;
    const int warmFrames = 600;
    PracticeMode = 1;
    PracticeIndex = (int)state.range(2);
    CurrentStage = (int)state.range(0);
    Difficulty = (int)state.range(1);
    GameMode = StageStart;
    for (int i = 0; i < warmFrames; i++) {
        Player.invincible = 1;
        RunFrame();
    }
    int64_t spent = 0;
    for (auto _ : state) {
        Player.invincible = 1;
        Player.state = PlayerNormal;
        int64_t started = RealClockMicros();
        RunFrame();
        spent += RealClockMicros() - started;
    }
    state.counters["pool_bullets"] = BossBulletPool.used;
    ReportFrameMillis(state, "ms_per_frame", spent / 1000.0);
    PracticeMode = 0;
    ShutDown();
}
// The densest phases by the autoplayer's mean bullet count, all on the harder setting: stage 5's
// turning rings and four streams, stage 3's mirrored fans, stage 2's shadow fan and footprints,
// stage 1's purger spray.
BENCHMARK(BM_BossFrameOfPhase)
    ->Args({5, 2, 0})
    ->Args({5, 2, 6})
    ->Args({3, 2, 7})
    ->Args({2, 2, 8})
    ->Args({2, 2, 1})
    ->Args({1, 2, 4})
    ->Iterations(1500)
    ->Unit(benchmark::kMillisecond);
