// The handler of each game mode.
#pragma once

typedef void (*ModeHandler)();

// The handler for a mode value, or null when the mode runs none.
ModeHandler HandlerOfMode(int mode);
// Replaces the handler of a mode (tests and tools); returns the one it replaced.
ModeHandler ReplaceModeHandler(int mode, ModeHandler handler);
