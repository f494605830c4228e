/*
 * Captures the back buffer into an image made on first use, then redraws it tinted by t. Before t
 * = 21 the tint is plain; at t = 21 red is 254 and green and blue are 252, and by t = 100 they
 * fall to 175 and 15, holding there.
 */
#include "frontend/play_overlay.h"

#include "core/image_catalogue.h"
#include "platform/platform.h"

enum { DIM_FROM = 21, DIM_UNTIL = 100 };

void CapturePlayPicture(int32_t* image) {
    if (*image == 0) *image = MakeScreenImage();
    CaptureToImage(0, 0, SCREEN_W, SCREEN_H, *image);
}

void DrawDimmedPlayPicture(int32_t image, int t) {
    int red = 255, greenBlue = 255;
    if (t >= DIM_FROM) {
        int step = t < DIM_UNTIL ? t : DIM_UNTIL;
        red = 275 - step;
        greenBlue = 315 - 3 * step;
    }
    SetBrightness(red, greenBlue, greenBlue);
    DrawImage(0, 0, image, 0);
    SetBrightness(255, 255, 255);
}
