// The river dragon itself: curling rings, the circle and spiral, curling pairs, braking rings and
// the rotating cross.
#include "boss/stage0/river_dragon.h"
#include "core/sounds.h"
#include "platform/platform.h"
#include "player/player.h"

#include <cmath>

// A curling aimed ring every cycle, and pairs of T-groups every six frames turning both ways.
void CurlingRingAndGroups(int) {
    static const CurlingRings Rings[2] = {{160, 9, 1, 1.7, 1.5}, {120, 17, 1, 1.7, 1.5}};
    const CurlingRings* c = &Rings[HardBarrage()];
    int t = PhaseTime(), s = t % c->cycle;
    if (s == 0) {
        RiverDragon.curlAim = AimAngle();
        if (!FireRing(c->ringKind, 2, c->ringCount, RiverDragon.curlAim, c->ringSpeed,
                      TAG_CURL_LEFT))
            return;
    }
    if (t % 6 == 0) {
        RiverDragon.curlAim = AimAngle();
        FireTurningGroups(1, 3, t % 60, 0, c->groupSpeed);
    }
    CurlBothWays();
}

struct CircleAndSpiralConstants {
    int circleEvery, circleCount;
    double circleSpeed, armMinSpeed, armMaxSpeed;
};

// Bullets on a widening circle round the boss, each aimed at the player, and spiral arms.
void CircleAndSpiral(int) {
    static const CircleAndSpiralConstants Spells[2] = {{40, 10, 1.9, 1.3, 1.9},
                                                       {30, 14, 2.2, 1.5, 2.2}};
    const CircleAndSpiralConstants* c = &Spells[HardBarrage()];
    RiverDragonScratch* r = &RiverDragon;
    Enemy* boss = Boss();
    int t = PhaseTime(), s = t % 240;
    if (t == 0) r->armAngle = 0;
    if (s == 180) {
        boss->targetX = 220 + RandomSpread(40);
        boss->targetY = 100 + RandomSpread(20);
    }
    if (s % c->circleEvery == 0) r->circleRadius = 20;
    if (s % c->circleEvery < 12 && s % 3 == 0) {
        r->circleRadius += 12;
        for (int k = 0; k < c->circleCount; k++) {
            double a = k * 2 * Pi / c->circleCount + s * 0.05;
            double x = boss->x + r->circleRadius * cos(a), y = boss->y + r->circleRadius * sin(a);
            double aim = atan2(Player.y - y, Player.x - x);
            if (!FireBossBullet(15, k % 6, x, y, aim, c->circleSpeed)) return;
        }
    }
    if (t % 3 == 0) {
        r->armAngle += 2 * Pi / 3 + RandomSpread(Pi / 6);
        int kind = Random(3);
        double speed = c->armMinSpeed + Random(1000) * (c->armMaxSpeed - c->armMinSpeed) / 1000;
        if (!FireBossBullet(kind, 1, boss->x, boss->y, r->armAngle, speed)) return;
        PlayFiringSound();
    }
}

// Two rings curling apart, and T-groups in windows of the cycle.
void CurlingPairs(int) {
    static const CurlingRings Rings[2] = {{140, 9, 1, 1.9, 1.5}, {90, 20, 1, 1.9, 1.5}};
    const CurlingRings* c = &Rings[HardBarrage()];
    int s = PhaseTime() % c->cycle;
    if (s == 0) {
        RiverDragon.curlAim = AimAngle();
        double aim = RiverDragon.curlAim;
        if (!FireRing(c->ringKind, 4, c->ringCount, aim, c->ringSpeed, TAG_CURL_LEFT) ||
            !FireRing(c->ringKind, 5, c->ringCount, aim + Pi / c->ringCount, c->ringSpeed,
                      TAG_CURL_RIGHT))
            return;
    }
    // Easy: four windows of fifteen frames spread over the cycle; hard: the first fifteen only.
    int windowLength = 15, windows = HardBarrage() ? 1 : 4, spacing = c->cycle / 4;
    for (int w = 0; w < windows; w++) {
        int into = s - w * spacing;
        if (into >= 0 && into < windowLength && into % 2 == 0) {
            if (into == 0) RiverDragon.curlAim = AimAngle();
            FireTurningGroups(1, 6, into, 0, c->groupSpeed);
        }
    }
    CurlBothWays();
}

enum { TAG_BRAKE_TURN = 10, TAG_BRAKE_BACK = 11, TAG_RESTARTED = 12 };

struct BrakingConstants {
    int jumpRing, bigRing, bigEvery;
    double turn;
};

static void BrakeAndRestart(Bullet* b, double turn, double restartSpeed) {
    if (b->age < 100) {
        b->speed *= 0.96;
        return;
    }
    if (b->age == 100) {
        b->angle += turn;
        b->speed = restartSpeed;
        b->tag = TAG_RESTARTED;
    }
}

// Rings that brake to a stop and set off again turned, and aimed shots from a sweeping point.
void BrakingRings(int) {
    static const BrakingConstants Spells[2] = {{25, 50, 50, Pi / 3}, {32, 64, 40, Pi / 3}};
    const BrakingConstants* c = &Spells[HardBarrage()];
    RiverDragonScratch* r = &RiverDragon;
    Enemy* boss = Boss();
    int t = PhaseTime(), s = t % 840;
    if (t == 0) r->moverX = 60;
    if (s < 240 && s % 60 == 0) {
        boss->targetX = 60 + Random(300);
        boss->targetY = 40 + Random(120);
        if (!FireRing(0, 2, c->jumpRing, AimAngle(), 1.8, TAG_BRAKE_TURN)) return;
        PlayFiringSound();
    }
    // A point sweeping the top of the field fires aimed bullets every ten frames.
    r->moverX += 2;
    if (r->moverX > 400) r->moverX = 60;
    if (t % 10 == 0) {
        r->moverAngle = atan2(Player.y - 40, Player.x - r->moverX);
        if (!FireBossBullet(1, 6, r->moverX, 40, r->moverAngle, 2.2)) return;
    }
    if (s >= 240 && s % c->bigEvery == 0) {
        if (!FireRing(8, 0, c->bigRing, AimAngle(), 3.0, TAG_BRAKE_BACK)) return;
        PlayFiringSound();
    }
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active <= 0) continue;
        if (b->tag == TAG_BRAKE_TURN)
            BrakeAndRestart(b, c->turn, 2.0);
        else if (b->tag == TAG_BRAKE_BACK)
            BrakeAndRestart(b, Pi, 1.6);
    }
}

enum { TAG_CROSS = 20, TAG_CROSS_AIMED = 21 };

struct CrossConstants {
    int reaimEvery;
    double speed, reaimSpeed;
};

// The cross fires faster as the cycle goes on: frames between bursts, by 50-frame stretch.
static const int CrossIntervals[12] = {12, 10, 9, 8, 7, 6, 6, 5, 5, 4, 4, 3};

// Bursts on a rotating cross that bend as they fly, some re-aimed at the player later on.
void RotatingCross(int) {
    static const CrossConstants Spells[2] = {{40, 1.6, 2.4}, {25, 1.9, 2.9}};
    const CrossConstants* c = &Spells[HardBarrage()];
    Enemy* boss = Boss();
    int t = PhaseTime(), s = t % 600;
    if (t == 0) RiverDragon.crossAngle = 0;
    if (s >= 40) {
        int interval = CrossIntervals[(s - 40) / 50 < 12 ? (s - 40) / 50 : 11];
        if ((s - 40) % interval == 0) {
            RiverDragon.crossAngle += 0.13;
            for (int k = 0; k < 4; k++) {
                double angle = RiverDragon.crossAngle + k * Pi / 2;
                Bullet* b = FireBossBullet(2, k % 3, boss->x, boss->y, angle, c->speed);
                if (!b) return;
                b->tag = TAG_CROSS;
            }
            PlayFiringSound();
        }
    }
    int reaimNow = s > 200 && s % c->reaimEvery == 0;
    int reaimed = 0;
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active <= 0) continue;
        if (b->tag == TAG_CROSS) {
            // Bending three degrees a frame, the other way every sixty frames of age.
            b->angle += ((b->age / 60) % 2 ? -3 : 3) * Pi / 180;
            int inside = b->x > 40 && b->x < 408 && b->y > 24 && b->y < 456;
            if (reaimNow && inside && Random(4) == 0) {
                b->angle = atan2(Player.y - b->y, Player.x - b->x);
                b->tag = TAG_CROSS_AIMED;
                reaimed = 1;
            }
        } else if (b->tag == TAG_CROSS_AIMED && b->speed < c->reaimSpeed) {
            b->speed += 0.03;
        }
    }
    if (reaimed) SoundRequest[SOUND_BULLET_CHANGE] = 1;
}
