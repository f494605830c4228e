#include "draw/effects.h"

#include <cstring>

Leaf FallingLeaves[FALLING_LEAVES];
Leaf PanelLeaves[PANEL_LEAVES];
RiverSparkle RiverSparkles[RIVER_SPARKLES];
double WeatherVisibility;
FormChangeBurstRecord FormChangeBurst;
VanishRecord VanishEffects[VANISH_EFFECTS];
int32_t VanishCount;

void StartFormChangeBurst() {
    FormChangeBurst.on = 1;
    FormChangeBurst.counter = 0;
}

void AddVanish(double x, double y) {
    if (VanishCount >= VANISH_EFFECTS) return;
    VanishEffects[VanishCount++] = VanishRecord{1, (int32_t)x, (int32_t)y, 0};
}

void ClearEffectRecords() {
    memset(VanishEffects, 0, sizeof VanishEffects);
    VanishCount = 0;
    memset(FallingLeaves, 0, sizeof FallingLeaves);
    memset(RiverSparkles, 0, sizeof RiverSparkles);
    memset(&FormChangeBurst, 0, sizeof FormChangeBurst);
}
