#include "combat/result.h"

int32_t ResultTimer;
