// The HUD: the frame round the play field, the score board, and the boss's timer and banners.
#pragma once
#include <cstdint>

// The boss timer's digits (dat/img/num/1.png, 15x19 tiles), filled where that picture is loaded.
extern int32_t BossTimerDigits[10];

// The boss's elements of the HUD, in their places among the board's.
void DrawLastPhaseWarnings(); // before the frame
void DrawLastPhaseFlash();    // over the frame
void DrawBossReadouts();      // timer, announcement, marker and phase history, last
