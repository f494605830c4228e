// A hash over every gameplay record, equal for equal states: the simulator prints it and
// replay tests compare it.
#pragma once
#include <cstdint>

uint64_t GameplayDigest();
