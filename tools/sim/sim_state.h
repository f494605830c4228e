#pragma once
#include <cstdio>

// One JSON line with the run's state as it stands.
void PrintState(FILE* out);
