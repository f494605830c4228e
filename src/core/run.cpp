/*
 * Defines the run's records declared in run.h; every one starts at zero except GameMode, which
 * starts as Loading.
 */
#include "core/run.h"

#include "core/stages.h"

int32_t GameMode = Loading;
int32_t FrameCounter;
int32_t StageFrame;
int32_t ReplayFrame;
int32_t CurrentStage;
int32_t Difficulty;
int32_t PracticeMode;
int32_t PracticeIndex;
int32_t MoneyDivisor;
int32_t DebugMode;
int32_t ReplayPlayback;
int32_t LowSpecMode;
int32_t VibrationOff;
int32_t PauseTimer;
int32_t ContinueTimer;
TimedScreenEffect ScreenEffect;

// Gives 1 for exactly these two stage numbers and 0 for any other.
int InExtraStage() {
    return CurrentStage == FIRST_EXTRA_STAGE || CurrentStage == LAST_STAGE;
}
