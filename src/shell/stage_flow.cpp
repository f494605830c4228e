// Stage start, the interlude between stages and the end of a practice.
#include "shell/stage_flow.h"

#include "boss/boss.h"
#include "core/catalogue.h"
#include "core/image_catalogue.h"
#include "core/maths.h"
#include "core/run.h"
#include "core/stages.h"
#include "draw/backgrounds.h"
#include "draw/effects.h"
#include "draw/music.h"
#include "enemy/schedule.h"
#include "input/input.h"
#include "platform/platform.h"
#include "player/player.h"
#include "replay/replay.h"
#include "shell/devkeys.h"
#include "shell/mainloop.h"
#include "shell/records_table.h"
#include "shell/run_exit.h"

// Frames spent in the interlude, counted from 0; LeaveInterlude puts it back to 0 so the next
// interlude starts its banner afresh.
int32_t InterludeCounter;

// PRACTICE_END_DELAY is the number of frames after a boss frame at which a practice ends;
// INTERLUDE_GUARD is the number of frames during which Shot is ignored.
enum { RUN_LIVES = 5, PRACTICE_END_DELAY = 150, INTERLUDE_GUARD = 170 };

InterludeBannerRecord InterludeBanner;
int32_t InterludeImage;

// The stages at which a new run begins, with its lives, power and replay reset.
static int NewRunStage(int stage) {
    return stage == FIRST_STAGE || stage == FIRST_EXTRA_STAGE || stage == LAST_STAGE;
}

static void ShowLoadingLogo() {
    // The title lets the logo go; the stage's loading picture brings it back.
    if (!LogoImage) LogoImage = LoadImage("dat/img/menu/logo1.png");
    ClearDrawTarget();
    DrawImage(200, 400, LogoImage, 1);
    PresentScreen();
}

static void StartRun() {
    // A new character: no timer, ring or animation frame of the last run's carries over.
    Player = PlayerRecord{};
    Player.lives = RUN_LIVES;
    // Only a run from the first stage starts with no power; a run from either of the other start
    // stages gets POWER_MAX.
    Player.power = CurrentStage == FIRST_STAGE ? 0 : POWER_MAX;
    MoneyDivisor = 1;
    if (CurrentStage == FIRST_EXTRA_STAGE) Difficulty = 2;
    StartReplayRun();
}

// Jumps into the stage at a boss. For example, with midBossLastPhase 3 and finalBossLastPhase 7,
// PracticeIndex 2 starts at midBossFrame with phase 1, PracticeIndex 5 starts at finalBossFrame
// with phase 4, and PracticeIndex 8 also starts there, with phase 6 rather than 7.
static void StartPractice() {
    const StageTiming* timing = &StageTimes[CurrentStage];
    StageFrame = timing->midBossFrame;
    if (PracticeIndex > timing->midBossLastPhase) StageFrame = timing->finalBossFrame;
    SetBossPhase(PracticeIndex == timing->finalBossLastPhase + 1 ? PracticeIndex - 2
                                                                 : PracticeIndex - 1);
    Player.power = POWER_MAX;
    Player.lives = RUN_LIVES;
    Player.graze = Player.points = Player.score = 0;
}

// Each leaf's direction is LeafDirectionBase plus a fraction of the spread; Random(1000) returning
// 500 gives 2π/3 + π/12.
static const double LeafDirectionSpread = RoundedPi / 6, LeafDirectionBase = 2 * RoundedPi / 3;
static const double LeafSpinTurn = 2 * RoundedPi;

// The ambient particles, drawn from the gameplay generator in exactly this order.
static void SeedParticleFields() {
    // Two grids of 10 rows by 8 columns. Grid 1, row 2, column 3 is entry 80 + 16 + 3 = 99, placed
    // at x = 210 + Random(40).
    for (int grid = 0; grid < 2; grid++) {
        for (int row = 0; row < 10; row++) {
            for (int column = 0; column < 8; column++) {
                RiverSparkle* s = &RiverSparkles[grid * 80 + row * 8 + column];
                s->tile = Random(7);
                s->x = Random(40) + column * 40 + 90;
                s->y = -50 + row * 60 + Random(40);
                s->phase = Random(360);
                s->v = Random(1000);
            }
        }
    }
    // On the last stage, falling leaves all use tile 0 and take a wider scale range. Random(999)
    // returning 500 gives scale 0.05 + 0.5 × 0.35 = 0.225 elsewhere, and speed 0.675.
    int lastStage = CurrentStage == LAST_STAGE;
    for (Leaf& leaf : FallingLeaves) {
        leaf.tile = lastStage ? 0 : Random(3);
        leaf.active = 1;
        leaf.alpha = Random(70) + 15;
        leaf.direction = Random(1000) * LeafDirectionSpread / 1000 + LeafDirectionBase;
        leaf.x = Random(550) - 50;
        leaf.y = Random(600) - 50;
        leaf.scale = Random(999) / 1000.0 * (lastStage ? 0.4 : 0.35) + 0.05;
        // A full turn takes Random(800) + 180 steps, so larger draws spin more slowly.
        leaf.spinStep = LeafSpinTurn / (Random(800) + 180);
        leaf.spinAngle = 0;
        leaf.speed = 3 * leaf.scale;
    }
    // Panel leaves move at their own scale, from 0.3 to just under 1.1, and spin more slowly than
    // the falling leaves.
    for (Leaf& leaf : PanelLeaves) {
        leaf.tile = Random(3);
        leaf.active = 1;
        leaf.alpha = Random(125) + 130;
        leaf.direction = Random(1000) * LeafDirectionSpread / 1000 + LeafDirectionBase;
        leaf.x = Random(400) + 350;
        leaf.y = Random(700) - 100;
        leaf.scale = Random(999) / 1000.0 * 0.8 + 0.3;
        leaf.spinStep = LeafSpinTurn / (Random(800) + 380);
        leaf.speed = leaf.scale;
    }
}

// The order matters. The logo is shown before the long loads. The replay's stage is fixed before
// NewRunStage tests it. StartPractice overrides the StageFrame of 1 set here. SeedParticleFields
// must see the final CurrentStage.
void StartStage() {
    StageFrame = 1;
    ShowLoadingLogo();
    Player.state = PlayerNormal;
    Player.invincible = 0;
    // A replay of an extra stage starts there; a main run's replay goes through its stages.
    if (GameMode == ReplayStart && ReplayPlayback) CurrentStage = ReplayRunStage(CurrentStage);
    if (NewRunStage(CurrentStage)) StartRun();
    WaitForTurnedPictures();
    LoadStageAssets(CurrentStage);
    if (CurrentStage == LAST_STAGE || CurrentStage == BONUS_STAGE) SetupCorridor();
    StopAllMusic();
    UnloadMusic();
    FreeEndingFaces();
    ClearStageRecords();
    Player.x = PLAYER_START_X;
    Player.y = PLAYER_START_Y;
    if (PracticeMode) StartPractice();
    LoadBossHpTable();
    SeedParticleFields();
    LoadStageMusic(0, 0);
    LoadStageMusic(0, 1);
    Player.form = NormalForm;
    FrameCounter = 0;
}

void StageStartHandler() {
    if (DebugMode) ApplyStageDigitKeys();
    StartStage();
    // A practice is not given the stage's enemy schedules here.
    if (!PracticeMode) ReadStageSchedules();
    GameMode = Play;
}

void ReplayStartHandler() {
    StartStage();
    // Unlike StageStartHandler, this reads the schedules whatever PracticeMode holds.
    ReadStageSchedules();
    GameMode = ReplayPlay;
}

void CaptureInterludeBackground() {
    // The screen image is made once and reused by every later capture.
    if (!InterludeImage) InterludeImage = MakeScreenImage();
    CaptureToImage(0, 0, SCREEN_W, SCREEN_H, InterludeImage);
}

// Mutates InterludeBanner on each call, so it must run once per counter value. The background dims
// by 2 a frame (c 30 gives 195) and holds at 135 from c 60. From c 80 to 129 the banner moves 50
// times, from (380, 220) at scale 0 to (280, 295) at scale 1.0. After that its angle returns to 0.
static void DrawInterlude(int c) {
    InterludeBannerRecord* banner = &InterludeBanner;
    if (c == 0) *banner = InterludeBannerRecord{380, 220, 0};
    int dim = c < 60 ? 255 - 2 * c : 135;
    SetBrightness(dim, dim, dim);
    DrawImage(0, 0, InterludeImage, 0);
    SetBrightness(255, 255, 255);
    double angle = 0;
    if (c >= 80 && c <= 129) {
        banner->x -= 2;
        banner->y += 1.5;
        banner->scale += 0.02;
        angle = (c - 80) * -0.251327412;
    }
    DrawImageCentred(banner->x, banner->y, banner->scale, angle, ImageHandles[IMG_INTERLUDE_BANNER],
                     1, 0);
}

// After the last stage of a run the way leads to an ending or back to the title.
// A finished run is kept as a replay; a finished replay goes back to the menu.
static void LeaveInterlude() {
    // EndRun sets the mode that starts the next stage; the branches below overwrite it only when
    // the run is over. CurrentStage is stepped back in those cases, so it still names the stage
    // just played.
    EndRun(ReplayPlayback ? ReplayStart : StageStart, KEEP_SAVE);
    CurrentStage++;
    int runOver = 1;
    if (CurrentStage == LAST_MAIN_STAGE + 1) {
        CurrentStage = LAST_MAIN_STAGE;
        GameMode = Ending;
    } else if (CurrentStage == FIRST_EXTRA_STAGE + 1) {
        CurrentStage = FIRST_EXTRA_STAGE;
        GameMode = Title;
    } else if (CurrentStage == LAST_STAGE + 1) {
        CurrentStage = LAST_STAGE;
        GameMode = Difficulty == 2 ? ExtraEnding : ExtraEndingShort;
    } else {
        runOver = 0;
    }
    InterludeCounter = 0;
    if (!runOver) return;
    if (ReplayPlayback)
        EndReplay(REPLAY_END_TO_MENU);
    else
        SaveReplay();
}

void InterludeStep() {
    if (ReplayPlayback) {
        // During playback a nonzero FeedStep skips this frame's drawing and counting.
        if (FeedStep()) return;
    } else {
        RecordStep();
    }
    DrawInterlude(InterludeCounter);
    InterludeCounter++;
    // The test runs after the increment, so Shot first counts when InterludeCounter reaches 171.
    if (InterludeCounter > INTERLUDE_GUARD && ButtonPressed(Shot)) LeaveInterlude();
}

void PracticeEndCheck() {
    if (!PracticeMode) return;
    const StageTiming* timing = &StageTimes[CurrentStage];
    // Ends the practice on Pause, or on exactly the frame 150 after either boss frame. Since these
    // are equality tests, a StageFrame that skips past that value never ends it.
    if (!ButtonPressed(Pause) && StageFrame != timing->midBossFrame + PRACTICE_END_DELAY &&
        StageFrame != timing->finalBossFrame + PRACTICE_END_DELAY)
        return;
    EndRun(MainMenu, WRITE_SAVE);
}
