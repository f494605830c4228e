// Sparks and bursts started by the collision pass, aged at its end, drawn by the effects code.
#pragma once
#include <cstdint>

enum { HIT_SPARKS = 100, DEATH_BURSTS = 100, GRAZE_SPARKS = 50 };

struct HitSparkRecord {
    int32_t active, age;
    double x, y;
};

struct DeathBurstRecord {
    int32_t active, age;
    double x, y;
    int32_t variant;
    double angle;
};

struct GrazeSparkRecord {
    int32_t active, age;
    double x, y;
    double direction;
};

extern HitSparkRecord HitSpark[HIT_SPARKS];
extern DeathBurstRecord DeathBurst[DEATH_BURSTS];
extern GrazeSparkRecord GrazeSparks[GRAZE_SPARKS];

void StartHitSpark(double x, double y);
void StartDeathBurst(double x, double y, int variant);
void StartGrazeSpark(double x, double y);
// End of the collision pass: ages the sparks and bursts and moves the graze sparks.
void StepCombatEffects();
