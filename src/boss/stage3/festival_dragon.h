// The fourth stage's bosses, the festival dragon and its mid-boss form: what their files share.
#pragma once
#include "boss/barrage_kit.h"
#include "bullet/shot_pattern_kit.h" // AimFrom: the bearing from a point to the player

enum { STAGE3_PHASES = 15, STREAM_EMITTERS = 2 };

// What the festival dragon's routines keep from frame to frame; each routine sets its own values
// when its phase or cycle begins, and stage start clears them.
struct FestivalDragonScratch {
    double streamAim[STREAM_EMITTERS]; // the stepping streams' aim, taken as each turn begins
    double fanBearing;                 // the mirrored fans' bearing
    double lineAim;                    // the dragon's trail: the aim of the latest lines
    double cageX, cageY;               // the cage's centre, the player until it breaks
    double surgeX, surgeY;             // where the surge gathers
    double crossAim;                   // the kaleidoscope's crosses
    int32_t gapColumn;                 // the wandering path through the falling rows
};
extern FestivalDragonScratch FestivalDragon;

// Tags of the stage's steered bullets; the dragon's trail head carries a protected tag.
enum {
    TAG_FOUNTAIN_DROP = 1,
    TAG_CAGE_STILL = 2,
    TAG_CAGE_OUTWARD = 3,
    TAG_BRAKE_RING = 4, // and the two tags after it, one per ring
    TAG_REVERSING = 8,
    TAG_RISING = 1, // the harvest's rising bullets (the only tag of their phase)
    TAG_SPROUTING = 9,
    TAG_SURGE = 10,
    TAG_RAINBOW_DROP = 11,
    TAG_TRAIL_HEAD = PROTECTED_TAG
};

// Shells and sparks of the fireworks are told apart by kind and colour, not by tag.
enum { FIREWORK_KIND = 6, SHELL_COLOUR = 7, SPARK_LAST_COLOUR = 6, SPARK_AGE = 90 };

constexpr double FIELD_LEFT_EDGE = 32, FIELD_RIGHT_EDGE = 416, FIELD_TOP_EDGE = 16,
                 FIELD_BOTTOM_EDGE = 464;

void FansAndSteppingStream(int);
void ColourfulFountain(int);
void ColourfulFountainGushing(int);
void TwinTurningStreams(int);
void PrisonBreak(int);
void BrakeAndTurnRings(int);
void Fireworks(int);
void WildDance(int);
void MirroredSweepingFans(int);
void HarvestRain(int);
void HarvestRainSprouting(int);
void PathThroughTheRows(int);
void DragonTrail(int);
void FansAndSideShots(int);
void EscapeTheSurge(int);
void EscapeTheSwirlingSurge(int);
void InsideKaleidoscope(int);
void RainbowOverTheNight(int);
void RainbowOverTheStormyNight(int);
