// The 21 movement patterns of ordinary enemies, a table of routines by pattern number.
#pragma once

enum { MOVEMENT_PATTERNS = 21 };

typedef void (*MovementRoutine)(int slot);
extern const MovementRoutine MovementPatterns[MOVEMENT_PATTERNS];
