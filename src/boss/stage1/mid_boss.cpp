// The sky dragon's mid-boss form: turning lines, the waving lines and the ten-way bursts.
#include "boss/stage1/sky_dragon.h"
#include "draw/effects.h"
#include "platform/platform.h"
#include "player/player.h"

#include <cmath>

struct TurningLinesConstants {
    int lineLength, ringEvery, ringCount;
    double lineSpeed;
};

// Six short lines a cycle, each turned a third of a circle (give or take 45 degrees) from the
// last, and now and then two aimed rings curling apart.
void TurningLines(int) {
    static const TurningLinesConstants Lines[2] = {{5, 180, 8, 2.7}, {7, 120, 12, 3.0}};
    const TurningLinesConstants* c = &Lines[HardBarrage()];
    int t = PhaseTime(), s = t % 60;
    if (t == 0) SkyDragon.lineAngle = AimAngle();
    if (s % 10 == 0) {
        SkyDragon.lineAngle += 2 * Pi / 3 + RandomSpread(Pi / 4);
        if (!FireLine(0, 3, c->lineLength, SkyDragon.lineAngle, c->lineSpeed, 9)) return;
        PlayFiringSound();
    }
    if (t % c->ringEvery == 30) {
        if (!FireCurlingPair(c->ringCount, 1.5)) return;
        PlayFiringSound();
    }
    CurlTagged(TAG_SKY_CURL_LEFT, TAG_SKY_CURL_RIGHT, Pi / 540);
}

struct WavingLinesConstants {
    int layEvery, fanEvery, fanWidth;
    double releaseSpeed;
};

// Two waving lines of still bullets laid from the boss out to both sides, each bullet facing 45
// degrees off the player; ten frames in they start to move off, one a frame, in laying order.
// While the lines sweep past, aimed fans keep the player from resting between them.
void WavingLines(int) {
    static const WavingLinesConstants Growl[2] = {{3, 20, 2, 1.8}, {2, 14, 3, 2.2}};
    const WavingLinesConstants* c = &Growl[HardBarrage()];
    SkyDragonScratch* r = &SkyDragon;
    Enemy* boss = Boss();
    int t = PhaseTime(), s = t % 300;
    if (t == 0) {
        CullMarginX = CullMarginY = 50;
        boss->targetX = 224;
        boss->targetY = 110;
    }
    if (s == 0) r->laid = r->released = 0;
    int lays = 120 / c->layEvery; // bullets per side and cycle
    if (s < 120 && s % c->layEvery == 0) {
        int k = s / c->layEvery;
        for (int side = -1; side <= 1; side += 2) {
            double x = boss->x + side * (14 + k * 200.0 / lays);
            double y = boss->y + 36 * sin(k * 2 * Pi * 3 / lays);
            double aim = atan2(Player.y - y, Player.x - x);
            Bullet* b = FireBossBullet(1, side < 0 ? 4 : 5, x, y, aim + side * Pi / 4, 0);
            if (!b) return;
            b->tag = TAG_LAID + r->laid++;
        }
        PlayFiringSound();
    }
    if (s >= 10 && r->released < r->laid) {
        int i = FindTaggedBullet(POOL_ROW, TAG_LAID + r->released++);
        if (i >= 0) BossBulletPool.bullets[i].speed = c->releaseSpeed;
    }
    if (s >= 130 && s < 210 && s % c->fanEvery == 0) {
        double aim = AimAngle();
        for (int k = -c->fanWidth; k <= c->fanWidth; k++)
            if (!FireBossBullet(1, 6, boss->x, boss->y, aim + k * Deg(12), 2.4)) break;
        PlayFiringSound();
    }
    if (s == 220) StartChargeEffect(80);
}

struct DirectionBurstsConstants {
    int lineLength, circleEvery, aimedEvery;
    double circleSpeed, aimedStart, aimedRise;
};

// Ten directions, each a short line of kind-20 bullets; the star turns with the player's bearing
// and a little more each burst.
static int FireTenWays(int burst, int lineLength) {
    Enemy* boss = Boss();
    double base = AimAngle() + burst * Pi / 35;
    for (int k = 0; k < 10; k++) {
        for (int j = 0; j < lineLength; j++) {
            double angle = base + k * 2 * Pi / 10;
            if (!FireBossBullet(20, k % 7, boss->x, boss->y, angle, 1.6 + 0.45 * j)) return 0;
        }
    }
    return 1;
}

// Seven ten-way bursts, then a point circling the boss sprays fast bullets outwards, then aimed
// shots from both flanks, each faster than the last.
void DirectionBursts(int) {
    static const DirectionBurstsConstants Bursts[2] = {{3, 4, 6, 4.0, 1.4, 0.03},
                                                       {4, 3, 4, 4.6, 1.8, 0.04}};
    const DirectionBurstsConstants* c = &Bursts[HardBarrage()];
    Enemy* boss = Boss();
    int t = PhaseTime(), s = t % 400;
    if (s <= 60 && s % 10 == 0) {
        if (!FireTenWays(s / 10, c->lineLength)) return;
        PlayFiringSound();
    }
    if (s == 80) SkyDragon.circleAngle = AimAngle();
    if (s >= 80 && s < 200) {
        SkyDragon.circleAngle += Pi / 30;
        if (s % c->circleEvery == 0) {
            double a = SkyDragon.circleAngle;
            double x = boss->x + 50 * cos(a), y = boss->y + 50 * sin(a);
            if (!FireBossBullet(17, 2, x, y, a, c->circleSpeed)) return;
            PlayFiringSound();
        }
    }
    if (s >= 210 && s < 310 && s % c->aimedEvery == 0) {
        double speed = c->aimedStart + (s - 210) * c->aimedRise;
        for (int side = -1; side <= 1; side += 2) {
            double x = boss->x + side * 90, y = boss->y + 10;
            if (!FireBossBullet(1, 6, x, y, atan2(Player.y - y, Player.x - x), speed)) return;
        }
        PlayFiringSound();
    }
    if (s == 320) StartChargeEffect(80);
}
