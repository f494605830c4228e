// The pause and continue screens: both freeze play while their timer is non-zero and draw the
// last play picture, darker and redder over time, behind themselves.
#pragma once
#include <cstdint>

extern int32_t PauseTimer;    // 0 = not paused; frames of the pause screen from 1
extern int32_t PauseCursor;   // 0 resume, 1 retry, 2 quit
extern int32_t ContinueTimer; // 0 = no continue screen; set to 1 when the last life is lost

enum { QUESTION_CONTINUE = 0, QUESTION_SAVE_REPLAY = 1 };
extern int32_t ContinueQuestion;
extern int32_t ContinueCursor; // 0 yes, 1 no

// Every Play/ReplayPlay frame while the stage result board is not up.
void PauseStep();
// Every Play/ReplayPlay frame while ContinueTimer is above 0.
void ContinueStep();
