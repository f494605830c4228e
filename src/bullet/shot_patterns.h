// Enemy shot patterns: a table of routines by difficulty x 100 + pattern, each steering the
// bullets of one shot group.
#pragma once
#include <cstdint>

enum { SHOT_PATTERNS = 68, SHOT_PATTERN_TABLE = 300, SWING_PATTERNS = 4 };

typedef void (*ShotPatternRoutine)(int group);
extern ShotPatternRoutine ShotPatternTable[SHOT_PATTERN_TABLE];

// Values some patterns share between all groups of the same pattern, until the next stage start.
struct SharedPatternState {
    double scatterDirection;                // pattern 4: the last random direction drawn
    double crossAim;                        // pattern 24: the aim stored by the last group to start
    int32_t sprayVolley;                    // pattern 62: volleys fired since a group last started
    double swingAngle[SWING_PATTERNS];      // patterns 64..67, in degrees
    int32_t swingDirection[SWING_PATTERNS]; // +1 or -1
};
extern SharedPatternState PatternShared;

// Runs the group's pattern for the current difficulty; an empty entry does nothing.
void RunShotPattern(int group);
// Called once at start-up: fills the table.
void SetShotPatternTable();
