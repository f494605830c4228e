/*
 * Drives the caution banner. StartWarningBanner places and activates it. WarningBannerStep drifts
 * it left half a unit a frame, starts the siren on frame 20 unless it is already sounding, and
 * ends the banner after 143 frames.
 */
#include "draw/warning_banner.h"

#include "core/image_catalogue.h"
#include "core/sounds.h"
#include "draw/draw_kit.h"
#include "draw/layers.h"

WarningBannerRecord WarningBanner;

enum { SIREN_AT = 20, BLINK_UNTIL = 120, BANNER_FRAMES = 143 };
static const double DriftLeft = 0.5;

void StartWarningBanner(double x, double y) {
    WarningBanner = WarningBannerRecord{1, 0, x, y};
}

void WarningBannerStep() {
    if (!WarningBanner.active) return;
    WarningBanner.x -= DriftLeft;
    int32_t siren = SoundTable[SOUND_SIREN];
    if (WarningBanner.counter == SIREN_AT && !SoundPlaying(siren)) PlaySound(siren, PLAY_ONCE, 1);
    if (++WarningBanner.counter >= BANNER_FRAMES) WarningBanner.active = 0;
}

// Blinks every 40 frames for two seconds, then fades out.
void DrawWarningBanner() {
    int n = WarningBanner.counter;
    // Counter 0 gives 255, 39 gives 99 and 40 gives 255 again. From 120 the fade gives 95, falling
    // to 7 at 142.
    int alpha = n < BLINK_UNTIL ? 255 - 4 * (n % 40) : 575 - 4 * n;
    SetBlend(BLEND_ALPHA, alpha);
    DrawImage(WarningBanner.x, WarningBanner.y, ImageHandles[IMG_CAUTION], 1);
    BlendOff();
}
