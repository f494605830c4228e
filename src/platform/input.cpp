// Keyboard snapshot in the DirectInput key numbering, joypad 1 as a bit mask, rumble.
#include "internal.h"
#include "platform.h"

#include <cstring>

// The controller read as joypad 1; while it is null, ReadJoypad returns 0 outside offscreen mode
// and the rumble calls do nothing.
static SDL_GameController* Joypad;
// Key state given by SetScriptedInput and reported by ReadKeyboard in offscreen mode in place of
// the real keyboard; indexed by key number, nonzero means held.
static uint8_t ScriptedKeys[256];
// Pad bits that ReadJoypad returns unchanged in offscreen mode.
static uint32_t ScriptedPad;
// Keys pressed since the last snapshot: a tap that goes down and up between two frames still
// counts as held for one frame, so a quick press is never lost.
static uint8_t TappedKeys[256];

// Our key numbers for SDL's scancodes; scancodes not listed have no key number.
static const struct {
    SDL_Scancode scancode;
    // Index into the 256-entry key arrays, which a uint8_t always fits.
    uint8_t key;
} KeyNumbers[] = {
    {SDL_SCANCODE_ESCAPE, KEY_ESCAPE},
    {SDL_SCANCODE_1, KEY_1},
    {SDL_SCANCODE_2, KEY_2},
    {SDL_SCANCODE_3, KEY_3},
    {SDL_SCANCODE_4, KEY_4},
    {SDL_SCANCODE_5, KEY_5},
    {SDL_SCANCODE_6, KEY_6},
    {SDL_SCANCODE_7, KEY_7},
    {SDL_SCANCODE_8, KEY_8},
    {SDL_SCANCODE_9, KEY_9},
    {SDL_SCANCODE_0, KEY_0},
    {SDL_SCANCODE_MINUS, KEY_MINUS},
    {SDL_SCANCODE_EQUALS, KEY_EQUALS},
    {SDL_SCANCODE_BACKSPACE, KEY_BACK},
    {SDL_SCANCODE_TAB, KEY_TAB},
    {SDL_SCANCODE_Q, KEY_Q},
    {SDL_SCANCODE_W, KEY_W},
    {SDL_SCANCODE_E, KEY_E},
    {SDL_SCANCODE_R, KEY_R},
    {SDL_SCANCODE_T, KEY_T},
    {SDL_SCANCODE_Y, KEY_Y},
    {SDL_SCANCODE_U, KEY_U},
    {SDL_SCANCODE_I, KEY_I},
    {SDL_SCANCODE_O, KEY_O},
    {SDL_SCANCODE_P, KEY_P},
    {SDL_SCANCODE_LEFTBRACKET, KEY_LBRACKET},
    {SDL_SCANCODE_RIGHTBRACKET, KEY_RBRACKET},
    {SDL_SCANCODE_RETURN, KEY_RETURN},
    {SDL_SCANCODE_LCTRL, KEY_LCONTROL},
    {SDL_SCANCODE_A, KEY_A},
    {SDL_SCANCODE_S, KEY_S},
    {SDL_SCANCODE_D, KEY_D},
    {SDL_SCANCODE_F, KEY_F},
    {SDL_SCANCODE_G, KEY_G},
    {SDL_SCANCODE_H, KEY_H},
    {SDL_SCANCODE_J, KEY_J},
    {SDL_SCANCODE_K, KEY_K},
    {SDL_SCANCODE_L, KEY_L},
    {SDL_SCANCODE_SEMICOLON, KEY_SEMICOLON},
    {SDL_SCANCODE_APOSTROPHE, KEY_APOSTROPHE},
    {SDL_SCANCODE_GRAVE, KEY_GRAVE},
    {SDL_SCANCODE_LSHIFT, KEY_LSHIFT},
    {SDL_SCANCODE_BACKSLASH, KEY_BACKSLASH},
    {SDL_SCANCODE_Z, KEY_Z},
    {SDL_SCANCODE_X, KEY_X},
    {SDL_SCANCODE_C, KEY_C},
    {SDL_SCANCODE_V, KEY_V},
    {SDL_SCANCODE_B, KEY_B},
    {SDL_SCANCODE_N, KEY_N},
    {SDL_SCANCODE_M, KEY_M},
    {SDL_SCANCODE_COMMA, KEY_COMMA},
    {SDL_SCANCODE_PERIOD, KEY_PERIOD},
    {SDL_SCANCODE_SLASH, KEY_SLASH},
    {SDL_SCANCODE_RSHIFT, KEY_RSHIFT},
    {SDL_SCANCODE_KP_MULTIPLY, KEY_MULTIPLY},
    {SDL_SCANCODE_LALT, KEY_LALT},
    {SDL_SCANCODE_SPACE, KEY_SPACE},
    {SDL_SCANCODE_CAPSLOCK, KEY_CAPITAL},
    {SDL_SCANCODE_F1, KEY_F1},
    {SDL_SCANCODE_F2, KEY_F2},
    {SDL_SCANCODE_F3, KEY_F3},
    {SDL_SCANCODE_F4, KEY_F4},
    {SDL_SCANCODE_F5, KEY_F5},
    {SDL_SCANCODE_F6, KEY_F6},
    {SDL_SCANCODE_F7, KEY_F7},
    {SDL_SCANCODE_F8, KEY_F8},
    {SDL_SCANCODE_F9, KEY_F9},
    {SDL_SCANCODE_F10, KEY_F10},
    {SDL_SCANCODE_NUMLOCKCLEAR, KEY_NUMLOCK},
    {SDL_SCANCODE_SCROLLLOCK, KEY_SCROLL},
    {SDL_SCANCODE_KP_7, KEY_NUMPAD7},
    {SDL_SCANCODE_KP_8, KEY_NUMPAD8},
    {SDL_SCANCODE_KP_9, KEY_NUMPAD9},
    {SDL_SCANCODE_KP_MINUS, KEY_SUBTRACT},
    {SDL_SCANCODE_KP_4, KEY_NUMPAD4},
    {SDL_SCANCODE_KP_5, KEY_NUMPAD5},
    {SDL_SCANCODE_KP_6, KEY_NUMPAD6},
    {SDL_SCANCODE_KP_PLUS, KEY_ADD},
    {SDL_SCANCODE_KP_1, KEY_NUMPAD1},
    {SDL_SCANCODE_KP_2, KEY_NUMPAD2},
    {SDL_SCANCODE_KP_3, KEY_NUMPAD3},
    {SDL_SCANCODE_KP_0, KEY_NUMPAD0},
    {SDL_SCANCODE_KP_PERIOD, KEY_DECIMAL},
    {SDL_SCANCODE_F11, KEY_F11},
    {SDL_SCANCODE_F12, KEY_F12},
    {SDL_SCANCODE_KP_ENTER, KEY_NUMPADENTER},
    {SDL_SCANCODE_RCTRL, KEY_RCONTROL},
    {SDL_SCANCODE_KP_DIVIDE, KEY_DIVIDE},
    {SDL_SCANCODE_PRINTSCREEN, KEY_SYSRQ},
    {SDL_SCANCODE_RALT, KEY_RALT},
    {SDL_SCANCODE_PAUSE, KEY_PAUSE},
    {SDL_SCANCODE_HOME, KEY_HOME},
    {SDL_SCANCODE_UP, KEY_UP},
    {SDL_SCANCODE_PAGEUP, KEY_PRIOR},
    {SDL_SCANCODE_LEFT, KEY_LEFT},
    {SDL_SCANCODE_RIGHT, KEY_RIGHT},
    {SDL_SCANCODE_END, KEY_END},
    {SDL_SCANCODE_DOWN, KEY_DOWN},
    {SDL_SCANCODE_PAGEDOWN, KEY_NEXT},
    {SDL_SCANCODE_INSERT, KEY_INSERT},
    {SDL_SCANCODE_DELETE, KEY_DELETE},
    {SDL_SCANCODE_LGUI, KEY_LWIN},
    {SDL_SCANCODE_RGUI, KEY_RWIN},
    {SDL_SCANCODE_APPLICATION, KEY_APPS},
};

// Linear search of KeyNumbers; 0 means the scancode has no key number, and HandleInputEvent then
// records nothing.
int KeyNumberOf(SDL_Scancode scancode) {
    for (const auto& entry : KeyNumbers)
        if (entry.scancode == scancode) return entry.key;
    return 0;
}

// Sets each tapped key in the snapshot and clears the taps, so each tap shows up in exactly one
// snapshot.
static void TakeTappedKeys(int8_t* keys) {
    for (int k = 0; k < 256; k++)
        if (TappedKeys[k]) keys[k] = 1;
    memset(TappedKeys, 0, sizeof TappedKeys);
}

int ReadKeyboard(int8_t* keys) {
    // The real keyboard is ignored here, but taps recorded by HandleInputEvent are still merged
    // in.
    if (OffscreenMode) {
        for (int k = 0; k < 256; k++) keys[k] = ScriptedKeys[k] ? 1 : 0;
        TakeTappedKeys(keys);
        return 0;
    }
    int count = 0;
    const Uint8* down = SDL_GetKeyboardState(&count);
    // Returns -1 when SDL gives no state, leaving keys untouched.
    if (!down) return -1;
    memset(keys, 0, 256);
    for (const auto& entry : KeyNumbers)
        if (entry.scancode < count && down[entry.scancode]) keys[entry.key] = 1;
    TakeTappedKeys(keys);
    return 0;
}

// keys must hold 256 bytes; its values are copied, so the caller's buffer may change afterwards.
void SetScriptedInput(const uint8_t* keys, uint32_t pad) {
    memcpy(ScriptedKeys, keys, sizeof ScriptedKeys);
    ScriptedPad = pad;
}

// Button bits from bit 4 up, chosen so the default assignment falls where players expect it
// on a common pad: bomb on the right face button (bit 4), shot on the bottom one (bit 5),
// skip on the left one (bit 6), slow on the right shoulder (bit 11), pause on Start (bit 13).
static const SDL_GameControllerButton ButtonBits[12] = {
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_GUIDE,
    SDL_CONTROLLER_BUTTON_MISC1,
};
// Directions fill bits 0 to 3 and ButtonBits[i] sets bit 4 + i, so the 12 buttons take bits 4 to
// 15.
enum { PAD_DOWN = 1, PAD_LEFT = 2, PAD_RIGHT = 4, PAD_UP = 8, FIRST_BUTTON_BIT = 4 };
// Stick deflection beyond this, on SDL's axis range of -32768 to 32767, counts as a direction;
// smaller tilts set no bit.
static const int StickThreshold = 16000;

uint32_t ReadJoypad() {
    if (OffscreenMode) return ScriptedPad;
    if (!Joypad) return 0;
    uint32_t bits = 0;
    int x = SDL_GameControllerGetAxis(Joypad, SDL_CONTROLLER_AXIS_LEFTX);
    int y = SDL_GameControllerGetAxis(Joypad, SDL_CONTROLLER_AXIS_LEFTY);
    // The d-pad and the left stick are combined, so either one sets the direction; SDL's Y axis
    // grows downward, so a positive y means down.
    if (SDL_GameControllerGetButton(Joypad, SDL_CONTROLLER_BUTTON_DPAD_DOWN) || y > StickThreshold)
        bits |= PAD_DOWN;
    if (SDL_GameControllerGetButton(Joypad, SDL_CONTROLLER_BUTTON_DPAD_LEFT) || x < -StickThreshold)
        bits |= PAD_LEFT;
    if (SDL_GameControllerGetButton(Joypad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || x > StickThreshold)
        bits |= PAD_RIGHT;
    if (SDL_GameControllerGetButton(Joypad, SDL_CONTROLLER_BUTTON_DPAD_UP) || y < -StickThreshold)
        bits |= PAD_UP;
    // Example: Start is entry 9, so pressing it sets bit 13 (0x2000).
    for (int i = 0; i < 12; i++)
        if (SDL_GameControllerGetButton(Joypad, ButtonBits[i]))
            bits |= 1u << (FIRST_BUTTON_BIT + i);
    return bits;
}

void StartVibration(int power, int milliseconds) {
    if (!Joypad) return;
    // power is clamped to 0..1000 and scaled to SDL's 0..65535: 500 gives 500 * 65535 / 1000 =
    // 32767.
    int strength = power < 0 ? 0 : power > 1000 ? 1000 : power;
    Uint16 level = (Uint16)(strength * 65535 / 1000);
    // Both motors get the same level; a negative duration becomes 0.
    SDL_GameControllerRumble(Joypad, level, level, milliseconds < 0 ? 0 : (Uint32)milliseconds);
}

// A rumble of zero strength and zero length ends any rumble in progress.
void StopVibration() {
    if (Joypad) SDL_GameControllerRumble(Joypad, 0, 0, 0);
}

void CloseJoypad() {
    // Joypad is cleared after closing so no later call uses the closed controller.
    if (Joypad) SDL_GameControllerClose(Joypad);
    Joypad = nullptr;
}

// Joypad 1 is the first game controller plugged in; a new one takes over when it goes away.
void HandleInputEvent(const SDL_Event* event) {
    // Auto-repeat events are skipped, so a held key does not set its tap again after a snapshot
    // has cleared it.
    if (event->type == SDL_KEYDOWN && !event->key.repeat) {
        int key = KeyNumberOf(event->key.keysym.scancode);
        if (key) TappedKeys[key] = 1;
    } else if (event->type == SDL_CONTROLLERDEVICEADDED && !Joypad) {
        // Only the first controller added is opened; later ones are ignored while Joypad is set.
        Joypad = SDL_GameControllerOpen(event->cdevice.which);
    } else if (event->type == SDL_CONTROLLERDEVICEREMOVED && Joypad &&
               event->cdevice.which ==
                   SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(Joypad))) {
        // Reached only when the removed device's instance ID matches the open controller; after
        // closing, the lowest-indexed device SDL reports as a game controller takes over.
        CloseJoypad();
        // The loop stops at the first device that opens; if an open fails, Joypad stays null and
        // the search goes on.
        for (int i = 0; i < SDL_NumJoysticks() && !Joypad; i++)
            if (SDL_IsGameController(i)) Joypad = SDL_GameControllerOpen(i);
    }
}
