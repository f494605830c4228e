#include "shell/stage_flow.h"

#include "shell/devkeys.h"
#include "shell/mainloop.h"

int32_t CurrentStage;
int32_t Difficulty;
int32_t PracticeMode;
int32_t PracticeIndex;

void StartStage() {
    StageFrame = 1;
    ScreenEffect = TimedScreenEffect{};
    FrameCounter = 0;
}

void StageStartHandler() {
    if (DebugMode) ApplyStageDigitKeys();
    StartStage();
    GameMode = Play;
}

void ReplayStartHandler() {
    StartStage();
    GameMode = ReplayPlay;
}
