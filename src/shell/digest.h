// A hash over the values of every gameplay record (the run and setup records of the records
// table), equal for equal states: the simulator prints it and replay tests compare it.
#pragma once
#include <cstdint>

uint64_t GameplayDigest();
