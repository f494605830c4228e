// The table of enemy shot patterns and its dispatch.
#include "bullet/bullet.h"
#include "bullet/shot_pattern_kit.h"
#include "bullet/shot_patterns.h"
#include "core/run.h"

#include <cstring>

// Indexed by difficulty * 100 + pattern.
ShotPatternRoutine ShotPatternTable[SHOT_PATTERN_TABLE];

void RunShotPattern(int group) {
    int index = Difficulty * 100 + ShotGroups[group].pattern;
    // An out-of-range difficulty or pattern, or a slot no file registered, is silently skipped.
    if (index < 0 || index >= SHOT_PATTERN_TABLE || !ShotPatternTable[index]) return;
    ShotPatternTable[index](group);
}

void SetShotPatternTable() {
    // Clears every entry first. A later registration of the same pattern overwrites an earlier
    // one.
    memset(ShotPatternTable, 0, sizeof ShotPatternTable);
    RegisterFixedSlotPatterns();
    RegisterVolleyPatterns();
    RegisterAimedPatterns();
    RegisterCyclePatterns();
    RegisterLinePatterns();
    RegisterRingPatterns();
    RegisterTurningRingPatterns();
    RegisterScatterPatterns();
    RegisterDriftPatterns();
    RegisterSprayPatterns();
}
