// The table of enemy shot patterns and its dispatch.
#include "bullet/bullet.h"
#include "bullet/shot_patterns.h"
#include "shell/stage_flow.h"

ShotPatternRoutine ShotPatternTable[SHOT_PATTERN_TABLE];

void RunShotPattern(int group) {
    int index = Difficulty * 100 + ShotGroups[group].pattern;
    if (index < 0 || index >= SHOT_PATTERN_TABLE || !ShotPatternTable[index]) return;
    ShotPatternTable[index](group);
}

void SetShotPatternTable() {}

void ClearShotPatternState() {}
