#include "draw/dialogue.h"

int32_t StageTalkState;
