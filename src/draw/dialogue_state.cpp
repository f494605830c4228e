#include "draw/dialogue.h"

#include "boss/boss.h"

int32_t StageTalkState;
int32_t BossPose;

void BossTalkStep() {
    TalkState = 0;
}
