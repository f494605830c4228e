// Whether a talk holds up play: the boss talk, raised by the boss core and lowered by the talk
// scene, and the stage talk. The player's actions, the boss and the board all wait on them.
#pragma once
#include <cstdint>

extern int32_t TalkState;      // raised by the boss core; the talk scene sets it back to 0
extern int32_t StageTalkState; // 0 not yet, 1 running, 2 done

inline int StageTalkRunning() {
    return StageTalkState == 1;
}
