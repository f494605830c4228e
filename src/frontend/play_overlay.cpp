#include "frontend/play_overlay.h"

#include "draw/music.h"
#include "platform/platform.h"
#include "shell/image_catalogue.h"
#include "shell/stage_flow.h"

enum { DIM_FROM = 21, DIM_UNTIL = 100, FIRST_EXTRA_STAGE = 5, SECOND_EXTRA_STAGE = 6 };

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

void LeavePlay() {
    StopAllMusic();
    LeaveStage();
    FreeEndingFaces();
}

int InExtraStage() {
    return CurrentStage == FIRST_EXTRA_STAGE || CurrentStage == SECOND_EXTRA_STAGE;
}
