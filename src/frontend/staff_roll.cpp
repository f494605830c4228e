// The staff roll: the corridor on the whole screen, the credits running past in strip pairs,
// then white and the logo. It keeps pace with the clock, not with the frames drawn.
#include "frontend/endings.h"

#include "core/catalogue.h"
#include "core/image_catalogue.h"
#include "core/run.h"
#include "core/sounds.h"
#include "draw/backgrounds.h"
#include "frontend/epilogue_text.h"
#include "input/input.h"
#include "platform/platform.h"

#include <cmath>
#include <cstring>

// A frame of 0 means not started; EndStaffRoll zeroes it again, so the next visit starts afresh.
StaffRollState StaffRollRun;
StaffRollHandles StaffRollAssets;

// Strip k enters at step 180 + 303(k - 1), so the second enters at 483; each runs from x -165
// until it passes 815.
enum { STRIP_EVERY = 303, FIRST_STRIP = 180, STRIP_START_X = -165, STRIP_GONE_X = 815 };
// A strip moves 10 px a step for its first 48 steps, 0.145 up to step 245, then 10 again: x
// reaches 315, then about 343.7, and passes 815 at step 294, inside the 303-step spacing.
enum { STRIP_FAST_UNTIL = 48, STRIP_FAST_FROM = 245, ROLE_W = 300, NAME_W = 350, STRIP_H = 46 };
// The white fade starts at step 4411 and, at 1 a step, is full by 4666; the logo takes over after
// 4715, and Shot dims it after 4816.
enum { WHITE_FROM = 4411, LOGO_FROM = 4715, DIM_FROM = 4816, SKIP_FROM = 180, LOGO_X = 83 };
enum { LOGO_Y = 176, ROLE_Y = 150, NAME_Y = 200, ROLL_MUSIC_VOLUME = 255, SPARKLES = 4 };
static const double StepMillis = 16.6666666666, StepSlackMillis = 2;
static const double StripFast = 10, StripSlow = 0.145;

static void StartStaffRoll() {
    // stripSteps -1 means no strip is on screen, and logoLight starts at full brightness.
    memset(&StaffRollRun, 0, sizeof StaffRollRun);
    StaffRollRun.stripSteps = -1;
    StaffRollRun.logoLight = 255;
    SetupCorridor();
    // With a divisor of 0 the music handle stays 0, which PlaySound, StopSound and FreeSound
    // ignore, because FindSound rejects handles below 1.
    if (MusicVolumeDivisor != 0) {
        StaffRollAssets.music = LoadSound("dat/music/fanta_ed.ogg");
        SetSoundVolume(StaffRollAssets.music, ROLL_MUSIC_VOLUME / MusicVolumeDivisor);
    }
    StaffRollAssets.logo = LoadImage("dat/img/OP_ED/logo.png");
    LoadImageGrid("dat/img/OP_ED/staff.png", STAFF_STRIPS, 1, STAFF_STRIPS, ROLE_W, STRIP_H,
                  StaffRollAssets.roles);
    LoadImageGrid("dat/img/OP_ED/staff2.png", STAFF_STRIPS, 1, STAFF_STRIPS, NAME_W, STRIP_H,
                  StaffRollAssets.names);
    PlaySound(StaffRollAssets.music, PLAY_ONCE, 1);
    SetViewport3D(320, 240, SCREEN_W, SCREEN_H);
    // The clock starts after loading, so loading time is not caught up as steps.
    StaffRollRun.startMillis = ClockMillis();
}

static void EndStaffRoll() {
    FreeCorridorImages();
    StopSound(StaffRollAssets.music);
    FreeSound(StaffRollAssets.music);
    FreeImage(StaffRollAssets.logo);
    for (int i = 0; i < STAFF_STRIPS; i++) {
        FreeImage(StaffRollAssets.roles[i]);
        FreeImage(StaffRollAssets.names[i]);
    }
    memset(&StaffRollAssets, 0, sizeof StaffRollAssets);
    memset(&StaffRollRun, 0, sizeof StaffRollRun);
    GameMode = Title;
}

// One logic step, a sixtieth of a second of the roll.
static void RollStep() {
    StaffRollState* roll = &StaffRollRun;
    // Once every strip has been shown, no further strip starts.
    if (roll->frame % STRIP_EVERY == FIRST_STRIP && roll->stripsShown < STAFF_STRIPS) {
        roll->stripsShown++;
        roll->stripSteps = 0;
        roll->stripX = STRIP_START_X;
    }
    if (roll->stripSteps >= 0) {
        int fast = roll->stripSteps < STRIP_FAST_UNTIL || roll->stripSteps > STRIP_FAST_FROM;
        roll->stripX += fast ? StripFast : StripSlow;
        roll->stripSteps++;
        // Going back to -1 hides the strip until the next one starts.
        if (roll->stripX > (double)STRIP_GONE_X) roll->stripSteps = -1;
    }
    // Dimming takes 255 steps from full brightness to 0, at which point StaffRollScreen ends the
    // roll.
    if (roll->dimming && roll->logoLight > 0) roll->logoLight--;
    roll->frame++;
}

// Steps until the roll has caught up with the clock: several in a late frame, none in a frame
// that came early.
static void CatchUpWithClock() {
    // Example: at 100 ms elapsed with frame 5, 68.7 and 85.3 are both below 100, so two steps run
    // and frame stops at 7. On the first call the test gives -14.7 < elapsed, so frame becomes at
    // least 1 and StartStaffRoll does not run again.
    double elapsed = ClockMillis() - StaffRollRun.startMillis;
    while ((StaffRollRun.frame - 1) * StepMillis + StepSlackMillis < elapsed) RollStep();
}

static void DrawSparkles() {
    static const double Radius[SPARKLES] = {5, 3, 4, 4};
    static const double Period[SPARKLES] = {47, 61, 73, 89}; // steps a turn
    // Driven by the step count rather than frames drawn, so the sparkles follow the clock.
    int c = StaffRollRun.frame;
    SetBlend(BLEND_ADD, 255);
    for (int i = 0; i < SPARKLES; i++) {
        // The i·π/2 term starts the four sparkles a quarter turn apart.
        double angle = 2 * M_PI * c / Period[i] + i * M_PI / 2;
        DrawImageCentred(320 + Radius[i] * cos(angle), 235 + Radius[i] * sin(angle), 0.75, 0,
                         AppearImages[0], 1, 0);
    }
    SetBlend(BLEND_NONE, 255);
}

static void DrawRoll() {
    const StaffRollState* roll = &StaffRollRun;
    DrawCorridorFullScreen();
    DrawSparkles();
    if (roll->stripSteps >= 0) {
        // stripSteps is 0 or more only after a strip has been counted, so this index is never
        // below 0.
        int strip = roll->stripsShown - 1;
        DrawImageCentred(roll->stripX, NAME_Y, 1, 0, StaffRollAssets.names[strip], 1, 0);
        // The role strip mirrors the name strip, travelling right to left.
        DrawImageCentred(SCREEN_W - roll->stripX, ROLE_Y, 1, 0, StaffRollAssets.roles[strip], 1, 0);
    }
    if (roll->frame > WHITE_FROM) {
        int alpha = roll->frame - WHITE_FROM;
        SetBlend(BLEND_ALPHA, alpha > 255 ? 255 : alpha);
        DrawBox(0, 0, SCREEN_W, SCREEN_H, PackColour(255, 255, 255), 1);
        SetBlend(BLEND_NONE, 255);
    }
}

static void DrawLogo() {
    int light = StaffRollRun.logoLight;
    // Both the background and the logo use the same light, so dimming darkens them together.
    DrawBox(0, 0, SCREEN_W, SCREEN_H, PackColour(light, light, light), 1);
    SetBrightness(light, light, light);
    DrawImage(LOGO_X, LOGO_Y, StaffRollAssets.logo, 1);
    SetBrightness(255, 255, 255);
}

void StaffRollScreen() {
    if (StaffRollRun.frame == 0) StartStaffRoll();
    CatchUpWithClock();
    int c = StaffRollRun.frame;
    if (c > DIM_FROM && ButtonPressed(Shot)) StaffRollRun.dimming = 1;
    if (c <= LOGO_FROM)
        DrawRoll();
    else
        DrawLogo();
    if (c > SKIP_FROM) DrawSkipHint("Start key:skip");
    // Pause after step 180 ends the roll at once; otherwise it ends when the dimmed logo reaches
    // 0.
    if ((c > SKIP_FROM && ButtonPressed(Pause)) || StaffRollRun.logoLight <= 0) EndStaffRoll();
}
