// The menu's backdrops: the glowing title behind the main items, and behind every other screen
// the character, three falling leaves and a picture that roams across the bottom.
#include "core/image_catalogue.h"
#include "core/maths.h"
#include "core/run.h"
#include "frontend/front_assets.h"
#include "frontend/menu_internal.h"
#include "frontend/menu_state.h"
#include "platform/platform.h"

#include <cmath>

// Counter thresholds: frames 0 to 49 move 10 px a frame, frames 50 to 179 move 1 px, and later
// frames move 10 px again.
enum {
    // The roaming picture dashes in, drifts for a while, then dashes on.
    DASH_UNTIL = 50,
    DRIFT_UNTIL = 180,
    DASH_SPEED = 10,
    DRIFT_SPEED = 1,
    LEAF_RESTART_WIDTH = 520,
    FADE_FRAMES = 60,
    FAINT = 96,
};
// Crossing either x bound restarts the picture at that bound, heading back the other way.
constexpr double PICTURE_LEFT = -150, PICTURE_RIGHT = 790, PICTURE_Y = 330;
constexpr double LEAF_BOTTOM = 620, LEAF_TOP = -196;

RoamingPictureRecord RoamingPicture;
// These are the starting positions only; being globals, the leaves carry on from where they were.
double MenuLeafX[MENU_LEAVES] = {50, 500, 250};
double MenuLeafY[MENU_LEAVES] = {-226, -66, 94};

void ResetRoamingPicture() {
    RoamingPicture.counter = 0;
    RoamingPicture.x = PICTURE_LEFT;
    RoamingPicture.direction = 1;
    RoamingPicture.y = PICTURE_Y;
}

static void RestartRoamingPicture(double x, int direction) {
    RoamingPicture.x = x;
    RoamingPicture.direction = direction;
    RoamingPicture.counter = 0;
    int previous = RoamingPicture.index;
    while (RoamingPicture.index == previous) RoamingPicture.index = VisualRandom(MENU_PICTURES - 1);
}

void StepRoamingPicture() {
    int n = RoamingPicture.counter;
    // Starting at x = -150 heading right: 50 dash frames reach 350, 130 drift frames reach 480,
    // then 32 more dash frames pass 790 at 800.
    int speed = n >= DASH_UNTIL && n < DRIFT_UNTIL ? DRIFT_SPEED : DASH_SPEED;
    RoamingPicture.x += speed * RoamingPicture.direction;
    RoamingPicture.counter = n + 1;
    // Only one bound can be crossed in a step, so at most one restart happens per frame.
    if (RoamingPicture.x < PICTURE_LEFT) RestartRoamingPicture(PICTURE_LEFT, 1);
    if (RoamingPicture.x > PICTURE_RIGHT) RestartRoamingPicture(PICTURE_RIGHT, -1);
}

double MenuSlideOffset() {
    int k = MenuFade;
    // While fading in, k = 1 gives -59²/36 ≈ -96.7 and k = 59 gives ≈ -0.03, so the items ease in
    // to 0.
    if (k > 0) return -(k - FADE_FRAMES) * (k - FADE_FRAMES) / 36.0;
    // While fading out, k = -1 gives ≈ 0.03 and k = -59 gives 100 - 119/36 ≈ 96.7.
    if (k < 0) return 100 - (k + FADE_FRAMES) * (FADE_FRAMES - k) / 36.0;
    return 0;
}

int MenuSelectionFlash() {
    int k = MenuFade;
    if (k >= 0 || MenuNextScreen == SCREEN_MAIN) return 0;
    // The alpha climbs 42, 84, 126, 168 over k = -1 to -4, drops to 127 and down to 1 by k = -8,
    // then repeats over k = -9 to -16.
    if (k >= -4) return -42 * k;
    if (k >= -8) return 42 * k + 337;
    if (k >= -12) return -42 * k - 336;
    if (k >= -16) return 42 * k + 673;
    return 0;
}

// A glow pulsing with the given period in frames, flickering a little.
static int GlowOf(int base, int period) {
    // The sine term swings ±70 around base once every period frames; for example, base 185 spans
    // roughly 115 to 255 before the random flicker is added.
    return (int)(base + 70 * sin(FullTurn * (FrameCounter % period) / period) + VisualRandom(30));
}

void DrawMainBackdrop() {
    DrawImage(0, 0, MenuImages[MENU_TOP_BACK], 0);
    SetBlend(BLEND_ADD, GlowOf(185, 243));
    DrawImage(195, 0, MenuImages[MENU_TITLE_BACK], 1);
    // A second additive pass with a different period, so the two glows drift in and out of step.
    SetBlend(BLEND_ADD, GlowOf(100, 147));
    DrawImage(195, 0, MenuImages[MENU_TITLE_BACK], 1);
    SetBlend(BLEND_NONE, 0);
    DrawImage(75, 0, MenuImages[MENU_TITLE], 1);
}

void DrawSelectionBackground() {
    SetBlend(BLEND_ADD, 120);
    DrawImage(320, 0, ImageHandles[IMG_PLAYER_BODY], 1);
    SetBlend(BLEND_NONE, 0);
    for (int i = 0; i < MENU_LEAVES; i++) {
        DrawImage(MenuLeafX[i], MenuLeafY[i], MenuImages[MENU_LEAF_0 + i], 1);
        // The leaves fall at 0.7, 1.0 and 1.3 px a frame; past 620 a leaf returns to -196 at a
        // random x.
        MenuLeafY[i] += 0.7 + 0.3 * i;
        if (MenuLeafY[i] > LEAF_BOTTOM) {
            MenuLeafY[i] = LEAF_TOP;
            MenuLeafX[i] = VisualRandom(LEAF_RESTART_WIDTH);
        }
    }
    DrawImageCentred(RoamingPicture.x, RoamingPicture.y, 1, 0, MenuPictures[RoamingPicture.index],
                     1, 0);
}

void DrawCharacterVeil() {
    SetBlend(BLEND_ALPHA, FAINT);
    DrawImage(320, 0, ImageHandles[IMG_PLAYER_BODY], 1);
    SetBlend(BLEND_NONE, 0);
}
