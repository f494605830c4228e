#include "shell/play_frame.h"

#include "boss/boss.h"
#include "bullet/bullet.h"
#include "combat/collision.h"
#include "combat/result.h"
#include "core/image_catalogue.h"
#include "core/run.h"
#include "core/stages.h"
#include "draw/effects.h"
#include "draw/music.h"
#include "draw/play_draw.h"
#include "draw/warning_banner.h"
#include "enemy/enemy.h"
#include "enemy/schedule.h"
#include "frontend/pause.h"
#include "input/input.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/shots.h"
#include "replay/replay.h"
#include "shell/mainloop.h"
#include "shell/pacing.h"
#include "shell/run_exit.h"
#include "shell/stage_flow.h"

int32_t HelpShown;

void ToggleStep() {
    if (KeyPressed(KEY_S)) LowSpecMode = !LowSpecMode;
    if (KeyPressed(KEY_O)) VibrationOff = !VibrationOff;
}

static void StepScreenEffect() {
    if (!ScreenEffect.active) return;
    ScreenEffect.elapsed++;
    if (ScreenEffect.elapsed > ScreenEffect.duration) ScreenEffect.active = 0;
}

// The pause screen's retry: the run again from its first stage, or the extra stage again. It goes
// through the stage start mode, as a run from the menu does, so a retried run is that run frame
// for frame (started inside this play frame, it would lose the stage clock's first frame).
static void RetryRun() {
    if (!InExtraStage()) CurrentStage = FIRST_STAGE;
    EndRun(ReplayPlayback ? ReplayStart : StageStart, WRITE_SAVE);
    Player.score = 0;
}

// The pause screen's quit: back to the title.
static void QuitRun() {
    // The player's own money and items come back before the save is written.
    if (ReplayPlayback) EndReplay(REPLAY_END_KEEP_MODE);
    EndRun(Title, WRITE_SAVE);
    Player.score = 0;
}

// What the continue screen decided this frame.
static void EndAfterContinue(int end) {
    // A lost extra stage starts again from its beginning; a lost main run goes to the title.
    if (end == CONTINUE_GAME_OVER) EndRun(InExtraStage() ? StageStart : Title, KEEP_SAVE);
    if (end != CONTINUE_NOT_OFFERED) return;
    // A replay's game over is its end.
    if (ReplayPlayback) EndReplay(REPLAY_END_TO_MENU);
    EndRun(MainMenu, KEEP_SAVE);
}

static void HelpPanelStep() {
    if (KeyPressed(KEY_H)) HelpShown = !HelpShown;
    if (HelpShown) DrawImage(450, 250, ImageHandles[IMG_HELP], 1);
}

// The gameplay steps in their fixed order; their subsystems join here as they arrive.
static void GameplaySteps() {
    Player.beam = 0;
    Checkpoint();
    // D switches the developer profiler table on and off during play.
    if (KeyPressed(KEY_D)) ProfilerOn = !ProfilerOn;
    MovePlayer(Player.state);
    Checkpoint();
    SpawnAndMoveEnemies();
    EnemyShotStep();
    Checkpoint();
    PlayerActionStep();
    FormChangeStep();
    Checkpoint();
    BossStep();
    Checkpoint();
    CollisionPass();
    Checkpoint();
    AmbientStep();
    PointSparkleStep();
    ChargeStep();
    VanishStep();
    Checkpoint();
    WarningBannerStep();
    StepScreenEffect();
    DrawPlayFrame();
    Checkpoint();
    StageMusicStep();
    PracticeEndCheck();
    Checkpoint();
}

void PlayFrame() {
    if (ContinueTimer == 0 && PauseTimer == 0) GameplaySteps();
    if (!ReplayPlayback) RecordStep();
    if (ContinueTimer > 0) EndAfterContinue(ContinueStep());
    ToggleStep();
    if (ResultTimer == 0) {
        int choice = PauseStep();
        if (choice == PAUSE_RETRY) RetryRun();
        if (choice == PAUSE_QUIT) QuitRun();
    }
    ResultBoard();
    HelpPanelStep();
    // The stage clock stands still during a boss fight, a pause and the continue screen.
    if (!BossPresent() && PauseTimer == 0 && ContinueTimer == 0) StageFrame++;
    if (GameMode == StageInterlude || GameMode == Ending) CaptureInterludeBackground();
    Checkpoint();
}

void ReplayPlayFrame() {
    // F1 during the feed ends the replay: nothing of this frame is played.
    if (FeedStep()) return;
    PlayFrame();
}
