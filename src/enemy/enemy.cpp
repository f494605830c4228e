/*
 * Storage for every enemy slot, the boss's slot 0 included.
 */
#include "enemy/enemy.h"

Enemy Enemies[ENEMY_SLOTS];
