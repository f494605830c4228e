// The sky dragon's middle attacks: the flapping cloud, the vortex of moods and the still ring.
#include "boss/stage1/sky_dragon.h"
#include "draw/effects.h"
#include "platform/platform.h"
#include "player/player.h"

#include <cmath>

struct FlutterConstants {
    int cloudCount, aimedEvery;
    double topSpeed;
};

// The frames of the cycle at which the boss flaps to a new point.
static const int FlutterMoves[3] = {0, 150, 260};

// A cloud of still bullets round the boss that swirl off each at its own rate and gather speed,
// and fast aimed pairs between clouds.
void FlutterCloud(int) {
    static const FlutterConstants Turbulence[2] = {{64, 24, 2.2}, {96, 18, 2.6}};
    const FlutterConstants* c = &Turbulence[HardBarrage()];
    Enemy* boss = Boss();
    int s = PhaseTime() % 360;
    for (int m = 0; m < 3; m++) {
        if (s != FlutterMoves[m]) continue;
        boss->targetX = 90 + Random(268);
        boss->targetY = 60 + Random(70);
    }
    if (s == 50 || s == 210) {
        for (int k = 0; k < c->cloudCount; k++) {
            double a = Random(10000) * 2 * Pi / 10000, d = 40 + Random(80);
            if (!LayStillBullet(k % 3, boss->x + d * cos(a), boss->y + d * sin(a), boss->x,
                                boss->y))
                break;
        }
        PlayFiringSound();
    }
    if (s % c->aimedEvery == 15 && (s < 40 || s > 120)) {
        double aim = AimAngle();
        for (int k = -1; k <= 1; k += 2)
            if (!FireBossBullet(8, 2, boss->x, boss->y, aim + k * Deg(6), 4)) break;
        PlayFiringSound();
    }
    TurnAndSpeedUp(0.03, c->topSpeed);
}

// A vortex of six arms whose step keeps growing and whose bullets quicken as the cycle runs;
// the charge before each cycle draws its new turn. The same on both difficulties.
void EmotionVortex(int) {
    SkyDragonScratch* r = &SkyDragon;
    Enemy* boss = Boss();
    int t = PhaseTime(), s = t % 700;
    if (t == 0 || s == 620) {
        if (s == 620) StartChargeEffect(80);
        r->vortexAngle = Random(10000) * 2 * Pi / 10000;
        r->vortexStep = 0.02 + Random(100) * 0.0002;
        r->vortexGrowth = 0.00012 + Random(100) * 0.0000006;
        r->vortexTurn = Random(1) ? 1 : -1;
    }
    if (s < 580 && s % 5 == 0) {
        r->vortexStep += r->vortexGrowth * 5;
        r->vortexAngle += r->vortexTurn * r->vortexStep;
        double speed = 1.1 + s * 0.0035;
        for (int k = 0; k < 6; k++)
            if (!FireBossBullet(1, k % 4 * 2, boss->x, boss->y, r->vortexAngle + k * Pi / 3, speed))
                return;
        PlayFiringSound();
    }
}

struct StillRingConstants {
    int ringCount, fanWidth;
    double fanSpeed, topSpeed;
};

// The boss moves, lays a ring of still bullets round itself that later swirl off, and fires
// aimed fans all the while.
void StillRing(int) {
    static const StillRingConstants Rings[2] = {{36, 1, 2.6, 2.0}, {52, 2, 3.0, 2.4}};
    const StillRingConstants* c = &Rings[HardBarrage()];
    Enemy* boss = Boss();
    int t = PhaseTime(), s = t % 360;
    if (s == 0) {
        boss->targetX = 100 + Random(248);
        boss->targetY = 60 + Random(80);
    }
    if (s == 80 || s == 220) {
        for (int k = 0; k < c->ringCount; k++) {
            double a = k * 2 * Pi / c->ringCount, d = 10 + Random(80);
            if (!LayStillBullet(k % 3, boss->x + d * cos(a), boss->y + d * sin(a), boss->x,
                                boss->y))
                break;
        }
        PlayFiringSound();
    }
    if (t % 10 == 0) {
        double aim = AimAngle();
        for (int k = -c->fanWidth; k <= c->fanWidth; k++)
            if (!FireBossBullet(0, 5, boss->x, boss->y, aim + k * Deg(14), c->fanSpeed)) break;
        PlayFiringSound();
    }
    TurnAndSpeedUp(0.025, c->topSpeed);
}
