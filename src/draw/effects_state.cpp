/*
 * Defines the effect arrays that the step and draw code share, and the calls gameplay uses to
 * start effects. Starting a burst or charge resets its counter, vanish puffs are appended in
 * order, and point sparkles reuse the first inactive slot.
 */
#include "draw/effects.h"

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
    // Coordinates are truncated to whole pixels; once VANISH_EFFECTS puffs are queued, further
    // calls are dropped until VanishStep empties the list.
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
