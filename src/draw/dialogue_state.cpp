/*
 * Storage for the talk and pose globals the header declares; each starts at zero.
 */
#include "draw/dialogue.h"

int32_t BossPose;
int32_t StageTalkLine;
int32_t TalkLine;
int32_t TalkCounter;
int32_t FaceSet;
TalkAnimationRecord TalkAnimation;
