// The extra stage's barrage table, and the turning-ring template of its plain phases.
#include "boss/stage5/nameless_corpse.h"

#include "boss/stage_barrages.h"

NamelessCorpseScratch NamelessCorpse;

int FireFanFrom(int kind, int colour, double x, double y, int count, double angle, double gap,
                double speed) {
    for (int k = 0; k < count; k++)
        if (!FireBossBullet(kind, colour, x, y, angle + (k - (count - 1) / 2.0) * gap, speed))
            return 0;
    return 1;
}

// One set of the template's numbers: an aimed ring whose bearing drifts with the frame, and a
// second, bending ring on its own beat.
struct TurningRingConstants {
    int ringEvery, ringCount;
    double ringSpeed;
    int bendEvery, bendCount;
    double bendSpeed;
};

// By phase: 0 (the mid-boss), 9 and 11; the rows are the same on both difficulties.
static const TurningRingConstants TurningRingSets[3] = {
    {20, 28, 0.8, 30, 14, 1.3},
    {30, 28, 1.5, 45, 18, 1.1},
    {20, 28, 1.0, 30, 16, 1.4},
};

static const double RingDrift = 0.7 * Degree, BendRate = 0.5 * Degree;

void TurningRings(int) {
    int phase = BossPhase();
    const TurningRingConstants* c = &TurningRingSets[phase == 9 ? 1 : phase == 11 ? 2 : 0];
    int t = PhaseTime();
    if (t % c->ringEvery == 0) {
        if (!FireRing(0, 1, c->ringCount, AimAngle() + t * RingDrift, c->ringSpeed, 0)) return;
        PlayFiringSound();
    }
    if (t % c->bendEvery == 0) {
        // Alternate rings bend opposite ways, so their crossings keep moving.
        int tag = TAG_BENDING_RING + (t / c->bendEvery) % 2 * 100;
        if (!FireRing(7, 2, c->bendCount, RandomSpread(Pi), c->bendSpeed, tag)) return;
    }
    CurlTagged(TAG_BENDING_RING, TAG_BENDING_RING + 100, BendRate);
}

// Phases 0 to 2 are the mid-boss's, 3 to 21 the corpse's own. The two rows differ only in
// phase 5; phases 4 and 20 read their own two-row constants.
void SetStage5Barrages() {
    static const BarrageRoutine Routines[STAGE5_PHASES] = {
        TurningRings,     EddyGap,          BanditDive,          RisingFans,
        VortexSerum,      CrazyChaser,      KaleidoscopeStreams, TabledFans,
        SkyAnswer,        TurningRings,     OtherworldSun,       TurningRings,
        HollowMessage,    ConcentricRings,  AlleywayBattle,      FrenzyFanDance,
        TrueAndFalseRain, SweepingTenRings, MirrorWorld,         MindAndKnowledge,
        BrokenWorld,      BoxGarden};
    for (int difficulty = 1; difficulty <= 2; difficulty++)
        for (int phase = 0; phase < STAGE5_PHASES; phase++)
            BarrageTable[difficulty][5][phase] = Routines[phase];
    BarrageTable[2][5][5] = CrazyChaserSeeds;
}
