// The frame round the play field and the score board in the right-hand panel. Board numbers are
// digit tiles; only low-spec mode formats them as text.
#include "draw/hud.h"

#include "boss/boss.h"
#include "core/catalogue.h"
#include "core/image_catalogue.h"
#include "core/run.h"
#include "core/save.h"
#include "draw/draw_kit.h"
#include "draw/effects.h"
#include "draw/layers.h"
#include "enemy/enemy.h"
#include "player/player.h"

enum { PANEL_LEFT = 416 };

static void DrawFrame() {
    DrawImage(0, 0, ImageHandles[IMG_BOARD_10], 0);
    DrawImage(0, PLAY_TOP, ImageHandles[IMG_BOARD_11], 0);
    DrawImage(0, PLAY_BOTTOM, ImageHandles[IMG_BOARD_12], 0);
    DrawImage(PANEL_LEFT, 0, ImageHandles[IMG_BOARD_20], 0);
}

// The panel's leaves drift behind its labels and shake with the field.
static void DrawPanelLeaves() {
    SetClip(PANEL_LEFT, 0, SCREEN_W, SCREEN_H);
    for (const Leaf& leaf : PanelLeaves) {
        if (!leaf.active) continue;
        SetBlend(BLEND_ALPHA, leaf.alpha);
        DrawSprite(ShakenX(leaf.x), ShakenY(leaf.y), leaf.scale, leaf.spinAngle,
                   MapleImages[leaf.tile & 3]);
    }
    BlendOff();
    ResetClip();
}

// The lowest `count` digits of value, the lowest at x, each next one `step` further left.
static void DrawDigits(int64_t value, int count, int x, int step, int y) {
    if (value < 0) value = -value;
    for (int i = 0; i < count; i++, value /= 10)
        DrawSprite(x - step * i, y, 1, 0, DigitImages[value % 10]);
}

// Stars past the screen's edge are clipped; those wholly beyond it are not drawn at all.
static void DrawLives() {
    for (int i = 0; i < Player.lives && 499 + 12 * i < SCREEN_W; i++)
        DrawImage(499 + 12 * i, 63, ImageHandles[IMG_BOARD_STAR], 1);
}

static void DrawBoardNumbers() {
    DrawDigits(SaveData.bestScore, 9, 625, 15, 30);
    DrawDigits(Player.score, 9, 625, 15, 50);
    DrawLives();
    int power = Player.power < 0 ? 0 : Player.power;
    DrawSprite(513, 91, 1.0, 0, DigitImages[power / 100 % 10]);
    DrawSprite(536, 91, 0.9, 0, DigitImages[power / 10 % 10]);
    DrawSprite(547, 91, 0.9, 0, DigitImages[power % 10]);
    DrawDigits(Player.graze, 6, 578, 14, 111);
    DrawDigits(Player.points, 4, 550, 14, 131);
    DrawDigits(Money, 6, 578, 14, 154);
}

static void DrawBoardText() {
    uint32_t white = Colours[COLOUR_WHITE];
    int font = FontHandles[FONT_20_3];
    DrawTextF(510, 18, white, font, "%-8d", SaveData.bestScore);
    DrawTextF(510, 38, white, font, "%-8d", Player.score);
    DrawLives();
    DrawTextF(510, 79, white, font, "%.2f", Player.power / 100.0);
    DrawTextF(510, 99, white, font, "%-6d", Player.graze);
    DrawTextF(510, 119, white, font, "%-6d", Player.points);
    DrawTextF(510, 142, white, font, "%-6d", Money);
}

// The player's icon climbs the meter as the stage runs towards its final boss.
static void DrawProgressMeter() {
    int finalBoss = StageTimes[CurrentStage].finalBossFrame;
    if (BossPresent() || PracticeMode || StageFrame >= finalBoss || finalBoss <= 0) return;
    DrawImage(20, 40, ImageHandles[IMG_BOARD_METER], 0);
    int form = Player.form == TransformedForm ? 1 : 0;
    DrawSprite(21, 440 - (int)((int64_t)StageFrame * 400 / finalBoss), 0.5, 0,
               PlayerSprites[form][FrameCounter % 40 / 10]);
}

void DrawHud() {
    if (CurrentStage < 0 || CurrentStage >= STAGE_COUNT) return;
    DrawLastPhaseWarnings();
    DrawFrame();
    DrawLastPhaseFlash();
    if (!LowSpecMode) DrawPanelLeaves();
    DrawImage(PANEL_LEFT, 0, ImageHandles[IMG_BOARD_21], 1);
    if (LowSpecMode) {
        DrawBoardText();
        DrawTextF(440, 360, Colours[COLOUR_WHITE], FontHandles[FONT_20_3], "Low spec mode");
    } else {
        DrawBoardNumbers();
    }
    if (VibrationOff) DrawTextF(580, 467, Colours[COLOUR_WHITE], FontHandles[FONT_11_2], "Vib OFF");
    DrawProgressMeter();
    DrawBossReadouts();
}
