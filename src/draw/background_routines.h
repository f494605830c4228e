// The stage background routines, by stage; shared by the dispatcher and the staff roll.
#pragma once
#include <cstdint>

enum { SPELL_PARTICLES = 30 };

// The shapes drifting across the first two stages' spell backgrounds.
struct SpellParticle {
    int32_t active, counter;
    double x, y, angle, speed;
};
extern SpellParticle Stage0Particles[SPELL_PARTICLES], Stage1Particles[SPELL_PARTICLES];

typedef void (*BackgroundRoutine)();
extern const BackgroundRoutine NormalBackgrounds[8];
extern const BackgroundRoutine SpellBackgrounds[8];

void DrawRiverSparkles(int alphaNumerator, int alphaDenominator);

// The pillars of light the extra stage's rain spell raises behind the field, at x positions its
// routine draws when the phase starts; drawn over that stage's spell background while raised.
enum { RAIN_PILLARS = 3 };
struct RainPillarRecord {
    int32_t raised;
    int32_t phase; // the boss phase they belong to: they fade when another phase starts
    double x[RAIN_PILLARS];
};
extern RainPillarRecord RainPillars;
