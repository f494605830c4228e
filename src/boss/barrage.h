// The barrage framework's state that other subsystems read.
#pragma once
#include <cstdint>

extern int32_t SlowMode; // 0 normal, 1 and 2 slow motion set by some barrages
