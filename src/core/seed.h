// The calendar clock that seeds a recorded run. Offscreen it is fixed, so every simulated run
// gets the same seed unless told otherwise.
#pragma once
#include <cstdint>

enum : uint32_t { OFFSCREEN_DEFAULT_SEED = 20261213u };

extern uint32_t OffscreenSeed;
uint32_t CalendarSeed();
