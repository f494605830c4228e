/*
 * Returns the wall-clock seconds as the seed, or a settable fixed value offscreen.
 */
#include "core/seed.h"

#include "platform/platform.h"

#include <ctime>

uint32_t OffscreenSeed = OFFSCREEN_DEFAULT_SEED;

uint32_t CalendarSeed() {
    return PlatIsOffscreen() ? OffscreenSeed : (uint32_t)time(nullptr);
}
