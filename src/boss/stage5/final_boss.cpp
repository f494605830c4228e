// The corpse's first attacks: rising fans, the vortex serum, the crazy chaser and the
// kaleidoscope of streams.
#include "boss/stage5/nameless_corpse.h"
#include "draw/effects.h"
#include "platform/platform.h"

#include <cmath>

static const double FanGap = 18 * Degree, FanJitter = 4.5 * Degree;

// Fans at listed frames of a cycle, each aimed at the player with a little jitter, the later
// ones faster; 0 when the pool ran out.
static int FansAtFrames(const int* frames, int count, int s, int width, double speed, double rise) {
    for (int i = 0; i < count; i++) {
        if (s != frames[i]) continue;
        if (!FireFanFrom(8, 2, Boss()->x, Boss()->y, width, AimAngle() + RandomSpread(FanJitter),
                         FanGap, speed + s * rise))
            return 0;
        PlayFiringSound();
    }
    return 1;
}

void RisingFans(int) {
    static const int Frames[] = {0, 3, 6, 9, 18, 27};
    FansAtFrames(Frames, 6, PhaseTime() % 40, 5, 1.6, 0.05);
}

void TabledFans(int) {
    static const int Frames[] = {0, 8, 16, 40, 44, 48, 52, 70};
    FansAtFrames(Frames, 8, PhaseTime() % 96, 7, 1.8, 0.012);
}

struct VortexConstants {
    int ringEvery, ringCount, beatEvery, beatWidth;
    double ringSpeed, beatSpeed;
};

enum { VORTEX_MOVE = 60, VORTEX_START = 50 };

// The boss hops about the field's centre; rings whose bearing turns a degree a frame pour from
// it, and aimed spreads on the frame counter's beat. The harder row packs the rings tighter.
void VortexSerum(int) {
    static const VortexConstants Vortex[2] = {{5, 9, 20, 3, 1.3, 2.2}, {5, 11, 14, 3, 1.5, 2.5}};
    const VortexConstants* c = &Vortex[HardBarrage()];
    Enemy* boss = Boss();
    int t = PhaseTime();
    if (t % VORTEX_MOVE == 0) {
        boss->targetX = 204 + Random(40);
        boss->targetY = 220 + Random(40);
    }
    if (t < VORTEX_START) return;
    if (t % c->ringEvery == 0) {
        if (!FireRing(7, 1, c->ringCount, t * Degree, c->ringSpeed, 0)) return;
        PlayFiringSound();
    }
    if (FrameCounter % c->beatEvery == 0)
        FireFanFrom(1, 1, boss->x, boss->y, c->beatWidth, AimAngle(), 20 * Degree, c->beatSpeed);
}

enum { CHASER_CYCLE = 96, CHASER_FANS = 40 };

// Fans chase the player ever faster through the first part of the cycle, and four quick aimed
// volleys close it.
void CrazyChaser(int) {
    Enemy* boss = Boss();
    int s = PhaseTime() % CHASER_CYCLE;
    if (s < CHASER_FANS && s % 8 == 0) {
        if (!FireFanFrom(8, 0, boss->x, boss->y, 5, AimAngle(), 15 * Degree, 1.4 + s * 0.04))
            return;
        PlayFiringSound();
    }
    if (s == 48 || s == 56 || s == 64 || s == 72) {
        if (!FireFanFrom(1, 0, boss->x, boss->y, 3, AimAngle(), 4 * Degree, 3.2)) return;
        PlayFiringSound();
    }
}

enum { SEED_CYCLE = 900, SLOW_SEED_AT = 150, FAST_SEED_LIFE = 420, SLOW_SEED_LIFE = 560 };

static const double SeedTurn = 1.2 * Degree;

// A seed turns a little towards the player each frame and trails sparks that fan out; at the
// end of its life it bursts into a ring.
static void SteerSeed(Bullet* b, int life, int trailEvery, int burstCount) {
    double want = AimFrom(b->x, b->y), turn = remainder(want - b->angle, 2 * Pi);
    b->angle += fmax(-SeedTurn, fmin(SeedTurn, turn));
    if (b->speed > 1.1) b->speed *= 0.985;
    if (b->age % trailEvery == 0) {
        for (int k = -1; k <= 1; k += 2) {
            Bullet* spark = FireBossBullet(1, 5, b->x, b->y, b->angle + Pi + k * 50 * Degree, 0.6);
            if (!spark) return;
            spark->tag = TAG_CHASER_SPARK;
        }
    }
    if (b->age < life) return;
    double x = b->x, y = b->y;
    b->active = 0;
    for (int k = 0; k < burstCount; k++)
        if (!FireBossBullet(7, 0, x, y, AimFrom(x, y) + k * 2 * Pi / burstCount, 1.5)) return;
    PlayFiringSound();
}

// The harder chaser: a fast seed at the cycle's start and a slow one later hunt the player,
// trailing sparks that spread apart, and burst into rings; aimed fans keep coming between.
void CrazyChaserSeeds(int) {
    Enemy* boss = Boss();
    int s = PhaseTime() % SEED_CYCLE;
    if (s == 0 || s == SLOW_SEED_AT) {
        int fast = s == 0;
        Bullet* b = FireBossBullet(fast ? 15 : 7, fast ? 1 : 2, boss->x, boss->y, AimAngle(),
                                   fast ? 4 : 1.6);
        if (!b) return;
        b->tag = fast ? TAG_FAST_SEED : TAG_SLOW_SEED;
        b->cullAge = SEED_CYCLE;
        PlayFiringSound();
    }
    if (s % 45 == 20) {
        if (!FireFanFrom(8, 1, boss->x, boss->y, 5, AimAngle(), 14 * Degree, 2.0)) return;
        PlayFiringSound();
    }
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active <= 0) continue;
        if (b->tag == TAG_FAST_SEED)
            SteerSeed(b, FAST_SEED_LIFE, 6, 20);
        else if (b->tag == TAG_SLOW_SEED)
            SteerSeed(b, SLOW_SEED_LIFE, 8, 16);
        else if (b->tag == TAG_CHASER_SPARK && b->age == 40)
            b->speed = 1.4;
    }
}

enum { STREAM_CYCLE = 200 };

// Four streams turn once round the boss every cycle, each pausing one frame in every period of
// its own; the periods are drawn afresh each cycle, so the gaps never line up the same way.
void KaleidoscopeStreams(int) {
    Enemy* boss = Boss();
    int s = PhaseTime() % STREAM_CYCLE;
    if (s == 0)
        for (int i = 0; i < KALEIDOSCOPE_STREAMS; i++)
            NamelessCorpse.streamPeriod[i] = Random(8) + 4;
    double aim = AimAngle();
    for (int i = 0; i < KALEIDOSCOPE_STREAMS; i++) {
        int period = NamelessCorpse.streamPeriod[i];
        if (s % period >= period - 1) continue;
        double angle = aim + i * Pi / 2 + 2 * Pi * s / double(STREAM_CYCLE);
        if (!FireBossBullet(1, i, boss->x, boss->y, angle, 1.5)) return;
        PlayFiringSound();
    }
}

enum { ANSWER_CYCLE = 300, ARMS_FROM = 51, ARMS_TO = 170, ARM_SPOKES = 4 };

static const double ArmStep = 12 * Degree;

// The boss settles somewhere near the top with a charge; then two spiral arms, one turning each
// way by 12 degrees a volley, answer one another.
void SkyAnswer(int) {
    Enemy* boss = Boss();
    int s = PhaseTime() % ANSWER_CYCLE;
    if (s == 0) {
        boss->targetX = 224 + RandomSpread(60);
        boss->targetY = 60 + RandomSpread(20);
        StartChargeEffect(80);
        NamelessCorpse.volley = 0;
        NamelessCorpse.bearing = AimAngle();
    }
    if (s < ARMS_FROM || s > ARMS_TO || s % 4 != 0) return;
    double turn = NamelessCorpse.volley++ * ArmStep;
    for (int k = 0; k < ARM_SPOKES; k++) {
        double spoke = NamelessCorpse.bearing + k * 2 * Pi / double(ARM_SPOKES);
        if (!FireBossBullet(1, 6, boss->x, boss->y, spoke + turn, 1.9)) return;
        if (!FireBossBullet(1, 3, boss->x, boss->y, spoke - turn + Pi / 4, 1.9)) return;
    }
    PlayFiringSound();
}
