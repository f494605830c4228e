// The stage talk and the boss talk.
#pragma once
#include <cstdint>

// The last boss's picture, chosen by her talk and her last warnings: a tile of her eight, or
// -1 (tile 4) and -2 (tile 4, shaking).
extern int32_t BossPose;
enum BossPoseValue {
    POSE_SHAKEN = -2,
    POSE_STILL = -1,
    POSE_STRUCK = 5,    // shaking
    POSE_FALTERING = 6, // shown on even frames while she blinks out
    POSE_STRAINING = 7, // shaking
};

// The boss talk's step, run while TalkState is raised. The talk scenes are not written yet:
// a raised talk ends at once, so the fight and the result board go on.
void BossTalkStep();
