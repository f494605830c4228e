/*
 * Defines the two shared talk flags that play waits on.
 */
#include "core/talk.h"

int32_t TalkState;
int32_t StageTalkState;
