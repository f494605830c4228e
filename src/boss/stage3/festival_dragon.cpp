// The fourth stage's barrage table.
#include "boss/stage3/festival_dragon.h"

#include "boss/stage_barrages.h"

// The one definition of the scratch that the header declares extern, so every festival dragon
// routine shares this single object.
FestivalDragonScratch FestivalDragon;

// Phases 0 to 3 are the mid-boss's, 4 to 14 the dragon's own; both difficulties have all fifteen.
void SetStage3Barrages() {
    // Row 0 is for difficulty 1 and row 1 for difficulty 2. They differ only at phases 1, 8, 12
    // and 14, where the harder routine replaces the plain one.
    static const BarrageRoutine Routines[2][STAGE3_PHASES] = {
        {FansAndSteppingStream, ColourfulFountain, TwinTurningStreams, PrisonBreak,
         BrakeAndTurnRings, Fireworks, WildDance, MirroredSweepingFans, HarvestRain,
         PathThroughTheRows, DragonTrail, FansAndSideShots, EscapeTheSurge, InsideKaleidoscope,
         RainbowOverTheNight},
        {FansAndSteppingStream, ColourfulFountainGushing, TwinTurningStreams, PrisonBreak,
         BrakeAndTurnRings, Fireworks, WildDance, MirroredSweepingFans, HarvestRainSprouting,
         PathThroughTheRows, DragonTrail, FansAndSideShots, EscapeTheSwirlingSurge,
         InsideKaleidoscope, RainbowOverTheStormyNight},
    };
    // Fills stage slot 3 for difficulties 1 and 2 only, so difficulty 2's phase 8 gets
    // HarvestRainSprouting. Other difficulty indices are left as they were.
    for (int difficulty = 1; difficulty <= 2; difficulty++)
        for (int phase = 0; phase < STAGE3_PHASES; phase++)
            BarrageTable[difficulty][3][phase] = Routines[difficulty - 1][phase];
}
