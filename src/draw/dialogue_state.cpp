#include "draw/dialogue.h"

#include "boss/boss.h"
#include "core/talk.h"

int32_t BossPose;

void BossTalkStep() {
    TalkState = 0;
}
