// Replays: a run's input and seed, recorded and played back.
#pragma once
#include <cstdint>

extern uint32_t RunSeed; // the seed of the current run

// The start of a recorded run: the replay's frame count starts and the run gets its seed.
void StartReplayRun();
// Once per play and interlude frame of a run that is not a replay: the best score rises to the
// score. (Recording the frame's input joins it with the replay files.)
void RecordStep();
