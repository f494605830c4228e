// The HUD: the frame round the play field, the score board, and the boss's timer and banners.
#pragma once
#include <cstdint>

// The boss's elements of the HUD, in their places among the board's.
void DrawLastPhaseWarnings(); // before the frame
void DrawLastPhaseFlash();    // over the frame
void DrawBossReadouts();      // timer, announcement, marker and phase history, last
