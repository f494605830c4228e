// The short ending after stage 6 on difficulty 1: three lines on black, one every 230 frames.
#include "frontend/endings.h"

#include "core/catalogue.h"
#include "core/run.h"
#include "draw/talk_texts.h"
#include "frontend/epilogue_text.h"
#include "input/input.h"
#include "platform/platform.h"

int32_t ExtraEndingShortFrame;

enum { LINES_FROM = 180, LINE_FRAMES = 230 };
// A line starts fading out this long after it was taken, so that it has faded below 0 when the
// next one is due; the last line stays this long before the roll.
enum { LINE_STANDS = 211 };

static void LeaveShortEnding() {
    ExtraEndingShortFrame = 0;
    ResetEpilogueText();
    GameMode = StaffRoll;
}

void ExtraEndingShortScreen() {
    if (ExtraEndingShortFrame == 0) ResetEpilogueText();
    if (ButtonPressed(Pause)) {
        LeaveShortEnding();
        return;
    }
    if (ExtraEndingShortFrame >= LINES_FROM) {
        if (EpilogueLineDue()) {
            if (!TakeEpilogueLine(EPILOGUE_SHORT, nullptr)) {
                LeaveShortEnding();
                return;
            }
        } else {
            int stood = (ExtraEndingShortFrame - LINES_FROM) % LINE_FRAMES >= LINE_STANDS;
            if (stood && !EpilogueLineLeft(EPILOGUE_SHORT)) {
                LeaveShortEnding();
                return;
            }
            FadeEpilogueLine(stood);
        }
    }
    DrawEpilogueText(EPILOGUE_SHORT);
    DrawSkipHint("start key:skip");
    ExtraEndingShortFrame++;
}
