// The corpse's last attacks: the true and false rain, the sweeping rings, the mirror world,
// mind and knowledge, the broken world and the box garden.
#include "boss/stage5/nameless_corpse.h"
#include "draw/background_routines.h"
#include "platform/platform.h"

#include <cmath>

enum { RAIN_CYCLE = 240, RAIN_RINGS_UNTIL = 160 };

// Rain falls from the top; the true drops hit, the false ones are glowing shadows that pass
// through. Aimed rings cut across it, and once the boss is below half its strength their gaps
// shift half a spoke, so a gap learnt early becomes a wall.
void TrueAndFalseRain(int) {
    Enemy* boss = Boss();
    int t = PhaseTime(), s = t % RAIN_CYCLE;
    if (t == 0) {
        RainPillars.raised = 1;
        RainPillars.phase = BossPhase();
        for (int i = 0; i < RAIN_PILLARS; i++) RainPillars.x[i] = 60 + Random(328);
    }
    if (s % 4 == 0) {
        for (int k = 0; k < 2; k++) {
            int pillar = Random(RAIN_PILLARS - 1), falseDrop = k == 1;
            double x = RainPillars.x[pillar] + RandomSpread(40);
            Bullet* b = FireBossBullet(1, falseDrop ? 7 : 0, x, -10, Pi / 2 + RandomSpread(0.05),
                                       1.8 + Random(100) / 100.0);
            if (!b) return;
            b->cullAge = 60;
            b->additive = falseDrop;
            b->noCollide = falseDrop;
        }
    }
    if (s < RAIN_RINGS_UNTIL && s % 40 == 0) {
        int half = boss->hitPoints * 2 < boss->phaseMaxHp[BossPhase()];
        double bearing = Pi / 2 + (half ? 22.5 * Degree : 0);
        if (!FireRing(7, 0, 8, bearing, 1.4, 0)) return;
        if (!FireRing(7, 2, 8, bearing, 1.9, 0)) return;
        PlayFiringSound();
    }
}

enum { SWEEP_CYCLE = 60, SWEEP_FROM = 20, SWEEP_TO = 50 };

// The boss hops somewhere new each second and fires ten-way rings whose offset sweeps left in
// one cycle and right in the next; bullets leave the moment they leave the field.
void SweepingTenRings(int) {
    Enemy* boss = Boss();
    int t = PhaseTime(), s = t % SWEEP_CYCLE;
    if (t == 0) CullMarginX = CullMarginY = 0;
    if (s == 0) {
        boss->targetX = 140 + Random(160);
        boss->targetY = 40 + Random(80);
    }
    if (s < SWEEP_FROM || s >= SWEEP_TO || s % 3 != 0) return;
    double sense = (t / SWEEP_CYCLE) % 2 ? 1 : -1;
    if (!FireRing(2, 1 + (t / SWEEP_CYCLE) % 2, 10, sense * (s - SWEEP_FROM) * 2 * Degree, 2.0, 0))
        return;
    PlayFiringSound();
}

enum { MIRROR_CYCLE = 240, MIRROR_FROM = 40, MIRROR_TO = 200 };

static const double MirrorStart[MIRROR_EMITTERS] = {198 * Degree, 234 * Degree, 342 * Degree};
static const double MirrorTurn[MIRROR_EMITTERS] = {1.29 * Degree, 1.2 * Degree, 1.125 * Degree};

// From the field's centre three emitters turn at slightly different rates, each shot mirrored
// left for right, so the pattern folds into a slowly changing symmetric figure.
void MirrorWorld(int) {
    Enemy* boss = Boss();
    int t = PhaseTime(), s = t % MIRROR_CYCLE;
    if (t == 0) boss->targetY = 240;
    if (s < MIRROR_FROM || s >= MIRROR_TO || s % 4 != 0) return;
    for (int e = 0; e < MIRROR_EMITTERS; e++) {
        double a = MirrorStart[e] + s * MirrorTurn[e];
        if (!FireBossBullet(1, e * 2 + 1, boss->x, boss->y, a, 1.5)) return;
        if (!FireBossBullet(1, e * 2 + 1, boss->x, boss->y, Pi - a, 1.5)) return;
    }
    PlayFiringSound();
}

enum { MIND_CYCLE = 1200, MIND_FIRING = 340, MIND_MOVE = 180 };

static const double MindStride = 3.46, MindReach = 150;

// Knowledge: two points start either side of the boss and walk towards and past each other, a
// step a volley, firing rings as they go. Consciousness: every few seconds the boss moves and
// answers with an aimed ring.
void MindAndKnowledge(int) {
    Enemy* boss = Boss();
    int t = PhaseTime(), u = t % MIND_CYCLE, s = t % MIND_MOVE;
    if (s == 0) {
        boss->targetX = 100 + Random(240);
        boss->targetY = 50 + Random(80);
    }
    if (s == 30 || s == 90) {
        if (!FireRing(7, 1, 24, AimAngle() + (s == 90) * Pi / 24, 1.4, 0)) return;
        PlayFiringSound();
    }
    if (u == 0)
        for (int e = 0; e < 2; e++) {
            NamelessCorpse.emitterX[e] = boss->x + (e ? MindReach : -MindReach);
            NamelessCorpse.emitterY[e] = boss->y + 20;
        }
    if (u >= MIND_FIRING || u % 5 != 0) return;
    for (int e = 0; e < 2; e++) {
        NamelessCorpse.emitterX[e] += e ? -MindStride : MindStride;
        double base = (e ? -1 : 1) * u * 1.5 * Degree;
        for (int k = 0; k < 5; k++)
            if (!FireBossBullet(2, e ? 0 : 2, NamelessCorpse.emitterX[e],
                                NamelessCorpse.emitterY[e], base + k * 2 * Pi / 5, 1.7))
                return;
    }
    if (u % 15 == 0) PlayFiringSound();
}

struct BrokenWorldConstants {
    int fanEvery, ringEvery;
    double fanSpeed, ringSpeed;
};

enum { BROKEN_WORLD_FRAMES = 3960, WAVE_FRAMES = 600, FIRST_WAVE = 2, LAST_WAVE = 7 };

// Survival: fans fall from random points along the top edge, and every wave of ten seconds adds
// one bullet to each fan; rings from the hidden boss cross them.
void BrokenWorld(int) {
    static const BrokenWorldConstants Waves[2] = {{14, 90, 1.7, 1.2}, {9, 60, 2.1, 1.5}};
    const BrokenWorldConstants* c = &Waves[HardBarrage()];
    Enemy* boss = Boss();
    int t = PhaseTime();
    if (t == 0) {
        StartSurvival(BROKEN_WORLD_FRAMES);
        boss->targetX = 224;
        boss->targetY = 90;
    }
    int wave = FIRST_WAVE + t / WAVE_FRAMES;
    NamelessCorpse.waveCount = wave < LAST_WAVE ? wave : LAST_WAVE;
    if (t % c->fanEvery == 0) {
        double x = 60 + Random(328), y = 20;
        double aim = AimFrom(x, y) + RandomSpread(15 * Degree);
        for (int k = 0; k < NamelessCorpse.waveCount; k++) {
            double angle = aim + (k - (NamelessCorpse.waveCount - 1) / 2.0) * 11 * Degree;
            Bullet* b = FireBossBullet(12, t / WAVE_FRAMES % 4, x, y, angle, c->fanSpeed);
            if (!b) return;
            b->tag = TAG_SURVIVAL_WAVE;
        }
        PlayFiringSound();
    }
    if (t % c->ringEvery == c->ringEvery / 2) {
        if (!FireRing(7, 1, 12, RandomSpread(Pi), c->ringSpeed, 0)) return;
    }
}

enum { GARDEN_EVERY = 5, GARDEN_RING_EVERY = 60, GARDEN_JITTER = 25 };

static const double GardenCornerX[GARDEN_CORNERS] = {32, 416, 32, 416};
static const double GardenCornerY[GARDEN_CORNERS] = {16, 16, 464, 464};

// The flickering boss fences the field in: an emitter sits at each corner, marked by a
// satellite, and sweeps a stream over the garden; the lower corners fire half as often so the
// player can stand between them. Bullets vanish the moment they leave the garden.
void BoxGarden(int) {
    Enemy* boss = Boss();
    int t = PhaseTime();
    if (t == 0) {
        boss->blinkMode = BLINK_ODD_FRAMES;
        CullMarginX = CullMarginY = 10;
    }
    if (t % 240 == 0)
        for (int c = 0; c < GARDEN_CORNERS; c++) {
            NamelessCorpse.gardenX[c] = GardenCornerX[c] + (c % 2 ? -1 : 1) * Random(GARDEN_JITTER);
            NamelessCorpse.gardenY[c] = GardenCornerY[c] + (c < 2 ? 1 : -1) * Random(GARDEN_JITTER);
            BossSatellite* sat = &BossSatellites[c];
            sat->active = 1;
            sat->x = sat->homeX = NamelessCorpse.gardenX[c];
            sat->y = sat->homeY = NamelessCorpse.gardenY[c];
        }
    if (t % GARDEN_EVERY == 0) {
        for (int c = 0; c < GARDEN_CORNERS; c++) {
            if (c >= 2 && t % (2 * GARDEN_EVERY) != 0) continue;
            double inward = atan2(240 - GardenCornerY[c], 224 - GardenCornerX[c]);
            double angle = inward + sin(t * 0.02 + c) * 40 * Degree;
            if (!FireBossBullet(1, c + 2, NamelessCorpse.gardenX[c], NamelessCorpse.gardenY[c],
                                angle, 1.6))
                return;
        }
        PlayFiringSound();
    }
    if (t % GARDEN_RING_EVERY == 30) {
        if (!FireRing(8, 0, 18, AimAngle(), 2.0, 0)) return;
        PlayFiringSound();
    }
}
