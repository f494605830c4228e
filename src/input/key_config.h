// The key-config file and the key-configuration screen.
#pragma once
#include <cstdio>

extern const char* const KeyConfigPath;

// Defaults, then the file over them; a file with any entry outside 0..15 is ignored whole.
void ReadKeyConfig();
void ReadKeyConfigFrom(FILE* file); // file may be null
// Run each frame by the main menu while its key-configuration screen is current.
void KeyConfigScreen();

enum { DEBUG_SEQUENCE_LENGTH = 14 };
extern const int DebugSequence[DEBUG_SEQUENCE_LENGTH];
