// The drawing of the play screen.
#pragma once
#include <cstdint>

// The bomb's darkening of the field: 0 off, else the step, advanced twice per drawn frame.
extern int32_t DimTimer;

// Draws the whole play screen; the player layer also runs the respawn step.
void DrawPlayFrame();
