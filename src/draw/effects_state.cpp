#include "draw/effects.h"

#include <cstring>

Leaf FallingLeaves[FALLING_LEAVES];
Leaf PanelLeaves[PANEL_LEAVES];
RiverSparkle RiverSparkles[RIVER_SPARKLES];
double WeatherVisibility;
FormChangeBurstRecord FormChangeBurst;

void StartFormChangeBurst() {
    FormChangeBurst.on = 1;
    FormChangeBurst.counter = 0;
}

void ClearEffectRecords() {
    memset(FallingLeaves, 0, sizeof FallingLeaves);
    memset(RiverSparkles, 0, sizeof RiverSparkles);
    memset(&FormChangeBurst, 0, sizeof FormChangeBurst);
}
