// Effect records of the play screen: started by gameplay, stepped and drawn by the effects code.
#pragma once
#include <cstdint>

enum { FALLING_LEAVES = 100, PANEL_LEAVES = 25, RIVER_SPARKLES = 200, FORM_CHANGE_SLOTS = 30 };

struct Leaf {
    int32_t active;
    int32_t alpha;
    int32_t tile;
    double x, y;
    double spinStep, spinAngle;
    double scale;
    double direction;
    double speed;
};

struct RiverSparkle {
    int32_t tile;
    int32_t alpha;
    double x, y;
    double v;
    double phase;
};

struct FormChangeParticle {
    int32_t active;
    int32_t age;
    int32_t tile;
    double x, y;
    double scale, speed, direction;
};

struct FormChangeBurstRecord {
    int32_t on;
    int32_t counter; // frames since the burst started
    FormChangeParticle particles[FORM_CHANGE_SLOTS];
};

enum { VANISH_EFFECTS = 1500 };

// A puff where an enemy or bullet vanished when the field was cleared for the final boss.
struct VanishRecord {
    int32_t active;
    int32_t x, y;
    int32_t counter;
};

extern Leaf FallingLeaves[FALLING_LEAVES];
extern Leaf PanelLeaves[PANEL_LEAVES];
extern RiverSparkle RiverSparkles[RIVER_SPARKLES];
extern double WeatherVisibility; // multiplies the falling leaves' alpha
extern FormChangeBurstRecord FormChangeBurst;

extern VanishRecord VanishEffects[VANISH_EFFECTS];
extern int32_t VanishCount;

void StartFormChangeBurst();
void AddVanish(double x, double y);
// Every effect record but the panel leaves, whose spin carries over between stages.
void ClearEffectRecords();
