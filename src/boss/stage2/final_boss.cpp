// The rain dragon itself: the crooked arrows, made time, the stepping rows, truth and hollow.
#include "boss/stage2/rain_dragon.h"
#include "core/sounds.h"
#include "draw/effects.h"
#include "platform/platform.h"

#include <cmath>

struct ArrowConstants {
    int ringEvery, ringCount, ballCount;
    double ringSpeed, reaimSpeed, reaimRise, ballSpeed;
};

enum { ARROW_CYCLE = 220, ARROW_RINGS_UNTIL = 180, BALLS_FROM = 150 };
enum { ARROW_BEND_FROM = 20, ARROW_BEND_UNTIL = 50, ARROW_REAIM_AGE = 70 };

// Aimed rings whose arrows bend one way or the other by volley, then re-aim at the player, the
// later volleys faster; and from frame 150 big balls in rings with a random bias.
void TenCrookedArrows(int) {
    static const ArrowConstants Spells[2] = {{20, 10, 8, 1.8, 1.5, 0.12, 1.7},
                                             {15, 12, 10, 2.0, 1.7, 0.14, 1.9}};
    const ArrowConstants* c = &Spells[HardBarrage()];
    Enemy* boss = Boss();
    int s = PhaseTime() % ARROW_CYCLE;
    if (s < ARROW_RINGS_UNTIL && s % c->ringEvery == 0) {
        double aim = AimAngle();
        int volley = s / c->ringEvery;
        for (int k = 0; k < c->ringCount; k++) {
            Bullet* b = FireBossBullet(1, volley % 8, boss->x, boss->y,
                                       aim + k * 2 * Pi / c->ringCount, c->ringSpeed);
            if (!b) return;
            b->tag = TAG_ARROW;
            b->param[0] = volley;
        }
        PlayFiringSound();
    }
    if (s >= BALLS_FROM && s % 20 == 10) {
        double base = RandomSpread(Pi);
        for (int k = 0; k < c->ballCount; k++)
            if (!FireBossBullet(15, 3, boss->x, boss->y, base + k * 2 * Pi / c->ballCount,
                                c->ballSpeed))
                return;
        PlayFiringSound();
    }
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active <= 0 || b->tag != TAG_ARROW) continue;
        int volley = (int)b->param[0];
        if (b->age >= ARROW_BEND_FROM && b->age < ARROW_BEND_UNTIL)
            b->angle += (volley % 2 ? 1.5 : -1.5) * Degree;
        if (b->age == ARROW_REAIM_AGE) {
            b->angle = AimFrom(b->x, b->y);
            b->speed = c->reaimSpeed + volley * c->reaimRise;
            b->tag = 0;
        }
    }
}

enum { MADE_TIME_CYCLE = 700, MADE_TIME_CHARGE = 620 };
static const int TurningRingFrames[3] = {150, 170, 180};

// A spray of four random bullets two frames in three, and three rings from one random bearing.
// Returns 0 when the pool ran out.
static int SprayAndTurningRings(int s, int ringCount) {
    Enemy* boss = Boss();
    if (s == 0) {
        boss->targetX = 220 + RandomSpread(60);
        boss->targetY = 80 + RandomSpread(20);
    }
    if (s == MADE_TIME_CHARGE) StartChargeEffect(80);
    int spraying = s % 3 != 2 && (s < 140 || (s >= 200 && s < 560));
    if (spraying) {
        for (int k = 0; k < 4; k++) {
            double speed = 1.5 + Random(4000) / 1000.0;
            if (!FireBossBullet(0, Random(8), boss->x, boss->y, RandomSpread(Pi), speed)) return 0;
        }
        if (s % 9 == 0) PlayFiringSound();
    }
    for (int r = 0; r < 3; r++) {
        if (s != TurningRingFrames[r]) continue;
        if (r == 0) RainDragon.ringBearing = RandomSpread(Pi);
        for (int k = 0; k < ringCount; k++) {
            Bullet* b = FireBossBullet(17, 1 + r, boss->x, boss->y,
                                       RainDragon.ringBearing + k * 2 * Pi / ringCount, 2.0);
            if (!b) return 0;
            b->tag = TAG_TURNING_RING;
            b->param[0] = r % 2 ? 1 : -1;
        }
        PlayFiringSound();
    }
    // The rings turn for a while once they are clear of the boss.
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active > 0 && b->tag == TAG_TURNING_RING && b->age >= 30 && b->age < 90)
            b->angle += b->param[0] * 0.9 * Degree;
    }
    return 1;
}

// The boss's spray and turning rings over a 700-frame cycle.
void MadeTime(int) {
    SprayAndTurningRings(PhaseTime() % MADE_TIME_CYCLE, 24);
}

enum { TIME_STOPS_AT = 600, TIME_RESTARTS_AT = 660 };

// Harder: at frame 600 every spray bullet on the field stops where it is; when the charge has
// burst, time runs again and each one sets off turned and slower.
void MadeTimeStopped(int) {
    int s = PhaseTime() % MADE_TIME_CYCLE;
    if (!SprayAndTurningRings(s, 32)) return;
    if (s != TIME_STOPS_AT && s != TIME_RESTARTS_AT) return;
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active <= 0 || b->kind != 0) continue;
        if (s == TIME_STOPS_AT) {
            b->param[0] = b->speed;
            b->speed = 0;
            // Held bullets must wait out the stop even if they sit just outside the field.
            b->cullAge = b->age + TIME_RESTARTS_AT - TIME_STOPS_AT + 1;
        } else {
            b->angle += RandomSpread(40 * Degree);
            b->speed = 0.6 * b->param[0] + 0.6;
        }
    }
    SoundRequest[SOUND_BULLET_CHANGE] = 1;
}

struct RowConstants {
    int rowLength, rowsInFan, stepMin, spreadWidth;
    double rowGap, spreadGap;
};

// The emitter's offsets from the boss, stepped through in turn.
static const double RowOffsets[8] = {-140, -70, 0, 70, 140, 70, 0, -70};

// Fans of aimed rows from a point that steps along the boss's row every 18 to 21 frames, and
// aimed spreads from the boss every 20.
void SteppingRows(int) {
    static const RowConstants Rows[2] = {{5, 3, 18, 3, 22 * Degree, 15 * Degree},
                                         {6, 5, 14, 5, 16 * Degree, 12 * Degree}};
    const RowConstants* c = &Rows[HardBarrage()];
    RainDragonScratch* r = &RainDragon;
    Enemy* boss = Boss();
    int t = PhaseTime();
    if (t == 0) {
        r->rowStep = 0;
        r->nextRowFrame = 0;
    }
    if (t == r->nextRowFrame) {
        double x = boss->x + RowOffsets[r->rowStep % 8], y = boss->y + 20;
        double aim = AimFrom(x, y);
        for (int row = 0; row < c->rowsInFan; row++) {
            double angle = aim + (row - (c->rowsInFan - 1) / 2.0) * c->rowGap;
            for (int k = 0; k < c->rowLength; k++) {
                double speed = 1.8 + k * 0.4 / (c->rowLength - 1);
                if (!FireBossBullet(2, Random(2), x, y, angle, speed)) return;
            }
        }
        PlayFiringSound();
        r->rowStep++;
        r->nextRowFrame = t + c->stepMin + Random(3);
    }
    if (t % 20 == 10) {
        double aim = AimAngle();
        for (int k = 0; k < c->spreadWidth; k++)
            if (!FireBossBullet(0, 5, boss->x, boss->y,
                                aim + (k - (c->spreadWidth - 1) / 2.0) * c->spreadGap, 3.5))
                return;
    }
}

struct TruthConstants {
    int pointShots, ringCount, rainEvery;
    double ringSpeed;
};

enum { TRUTH_CYCLE = 500 };

// A point crossing the boss's row fires aimed shots that slow as it goes; then the boss hops
// three times with a braking aimed ring; then a hollow rain of random bullets.
void TruthAndHollow(int) {
    static const TruthConstants Spells[2] = {{3, 14, 2, 4.0}, {5, 20, 1, 4.4}};
    const TruthConstants* c = &Spells[HardBarrage()];
    Enemy* boss = Boss();
    int s = PhaseTime() % TRUTH_CYCLE;
    if (s < 60 && s % 5 == 0) {
        double x = FIELD_LEFT + 10 + s * 6.2, y = boss->y;
        double aim = AimFrom(x, y), speed = 5 - s * 0.05;
        for (int k = 0; k < c->pointShots; k++)
            if (!FireBossBullet(12, 1, x, y, aim + (k - (c->pointShots - 1) / 2.0) * 8 * Degree,
                                speed))
                return;
        PlayFiringSound();
    }
    if (s > 90 && s <= 240 && s % 50 == 0) {
        boss->targetX = 90 + Random(270);
        boss->targetY = 60 + Random(80);
    }
    if (s > 90 && s <= 240 && s % 50 == 25) {
        double aim = AimAngle();
        for (int k = 0; k < c->ringCount; k++) {
            Bullet* b = FireBossBullet(1, 3, boss->x, boss->y, aim + k * 2 * Pi / c->ringCount,
                                       c->ringSpeed);
            if (!b) return;
            b->tag = TAG_BRAKING_RING;
        }
        PlayFiringSound();
    }
    if (s >= 270 && s < 450 && s % c->rainEvery == 0) {
        double angle = Pi / 2 + RandomSpread(70 * Degree), speed = 1.4 + Random(1000) / 1000.0;
        if (!FireBossBullet(19, Random(4), boss->x, boss->y, angle, speed)) return;
    }
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active > 0 && b->tag == TAG_BRAKING_RING && b->speed > 1.3) b->speed *= 0.97;
    }
}
