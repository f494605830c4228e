// The "caution" banner that some spell phases raise, with its siren.
#pragma once
#include <cstdint>

struct WarningBannerRecord {
    int32_t active;
    int32_t counter;
    double x, y;
};

extern WarningBannerRecord WarningBanner;

// Barrage routines start the banner at its top-left corner.
void StartWarningBanner(double x, double y);
// Once per play frame, before the play screen is drawn.
void WarningBannerStep();
