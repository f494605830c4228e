// The rain dragon's mid-boss form: its footprint spells and the bouncing rings it survives on.
#include "boss/stage2/rain_dragon.h"
#include "core/sounds.h"
#include "platform/platform.h"

#include <cmath>

enum { FOOTPRINT_CYCLE = 240, FOOTPRINT_WALK = 180, FOOTPRINT_WAIT = 180 };

// A path walking in from one side of the field: x runs across, y waves about its own line.
struct FootprintPath {
    double startX, stepX, lineY, waveHeight, wavePhase;
    int colour;
};

static const double StrideWidth = 9, WavePeriod = 90;

// Where path p stands s frames into its walk, and the way it is heading there.
static void FootprintPlace(const FootprintPath* p, int s, double* x, double* y) {
    double wave = 2 * Pi * s / WavePeriod + p->wavePhase;
    double heading = atan2(p->waveHeight * 2 * Pi / WavePeriod * cos(wave), p->stepX);
    // Left and right feet alternate either side of the path.
    double side = (s / 3) % 2 ? StrideWidth : -StrideWidth;
    *x = p->startX + p->stepX * s - side * sin(heading);
    *y = p->lineY + p->waveHeight * sin(wave) + side * cos(heading);
}

// Lays still footprints on the walk's frames; 0 when the pool ran out.
static int LayFootprints(const FootprintPath* paths, int count, int s) {
    if (s >= FOOTPRINT_WALK || s % 3 == 2) return 1;
    for (int i = 0; i < count; i++) {
        double x, y;
        FootprintPlace(&paths[i], s, &x, &y);
        Bullet* b = FireBossBullet(1, paths[i].colour, x, y, RandomSpread(Pi), 0);
        if (!b) return 0;
        b->tag = TAG_FOOTPRINT;
    }
    if (s % 12 == 0) PlayFiringSound();
    return 1;
}

// The waiting footprints set off together, each quicker the faster it already goes.
static void HurryFootprints(int aimAtRelease) {
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active <= 0 || b->tag != TAG_FOOTPRINT || b->age <= FOOTPRINT_WAIT) continue;
        if (aimAtRelease && b->age == FOOTPRINT_WAIT + 1)
            b->angle = AimFrom(b->x, b->y) + RandomSpread(30 * Degree);
        b->speed += 0.02 + 0.002 * b->speed;
    }
}

// Two wavy paths of still footprints walk in from both sides, and after a wait the prints scatter.
void DragonFootprints(int) {
    static const FootprintPath Paths[2] = {{FIELD_LEFT, 2.2, 190, 90, 0, 2},
                                           {FIELD_RIGHT, -2.2, 290, 90, Pi, 4}};
    if (!LayFootprints(Paths, 2, PhaseTime() % FOOTPRINT_CYCLE)) return;
    HurryFootprints(0);
}

// Harder: a third path walks down the middle, and each print sets off towards the player.
void DragonFootprintsHunting(int) {
    static const FootprintPath Paths[2] = {{FIELD_LEFT, 2.2, 170, 100, 0, 2},
                                           {FIELD_RIGHT, -2.2, 300, 100, Pi, 4}};
    Enemy* boss = Boss();
    int s = PhaseTime() % FOOTPRINT_CYCLE;
    if (!LayFootprints(Paths, 2, s)) return;
    // The middle walk runs from the boss down towards the player's row.
    if (s < FOOTPRINT_WALK && s % 6 == 0) {
        double x = boss->x + 70 * sin(2 * Pi * s / WavePeriod), y = boss->y + 1.7 * s;
        Bullet* b = FireBossBullet(1, 6, x, y, RandomSpread(Pi), 0);
        if (!b) return;
        b->tag = TAG_FOOTPRINT;
    }
    HurryFootprints(1);
}

struct BouncingConstants {
    int survivalFrames, ringCount, bounces;
    double minSpeed, maxSpeed;
};

// Mirrors a bullet back into the field at the edge it crossed; 1 when it bounced.
static int BounceOffEdges(Bullet* b) {
    int bounced = 0;
    if (b->x < FIELD_LEFT || b->x > FIELD_RIGHT) {
        b->x = b->x < FIELD_LEFT ? 2 * FIELD_LEFT - b->x : 2 * FIELD_RIGHT - b->x;
        b->angle = Pi - b->angle;
        bounced = 1;
    }
    if (b->y < FIELD_TOP || b->y > FIELD_BOTTOM) {
        b->y = b->y < FIELD_TOP ? 2 * FIELD_TOP - b->y : 2 * FIELD_BOTTOM - b->y;
        b->angle = -b->angle;
        bounced = 1;
    }
    return bounced;
}

// A survival spell: every hundred frames the unseen boss moves and fires two aimed rings; every
// bullet slowly speeds up and bounces off the field's edges a few times before it may leave.
void BouncingRings(int) {
    static const BouncingConstants Spells[2] = {{1200, 5, 2, 0.9, 1.3}, {1120, 7, 3, 1.0, 1.4}};
    const BouncingConstants* c = &Spells[HardBarrage()];
    Enemy* boss = Boss();
    int t = PhaseTime(), s = t % 100;
    if (t == 0) {
        StartSurvival(c->survivalFrames);
    }
    if (s == 0) {
        boss->targetX = 80 + Random(290);
        boss->targetY = 50 + Random(150);
    }
    if (s == 0 || s == 5) {
        double aim = AimAngle(),
               speed = c->minSpeed + Random(1000) * (c->maxSpeed - c->minSpeed) / 1000;
        for (int k = 0; k < c->ringCount; k++) {
            Bullet* b = FireBossBullet(7, s == 0 ? 0 : 2, boss->x, boss->y,
                                       aim + k * 2 * Pi / c->ringCount, speed);
            if (!b) break;
            b->tag = TAG_BOUNCER;
        }
        PlayFiringSound();
    }
    int bounced = 0;
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active <= 0 || b->tag != TAG_BOUNCER) continue;
        b->speed += 0.0002;
        if (b->aux < c->bounces && BounceOffEdges(b)) {
            b->aux++;
            bounced = 1;
        }
    }
    if (bounced) SoundRequest[SOUND_BULLET_CHANGE] = 1;
}
