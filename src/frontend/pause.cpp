// The pause screen: resume, retry the run from its first stage, or quit to the title.
#include "frontend/pause.h"
#include "frontend/front_input.h"
#include "frontend/play_overlay.h"

#include "draw/dialogue.h"
#include "enemy/schedule.h"
#include "platform/platform.h"
#include "player/player.h"
#include "shell/assets.h"
#include "shell/image_catalogue.h"
#include "shell/mainloop.h"
#include "shell/save.h"
#include "shell/stage_flow.h"

enum {
    RESUME_AFTER = 10, // a second press resumes once the timer has passed this
    MENU_FROM = 31,
    CAPTION_BLINK = 45,
    PAUSE_ITEMS = 3,
    CURSOR_RESUME = 0,
    CURSOR_RETRY = 1,
    CURSOR_QUIT = 2,
};

static int32_t PauseCapture;

// The run again from its first stage, or the extra stage again.
static void RetryRun() {
    WriteSaveData();
    FreeAllPortraits();
    if (!InExtraStage()) CurrentStage = 0;
    LeavePlay();
    StartStage();
    Player.score = 0;
    StageTalkState = 0;
    StopVoice();
    ReadStageSchedules();
}

static void QuitToTitle() {
    WriteSaveData();
    FreeAllPortraits();
    GameMode = Title;
    LeavePlay();
    StageTalkState = 0;
    Player.score = 0;
    StopVoice();
}

static void PauseMenu() {
    DrawImage(110, 165 + 75 * PauseCursor, ImageHandles[IMG_PAUSE_ARROW], 1);
    for (int i = 0; i < PAUSE_ITEMS; i++)
        DrawImage(130, 150 + 75 * i, ImageHandles[IMG_PAUSE_0 + i], 1);
    PauseCursor = MoveCursor(PauseCursor, PAUSE_ITEMS);
    if (!ButtonPressed(Shot)) return;
    if (PauseCursor == CURSOR_RESUME) PauseTimer = 0;
    if (PauseCursor == CURSOR_RETRY) RetryRun();
    if (PauseCursor == CURSOR_QUIT) QuitToTitle();
    PauseCursor = CURSOR_RESUME;
}

void PauseStep() {
    if (ContinueTimer != 0) return;
    if (ButtonPressed(Pause)) PauseTimer++;
    if (PauseTimer == 0) return;
    if (PauseTimer == 1) CapturePlayPicture(&PauseCapture);
    DrawDimmedPlayPicture(PauseCapture, PauseTimer);
    PauseTimer++;
    if (PauseTimer > RESUME_AFTER && ButtonPressed(Pause)) PauseTimer = 0;
    SetBlend(BLEND_ALPHA, 255 - 3 * (FrameCounter % CAPTION_BLINK));
    DrawText(500, 430, "pause", PackColour(255, 255, 255), FontHandles[FONT_40_3], 0);
    SetBlend(BLEND_NONE, 0);
    if (PauseTimer >= MENU_FROM) PauseMenu();
}
