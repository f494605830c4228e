#include "draw/effects.h"

#include "draw/play_draw.h"
#include "draw/warning_banner.h"

#include <cstring>

Leaf FallingLeaves[FALLING_LEAVES];
Leaf PanelLeaves[PANEL_LEAVES];
RiverSparkle RiverSparkles[RIVER_SPARKLES];
double WeatherVisibility;
FormChangeBurstRecord FormChangeBurst;
VanishRecord VanishEffects[VANISH_EFFECTS];
int32_t VanishCount;
ChargeEffectRecord ChargeEffect;
ChargeSparkRecord ChargeSparks[CHARGE_SPARKS];
SpawnFlashRecord SpawnFlashes[SPAWN_FLASHES];
PointSparkleRecord PointSparkles[POINT_SPARKLES];

void StartFormChangeBurst() {
    FormChangeBurst.on = 1;
    FormChangeBurst.counter = 0;
}

void AddVanish(double x, double y) {
    if (VanishCount >= VANISH_EFFECTS) return;
    VanishEffects[VanishCount++] = VanishRecord{1, (int32_t)x, (int32_t)y, 0};
}

void StartChargeEffect(int length) {
    ChargeEffect.on = 1;
    ChargeEffect.spare = 0;
    ChargeEffect.frame = 0;
    ChargeEffect.length = length;
}

void AddPointSparkle(double x, double y) {
    for (PointSparkleRecord& sparkle : PointSparkles) {
        if (sparkle.active) continue;
        sparkle = PointSparkleRecord{1, 0, x, y};
        return;
    }
}

void ClearEffectRecords() {
    memset(VanishEffects, 0, sizeof VanishEffects);
    VanishCount = 0;
    memset(FallingLeaves, 0, sizeof FallingLeaves);
    memset(RiverSparkles, 0, sizeof RiverSparkles);
    memset(&FormChangeBurst, 0, sizeof FormChangeBurst);
    memset(&ChargeEffect, 0, sizeof ChargeEffect);
    memset(ChargeSparks, 0, sizeof ChargeSparks);
    memset(SpawnFlashes, 0, sizeof SpawnFlashes);
    memset(PointSparkles, 0, sizeof PointSparkles);
    memset(&WarningBanner, 0, sizeof WarningBanner);
    DimTimer = 0;
}
