// The long ending after stage 6 on difficulty 2: a turning picture, the heroine's voiced lines,
// a flash before the last words, then the picture changes under a white fade.
#include "frontend/endings.h"

#include "core/catalogue.h"
#include "core/run.h"
#include "draw/talk_texts.h"
#include "frontend/epilogue_text.h"
#include "input/input.h"
#include "platform/platform.h"

#include <cstring>

// Runs the long ending as a three-stage machine over ExtraEndingRun. The text stage walks the
// shared epilogue lines from frame 420, detours once into a 60-frame flash before slot 27, and
// moves to the closing stage when the lines run out or Pause is pressed. The closing stage counts
// stageFrame past 600, then frees the three pictures, clears the record and hands over to the
// staff roll. The overall frame keeps counting through every stage and drives the picture's fade
// and turn.
ExtraEndingState ExtraEndingRun;
int32_t ExtraEndingImages[EXTRA_ENDING_PICTURES];

enum { PICTURE_END = 0, PICTURE_TURNING = 1, PICTURE_LAST = 2 };
enum { SHOWN_FROM = 120, LINES_FROM = 420, FLASH_FRAMES = 60 };
enum { WHITE_IN_UNTIL = 400, CLOSING_ENDS = 600 };
static const double TurnPerFrame = 0.0007, FadeInRate = 0.3137;
static const double PivotX = 50, PivotY = 150;

static void LoadExtraEnding() {
    static const char* const Paths[EXTRA_ENDING_PICTURES] = {
        "dat/img/char/aisha/end.png", "dat/img/char/aisha/end2.png", "dat/img/char/aisha/end3.png"};
    // Path order matches PICTURE_END, PICTURE_TURNING and PICTURE_LAST.
    for (int i = 0; i < EXTRA_ENDING_PICTURES; i++) ExtraEndingImages[i] = LoadImage(Paths[i]);
    ResetEpilogueText();
}

static void LeaveExtraEnding() {
    StopVoice();
    for (int32_t& image : ExtraEndingImages) {
        FreeImage(image);
        image = 0;
    }
    // Zeroing frame and stage makes the next run load again on its first call.
    memset(&ExtraEndingRun, 0, sizeof ExtraEndingRun);
    ResetEpilogueText();
    GameMode = StaffRoll;
}

static void StartClosing(int from) {
    ExtraEndingRun.stage = ENDING_CLOSING;
    // From 0 the whole closing plays; from CLOSING_SKIPPED the increment in the same call gives
    // 602, past 600, so Pause leaves at once.
    ExtraEndingRun.stageFrame = from;
}

// The lines, and the flash that comes before the last ones.
static void TextStep() {
    if (EpilogueLineDue()) {
        if (!EpilogueLineLeft(EPILOGUE_LONG)) {
            StartClosing(0);
            return;
        }
        // Taken 27 means slot 27 is next; flashed stops the flash repeating when the text stage
        // resumes with that line still due.
        if (EpilogueShown.taken == FLASH_LINE && !ExtraEndingRun.flashed) {
            ExtraEndingRun.flashed = 1;
            ExtraEndingRun.stage = ENDING_FLASH;
            ExtraEndingRun.stageFrame = 0;
            return;
        }
        TakeEpilogueLine(EPILOGUE_LONG, "ending");
        return;
    }
    // A taken line is not faded on the same frame; its fade-in starts on the next one.
    FadeEpilogueLine(EpilogueVoiceRested());
}

// The flash hides the picture on its bright frames.
static int FlashBright(int n) {
    return (n >= 10 && n <= 13) || (n >= 16 && n <= 19);
}

// Under the white fade the picture flickers to the first one and then to the last.
static int ClosingPicture(int n) {
    // Frames of the closing; from 131 the last picture stays until frame 400 hides it.
    if ((n >= 71 && n <= 72) || (n >= 81 && n <= 82)) return PICTURE_END;
    if ((n >= 101 && n <= 104) || (n >= 121 && n <= 126) || n >= 131) return PICTURE_LAST;
    return PICTURE_TURNING;
}

static void DrawPicture() {
    int c = ExtraEndingRun.frame, n = ExtraEndingRun.stageFrame;
    if (c < SHOWN_FROM) return;
    if (ExtraEndingRun.stage == ENDING_FLASH && FlashBright(n)) return;
    if (ExtraEndingRun.stage == ENDING_CLOSING && n >= WHITE_IN_UNTIL) return;
    // At c 120 alpha is 0.3137 * 30, about 9; it reaches the 80 cap near c 345. From 420 it falls
    // by 1 every 180 frames, 77.7 at 420, reaching 0 only at 14400.
    double alpha = c < LINES_FROM ? FadeInRate * (c - 90) : 80 - c / 180.0;
    if (alpha > 80) alpha = 80;
    if (alpha <= 0) return;
    int picture = ExtraEndingRun.stage == ENDING_CLOSING ? ClosingPicture(n) : PICTURE_TURNING;
    SetBlend(BLEND_ALPHA, (int)alpha);
    SetFiltering(FILTER_BILINEAR);
    // The angle grows with the overall frame, so the picture keeps turning through the flash and
    // closing.
    DrawImagePivot(320, 240, PivotX, PivotY, 1.0, TurnPerFrame * c, ExtraEndingImages[picture], 1,
                   0);
    SetFiltering(FILTER_NEAREST);
    SetBlend(BLEND_NONE, 255);
}

static void DrawOverlays() {
    int n = ExtraEndingRun.stageFrame;
    if (ExtraEndingRun.stage == ENDING_FLASH && FlashBright(n))
        DrawBox(0, 0, SCREEN_W, SCREEN_H, PackColour(178, 178, 178), 1);
    if (ExtraEndingRun.stage != ENDING_CLOSING) return;
    // White comes in over 400 frames; then the screen is cleared under the white going out.
    int alpha = n < WHITE_IN_UNTIL ? (int)(n / 1.3) : 1055 - 2 * n;
    if (alpha > 255) alpha = 255;
    if (alpha <= 0) return;
    SetBlend(BLEND_ALPHA, alpha);
    DrawBox(0, 0, SCREEN_W, SCREEN_H, PackColour(255, 255, 255), 1);
    SetBlend(BLEND_NONE, 255);
}

void ExtraEndingScreen() {
    if (ExtraEndingRun.frame == 0 && ExtraEndingRun.stage == ENDING_TEXT) LoadExtraEnding();
    // Pause is ignored once the closing has begun, so it cannot restart the white fade.
    if (ExtraEndingRun.stage != ENDING_CLOSING && ButtonPressed(Pause))
        StartClosing(CLOSING_SKIPPED);
    switch (ExtraEndingRun.stage) {
    case ENDING_TEXT:
        if (ExtraEndingRun.frame >= LINES_FROM) TextStep();
        break;
    case ENDING_FLASH:
        // Back in the text stage, slot 27 is still due and is taken now that flashed is set.
        if (++ExtraEndingRun.stageFrame >= FLASH_FRAMES) ExtraEndingRun.stage = ENDING_TEXT;
        break;
    default:
        if (++ExtraEndingRun.stageFrame > CLOSING_ENDS) {
            LeaveExtraEnding();
            return;
        }
        break;
    }
    DrawPicture();
    // The lines vanish together with the picture at closing frame 400.
    if (ExtraEndingRun.stage != ENDING_CLOSING || ExtraEndingRun.stageFrame < WHITE_IN_UNTIL)
        DrawEpilogueText(EPILOGUE_LONG);
    DrawOverlays();
    // Leaving returns before this, so a fresh run starts at frame 0.
    ExtraEndingRun.frame++;
}
