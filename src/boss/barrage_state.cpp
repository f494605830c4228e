/*
 * Storage for the slow-motion mode and the boss bullet pool.
 */
#include "boss/barrage.h"

int32_t SlowMode;
BossBulletPoolRecord BossBulletPool;
