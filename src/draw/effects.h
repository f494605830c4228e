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

enum { CHARGE_SPARKS = 200, SPAWN_FLASHES = 100, POINT_SPARKLES = 1000 };

// The boss gathering power: sparks drawn in from every side, then bursting out.
struct ChargeEffectRecord {
    int32_t on;
    int32_t spare;
    int32_t frame;
    int32_t length;
    double baseAngle; // a quarter turn further for each spark, kept from one charge to the next
};

enum { CHARGE_GATHERING = 0, CHARGE_BURSTING = 1 };

struct ChargeSparkRecord {
    int32_t active;
    int32_t age;
    int32_t mode;
    int32_t alpha;
    double x, y;
    double direction, scale, speed, angle;
    double k; // how far a bursting spark flies and how big it grows
};

enum { FLASH_FREE = 0, FLASH_FIGURE = 1, FLASH_SPARKLE = 2 };

// What a spawn warning shows: a figure below the entry point, then sparkles around it.
struct SpawnFlashRecord {
    int32_t kind;
    int32_t age;
    int32_t alpha;
    double x, y;
};

// A glint where a character-bitmap barrage placed a bullet.
struct PointSparkleRecord {
    int32_t active;
    int32_t age;
    double x, y;
};

extern Leaf FallingLeaves[FALLING_LEAVES];
extern Leaf PanelLeaves[PANEL_LEAVES];
extern RiverSparkle RiverSparkles[RIVER_SPARKLES];
extern double WeatherVisibility; // multiplies the falling leaves' alpha
extern FormChangeBurstRecord FormChangeBurst;

extern VanishRecord VanishEffects[VANISH_EFFECTS];
extern int32_t VanishCount;

extern ChargeEffectRecord ChargeEffect;
extern ChargeSparkRecord ChargeSparks[CHARGE_SPARKS];
extern SpawnFlashRecord SpawnFlashes[SPAWN_FLASHES];
extern PointSparkleRecord PointSparkles[POINT_SPARKLES];

void StartFormChangeBurst();
void AddVanish(double x, double y);
// The barrage routines' charge: 80, 160 or 200 frames.
void StartChargeEffect(int length);
// Takes the first free sparkle; with none free there is no sparkle.
void AddPointSparkle(double x, double y);

// Once per play frame after the collision pass, in this order.
void AmbientStep();
void PointSparkleStep();
void ChargeStep();
void VanishStep();
// Once per play frame, right after the player's shots and bomb.
void FormChangeStep();
