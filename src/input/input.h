// Keyboard and joypad turned into edge-coded tables: 0 up, 1 held, 2 pressed this frame.
#pragma once
#include <cstdint>

enum { KEY_COUNT = 256, BUTTON_COUNT = 16 };

// The nine logical buttons, in KeyConfig slot order.
enum { Left, Up, Right, Down, Shot, Bomb, Slow, Pause, Skip, LOGICAL_BUTTONS };

extern int8_t KeyState[KEY_COUNT];
extern int32_t ButtonState[BUTTON_COUNT];
extern int32_t KeyConfig[LOGICAL_BUTTONS];
extern int32_t MappedKeysDown; // sum of the nine fixed keys' states this frame
// Last frame's edge-coded states, from which this frame's tell a press from a hold.
extern int32_t PreviousKeys[KEY_COUNT];
extern int32_t PreviousButtons[BUTTON_COUNT];

// Once per frame after the keyboard snapshot, before the mode handler.
void UpdateInput();
void ResetInput(); // forgets the previous frame, as at start-up
void SetDefaultKeyConfig();
// Vibrates joypad 1 unless the player switched vibration off.
void VibratePad(int power, int milliseconds);
// A strong rumble for the player's hit and a boss phase's end; a light one for an ordinary
// enemy's death.
enum { STRONG_RUMBLE_POWER = 1000, STRONG_RUMBLE_MS = 500 };
enum { LIGHT_RUMBLE_POWER = 200, LIGHT_RUMBLE_MS = 100 };

inline int ButtonHeld(int button) {
    return ButtonState[KeyConfig[button]] > 0;
}
inline int ButtonPressed(int button) {
    return ButtonState[KeyConfig[button]] == 2;
}
inline int KeyPressed(int key) {
    return KeyState[key] == 2;
}
