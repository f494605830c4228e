// The handler of each game mode.
#pragma once
#include <cstdint>

typedef void (*ModeHandler)();

// Every mode with its handler; a null handler runs nothing and the rest of the frame goes on.
struct ModeEntry {
    int32_t mode;
    ModeHandler handler;
};
enum { MODE_ENTRIES = 16 };
extern ModeEntry ModeHandlers[MODE_ENTRIES];

// The handler for a mode value, or null when the mode runs none.
ModeHandler HandlerOfMode(int mode);
// Replaces the handler of a mode (tests and tools); returns the one it replaced.
ModeHandler ReplaceModeHandler(int mode, ModeHandler handler);
