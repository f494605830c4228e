// The run between stages: which stage, which difficulty, practice, and the stage start.
#pragma once
#include <cstdint>

extern int32_t CurrentStage; // 0..4 main game, 5 and 6 extra stages, 7 practice-only
extern int32_t Difficulty;   // 0..2; 1 and 2 are played
extern int32_t PracticeMode;
extern int32_t PracticeIndex; // the practised phase, 1-based
extern int32_t MoneyDivisor;  // money items are taken on every Nth frame; doubles per continue
extern int32_t InterludeCounter;

enum { TALK_STAGE_FRAME = 701 };

void StartStage();
void InterludeStep();              // the StageInterlude mode's own work
void PracticeEndCheck();           // each play frame
void CaptureInterludeBackground(); // the last play frame, dimmed under the interlude
// Everything a stage loaded, freed when it is left by any way.
void LeaveStage();
void StageStartHandler();  // StageStart mode: start the stage, then Play in the same frame
void ReplayStartHandler(); // ReplayStart mode: the same for a replay, then ReplayPlay
