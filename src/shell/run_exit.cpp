#include "shell/run_exit.h"

#include "core/image_catalogue.h"
#include "core/run.h"
#include "core/save.h"
#include "core/sounds.h"
#include "core/stages.h"
#include "core/talk.h"
#include "draw/music.h"
#include "enemy/schedule.h"
#include "frontend/pause.h"
#include "player/player.h"
#include "shell/stage_flow.h"

void EndRun(int mode, int writeSave) {
    if (writeSave) WriteSaveData();
    StopAllMusic();
    StopAllSounds();
    LeaveStage();
    FreeEndingFaces();
    FreeAllPortraits();
    StageTalkState = 0;
    GameMode = mode;
}

void RetryRun() {
    if (!InExtraStage()) CurrentStage = FIRST_STAGE;
    EndRun(GameMode, WRITE_SAVE);
    StartStage();
    Player.score = 0;
    ReadStageSchedules();
}

void QuitRun() {
    EndRun(Title, WRITE_SAVE);
    Player.score = 0;
}

void EndAfterContinue(int end) {
    // A lost extra stage starts again from its beginning; a lost main run goes to the title.
    if (end == CONTINUE_GAME_OVER) EndRun(InExtraStage() ? StageStart : Title, KEEP_SAVE);
    if (end == CONTINUE_NOT_OFFERED) EndRun(MainMenu, KEEP_SAVE);
}
