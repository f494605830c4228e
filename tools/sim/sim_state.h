#pragma once
#include <cstdio>

// One JSON line with the run's state as it stands.
// frame is the frame number in the numbering of --frames.
void PrintState(FILE* out, int frame);
// One line per record of the records table: name, bytes, role and what stage start does.
void PrintRecords(FILE* out);
// Every bullet the movers still move: the shot groups', then the boss pool's.
int CountLiveBullets();
