// The enemy shot step at its worst: all 30 groups full, 30,000 bullets moved and culled.
#include "bench_common.h"
#include "bullet/bullet.h"
#include "core/run.h"
#include "enemy/enemy.h"
#include "shell/stage_flow.h"

#include <chrono>
#include <cstring>

// A pattern number with no routine: the step then costs exactly the motion and the culling.
static const int NoPattern = 99;

static void FillAllGroups() {
    ClearEnemyBullets();
    memset(Enemies, 0, sizeof Enemies);
    for (int group = 0; group < SHOT_GROUPS; group++) {
        Enemies[group + 1].kind = ENEMY_ORDINARY;
        OpenShotGroup(group + 1, NoPattern, 0);
        for (int i = 0; i < GROUP_BULLETS; i++) {
            Bullet* b = &ShotGroups[group].bullets[FindFreeGroupBullet(group)];
            b->active = 1;
            b->x = 40 + (i * 7) % 370;
            b->y = 20 + (i * 13) % 440;
            b->angle = i * 0.01;
            b->speed = 0.001;
        }
    }
}

static void BM_EnemyShotStepFull(benchmark::State& state) {
    CurrentStage = 0;
    Difficulty = 1;
    FillAllGroups();
    auto started = std::chrono::steady_clock::now();
    for (auto _ : state) EnemyShotStep();
    ReportFrameMillis(
        state, "ms_per_frame",
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count());
}
BENCHMARK(BM_EnemyShotStepFull)->Unit(benchmark::kMillisecond);
