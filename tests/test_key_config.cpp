/*
 * Tests reading the nine-entry key configuration file, and the key configuration screen. The
 * screen captures joypad buttons for Shot, Bomb, Slow, Pause and Skip, saves on a sixth press, and
 * listens for a key sequence that toggles DebugMode. The screen tests run one frame at a time:
 * FeedInput sets the input, then KeyConfigScreen runs once. Entries 0 to 3 hold the directions and
 * 4 to 8 the five buttons, in that order.
 */
#include "core/run.h"
#include "file_fixture.h"
#include "fixtures.h"
#include "frontend/key_config_screen.h"
#include "frontend/menu_state.h"
#include "input/key_config.h"
#include "input_driver.h"
#include "shell/mainloop.h"

#include <cstdio>
#include <sys/stat.h>
#include <vector>

// Expected whenever the file is missing, empty or rejected; slot 4, Shot, defaults to 5.
static const int32_t Defaults[9] = {1, 3, 2, 0, 5, 4, 11, 13, 6};

TEST_F(InTempFolder, KeyConfigFileReading) {
    const int32_t custom[9] = {1, 3, 2, 0, 9, 8, 7, 12, 10};
    const int32_t outOfRange[9] = {1, 3, 2, 0, 9, 16, 7, 12, 10};
    const int32_t negative[9] = {-1, 3, 2, 0, 9, 8, 7, 12, 10};
    const struct {
        const char* name;
        const void* bytes;
        size_t size;
        const int32_t* expected;
    } cases[] = {
        {"missing", nullptr, 0, Defaults},
        {"whole", custom, sizeof custom, custom},
        {"entry 16 rejects the whole file", outOfRange, sizeof outOfRange, Defaults},
        {"negative entry rejects the whole file", negative, sizeof negative, Defaults},
        {"empty", custom, 0, Defaults},
    };
    for (const auto& c : cases) {
        // Removing the file first keeps an earlier case's file from leaking into the missing case.
        remove(KeyConfigPath);
        if (c.bytes) WriteFixtureFile(KeyConfigPath, c.bytes, c.size);
        ReadKeyConfig();
        for (int slot = 0; slot < 9; slot++) EXPECT_EQ(KeyConfig[slot], c.expected[slot]) << c.name;
    }
    // A short file fills what it holds over the defaults.
    WriteFixtureFile(KeyConfigPath, custom, 5 * 4 + 2);
    ReadKeyConfig();
    EXPECT_EQ(KeyConfig[4], 9);
    EXPECT_EQ(KeyConfig[6], 11);
}

class KeyConfigScreenTest : public OffscreenPlatform {
  protected:
    void SetUp() override {
        OffscreenPlatform::SetUp();
        ReadKeyConfig();
        ResetInput();
        // The F1 frame changes these menu values, so they are set again once the screen has left
        // and been reset.
        MenuScreen = MenuNextScreen = 100;
        MenuFade = 0;
        // Leave the screen so its step starts at 0.
        Frame({KEY_F1});
        Frame({});
        MenuNextScreen = 100;
        MenuFade = 0;
    }
    void Frame(std::initializer_list<int> keys, uint32_t pad = 0) {
        FeedInput(keys, pad);
        KeyConfigScreen();
    }
    // Holds one pad bit for a frame and releases it on the next, so each call is a separate press;
    // any keys given stay down across both frames.
    void PressButton(int bit, std::initializer_list<int> keys = {}) {
        Frame(keys, 1u << bit);
        Frame(keys, 0);
    }
    // Each key is down for one frame and up for the next, so every key arrives as a fresh press.
    void TypeKeys(const std::vector<int>& keys) {
        for (int key : keys) {
            Frame({key});
            Frame({});
        }
    }
};

TEST_F(KeyConfigScreenTest, FiveButtonsAreTakenAndTheSixthSaves) {
    const int bits[5] = {7, 9, 10, 14, 15};
    for (int bit : bits) PressButton(bit);
    EXPECT_EQ(KeyConfig[Shot], 7);
    EXPECT_EQ(KeyConfig[Bomb], 9);
    EXPECT_EQ(KeyConfig[Slow], 10);
    EXPECT_EQ(KeyConfig[Pause], 14);
    EXPECT_EQ(KeyConfig[Skip], 15);
    struct stat info;
    EXPECT_NE(stat(KeyConfigPath, &info), 0); // nothing written before the confirming press
    PressButton(4);
    ASSERT_EQ(stat(KeyConfigPath, &info), 0);
    // 36 bytes are nine 4-byte entries, directions included.
    EXPECT_EQ(info.st_size, 36);
    EXPECT_EQ(MenuScreen, 1);
    EXPECT_EQ(MenuNextScreen, 1);
    EXPECT_EQ(MenuFade, 1);
    EXPECT_EQ(KeyConfig[Shot], 7); // the confirming button is not stored
    // The screen never captures the directions, so they must read back unchanged after saving.
    const int32_t directions[4] = {KeyConfig[0], KeyConfig[1], KeyConfig[2], KeyConfig[3]};
    ReadKeyConfig();
    const int32_t expected[9] = {
        directions[0], directions[1], directions[2], directions[3], 7, 9, 10, 14, 15};
    for (int slot = 0; slot < 9; slot++) EXPECT_EQ(KeyConfig[slot], expected[slot]);
}

TEST_F(KeyConfigScreenTest, HeldArrowBlocksTheCapture) {
    PressButton(7, {KEY_LEFT});
    // While an arrow is held, the press is not captured and Shot keeps its default 5.
    EXPECT_EQ(KeyConfig[Shot], 5);
    Frame({KEY_Z}, 0);
    Frame({}, 0);
    EXPECT_EQ(KeyConfig[Shot], 5); // Z lands on entry 5 but is a keyboard key
    PressButton(7);
    EXPECT_EQ(KeyConfig[Shot], 7);
}

TEST_F(KeyConfigScreenTest, F1LeavesAndRestartsTheSteps) {
    PressButton(7);
    Frame({KEY_F1});
    EXPECT_EQ(MenuNextScreen, 1);
    EXPECT_EQ(MenuFade, -1);
    Frame({});
    PressButton(9);
    EXPECT_EQ(KeyConfig[Shot], 9); // back at the first step
}

static std::vector<int> Sequence() {
    return std::vector<int>(DebugSequence, DebugSequence + DEBUG_SEQUENCE_LENGTH);
}

TEST_F(KeyConfigScreenTest, DebugSequenceTogglesDebugMode) {
    TypeKeys(Sequence());
    EXPECT_EQ(DebugMode, 1);
    TypeKeys(Sequence());
    EXPECT_EQ(DebugMode, 0);
}

TEST_F(KeyConfigScreenTest, WrongKeyRestartsTheSequence) {
    std::vector<int> keys = Sequence();
    // Inserts KEY_P after the fifth key of the sequence.
    std::vector<int> broken(keys.begin(), keys.begin() + 5);
    broken.push_back(KEY_P);
    broken.insert(broken.end(), keys.begin() + 5, keys.end());
    TypeKeys(broken);
    EXPECT_EQ(DebugMode, 0);
    TypeKeys(keys);
    EXPECT_EQ(DebugMode, 1);
    // Reset so the next case starts with debug mode off.
    DebugMode = 0;
    // A wrong key that is the first of the sequence counts as its first step.
    std::vector<int> restart(keys.begin(), keys.begin() + 3);
    restart.insert(restart.end(), keys.begin(), keys.end());
    TypeKeys(restart);
    EXPECT_EQ(DebugMode, 1);
    DebugMode = 0;
    // The fixed keys never break it: they are zero by the time the screen looks.
    std::vector<int> withArrows;
    for (int key : keys) {
        withArrows.push_back(key);
        withArrows.push_back(KEY_Z);
    }
    TypeKeys(withArrows);
    EXPECT_EQ(DebugMode, 1);
}
