// The title splash: a fade-in over a river picture with drifting sparkles and a light sweeping
// over the lettering; after a confirm (or on its own) it fades out into the main menu.
#include "frontend/title.h"

#include "core/catalogue.h"
#include "core/maths.h"
#include "core/run.h"
#include "core/sounds.h"
#include "draw/effects.h"
#include "frontend/front_assets.h"
#include "frontend/front_input.h"
#include "platform/platform.h"

#include <cmath>

int32_t TitleCounter;
int32_t TitleBrightness;

enum {
    INPUT_FROM = 191, // input before this frame is ignored
    LEAVE_BY_ITSELF_AFTER = 360,
    FADE_IN_FRAMES = 128,
    FADE_STEP = 2,
    TITLE_SOUND_FRAME = 100,
    SWEEP_START = 133,
    SWEEP_SPEED = 14,
    SPARKLE_TILE_SIZE = 100,
    SPARKLES = RIVER_SPARKLES,
    LEFTWARD_SPARKLES = 100,
    SHORTEST_STAY = 120, // the splash leaves once faded out, but never before this frame
    FADED_OUT_BELOW = 3,
};
// The sparkles drift inside this box and wrap around it.
constexpr double SPARKLE_LEFT = 170, SPARKLE_RIGHT = 470, SPARKLE_TOP = 25, SPARKLE_BOTTOM = 325;

static const char* const TitleImageFiles[TITLE_IMAGES] = {
    "dat/img/OP_ED/0.png", "dat/img/OP_ED/1.png", "dat/img/OP_ED/title.png",
    "dat/img/OP_ED/eff.png"};

int32_t TitleImages[TITLE_IMAGES];
int32_t SparkleTiles[TITLE_SPARKLE_TILES];
int32_t TitleLeaving;
int32_t TitleDrawnBrightness;

void LoadTitleFiles() {
    for (int i = 0; i < TITLE_IMAGES; i++) LoadImageOnce(&TitleImages[i], TitleImageFiles[i]);
    if (SparkleTiles[0] == 0)
        LoadImageGrid("dat/img/back/0/kawa_hikari0.png", TITLE_SPARKLE_TILES, TITLE_SPARKLE_TILES,
                      1, SPARKLE_TILE_SIZE, SPARKLE_TILE_SIZE, SparkleTiles);
    LoadFrontSound(SOUND_BUTTON, "dat/se/button0.wav");
    LoadFrontSound(SOUND_TITLE, "dat/se/title0.wav");
}

static void EnterTitle() {
    // Loaded already at start-up; again when the title comes back after an ending.
    LoadTitleFiles();
    ResetClip();
    TitleBrightness = 0;
    for (RiverSparkle& s : RiverSparkles) {
        s.tile = VisualRandom(TITLE_SPARKLE_TILES - 1);
        s.x = SPARKLE_LEFT + VisualRandom(300);
        s.y = SPARKLE_TOP + VisualRandom(300);
        s.phase = VisualRandom(360);
        s.v = 0.6 + VisualRandom(1000) / 1000.0;
    }
    TitleLeaving = 0;
    StartLoadingMenuAssets();
}

static void LeaveTitle() {
    // The title's button sound is freed below; the thread must not be loading it meanwhile.
    FinishLoadingMenuAssets();
    TitleCounter = 0;
    GameMode = MainMenu;
    for (int32_t& image : TitleImages) FreeImageHandle(&image);
    for (int32_t& tile : SparkleTiles) FreeImageHandle(&tile);
    FreeImageHandle(&LogoImage);
    FreeFrontSound(SOUND_BUTTON);
    FreeFrontSound(SOUND_TITLE);
}

static void DrawTitle(int t) {
    SetBrightness(TitleDrawnBrightness, TitleDrawnBrightness, TitleDrawnBrightness);
    DrawBox(0, 0, SCREEN_W, SCREEN_H, PackColour(255, 255, 255), 1);
    DrawImage(95, -50, TitleImages[TITLE_BACK], 1);
    for (const RiverSparkle& s : RiverSparkles) {
        SetBlend(BLEND_ADD, (int)(30 + 30 * sin(RoundedTwoDegrees * s.phase)));
        DrawImageCentred(s.x, s.y, 1, 0, SparkleTiles[s.tile], 1, 0);
    }
    SetBlend(BLEND_NONE, 0);
    DrawImage(95, -50, TitleImages[TITLE_FRONT], 1);
    DrawImage(70, 300, TitleImages[TITLE_LETTERING], 1);
    SetBlend(BLEND_ADD, 200);
    DrawImage(SWEEP_SPEED * (t - SWEEP_START), 300, TitleImages[TITLE_LIGHT_SWEEP], 1);
    SetBlend(BLEND_NONE, 0);
    SetBrightness(255, 255, 255);
}

// Half drift down and to the left, half down and to the right, each wrapping inside the box.
static void MoveSparkles() {
    for (int i = 0; i < SPARKLES; i++) {
        RiverSparkle* s = &RiverSparkles[i];
        int leftward = i < LEFTWARD_SPARKLES;
        double direction = (leftward ? 135 : 45) * Degree;
        s->x += s->v * cos(direction);
        s->y += s->v * sin(direction);
        if (leftward && s->x < SPARKLE_LEFT) s->x = SPARKLE_RIGHT;
        if (!leftward && s->x > SPARKLE_RIGHT) s->x = SPARKLE_LEFT;
        if (s->y > SPARKLE_BOTTOM) s->y = SPARKLE_TOP;
        s->phase += 1;
    }
}

void TitleScreen() {
    int t = TitleCounter;
    if (t == 0) EnterTitle();
    if (!TitleLeaving) {
        // The Pause button confirms here too.
        int confirm = ConfirmPressed() || ButtonPressed(Pause);
        if ((t >= INPUT_FROM && confirm) || t > LEAVE_BY_ITSELF_AFTER) {
            TitleLeaving = 1;
            if (confirm) SoundRequest[SOUND_BUTTON] = 1;
        }
    }
    if (t < FADE_IN_FRAMES) {
        TitleDrawnBrightness = TitleBrightness;
        TitleBrightness += FADE_STEP;
    }
    if (TitleLeaving) {
        TitleDrawnBrightness = TitleBrightness;
        TitleBrightness -= FADE_STEP;
    }
    if (t == TITLE_SOUND_FRAME) SoundRequest[SOUND_TITLE] = 1;
    DrawTitle(t);
    MoveSparkles();
    TitleCounter = t + 1;
    if (TitleBrightness < FADED_OUT_BELOW && TitleCounter > SHORTEST_STAY) LeaveTitle();
}
