// The front end's reading of input: confirm, cancel and a cursor over a list.
#pragma once
#include "input/input.h"
#include "platform/platform.h"

// Shot or Enter.
inline int ConfirmPressed() {
    return ButtonPressed(Shot) || KeyPressed(KEY_RETURN);
}
// Bomb or Esc; Esc reaches the game only as the Pause button.
inline int CancelPressed() {
    return ButtonPressed(Bomb) || ButtonPressed(Pause);
}
// Up and Down move the cursor over count entries, wrapping at both ends.
inline int MoveCursor(int cursor, int count) {
    if (ButtonPressed(Up)) cursor = (cursor + count - 1) % count;
    if (ButtonPressed(Down)) cursor = (cursor + 1) % count;
    return cursor;
}
