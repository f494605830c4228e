// The continue screen, shown when the last life is lost: a continue at the cost of the money
// rate, then the offer to save the replay. Practice and replays end at once instead.
#include "frontend/front_input.h"
#include "frontend/pause.h"
#include "frontend/play_overlay.h"

#include "core/catalogue.h"
#include "core/image_catalogue.h"
#include "core/run.h"
#include "core/save.h"
#include "core/sounds.h"
#include "core/stages.h"
#include "platform/platform.h"
#include "player/player.h"
#include "replay/replay.h"

enum {
    TEXT_FROM = 61,   // the picture dims alone until then
    TEXT_OPAQUE = 90, // the words fade in over the thirty frames before
    CONTINUE_LIVES = 6,
    CONTINUE_POWER = 200,
    LARGEST_FRACTION = 32, // beyond this the money is not worth a number
    ANSWERS = 2,
    ANSWER_YES = 0,
    CURSOR_RADIUS = 5,
    MONEY_DIVISOR_LIMIT = 1 << 30, // doubling stops here rather than overflow
};
constexpr double TEXT_FADE_STEP = 8.5;

int32_t ContinueCapture;

static void DrawWhite(int x, int y, const char* text) {
    DrawText(x, y, text, PackColour(255, 255, 255), FontHandles[FONT_20_3], 0);
}

static void DrawQuestion() {
    if (ContinueQuestion == QUESTION_CONTINUE) {
        DrawImage(120, 150, ImageHandles[IMG_CONTINUE_BACK], 1);
        DrawWhite(50, 220, "If you continue,");
        // The fraction the next continue would bring.
        if (MoneyDivisor <= LARGEST_FRACTION / 2)
            DrawTextF(50, 240, PackColour(255, 255, 255), FontHandles[FONT_20_3],
                      "money that you can get will be 1/%d", 2 * MoneyDivisor);
        else
            DrawWhite(50, 240, "money that you can get will be bubkes");
    } else {
        DrawWhite(50, 240, "Save replay?");
    }
    DrawWhite(50, 280, "yes");
    DrawWhite(50, 300, "no");
    int red = 200 + VisualRandom(55), green = 200 + VisualRandom(55), blue = 200 + VisualRandom(55);
    DrawCircle(140, 290 + 20 * ContinueCursor, CURSOR_RADIUS, PackColour(red, green, blue), 1);
}

static void ContinueRun() {
    Player.lives = CONTINUE_LIVES;
    ContinueTimer = 0;
    if (MoneyDivisor < MONEY_DIVISOR_LIMIT) MoneyDivisor *= 2;
    Player.power = CONTINUE_POWER;
    Player.points = 0;
    Player.score = 0;
}

// The run is over; the caller leaves the stage.
static int GameOver() {
    ContinueQuestion = QUESTION_CONTINUE;
    MoneyDivisor = 1;
    return CONTINUE_GAME_OVER;
}

static int Answer() {
    if (ContinueQuestion == QUESTION_SAVE_REPLAY) {
        if (ContinueCursor == ANSWER_YES) SaveReplay();
        return GameOver();
    }
    if (ContinueCursor == ANSWER_YES) {
        ContinueRun();
    } else {
        ContinueQuestion = QUESTION_SAVE_REPLAY;
        Player.score = 0;
    }
    return CONTINUE_GOES_ON;
}

int ContinueStep() {
    if (ContinueTimer == 1) StopAllSounds();
    // A practice or a replay has no continue: back to the menu at once.
    if (ReplayPlayback || PracticeMode) {
        ContinueTimer = 0;
        return CONTINUE_NOT_OFFERED;
    }
    if (ContinueTimer == 1) {
        WriteSaveData();
        CapturePlayPicture(&ContinueCapture);
    }
    DrawDimmedPlayPicture(ContinueCapture, ContinueTimer);
    ContinueTimer++;
    if (ContinueTimer < TEXT_FROM) return CONTINUE_GOES_ON;
    if (ContinueTimer < TEXT_OPAQUE)
        SetBlend(BLEND_ALPHA, (int)((ContinueTimer - (TEXT_FROM - 1)) * TEXT_FADE_STEP));
    if (ContinueQuestion == QUESTION_CONTINUE && InExtraStage())
        ContinueQuestion = QUESTION_SAVE_REPLAY;
    DrawQuestion();
    SetBlend(BLEND_NONE, 0);
    ContinueCursor = MoveCursor(ContinueCursor, ANSWERS);
    return ButtonPressed(Shot) ? Answer() : CONTINUE_GOES_ON;
}
