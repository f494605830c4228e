// The stage result board.
#pragma once
#include <cstdint>

extern int32_t ResultTimer; // frames of the result board; 0 = not shown
