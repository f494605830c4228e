// The stage talk and the boss talk.
#pragma once
#include <cstdint>

extern int32_t StageTalkState; // 0 not yet, 1 running, 2 done
inline int StageTalkRunning() {
    return StageTalkState == 1;
}
