// The drawing of the play screen.
#pragma once

// Draws the whole play screen; the player layer also runs the respawn step.
void DrawPlayFrame();
