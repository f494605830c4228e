// The third stage's bosses, the rain dragon and its mid-boss form: what their files share.
#pragma once
#include "boss/barrage_kit.h"
#include "bullet/shot_pattern_kit.h" // AimFrom: the bearing from a point to the player

enum { TEMPLATE_EMITTERS = 3, STAGE2_PHASES = 14 };

// What the rain dragon's routines keep from frame to frame; each routine sets its own values
// when its phase or cycle begins, and stage start clears them.
struct RainDragonScratch {
    double fanAim[TEMPLATE_EMITTERS]; // each emitter's biased aim, taken as its burst begins
    double ringBearing;               // the turning rings of the made-time spell
    int32_t rowStep, nextRowFrame;    // the stepping emitter of the aimed rows
    double spiralAngle;               // the fountain's spiral
};
extern RainDragonScratch RainDragon;

// Tags of the stage's steered bullets; the source of the fountain carries a protected tag.
enum {
    TAG_FOOTPRINT = 1,
    TAG_BOUNCER = 2,
    TAG_ARROW = 3,
    TAG_TURNING_RING = 4,
    TAG_FROZEN_SPRAY = 5,
    TAG_BRAKING_RING = 6,
    TAG_CURLING_RAIN_RING = 7,
    TAG_SAFETY_RING = 8,
    TAG_FOUNTAIN_SOURCE = PROTECTED_TAG
};

// The field's edges, where bouncing bullets turn and fountain sources settle.
constexpr double FIELD_LEFT = 32, FIELD_RIGHT = 416, FIELD_TOP = 16, FIELD_BOTTOM = 464;

void DrizzleAndFans(int);
void DragonFootprints(int);
void DragonFootprintsHunting(int);
void BouncingRings(int);
void TenCrookedArrows(int);
void MadeTime(int);
void MadeTimeStopped(int);
void SteppingRows(int);
void TruthAndHollow(int);
void TrueAndHollowRain(int);
void FountainAndSource(int);
void InsideSafetyZone(int);
