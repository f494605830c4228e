// The rain dragon's last spells: the true and hollow rain, the fountain, the safety zone.
#include "boss/stage2/rain_dragon.h"
#include "platform/platform.h"

#include <cmath>

struct RainConstants {
    int ringCount, rainEvery;
    double ringSpeed, rainSpeed;
};

enum { RAIN_RING_CYCLE = 80, CURL_CYCLE = 360, CURL_FRAMES = 60 };

// Aimed rings twice a cycle, curling while the first sixty frames of every 360 last, and a
// steady rain from above the field.
void TrueAndHollowRain(int) {
    static const RainConstants Spells[2] = {{16, 5, 1.6, 1.0}, {22, 4, 1.8, 1.2}};
    const RainConstants* c = &Spells[HardBarrage()];
    Enemy* boss = Boss();
    int t = PhaseTime(), s = t % RAIN_RING_CYCLE;
    if (s == 0 || s == RAIN_RING_CYCLE / 2) {
        double base = AimAngle() + (s == 0 ? 0 : 4.5 * Degree);
        for (int k = 0; k < c->ringCount; k++) {
            Bullet* b = FireBossBullet(1, s == 0 ? 2 : 5, boss->x, boss->y,
                                       base + k * 2 * Pi / c->ringCount, c->ringSpeed);
            if (!b) return;
            b->tag = TAG_CURLING_RAIN_RING;
        }
        PlayFiringSound();
    }
    if (t % c->rainEvery == 0) {
        double x = FIELD_LEFT + Random(384);
        // True rain is blue, hollow rain pale: the same drops, two looks.
        if (!FireBossBullet(1, Random(1) ? 4 : 7, x, -20, Pi / 2, c->rainSpeed)) return;
    }
    if (t % CURL_CYCLE < CURL_FRAMES) CurlTagged(-1, TAG_CURLING_RAIN_RING, 0.6 * Degree);
}

struct FountainConstants {
    int spiralArms, sprayEvery, sprayCount;
    double spiralSpeed, stepGrowth;
};

enum { FOUNTAIN_CYCLE = 550, SPRAY_FROM_AGE = 180, SPRAY_UNTIL_AGE = 460, SPIRAL_UNTIL = 500 };
static const double SourceSettles = 40; // how near an edge the source stops

static int NearFieldEdge(const Bullet* b) {
    return b->x < FIELD_LEFT + SourceSettles || b->x > FIELD_RIGHT - SourceSettles ||
           b->y < FIELD_TOP + SourceSettles || b->y > FIELD_BOTTOM - SourceSettles;
}

// The source: stops near the edge it flies to, then sprays back into the field until it dries.
// Returns 0 when the pool ran out.
static int SteerSource(const FountainConstants* c) {
    int i = FindTaggedBullet(POOL_ROW, TAG_FOUNTAIN_SOURCE);
    if (i < 0) return 1;
    Bullet* source = &BossBulletPool.bullets[i];
    if (source->speed > 0 && NearFieldEdge(source)) source->speed = 0;
    if (source->age > SPRAY_UNTIL_AGE) {
        source->active = 0;
        return 1;
    }
    if (source->age < SPRAY_FROM_AGE || source->age % c->sprayEvery != 0) return 1;
    // The spray leans back towards the middle of the field, like water thrown up and out.
    double inwards = atan2(240 - source->y, 224 - source->x);
    for (int k = 0; k < c->sprayCount; k++) {
        double speed = 1.2 + Random(1000) / 1000.0;
        Bullet* b =
            FireBossBullet(1, 4, source->x, source->y, inwards + RandomSpread(50 * Degree), speed);
        if (!b) return 0;
    }
    return 1;
}

// An aimed source that settles at the edge and springs, and the boss's widening spiral.
void FountainAndSource(int) {
    static const FountainConstants Spells[2] = {{2, 6, 2, 1.6, 0.0004}, {3, 5, 3, 1.8, 0.0005}};
    const FountainConstants* c = &Spells[HardBarrage()];
    Enemy* boss = Boss();
    int t = PhaseTime(), s = t % FOUNTAIN_CYCLE;
    if (t == 0) CullMarginX = CullMarginY = 150;
    if (s == 0) {
        Bullet* b = FireBossBullet(15, 0, boss->x, boss->y, AimAngle(), 3);
        if (!b) return;
        b->tag = TAG_FOUNTAIN_SOURCE;
        RainDragon.spiralAngle = AimAngle();
        PlayFiringSound();
    }
    if (s % 2 == 0 && s < SPIRAL_UNTIL) {
        RainDragon.spiralAngle += 0.12 + s * c->stepGrowth;
        for (int k = 0; k < c->spiralArms; k++)
            if (!FireBossBullet(1, 0, boss->x, boss->y,
                                RainDragon.spiralAngle + k * 2 * Pi / c->spiralArms,
                                c->spiralSpeed))
                return;
        if (s % 8 == 0) PlayFiringSound();
    }
    SteerSource(c);
}

struct SafetyConstants {
    int scatterCount, ringCount;
    double ringRise;
};

enum { SAFETY_CYCLE = 720, SCATTER_FRAMES = 100, SAFETY_RELEASE = 440 };
// The short windows in which rings are laid, and each window's base radius.
static const int LayWindowStart[3] = {140, 210, 280};
static const double LayWindowRadius[3] = {70, 120, 170};

// A scatter of random bullets, then still rings laid round the boss at jittered radii that all
// set off outwards together: inside the rings is the safe place.
void InsideSafetyZone(int) {
    static const SafetyConstants Spells[2] = {{1, 18, 0.012}, {2, 24, 0.015}};
    const SafetyConstants* c = &Spells[HardBarrage()];
    Enemy* boss = Boss();
    int s = PhaseTime() % SAFETY_CYCLE;
    if (s < SCATTER_FRAMES) {
        for (int k = 0; k < c->scatterCount; k++) {
            double speed = 2.4 + Random(1200) / 1000.0;
            if (!FireBossBullet(21, Random(7), boss->x, boss->y, RandomSpread(Pi), speed)) return;
        }
        if (s % 10 == 0) PlayFiringSound();
    }
    if (s == 80) {
        boss->targetX = 120 + Random(200);
        boss->targetY = 80 + Random(80);
    }
    for (int w = 0; w < 3; w++) {
        int into = s - LayWindowStart[w];
        if (into < 0 || into >= 24 || into % 8 != 0) continue;
        double base = RandomSpread(Pi);
        for (int k = 0; k < c->ringCount; k++) {
            double a = base + k * 2 * Pi / c->ringCount;
            double radius = LayWindowRadius[w] + into * 2 + RandomSpread(8);
            Bullet* b = FireBossBullet(1, w * 2 + 1, boss->x + radius * cos(a),
                                       boss->y + radius * sin(a), a, 0);
            if (!b) return;
            b->tag = TAG_SAFETY_RING;
            b->cullAge = 700;
        }
        PlayFiringSound();
    }
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active <= 0 || b->tag != TAG_SAFETY_RING || s < SAFETY_RELEASE) continue;
        b->speed += c->ringRise;
    }
}
