/*
 * Provides the routines' shared pieces: the difficulty row, survival-phase setup, rings and T
 * volleys fired through FireBossBullet, and steering of live pool bullets by tag.
 */
#include "boss/barrage_kit.h"

#include "core/run.h"

int HardBarrage() {
    // Only Difficulty 2 gives 1; every other value selects row 0.
    return Difficulty == 2;
}

void StartSurvival(int frames) {
    Boss()->phaseTimer = frames;
    Boss()->blinkMode = BLINK_HIDDEN;
}

// Bullets fired before the pool ran out stay in flight. For example, count 4 from base 0 gives the
// angles 0, Pi/2, Pi and 3Pi/2.
int FireRing(int kind, int colour, int count, double base, double speed, int tag) {
    Enemy* boss = Boss();
    for (int k = 0; k < count; k++) {
        Bullet* b =
            FireBossBullet(kind, colour, boss->x, boss->y, base + k * 2 * Pi / count, speed);
        if (!b) return 0;
        b->tag = tag;
    }
    return 1;
}

int FireThreeWay(int kind, int colour, double angle, double speed) {
    Enemy* boss = Boss();
    for (int k = 0; k < 3; k++)
        if (!FireBossBullet(kind, colour, boss->x, boss->y, angle - Pi / 2 + k * Pi / 2, speed))
            return 0;
    return 1;
}

// When leftTag equals rightTag, the left branch wins and those bullets only turn by -turn.
void CurlTagged(int leftTag, int rightTag, double turn) {
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active <= 0) continue;
        if (b->tag == leftTag)
            b->angle -= turn;
        else if (b->tag == rightTag)
            b->angle += turn;
    }
}
