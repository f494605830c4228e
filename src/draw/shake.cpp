#include "draw/shake.h"

#include "platform/platform.h"

int32_t ShakeTimer;
int32_t ShakeOffsetX, ShakeOffsetY;

enum { SHAKE_FRAMES = 30, SHAKE_REACH = 10 };

// The offsets only change the picture, so they come from the visual generator.
void ShakeStep() {
    if (ShakeTimer <= 0) return;
    ShakeOffsetX = VisualRandom(2 * SHAKE_REACH) - SHAKE_REACH;
    ShakeOffsetY = VisualRandom(2 * SHAKE_REACH) - SHAKE_REACH;
    ShakeTimer++;
    if (ShakeTimer > SHAKE_FRAMES) ShakeTimer = ShakeOffsetX = ShakeOffsetY = 0;
}
