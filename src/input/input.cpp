/*
 * Each frame UpdateInput turns raw key states and joypad bits into edge codes by comparing them
 * with last frame's stored codes. It then adds each of the nine fixed keys onto the pad button
 * that its KeyConfig slot names, and clears those keys, so a logical button reads the same from
 * keyboard or pad. ResetInput forgets the history, so a key still held afterwards reads as pressed
 * again.
 */
#include "input/input.h"

#include "core/run.h"
#include "platform/platform.h"

#include <cstring>

int8_t KeyState[KEY_COUNT];
int32_t ButtonState[BUTTON_COUNT];
int32_t KeyConfig[LOGICAL_BUTTONS];
int32_t MappedKeysDown;

int32_t PreviousKeys[KEY_COUNT];
int32_t PreviousButtons[BUTTON_COUNT];

// The keyboard keys folded into ButtonState, in slot order, and their default entries.
static const int FixedKeys[LOGICAL_BUTTONS] = {KEY_LEFT, KEY_UP,     KEY_RIGHT,  KEY_DOWN,    KEY_Z,
                                               KEY_X,    KEY_LSHIFT, KEY_ESCAPE, KEY_LCONTROL};
static const int32_t DefaultKeyConfig[LOGICAL_BUTTONS] = {1, 3, 2, 0, 5, 4, 11, 13, 6};

void SetDefaultKeyConfig() {
    memcpy(KeyConfig, DefaultKeyConfig, sizeof KeyConfig);
}

void ResetInput() {
    memset(PreviousKeys, 0, sizeof PreviousKeys);
    memset(PreviousButtons, 0, sizeof PreviousButtons);
}

static int32_t EdgeCoded(int32_t now, int32_t* previous) {
    // Going from 0 to 1 gives 2; the next frame still held gives 1, because the stored previous
    // value is 2, not 0.
    int32_t value = (*previous == 0 && now == 1) ? 2 : now;
    *previous = value;
    return value;
}

void UpdateInput() {
    for (int k = 0; k < KEY_COUNT; k++)
        KeyState[k] = (int8_t)EdgeCoded(KeyState[k], &PreviousKeys[k]);
    uint32_t pad = ReadJoypad();
    for (int i = 0; i < BUTTON_COUNT; i++)
        ButtonState[i] = EdgeCoded((pad >> i) & 1, &PreviousButtons[i]);
    MappedKeysDown = 0;
    for (int slot = 0; slot < LOGICAL_BUTTONS; slot++) {
        int32_t value = KeyState[FixedKeys[slot]];
        // The sum lets a key and the pad combine: a key pressed while the pad button is held gives
        // 1 + 2 = 3, which ButtonPressed does not count as a press.
        ButtonState[KeyConfig[slot]] += value;
        MappedKeysDown += value;
    }
    // From here on the fixed keys exist for the game only through ButtonState.
    for (int slot = 0; slot < LOGICAL_BUTTONS; slot++) KeyState[FixedKeys[slot]] = 0;
}

void VibratePad(int power, int milliseconds) {
    if (!VibrationOff) StartVibration(power, milliseconds);
}
