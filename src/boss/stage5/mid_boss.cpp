// The corpse's mid-boss form: the gap between two eddies and the bandits' dive.
#include "boss/stage5/nameless_corpse.h"
#include "draw/effects.h"
#include "platform/platform.h"

#include <cmath>

enum { EDDY_CYCLE = 300, EDDY_MOVE = 240, EDDY_SPIN = 200 };

static const double EddyReach = 90, EddySpin = 3 * Degree;

// Two eddies either side of the boss spin out arms in opposite senses; the calm between them
// drifts as the boss moves once a cycle, and aimed fans keep the player from settling there.
void EddyGap(int) {
    Enemy* boss = Boss();
    int s = PhaseTime() % EDDY_CYCLE;
    if (s == EDDY_MOVE) {
        boss->targetX = 124 + Random(200);
        boss->targetY = 55 + Random(10);
    }
    if (s < EDDY_SPIN && s % 6 == 0) {
        for (int side = -1; side <= 1; side += 2) {
            double x = boss->x + side * EddyReach, base = side * s * EddySpin;
            for (int k = 0; k < 6; k++)
                if (!FireBossBullet(1, side < 0 ? 2 : 5, x, boss->y, base + k * Pi / 3, 1.6))
                    return;
        }
        PlayFiringSound();
    }
    if (s % 50 == 25) {
        if (!FireFanFrom(8, 1, boss->x, boss->y, 5, AimAngle(), 10 * Degree, 2.4)) return;
        PlayFiringSound();
    }
}

enum { DIVE_CYCLE = 240, DIVE_CHARGE = 200, DIVE_FRAMES = 48 };

static const double DiveRadius = 20;

// Bandits leap from a small circle round the boss, each from its own point straight at the
// player, so the dive closes on where the player stood; then slower rings cover the retreat.
void BanditDive(int) {
    Enemy* boss = Boss();
    int s = PhaseTime() % DIVE_CYCLE;
    if (s == DIVE_CHARGE) StartChargeEffect(80);
    if (s == 0) NamelessCorpse.bearing = RandomSpread(Pi);
    if (s < DIVE_FRAMES && s % 4 == 0) {
        for (int k = 0; k < 8; k++) {
            double a = NamelessCorpse.bearing + k * Pi / 4 + s * Degree;
            double x = boss->x + DiveRadius * cos(a), y = boss->y + DiveRadius * sin(a);
            if (!FireBossBullet(7, 0, x, y, AimFrom(x, y), 2.6 + s * 0.03)) return;
        }
        PlayFiringSound();
    }
    if (s == 70 || s == 100 || s == 130) {
        double speed = 1.3 + (s - 70) * 0.005;
        if (!FireRing(7, 2, 18, AimAngle() + (s / 30) * Pi / 18, speed, 0)) return;
        PlayFiringSound();
    }
}
