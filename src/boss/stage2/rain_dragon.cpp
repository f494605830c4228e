// The third stage's barrage table, and the drizzle-and-fans template of its plain phases.
#include "boss/stage2/rain_dragon.h"

#include "boss/stage_barrages.h"
#include "platform/platform.h"

#include <cmath>

RainDragonScratch RainDragon;

// One set of the template's numbers: a drizzle of single random bullets from the boss, and
// bursts of fans from three points along the boss's row.
struct DrizzleConstants {
    int drizzleEvery, fanEvery, burstFrames, fanKind, fanWidth;
    double fanGap, fanSpeed, fanSpeedRise;
};

enum { TEMPLATE_SETS = 5 };

// By set: phases 0, 2, 4, 7 and 10; the harder row fires more often and wider.
static const DrizzleConstants DrizzleSets[2][TEMPLATE_SETS] = {
    {{6, 60, 3, 7, 3, 12 * Degree, 1.6, 0.3},
     {12, 60, 3, 7, 3, 12 * Degree, 1.8, 0.3},
     {10, 80, 3, 7, 4, 10 * Degree, 1.9, 0.3},
     {11, 100, 3, 7, 5, 9 * Degree, 2.0, 0.3},
     {12, 120, 7, 17, 3, 12 * Degree, 1.6, 0.25}},
    {{4, 50, 3, 7, 4, 10 * Degree, 1.9, 0.35},
     {8, 50, 3, 7, 4, 10 * Degree, 2.1, 0.35},
     {7, 64, 3, 7, 5, 9 * Degree, 2.2, 0.35},
     {8, 80, 3, 7, 6, 8 * Degree, 2.3, 0.35},
     {8, 96, 7, 17, 4, 10 * Degree, 1.9, 0.3}},
};

static int DrizzleSetOfPhase(int phase) {
    switch (phase) {
    case 2:
        return 1;
    case 4:
        return 2;
    case 7:
        return 3;
    case 10:
        return 4;
    default:
        return 0;
    }
}

static const double FanEmitterSpacing = 150, FanBias = 18 * Degree;

void DrizzleAndFans(int) {
    const DrizzleConstants* c = &DrizzleSets[HardBarrage()][DrizzleSetOfPhase(BossPhase())];
    Enemy* boss = Boss();
    int t = PhaseTime();
    if (t % c->drizzleEvery == 0) {
        double speed = 1.5 + Random(1000) / 1000.0;
        if (!FireBossBullet(21, Random(7), boss->x, boss->y, RandomSpread(Pi), speed)) return;
    }
    int into = t % c->fanEvery;
    if (into >= c->burstFrames) return;
    for (int e = 0; e < TEMPLATE_EMITTERS; e++) {
        double x = boss->x + (e - 1) * FanEmitterSpacing, y = boss->y;
        if (into == 0) RainDragon.fanAim[e] = AimFrom(x, y) + RandomSpread(FanBias);
        double speed = c->fanSpeed + into * c->fanSpeedRise;
        for (int k = 0; k < c->fanWidth; k++) {
            double angle = RainDragon.fanAim[e] + (k - (c->fanWidth - 1) / 2.0) * c->fanGap;
            if (!FireBossBullet(c->fanKind, e, x, y, angle, speed)) return;
        }
    }
    PlayFiringSound();
}

// Phases 0 to 3 are the mid-boss's, 4 to 13 the dragon's own; both difficulties have all fourteen.
void SetStage2Barrages() {
    static const BarrageRoutine Routines[2][STAGE2_PHASES] = {
        {DrizzleAndFans, DragonFootprints, DrizzleAndFans, BouncingRings, DrizzleAndFans,
         TenCrookedArrows, MadeTime, DrizzleAndFans, SteppingRows, TruthAndHollow, DrizzleAndFans,
         TrueAndHollowRain, FountainAndSource, InsideSafetyZone},
        {DrizzleAndFans, DragonFootprintsHunting, DrizzleAndFans, BouncingRings, DrizzleAndFans,
         TenCrookedArrows, MadeTimeStopped, DrizzleAndFans, SteppingRows, TruthAndHollow,
         DrizzleAndFans, TrueAndHollowRain, FountainAndSource, InsideSafetyZone},
    };
    for (int difficulty = 1; difficulty <= 2; difficulty++)
        for (int phase = 0; phase < STAGE2_PHASES; phase++)
            BarrageTable[difficulty][2][phase] = Routines[difficulty - 1][phase];
}
