/*
 * Defines the cursors and the question shared by the pause and continue screens.
 */
#include "frontend/pause.h"

int32_t PauseCursor;
int32_t ContinueQuestion;
int32_t ContinueCursor;
