// The stage talk and the boss talk.
#pragma once
#include <cstdint>

extern int32_t StageTalkState; // 0 not yet, 1 running, 2 done
inline int StageTalkRunning() {
    return StageTalkState == 1;
}

// The boss talk's step, run while TalkState is raised. The talk scenes are not written yet:
// a raised talk ends at once, so the fight and the result board go on.
void BossTalkStep();
