// One frame of play, its steps in their fixed order.
#pragma once
#include <cstdint>

extern int32_t HelpShown; // H shows the help panel over play

void PlayFrame();
// ReplayPlay mode: the recorded input of the frame, then the frame as PlayFrame plays it.
void ReplayPlayFrame();
// The S and O toggles of LowSpecMode and VibrationOff.
void ToggleStep();
