// Small shared pieces of the barrage routines: rings, aimed spreads, the boss, tagged steering.
#pragma once
#include "boss/barrage.h"
#include "boss/boss.h"
#include "core/maths.h"
#include "enemy/enemy.h"

inline int PhaseTime() {
    return BossBulletPool.phaseFrame;
}

// 1 on the harder difficulty: the row of a routine's two-row constants table.
int HardBarrage();

// A survival phase's start: the phase lasts `frames` by its timer, the boss unseen and unhurt.
void StartSurvival(int frames);
// n bullets evenly round a circle from base; returns 0 when the pool ran out on the way.
int FireRing(int kind, int colour, int count, double base, double speed, int tag);
// Three bullets a quarter turn apart, centred on angle, as a T.
int FireThreeWay(int kind, int colour, double angle, double speed);
// Bullets tagged left turn by -turn and bullets tagged right by +turn, in one pass of the pool.
void CurlTagged(int leftTag, int rightTag, double turn);
