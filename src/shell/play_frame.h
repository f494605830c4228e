// One frame of play, its steps in their fixed order.
#pragma once

void PlayFrame();
// The S and O toggles of LowSpecMode and VibrationOff.
void ToggleStep();
