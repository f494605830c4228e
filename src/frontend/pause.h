// The pause and continue screens.
#pragma once
#include <cstdint>

extern int32_t PauseTimer;    // 0 = not paused
extern int32_t ContinueTimer; // 0 = no continue screen
