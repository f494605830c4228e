// The key-configuration screen, run by the main menu.
#pragma once

// Run each frame by the main menu while its key-configuration screen is current.
void KeyConfigScreen();

enum { DEBUG_SEQUENCE_LENGTH = 14 };
extern const int DebugSequence[DEBUG_SEQUENCE_LENGTH];
