// The play screen, layer by layer. Later layers cover earlier ones; the HUD's opaque frame
// covers whatever strays outside the play field, so the field needs no clip of its own.
#include "draw/play_draw.h"

#include "boss/boss.h"
#include "core/catalogue.h"
#include "core/image_catalogue.h"
#include "core/run.h"
#include "core/shop_items.h"
#include "core/stages.h"
#include "core/talk.h"
#include "draw/backgrounds.h"
#include "draw/dialogue.h"
#include "draw/draw_kit.h"
#include "draw/layers.h"
#include "draw/warning_banner.h"
#include "player/bomb.h"
#include "player/player.h"

int32_t DimTimer;

enum { DIM_LEVEL = 75, DIM_FALL_UNTIL = 60, DIM_RISE_FROM = 200, DIM_FRAMES = 260 };

static int InHitWindow() {
    return Player.state == PlayerHit;
}

// Runs twice per frame, so the bomb's darkening falls, holds and rises over 130 frames.
static void DimPoint() {
    if (InHitWindow()) Brightness(DIM_LEVEL);
    if (DimTimer <= 0) return;
    int a = DimTimer, level = DIM_LEVEL;
    if (a < DIM_FALL_UNTIL)
        level = 255 - 3 * a;
    else if (a >= DIM_RISE_FROM && a <= DIM_FRAMES)
        level = 5 * a - 925;
    Brightness(level);
    if (++DimTimer >= DIM_FRAMES) {
        DimTimer = 0;
        FullBrightness();
    }
}

static void UndoDim() {
    if (InHitWindow() || DimTimer > 0) FullBrightness();
}

// The item border line, shown at the start of each stage; owned shop items lower it.
void DrawBorderLineMarker() {
    int f = StageFrame;
    if (f < 31 || f > 270) return;
    int line = 140 + 40 * ItemEffective(SHOP_FIRST_JEWEL) + 40 * ItemEffective(SHOP_SECOND_JEWEL);
    int alpha = f < 60 ? (int)(8.5 * (f - 30)) : f > 239 ? (int)(255 - 8.5 * (f - 240)) : 255;
    SetBlend(BLEND_ALPHA, alpha);
    DrawImage(ShakenX(PLAY_LEFT), ShakenY(line - 17), ImageHandles[IMG_BOARD], 1);
    BlendOff();
}

void DrawStageNamePlate() {

    if (CurrentStage == BONUS_STAGE) return;
    // Looked at from s - 298 to s + 300; its fade keeps it unseen before s - 60.
    int f = StageFrame, s = CurrentStage == LAST_STAGE ? 650 : 400;
    if (f < s - 298 || f > s + 300) return;
    int alpha = f < s + 60     ? (int)(4.25 * (f - s + 60))
                : f >= s + 240 ? (int)(255 - 4.25 * (f - s - 240))
                               : 255;
    SetBlend(BLEND_ALPHA, alpha);
    DrawImage(ShakenX(163), 15, StageImages[STAGE_SUBJECT], 1);
    BlendOff();
}

void DrawPlayFrame() {
    ShakeStep();
    if (PlayerBomb.active && PlayerBomb.frame == 1) DimTimer = 1;
    DimPoint();
    if (StageFrame == StageTalkFrame()) StageTalkStep();
    if (TalkState != 0) BossTalkStep();
    DrawBackground();
    if (!LowSpecMode) DrawFallingLeaves();
    UndoDim();
    DrawHitWindowRing();
    DrawBossSatellites();
    if (!LowSpecMode) DrawFormChangeBurst();
    DrawEnemies();
    DrawBoss();
    if (Player.beam) DrawSlowFireColumn();
    DrawPlayerLayer();
    DrawVanishEffects();
    if (!LowSpecMode) DrawChargeSparks();
    SpawnWarningLayer();
    DrawBulletLayer();
    DrawPointSparkles();
    DrawHitboxMarker();
    DimPoint();
    DrawItems();
    DrawSparksAndGauges();
    UndoDim();
    if (WarningBanner.active) DrawWarningBanner();
    if (PlayerBomb.active) DrawBombPresentation();
    DrawHud();
    if (StageFrame == StageTalkFrame()) StageTalkOverlay();
    BossTalkOverlay();
    DrawBorderLineMarker();
    DrawStageNamePlate();
    if (ReplayPlayback)
        DrawTextF(420, 465, Colours[COLOUR_WHITE], FontHandles[FONT_14_2], "F1 key:Back to Menu");
}
