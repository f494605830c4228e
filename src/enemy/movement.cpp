// The movement patterns of ordinary enemies.
#include "enemy/movement.h"

#include "enemy/enemy.h"

const MovementRoutine MovementPatterns[MOVEMENT_PATTERNS] = {};
