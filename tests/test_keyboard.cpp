/*
 * Tests the platform keyboard layer. KeyNumberOf turns SDL scancodes into the DirectInput key
 * numbers the game reads. On the offscreen platform, ReadKeyboard and ReadJoypad return snapshots
 * built from SetScriptedInput and from SDL events passed to HandleInputEvent. The snapshot tests
 * start the platform with PlatStart and close it with PlatShutdown.
 */
#include "platform/internal.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <set>

// The game reads keys by their DirectInput numbers; a wrong number silently breaks a control.
TEST(KeyboardSnapshot, ScancodesMapToDirectInputNumbers) {
    const struct {
        SDL_Scancode scancode;
        int key;
    } cases[] = {
        {SDL_SCANCODE_ESCAPE, 0x01}, {SDL_SCANCODE_1, 0x02},      {SDL_SCANCODE_6, 0x07},
        {SDL_SCANCODE_Z, 0x2C},      {SDL_SCANCODE_X, 0x2D},      {SDL_SCANCODE_LSHIFT, 0x2A},
        {SDL_SCANCODE_LCTRL, 0x1D},  {SDL_SCANCODE_RETURN, 0x1C}, {SDL_SCANCODE_F1, 0x3B},
        {SDL_SCANCODE_F4, 0x3E},     {SDL_SCANCODE_F10, 0x44},    {SDL_SCANCODE_LALT, 0x38},
        {SDL_SCANCODE_RALT, 0xB8},   {SDL_SCANCODE_LEFT, 0xCB},   {SDL_SCANCODE_RIGHT, 0xCD},
        {SDL_SCANCODE_UP, 0xC8},     {SDL_SCANCODE_DOWN, 0xD0},   {SDL_SCANCODE_S, 0x1F},
        {SDL_SCANCODE_O, 0x18},      {SDL_SCANCODE_H, 0x23},      {SDL_SCANCODE_D, 0x20},
        {SDL_SCANCODE_Q, 0x10},      {SDL_SCANCODE_A, 0x1E},      {SDL_SCANCODE_G, 0x22},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyNumberOf(c.scancode), c.key) << c.scancode;
    // A scancode with no DirectInput number gives 0, which the uniqueness test skips.
    EXPECT_EQ(KeyNumberOf(SDL_SCANCODE_AUDIOPLAY), 0);
}

TEST(KeyboardSnapshot, NoTwoScancodesShareANumber) {
    std::set<int> numbers;
    int mapped = 0;
    // Walks every SDL scancode; inserting into the set fails for any number seen twice.
    for (int s = 0; s < SDL_NUM_SCANCODES; s++) {
        int key = KeyNumberOf((SDL_Scancode)s);
        if (!key) continue;
        mapped++;
        EXPECT_TRUE(numbers.insert(key).second) << "scancode " << s;
    }
    // Keeps a table that maps almost nothing from passing the uniqueness check trivially.
    EXPECT_GT(mapped, 100);
}

TEST(KeyboardSnapshot, OffscreenSnapshotIsTheScriptedInput) {
    PlatformSettings settings = {1, 32, 1, "test", DRAW_PATH_CHOSEN, 0, 0};
    ASSERT_EQ(PlatStart(&settings), 0);
    uint8_t keys[256] = {};
    keys[KEY_Z] = 1;
    keys[KEY_F10] = 7;
    // 0x21 is the joypad bit mask, which ReadJoypad must return unchanged.
    SetScriptedInput(keys, 0x21);
    int8_t snapshot[256];
    ASSERT_EQ(ReadKeyboard(snapshot), 0);
    EXPECT_EQ(snapshot[KEY_Z], 1);
    EXPECT_EQ(snapshot[KEY_F10], 1); // down is 1 whatever the script held
    EXPECT_EQ(snapshot[KEY_X], 0);
    EXPECT_EQ(ReadJoypad(), 0x21u);
    PlatShutdown();
}

// A key that goes down and up again between two frames is held in the next snapshot only.
TEST(KeyboardSnapshot, ATapBetweenFramesIsSeenOnce) {
    PlatformSettings settings = {1, 32, 1, "test", DRAW_PATH_CHOSEN, 0, 0};
    ASSERT_EQ(PlatStart(&settings), 0);
    uint8_t none[256] = {};
    // Nothing is scripted, so only the events below can mark a key down.
    SetScriptedInput(none, 0);
    SDL_Event tap = {};
    tap.type = SDL_KEYDOWN;
    tap.key.keysym.scancode = SDL_SCANCODE_Z;
    HandleInputEvent(&tap);
    SDL_Event repeat = tap;
    repeat.key.repeat = 1;
    repeat.key.keysym.scancode = SDL_SCANCODE_X;
    HandleInputEvent(&repeat); // a repeat of a held key is not a new tap
    tap.type = SDL_KEYUP;
    HandleInputEvent(&tap);
    int8_t snapshot[256];
    ASSERT_EQ(ReadKeyboard(snapshot), 0);
    EXPECT_EQ(snapshot[KEY_Z], 1);
    EXPECT_EQ(snapshot[KEY_X], 0);
    // A second read with no new events shows the tap gone.
    ASSERT_EQ(ReadKeyboard(snapshot), 0);
    EXPECT_EQ(snapshot[KEY_Z], 0);
    PlatShutdown();
}
