// The barrage framework's state that other subsystems read.
#pragma once
#include <cstdint>

extern int32_t SlowMode; // 0 normal, 1 and 2 slow motion set by some barrages

#include "bullet/bullet.h"

enum { POOL_BULLETS = 4900, PROTECTED_TAG = 100000 };

// The boss's own bullets, moved by the pool step after each barrage routine call.
struct BossBulletPoolRecord {
    int32_t active; // 1 while an attack runs
    int32_t spare;
    int32_t phaseFrame; // PhaseFrame
    int32_t used;       // PoolUsed: one past the highest bullet still active
    Bullet bullets[POOL_BULLETS];
};

extern BossBulletPoolRecord BossBulletPool;
