// The collision pass at its worst: 30 full groups and a full boss pool packed around the
// player, so every bullet gets its graze test.
#include "bench_common.h"
#include "boss/barrage.h"
#include "bullet/bullet.h"
#include "combat/collision.h"
#include "core/maths.h"
#include "core/run.h"
#include "enemy/enemy.h"
#include "player/player.h"
#include "shell/stage_flow.h"

#include <chrono>
#include <cmath>
#include <cstring>

// Bullets on rings around the player, just outside the hit distance and inside the graze band,
// re-armed for grazing before every pass.
static void Surround(Bullet* b, int i) {
    double angle = i * 0.37, distance = 8 + (i % 7);
    *b = Bullet{};
    b->active = 1;
    b->kind = (i % 3 == 0) ? LONG_NEEDLE : 0;
    b->grazeable = 1;
    b->x = Player.x + distance * cos(angle);
    b->y = Player.y + distance * sin(angle);
    b->angle = angle + Pi;
    b->speed = 3;
}

static void BM_CollisionPassWorstLoad(benchmark::State& state) {
    memset(Enemies, 0, sizeof Enemies);
    ClearEnemyBullets();
    Player = PlayerRecord{};
    Player.x = 224;
    Player.y = 300;
    Player.invincible = 1; // touches remove bullets but never end the pass early
    CurrentStage = 0;
    Difficulty = 1;
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int g = 0; g < SHOT_GROUPS; g++) {
            Enemies[g + 1].kind = ENEMY_ORDINARY;
            ShotGroups[g].state = GROUP_ACTIVE;
            ShotGroups[g].owner = g + 1;
            ShotGroups[g].used = GROUP_BULLETS;
            for (int i = 0; i < GROUP_BULLETS; i++) Surround(&ShotGroups[g].bullets[i], i);
        }
        BossBulletPool.active = 1;
        BossBulletPool.used = POOL_BULLETS;
        for (int i = 0; i < POOL_BULLETS; i++) Surround(&BossBulletPool.bullets[i], i);
        Player.invincible = 1;
        state.ResumeTiming();
        auto started = std::chrono::steady_clock::now();
        CollisionPass();
        total +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count();
    }
    ReportFrameMillis(state, "ms_per_frame", total);
}
BENCHMARK(BM_CollisionPassWorstLoad)->Unit(benchmark::kMillisecond);
