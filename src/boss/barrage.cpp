// The pool step and the helpers of the barrage routines.
#include "boss/barrage.h"

#include "core/run.h"
#include "core/sounds.h"
#include "enemy/enemy.h"
#include "platform/platform.h"
#include "player/player.h"

#include <cmath>

// SlowMotionDivisor gives 1 when SlowMode is 0, 3 when it is 2, and 6 for any other value. Pool
// movement is divided by this amount, so a slowed bullet keeps its path but covers it three or six
// times more slowly.
int32_t SlowMode;
BossBulletPoolRecord BossBulletPool;
double CullMarginX = USUAL_CULL_MARGIN, CullMarginY = USUAL_CULL_MARGIN;
int32_t ScreenFlashFlag;
BarrageRoutine BarrageTable[DIFFICULTIES][STAGE_COUNT][BARRAGE_PHASES];

double SlowMotionDivisor() {
    return SlowMode == 0 ? 1 : SlowMode == 2 ? 3 : 6;
}

// Mode 2 passes on frames where FrameCounter is a multiple of 3, and any other nonzero mode passes
// every sixth frame. Ages, PhaseFrame and the phase timer therefore slow by the same factor as
// movement.
int SlowMotionTick() {
    if (SlowMode == 0) return 1;
    return FrameCounter % (SlowMode == 2 ? 3 : 6) == 0;
}

// Slots with active at or below 0 are skipped. A bullet with active 2 is never culled. Culling
// waits until age passes cullAge, so bullets spawned outside the field can fly in first. The field
// spans x -2..436 and y -6..464, plus the margins: with a margin of 110, x = -113 is culled.
void PoolStep(int row) {
    (void)row;
    double f = SlowMotionDivisor();
    int ages = SlowMotionTick();
    int used = 0;
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active <= 0) continue;
        b->x += cos(b->angle) * b->speed / f;
        b->y += sin(b->angle) * b->speed / f;
        if (ages) b->age++;
        if (b->active != 2 && b->age > b->cullAge &&
            (b->x < -2 - CullMarginX || b->x > 436 + CullMarginX || b->y < -6 - CullMarginY ||
             b->y > 464 + CullMarginY))
            b->active = 0;
        // Set before culling has any effect, so used counts a bullet culled in this same step.
        used = i + 1;
    }
    BossBulletPool.used = used;
}

int FindFreeBulletIn(int row, int from, int to) {
    (void)row;
    // The range is clamped to the pool. Only active == 0 counts as free, so negative values stay
    // taken. Returns the lowest free index, or -1.
    if (from < 0) from = 0;
    if (to > POOL_BULLETS) to = POOL_BULLETS;
    for (int i = from; i < to; i++)
        if (BossBulletPool.bullets[i].active == 0) return i;
    return -1;
}

int FindFreeBullet(int row) {
    return FindFreeBulletIn(row, 0, POOL_BULLETS);
}

int FindTaggedBullet(int row, int key) {
    (void)row;
    // Only bullets with active == 1 match, and the lowest index wins.
    for (int i = 0; i < POOL_BULLETS; i++)
        if (BossBulletPool.bullets[i].active == 1 && BossBulletPool.bullets[i].tag == key) return i;
    return -1;
}

double RandomSpread(double x) {
    // A draw of 0 gives -x, and the midpoint 5000 gives just under 0.
    return Random(10001) * 2 * x / 10001 - x;
}

double AimAngle() {
    const Enemy* boss = &Enemies[BOSS_SLOT];
    return atan2(Player.y - boss->y, Player.x - boss->x);
}

// Turns opposite to an increase in a bullet's angle. For example, a = Pi/2 moves (cx+1, cy) to
// (cx, cy-1).
void RotateAbout(double a, double cx, double cy, double* x, double* y) {
    double dx = *x - cx, dy = *y - cy;
    *x = cx + dx * cos(a) + dy * sin(a);
    *y = cy + dy * cos(a) - dx * sin(a);
}

Bullet* FireBossBullet(int kind, int colour, double x, double y, double angle, double speed) {
    int i = FindFreeBullet(POOL_ROW);
    if (i < 0) return nullptr;
    Bullet* b = &BossBulletPool.bullets[i];
    *b = Bullet{};
    b->active = 1;
    b->kind = kind;
    b->colour = colour;
    b->grazeable = 1;
    b->x = x;
    b->y = y;
    b->angle = angle;
    b->speed = speed;
    return b;
}

void PlayFiringSound() {
    // Only raises the request flag; the code that reads SoundRequest does the playing.
    SoundRequest[SOUND_ENEMY_SHOT] = 1;
}
