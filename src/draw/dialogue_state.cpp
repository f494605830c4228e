#include "draw/dialogue.h"

#include "boss/boss.h"

int32_t StageTalkState;

void BossTalkStep() {
    TalkState = 0;
}
