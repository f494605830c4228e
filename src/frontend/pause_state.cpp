#include "frontend/pause.h"

int32_t PauseTimer;
int32_t ContinueTimer;
