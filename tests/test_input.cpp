/*
 * Checks how each FeedInput frame becomes KeyState and ButtonState values: 2 for a fresh press, 1
 * while held, 0 when up. Keyboard keys and joypad bits add onto the same button entry through
 * KeyConfig. SetUp restores the default key configuration and clears input, so each test starts
 * with nothing held.
 */
#include "fixtures.h"
#include "input_driver.h"

// With the default configuration, pad bit 5 reaches Shot and bit 3 reaches Up, whose KeyConfig
// entries are 5 and 3.
enum { PAD_SHOT_BIT = 1 << 5, PAD_UP_BIT = 1 << 3 };

class Input : public OffscreenPlatform {
  protected:
    void SetUp() override {
        OffscreenPlatform::SetUp();
        SetDefaultKeyConfig();
        ResetInput();
    }
};

TEST_F(Input, FirstFrameKeysReadAsPressed) {
    FeedInput({KEY_Z, KEY_RETURN, KEY_A});
    EXPECT_EQ(ButtonState[KeyConfig[Shot]], 2);
    EXPECT_TRUE(ButtonPressed(Shot));
    EXPECT_EQ(KeyState[KEY_RETURN], 2);
    EXPECT_EQ(KeyState[KEY_A], 2);
    FeedInput({KEY_Z, KEY_RETURN});
    EXPECT_EQ(ButtonState[KeyConfig[Shot]], 1);
    EXPECT_EQ(KeyState[KEY_RETURN], 1);
    EXPECT_EQ(KeyState[KEY_A], 0);
    FeedInput({KEY_A});
    EXPECT_EQ(KeyState[KEY_A], 2);
}

// Keyboard and joypad add onto one entry: 3 is held but not a fresh press, 4 is both at once.
TEST_F(Input, KeyboardAddsOntoTheJoypadEntry) {
    FeedInput({}, PAD_SHOT_BIT);
    EXPECT_EQ(ButtonState[5], 2);
    FeedInput({KEY_Z}, PAD_SHOT_BIT);
    EXPECT_EQ(ButtonState[5], 3);
    EXPECT_TRUE(ButtonHeld(Shot));
    EXPECT_FALSE(ButtonPressed(Shot));
    ResetInput();
    // An empty frame after the reset makes the next frame a fresh press on both devices at once.
    FeedInput({}, 0);
    FeedInput({KEY_Z}, PAD_SHOT_BIT);
    EXPECT_EQ(ButtonState[5], 4);
}

TEST_F(Input, ArrowAndPadDirectionReachTheSameButton) {
    FeedInput({KEY_UP});
    EXPECT_TRUE(ButtonPressed(Up));
    FeedInput({});
    FeedInput({}, PAD_UP_BIT);
    EXPECT_TRUE(ButtonPressed(Up));
    EXPECT_EQ(KeyConfig[Up], 3);
}

TEST_F(Input, FixedKeysExistOnlyThroughButtons) {
    FeedInput({KEY_LEFT, KEY_X, KEY_LSHIFT, KEY_ESCAPE, KEY_LCONTROL, KEY_S});
    for (int key : {KEY_LEFT, KEY_X, KEY_LSHIFT, KEY_ESCAPE, KEY_LCONTROL})
        EXPECT_EQ(KeyState[key], 0);
    EXPECT_EQ(KeyState[KEY_S], 2);
    // Consistent with five buttons at state 2 each; S adds nothing, as the last frame shows.
    EXPECT_EQ(MappedKeysDown, 10);
    for (int button : {Left, Bomb, Slow, Pause, Skip}) EXPECT_TRUE(ButtonPressed(button));
    FeedInput({KEY_LEFT});
    EXPECT_EQ(MappedKeysDown, 1); // the sum still sees what the game no longer does
    FeedInput({KEY_S});
    EXPECT_EQ(MappedKeysDown, 0);
}
