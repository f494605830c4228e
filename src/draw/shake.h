// The screen shake: started by setting ShakeTimer to 1.
#pragma once
#include <cstdint>

extern int32_t ShakeTimer;
extern int32_t ShakeOffsetX, ShakeOffsetY;

// Once per drawn play frame: a fresh offset while the shake runs, for 30 frames.
void ShakeStep();
