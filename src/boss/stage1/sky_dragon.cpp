// The second stage's barrage table, and the pieces several of its routines share.
#include "boss/stage1/sky_dragon.h"

#include "boss/stage_barrages.h"
#include "platform/platform.h"

#include <cmath>

SkyDragonScratch SkyDragon;

int FireLine(int kind, int colour, int count, double angle, double speed, double spacing) {
    Enemy* boss = Boss();
    for (int k = 0; k < count; k++) {
        double x = boss->x + k * spacing * cos(angle), y = boss->y + k * spacing * sin(angle);
        if (!FireBossBullet(kind, colour, x, y, angle, speed)) return 0;
    }
    return 1;
}

int FireCurlingPair(int count, double speed) {
    SkyDragon.curlAim = AimAngle();
    return FireRing(7, 0, count, SkyDragon.curlAim, speed, TAG_SKY_CURL_LEFT) &&
           FireRing(7, 1, count, SkyDragon.curlAim + Pi / count, speed, TAG_SKY_CURL_RIGHT);
}

Bullet* LayStillBullet(int colour, double x, double y, double cx, double cy) {
    Bullet* b = FireBossBullet(8, colour, x, y, atan2(y - cy, x - cx), 0);
    if (!b) return nullptr;
    b->tag = TAG_STILL;
    // 0.01 to 0.02 radians a frame, either way round.
    double rate = 0.01 + Random(1000) * 0.01 / 1000;
    b->param[0] = Random(1) ? rate : -rate;
    return b;
}

void TurnAndSpeedUp(double acceleration, double topSpeed) {
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active <= 0 || b->tag != TAG_STILL || b->age < 30) continue;
        // They swirl while they gather speed, then fly straight so they leave the field.
        if (b->age < 120) b->angle += b->param[0];
        if (b->speed < topSpeed) b->speed += acceleration;
    }
}

// Phases 0 to 2 are the mid-boss's, 3 to 10 the dragon's own. Phase 5's routine serves both
// difficulties, and phases 7 and 9 are the same on both.
void SetStage1Barrages() {
    static const BarrageRoutine Routines[2][11] = {
        {TurningLines, WavingLines, DirectionBursts, SteppingLines, PurgerSpray, FlankingNeedles,
         FlutterCloud, EmotionVortex, StillRing, StarBridge, PurgatoryBox},
        {TurningLines, WavingLines, DirectionBursts, SteppingLines, PurgerSprayHard,
         FlankingNeedles, FlutterCloud, EmotionVortex, StillRing, StarBridge, PurgatoryBox},
    };
    for (int difficulty = 1; difficulty <= 2; difficulty++)
        for (int phase = 0; phase < 11; phase++)
            BarrageTable[difficulty][1][phase] = Routines[difficulty - 1][phase];
}
