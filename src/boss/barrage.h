// The barrage framework: the boss's bullet pool, the table of phase routines and the helpers
// every routine uses.
#pragma once
#include "bullet/bullet.h"
#include "core/run.h"
#include "core/stages.h"

#include <cstdint>

extern int32_t SlowMode; // 0 normal, 1 one sixth speed, 2 one third speed

enum { POOL_BULLETS = 4900, PROTECTED_TAG = 100000, BARRAGE_PHASES = 120, POOL_ROW = 0 };

// The boss's own bullets, moved by the pool step after each barrage routine call.
struct BossBulletPoolRecord {
    int32_t active; // 1 while an attack runs
    int32_t spare;
    int32_t phaseFrame; // PhaseFrame
    int32_t used;       // PoolUsed: one past the highest bullet still active
    Bullet bullets[POOL_BULLETS];
};

extern BossBulletPoolRecord BossBulletPool;
// How far beyond the field pool bullets fly before they are culled; each boss phase starts
// with the usual margin.
constexpr double USUAL_CULL_MARGIN = 110;
extern double CullMarginX, CullMarginY;
extern int32_t ScreenFlashFlag; // raised by the last stages' routines: the background flashes

typedef void (*BarrageRoutine)(int row);
extern BarrageRoutine BarrageTable[DIFFICULTIES][STAGE_COUNT][BARRAGE_PHASES];

void SetBarrageTable();
// The pool's bullet part: moves every bullet and culls those that left the field.
void PoolStep(int row);
// 1 when the slow-motion rate lets PhaseFrame, ages and the timer advance this frame.
int SlowMotionTick();
// What slow motion divides movement by this frame: 1, 3 or 6.
double SlowMotionDivisor();

int FindFreeBullet(int row);
int FindFreeBulletIn(int row, int from, int to);
int FindTaggedBullet(int row, int key);
double RandomSpread(double x);
double AimAngle();
void RotateAbout(double a, double cx, double cy, double* x, double* y);

// Fills a free pool bullet with the usual start values; null when the pool is full.
Bullet* FireBossBullet(int kind, int colour, double x, double y, double angle, double speed);
// The usual firing sound: stopped if playing, then played from its start.
void PlayFiringSound();
