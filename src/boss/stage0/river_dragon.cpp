// The first stage's barrage table, and the curling pieces both of its bosses use.
#include "boss/stage0/river_dragon.h"

#include "boss/stage_barrages.h"

RiverDragonScratch RiverDragon;

// Turning T-groups: d = -1 then +1, the two copies turning apart by half a degree per frame.
int FireTurningGroups(int kind, int colour, int s, double offset, double speed) {
    for (int d = -1; d <= 1; d += 2) {
        for (int k = 0; k < 3; k++) {
            double angle = RiverDragon.curlAim - Pi / 2 + k * Pi / 2 + d * s * Pi / 360 + offset;
            Enemy* boss = Boss();
            if (!FireBossBullet(kind, colour, boss->x, boss->y, angle, speed)) return 0;
        }
    }
    PlayFiringSound();
    return 1;
}

void CurlBothWays() {
    CurlTagged(TAG_CURL_LEFT, TAG_CURL_RIGHT, Pi / 720);
}

// Phases 0 and 1 are the mid-boss's, 2 to 6 the dragon's own; both difficulties have all seven.
void SetStage0Barrages() {
    static const BarrageRoutine Routines[] = {RiverOpening,    HoppingRings, CurlingRingAndGroups,
                                              CircleAndSpiral, CurlingPairs, BrakingRings,
                                              RotatingCross};
    for (int difficulty = 1; difficulty <= 2; difficulty++)
        for (int phase = 0; phase < (int)(sizeof Routines / sizeof Routines[0]); phase++)
            BarrageTable[difficulty][0][phase] = Routines[phase];
}
