// The festival dragon's plainer attacks: braking rings, the wild dance, mirrored fans, the
// dragon's trail and the fans with shots from the sides.
#include "boss/stage3/festival_dragon.h"
#include "draw/effects.h"
#include "platform/platform.h"

#include <cmath>

struct BrakingConstants {
    int ringCount, every;
};

enum { BRAKING_RINGS = 3, BRAKE_UNTIL = 28, TURN_AT = 45, BOSS_MOVES_AT = 150 };
static const int BrakingColours[BRAKING_RINGS] = {0, 2, 1};
static const double BrakingTurn[BRAKING_RINGS] = {30 * Degree, -30 * Degree, 0};

// Three fast aimed rings, a little apart, brake to a halt round the boss; then the outer two
// turn opposite ways and the third sets off straight.
void BrakeAndTurnRings(int) {
    static const BrakingConstants Spells[2] = {{14, 190}, {18, 150}};
    const BrakingConstants* c = &Spells[HardBarrage()];
    Enemy* boss = Boss();
    int s = PhaseTime() % c->every;
    if (s == 0) {
        double aim = AimAngle();
        for (int r = 0; r < BRAKING_RINGS; r++)
            if (!FireRing(7, BrakingColours[r], c->ringCount, aim + r * 6 * Degree, 6,
                          TAG_BRAKE_RING + r))
                return;
        PlayFiringSound();
    }
    if (s == BOSS_MOVES_AT) {
        boss->targetX = 120 + Random(208);
        boss->targetY = 70 + Random(60);
    }
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        int r = b->tag - TAG_BRAKE_RING;
        if (b->active <= 0 || r < 0 || r >= BRAKING_RINGS) continue;
        if (b->age < BRAKE_UNTIL) b->speed *= 0.92;
        if (b->age == TURN_AT) {
            b->angle += BrakingTurn[r];
            b->speed = 1.6 + 0.4 * r;
        }
    }
}

struct DanceConstants {
    int burstCount, spinEvery, spinArms;
    double burstSpeed, reverseRate, topSpeed;
};

enum { DANCE_CYCLE = 700, BURST_EVERY = 100, SPIN_FROM = 350, SPIN_UNTIL = 600 };

// Aimed rings thrown backwards that stop, reverse through the boss and fly on; in the second
// half of the cycle two spirals whirl against each other.
void WildDance(int) {
    static const DanceConstants Spells[2] = {{12, 8, 3, -3.2, 0.06, 2.8},
                                             {16, 6, 4, -3.6, 0.07, 3.2}};
    const DanceConstants* c = &Spells[HardBarrage()];
    Enemy* boss = Boss();
    int t = PhaseTime(), s = t % DANCE_CYCLE;
    if (t == 0) CullMarginX = CullMarginY = 200;
    if (s == 0) {
        boss->targetX = 120 + Random(208);
        boss->targetY = 60 + Random(80);
    }
    if (s % BURST_EVERY == 0) {
        if (!FireRing(17, s / BURST_EVERY % 5, c->burstCount, AimAngle(), c->burstSpeed,
                      TAG_REVERSING))
            return;
        PlayFiringSound();
    }
    if (s >= SPIN_FROM && s < SPIN_UNTIL && s % c->spinEvery == 0) {
        double turn = s * 2.3 * Degree;
        for (int k = 0; k < c->spinArms; k++)
            for (int sense = -1; sense <= 1; sense += 2)
                if (!FireBossBullet(1, sense < 0 ? 3 : 6, boss->x, boss->y,
                                    sense * turn + k * 2 * Pi / c->spinArms, 2.0))
                    return;
        PlayFiringSound();
    }
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active > 0 && b->tag == TAG_REVERSING && b->speed < c->topSpeed)
            b->speed += c->reverseRate;
    }
}

struct MirroredFanConstants {
    int fanWidth;
    double gap, speed, opening;
};

enum { SWEEP_CYCLE = 60, SWEEP_FRAMES = 30 };
static const double SweepRate = 0.5 * Degree;

// Two fans, mirrored about the bearing, opening by half a degree a frame.
static int FireMirroredFans(const MirroredFanConstants* c, double bearing, int s) {
    Enemy* boss = Boss();
    double sweep = c->opening + s * SweepRate;
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < c->fanWidth; k++) {
            double angle = bearing + side * sweep + (k - (c->fanWidth - 1) / 2.0) * c->gap;
            if (!FireBossBullet(1, side < 0 ? 2 : 4, boss->x, boss->y, angle, c->speed)) return 0;
        }
    return 1;
}

// Half of every second, every other frame, mirrored fans sweep apart about the bearing the
// player had when the phase began.
void MirroredSweepingFans(int) {
    static const MirroredFanConstants Spells[2] = {{5, 10 * Degree, 2.2, 25 * Degree},
                                                   {7, 8 * Degree, 2.6, 22 * Degree}};
    const MirroredFanConstants* c = &Spells[HardBarrage()];
    int t = PhaseTime(), s = t % SWEEP_CYCLE;
    if (t == 0) FestivalDragon.fanBearing = AimAngle();
    if (s >= SWEEP_FRAMES || s % 2 != 0) return;
    if (!FireMirroredFans(c, FestivalDragon.fanBearing, s)) return;
    if (s % 6 == 0) PlayFiringSound();
}

struct SideShotConstants {
    MirroredFanConstants fans;
    int sideEvery;
    double sideSpeed, sideStep;
};

enum { FAN_FRAMES = 15, FAN_EVERY = 3 };

// Short bursts of mirrored fans at the player's bearing, and bullets from one side of the field
// and then the other at stepped speeds.
void FansAndSideShots(int) {
    static const SideShotConstants Spells[2] = {
        {{3, 12 * Degree, 2.4, 20 * Degree}, 6, 1.2, 0.4},
        {{4, 10 * Degree, 2.8, 18 * Degree}, 4, 1.4, 0.45},
    };
    const SideShotConstants* c = &Spells[HardBarrage()];
    Enemy* boss = Boss();
    int t = PhaseTime(), s = t % SWEEP_CYCLE;
    if (s == 0) FestivalDragon.fanBearing = AimAngle();
    if (s < FAN_FRAMES && s % FAN_EVERY == 0) {
        if (!FireMirroredFans(&c->fans, FestivalDragon.fanBearing, s)) return;
        PlayFiringSound();
    }
    if (s % c->sideEvery != 0) return;
    int fromRight = t / SWEEP_CYCLE % 2;
    double x = fromRight ? FIELD_RIGHT_EDGE - 8 : FIELD_LEFT_EDGE + 8;
    double y = boss->y - 40 + Random(120);
    double speed = c->sideSpeed + c->sideStep * (s / c->sideEvery % 4);
    FireBossBullet(7, fromRight ? 2 : 0, x, y, AimFrom(x, y), speed);
}

struct TrailConstants {
    int lines, lineBullets, burstEvery, trailEvery, spreadCount;
};

enum {
    TRAIL_CYCLE = 780,
    LINES_UNTIL = 300,
    HEAD_AT = 300,
    SPREAD_A = 350,
    SPREAD_B = 450,
    TRAIL_CHARGE = 700
};
static const double LineStep = 18 * Degree;

// The head leaves a trail of slow bullets to both sides of its path.
static void DropTrail(const TrailConstants* c) {
    int i = FindTaggedBullet(POOL_ROW, TAG_TRAIL_HEAD);
    if (i < 0) return;
    Bullet* head = &BossBulletPool.bullets[i];
    if (head->age % c->trailEvery != 0) return;
    for (int side = -1; side <= 1; side += 2)
        if (!FireBossBullet(8, 0, head->x, head->y, head->angle + side * Pi / 2, 0.5)) return;
}

// Fans of lines, each line quickening as it leaves; then the dragon's head crawls towards the
// player dropping its trail, and wide spreads of big bullets follow.
void DragonTrail(int) {
    static const TrailConstants Spells[2] = {{5, 8, 30, 4, 5}, {7, 9, 24, 3, 7}};
    const TrailConstants* c = &Spells[HardBarrage()];
    Enemy* boss = Boss();
    int t = PhaseTime(), s = t % TRAIL_CYCLE;
    if (t == 0) CullMarginX = CullMarginY = 20;
    if (s < LINES_UNTIL) {
        int into = s % c->burstEvery;
        if (into == 0) FestivalDragon.lineAim = AimAngle();
        if (into < c->lineBullets) {
            for (int k = 0; k < c->lines; k++) {
                double angle = FestivalDragon.lineAim + (k - (c->lines - 1) / 2.0) * LineStep;
                if (!FireBossBullet(8, k % 3, boss->x, boss->y, angle, 1.4 + into * 0.25)) return;
            }
            if (into == 0) PlayFiringSound();
        }
    }
    if (s == HEAD_AT) {
        Bullet* head = FireBossBullet(15, 2, boss->x, boss->y, AimAngle(), 1.6);
        if (!head) return;
        head->tag = TAG_TRAIL_HEAD;
        PlayFiringSound();
    }
    if (s == SPREAD_A || s == SPREAD_B) {
        double aim = AimAngle(), gap = 60 * Degree / (c->spreadCount - 1);
        for (int k = 0; k < c->spreadCount; k++)
            if (!FireBossBullet(15, 1, boss->x, boss->y, aim - 30 * Degree + k * gap, 2.0)) return;
        PlayFiringSound();
    }
    if (s == TRAIL_CHARGE) StartChargeEffect(80);
    DropTrail(c);
}
