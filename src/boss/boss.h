// The boss core's state that other subsystems read.
#pragma once
#include <cstdint>

extern int32_t TalkState;    // raised by the boss core; the dialogue sets it back to 0
extern int32_t PhaseSpoiled; // a life lost or a bomb used spoils the phase's capture

// Per stage: when the mid-boss and the final boss enter, and their last phases.
struct StageTiming {
    int32_t midBossFrame, finalBossFrame;
    int32_t midBossLastPhase, finalBossLastPhase;
};
enum { STAGE_COUNT = 8 };
extern StageTiming StageTimes[STAGE_COUNT];

void SetStageTables();
