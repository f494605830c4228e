// The pause and continue screens: both freeze play while their timer is non-zero and draw the
// last play picture, darker and redder over time, behind themselves.
#pragma once
#include <cstdint>

extern int32_t PauseCursor; // 0 resume, 1 retry, 2 quit

enum { QUESTION_CONTINUE = 0, QUESTION_SAVE_REPLAY = 1 };
extern int32_t ContinueQuestion;
extern int32_t ContinueCursor; // 0 yes, 1 no
// The last play picture, captured when each screen opens and drawn behind it.
extern int32_t PauseCapture, ContinueCapture;

// What the player chose on the pause screen this frame; the play frame carries it out.
enum PauseChoice { PAUSE_GOES_ON = 0, PAUSE_RETRY = 1, PAUSE_QUIT = 2 };
// How the continue screen ended this frame: the play frame leaves the stage for the last two.
enum ContinueEnd { CONTINUE_GOES_ON = 0, CONTINUE_GAME_OVER = 1, CONTINUE_NOT_OFFERED = 2 };

// Every Play/ReplayPlay frame while the stage result board is not up.
int PauseStep();
// Every Play/ReplayPlay frame while ContinueTimer is above 0.
int ContinueStep();
