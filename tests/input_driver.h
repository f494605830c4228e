// Feeds one frame of keys and joypad bits through the snapshot and the input update.
#pragma once
#include "input/input.h"
#include "platform/platform.h"

#include <cstring>
#include <initializer_list>

inline void FeedInput(std::initializer_list<int> keys, uint32_t pad = 0) {
    uint8_t held[256];
    memset(held, 0, sizeof held);
    for (int key : keys) held[key] = 1;
    SetScriptedInput(held, pad);
    ReadKeyboard(KeyState);
    UpdateInput();
}
