// Enemy shot patterns: a table of routines by difficulty x 100 + pattern, each steering the
// bullets of one shot group.
#pragma once

enum { SHOT_PATTERNS = 68, SHOT_PATTERN_TABLE = 300 };

typedef void (*ShotPatternRoutine)(int group);
extern ShotPatternRoutine ShotPatternTable[SHOT_PATTERN_TABLE];

// Runs the group's pattern for the current difficulty; an empty entry does nothing.
void RunShotPattern(int group);
// Called once at start-up: fills the table.
void SetShotPatternTable();
// Shared state some patterns keep between groups, cleared at stage start.
void ClearShotPatternState();
