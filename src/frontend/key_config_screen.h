// The key-configuration screen, run by the main menu.
#pragma once
#include <cstdint>

extern int32_t KeyConfigStep;      // 0..4 capture a button, 5 confirm and save
extern int32_t DebugSequenceIndex; // progress through the debug sequence

// Run each frame by the main menu while its key-configuration screen is current.
void KeyConfigScreen();

enum { DEBUG_SEQUENCE_LENGTH = 14 };
extern const int DebugSequence[DEBUG_SEQUENCE_LENGTH];
