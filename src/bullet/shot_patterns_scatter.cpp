// Patterns of scattered bullets: random directions that gather speed, showers thrown out along a
// wandering angle, clouds that swirl off, bursts that bend round to fall, and falling rocks.
#include "bullet/shot_pattern_kit.h"

#include "platform/platform.h"

#include <climits>
#include <cmath>

// Pattern 4: a bullet a frame in a random direction, all of them gathering speed from rest.
// The direction is kept in the value every group of this pattern shares.
enum { GATHER_LAST_FRAME = 239 };
static void GatheringScatter(int group) {
    if (MayFire(group) && ShotGroups[group].frame <= GATHER_LAST_FRAME) {
        PatternShared.scatterDirection = SpreadRandom(Pi);
        FireGroupBullet(group, 1, 0, OwnerX(group), OwnerY(group), PatternShared.scatterDirection,
                        0);
        PlayShotSound();
    }
    ChangeSpeedAtAges(group, 0, INT_MAX, 0.02);
}

// Pattern 7: showers of ten resting bullets thrown out around an angle that steps most of a
// half turn each volley; each bullet then speeds up at its own rate, placed further out the
// faster it will go.
enum { SHOWER_LAST_FRAME = 599, SHOWER_INTERVAL = 5, SHOWER_SHOTS = 10, SHOWER_REST_AGE = 20 };
enum { SHOWER_COLOUR_PERIOD = 60, SHOWER_COLOUR_SPAN = 20 };
static const double ShowerReachPerAcceleration = 5000;

static void Showers(int group) {
    ShotGroup* g = &ShotGroups[group];
    if (MayFire(group)) {
        if (g->frame == 0) g->reals[0] = AimFromOwner(group);
        if (g->frame <= SHOWER_LAST_FRAME && g->frame % SHOWER_INTERVAL == 0) {
            int colour = g->frame % SHOWER_COLOUR_PERIOD / SHOWER_COLOUR_SPAN;
            for (int i = 0; i < SHOWER_SHOTS; i++) {
                double angle = g->reals[0] + SpreadRandom(0.10833);
                double k = 0.015 + SpreadRandom(0.004);
                double reach = ShowerReachPerAcceleration * k;
                Bullet* b = FireGroupBullet(group, 1, colour, OwnerX(group) + reach * cos(angle),
                                            OwnerY(group) + reach * sin(angle), angle, 0);
                if (!b) break;
                b->param[ACCELERATION_PARAM] = k;
            }
            g->reals[0] += 1.4784 + SpreadRandom(0.0982);
            PlayShotSound();
        }
    }
    for (int i = 0; i <= LastScanned(group); i++) {
        Bullet* b = &g->bullets[i];
        if (b->active && b->age > SHOWER_REST_AGE) b->speed += b->param[ACCELERATION_PARAM];
    }
}

// Pattern 8: a cloud of resting bullets around the enemy that speed up and curl away.
enum { CLOUD_REST_AGE = 30 };
static void SwirlingCloud(int group) {
    static const int CloudSize[2] = {60, 100};
    ShotGroup* g = &ShotGroups[group];
    if (MayFire(group) && g->frame == 0) {
        for (int i = 0; i < CloudSize[HardTwin()]; i++) {
            double across = SpreadRandom(Pi), acrossReach = 50 + SpreadRandom(40);
            double down = SpreadRandom(Pi), downReach = 50 + SpreadRandom(40);
            double angle = SpreadRandom(Pi);
            double k = 0.015 + SpreadRandom(0.005);
            Bullet* b = FireGroupBullet(group, 8, 2, OwnerX(group) + cos(across) * acrossReach,
                                        OwnerY(group) + sin(down) * downReach, angle, 0);
            if (!b) break;
            b->param[ACCELERATION_PARAM] = k;
        }
        PlayShotSound();
    }
    for (int i = 0; i <= LastScanned(group); i++) {
        Bullet* b = &g->bullets[i];
        if (!b->active || b->age <= CLOUD_REST_AGE) continue;
        b->speed += b->param[ACCELERATION_PARAM];
        b->angle -= b->param[ACCELERATION_PARAM] / 2;
    }
}

// Pattern 11: a burst in all directions that slows almost to rest, then sets off again and
// bends round to fall.
enum { SETTLE_AGE = 80 };
static const double DownwardTurn = 0.0060415;
static void BendingBurst(int group) {
    static const int BurstSize[2] = {50, 100};
    ShotGroup* g = &ShotGroups[group];
    if (MayFire(group) && g->frame == 0) {
        for (int i = 0; i < BurstSize[HardTwin()]; i++)
            if (!FireGroupBullet(group, 17, 1, OwnerX(group), OwnerY(group), SpreadRandom(Pi), 1.4))
                break;
        PlayShotSound();
    }
    for (int i = 0; i <= LastScanned(group); i++) {
        Bullet* b = &g->bullets[i];
        if (!b->active) continue;
        if (b->age < SETTLE_AGE) {
            if (b->speed > 0.01) b->speed -= 0.015;
        } else if (b->age == SETTLE_AGE) {
            b->speed = 2.2 + SpreadRandom(0.6);
        } else {
            b->angle = TurnTowards(b->angle, Pi / 2, DownwardTurn);
        }
    }
}

// Patterns 43 and 44: rocks falling in from above the field over one half of it, wherever the
// enemy is.
enum { ROCKFALL_LAST_FRAME = 39, ROCKS = 5, ROCK_COLOURS = 5 };
static const double RockEntryY = -30, RockSpreadX = 160;

static void Rockfall(int group, double centreX) {
    if (!MayFire(group) || ShotGroups[group].frame > ROCKFALL_LAST_FRAME) return;
    for (int i = 0; i < ROCKS; i++) {
        double x = centreX + SpreadRandom(RockSpreadX);
        int colour = Random(ROCK_COLOURS - 1);
        if (!FireGroupBullet(group, 15, colour, x, RockEntryY, Pi / 2, 1.5 + SpreadRandom(0.2)))
            break;
    }
    PlayShotSound();
}

static void RockfallLeft(int group) {
    Rockfall(group, 160);
}

static void RockfallRight(int group) {
    Rockfall(group, 280);
}

void RegisterScatterPatterns() {
    RegisterShotPattern(4, GatheringScatter);
    RegisterShotPattern(7, Showers);
    RegisterShotPattern(8, SwirlingCloud);
    RegisterShotPattern(11, BendingBurst);
    RegisterShotPattern(43, RockfallLeft);
    RegisterShotPattern(44, RockfallRight);
}
