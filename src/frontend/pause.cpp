// The pause screen: resume, retry the run from its first stage, or quit to the title.
#include "frontend/pause.h"
#include "frontend/front_input.h"
#include "frontend/play_overlay.h"

#include "core/catalogue.h"
#include "core/image_catalogue.h"
#include "core/run.h"
#include "platform/platform.h"
#include "player/player.h"

enum {
    RESUME_AFTER = 10, // a second press resumes once the timer has passed this
    MENU_FROM = 31,
    CAPTION_BLINK = 45,
    PAUSE_ITEMS = 3,
    CURSOR_RESUME = 0,
    CURSOR_RETRY = 1,
    CURSOR_QUIT = 2,
};

int32_t PauseCapture;

// The menu is drawn and its cursor moved on every frame from MENU_FROM on, but it acts only on
// Shot.
static int PauseMenu() {
    DrawImage(110, 165 + 75 * PauseCursor, ImageHandles[IMG_PAUSE_ARROW], 1);
    for (int i = 0; i < PAUSE_ITEMS; i++)
        DrawImage(130, 150 + 75 * i, ImageHandles[IMG_PAUSE_0 + i], 1);
    PauseCursor = MoveCursor(PauseCursor, PAUSE_ITEMS);
    if (!ButtonPressed(Shot)) return PAUSE_GOES_ON;
    int choice = PAUSE_GOES_ON;
    // Resume clears the timer, so the next PauseStep returns at once and play goes on.
    if (PauseCursor == CURSOR_RESUME) PauseTimer = 0;
    if (PauseCursor == CURSOR_RETRY) choice = PAUSE_RETRY;
    if (PauseCursor == CURSOR_QUIT) choice = PAUSE_QUIT;
    // Each pause opens with the cursor on resume.
    PauseCursor = CURSOR_RESUME;
    return choice;
}

int PauseStep() {
    // While the continue screen runs, the pause screen neither opens nor draws.
    if (ContinueTimer != 0) return PAUSE_GOES_ON;
    if (ButtonPressed(Pause)) PauseTimer++;
    if (PauseTimer == 0) return PAUSE_GOES_ON;
    if (PauseTimer == 1) CapturePlayPicture(&PauseCapture);
    DrawDimmedPlayPicture(PauseCapture, PauseTimer);
    // On the opening frame the timer goes from 1 to 2, and then it rises by 1 each frame, so the
    // menu shows about 29 frames after the press.
    PauseTimer++;
    // A second press before the timer passes 10 does not resume.
    if (PauseTimer > RESUME_AFTER && ButtonPressed(Pause)) PauseTimer = 0;
    // The caption alpha falls from 255 to 123 over 45 frames, then jumps back to 255.
    SetBlend(BLEND_ALPHA, 255 - 3 * (FrameCounter % CAPTION_BLINK));
    DrawText(500, 430, "pause", PackColour(255, 255, 255), FontHandles[FONT_40_3], 0);
    SetBlend(BLEND_NONE, 0);
    return PauseTimer >= MENU_FROM ? PauseMenu() : PAUSE_GOES_ON;
}
