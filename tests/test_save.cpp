/*
 * Checks how the save file is read, upgraded and written: old layouts and earlier version numbers
 * are carried forward to version 3, later ones pass through byte for byte, short or missing files
 * fill with zeros, and a failed write leaves the old file alone. Most tests build a SaveImage in
 * memory, write it to SaveFilePath, call ReadSaveData, and then compare SaveData or Money. A write
 * is checked by reading the file's bytes back. One test feeds every prefix of a block of
 * pseudo-random bytes to each reader, and one checks that a failed write lights pixels at the top
 * of the screen.
 */
#include "core/config.h"
#include "core/run.h"
#include "core/save.h"
#include "core/shop_items.h"
#include "file_fixture.h"
#include "fixtures.h"
#include "input/input.h"
#include "input/key_config.h"
#include "screen_pixels.h"
#include "shell/mainloop.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <vector>

// Byte size of a save in the older layout; the conversion test builds a file this long and places
// it at save_dat/dat2.dat rather than at SaveFilePath.
static const int OldSaveBytes = 6784;

// Picks a phase record out of spellHistory, indexed as set * 1000 + stage * 50 + phase; set 2,
// stage 7, phase 4 is entry 2354.
static PhaseRecord& Record(SaveImage& save, int set, int stage, int phase) {
    return save.spellHistory[set * 1000 + stage * 50 + phase];
}

// Each test starts from an all-zero image, fills only the fields it means to test, and stores the
// whole image with Store before reading.
class SaveFiles : public InTempFolder {
  protected:
    SaveImage image;
    void SetUp() override {
        InTempFolder::SetUp();
        memset(&image, 0, sizeof image);
    }
    void Store() { WriteFixtureFile(SaveFilePath, &image, sizeof image); }
};

TEST_F(SaveFiles, VersionTwoMovesTheHardStageSevenPhasesUp) {
    image.version = 2;
    // Phases 4 to 8 of set 2, stage 7 get tries 1 to 5, so after the upgrade each value can be
    // found one phase higher.
    for (int phase = 4; phase <= 8; phase++) {
        Record(image, 2, 7, phase).tries = phase - 3;
        Record(image, 2, 7, phase).seen = 1;
    }
    Record(image, 2, 7, 4).captureState = 2;
    Store();
    ReadSaveData();
    // Reading alone upgrades to version 3: phase 4 loses its tries and seen, and phases 5 to 9
    // carry tries 1 to 5.
    EXPECT_EQ(SaveData.version, 3);
    EXPECT_EQ(Record(SaveData, 2, 7, 4).tries, 0);
    EXPECT_EQ(Record(SaveData, 2, 7, 4).seen, 0);
    EXPECT_EQ(Record(SaveData, 2, 7, 4).captureState, 2); // kept
    for (int phase = 5; phase <= 9; phase++)
        EXPECT_EQ(Record(SaveData, 2, 7, phase).tries, phase - 4);
}

TEST_F(SaveFiles, VersionOneAppliesBothChanges) {
    image.version = 1;
    // A version 1 file also gets the version 2 upgrade: the set 2, stage 6, phase 24 record
    // (captures 3, tries 7) ends at stage 7, phase 8, and both sets' stage 6, phase 24 records
    // have their tries cleared.
    Record(image, 2, 6, 24) = PhaseRecord{3, 7, 1, 2};
    Record(image, 1, 6, 24) = PhaseRecord{1, 1, 1, 1};
    Store();
    ReadSaveData();
    EXPECT_EQ(SaveData.version, 3);
    EXPECT_EQ(Record(SaveData, 2, 6, 24).tries, 0);
    EXPECT_EQ(Record(SaveData, 1, 6, 24).tries, 0);
    // Copied to phase 7, then moved up to phase 8 by the second change.
    EXPECT_EQ(Record(SaveData, 2, 7, 8).captures, 3);
    EXPECT_EQ(Record(SaveData, 2, 7, 8).tries, 7);
}

TEST_F(SaveFiles, LaterVersionsLoadUnchangedAndAreWrittenBackAsRead) {
    // Version 3, where the upgrades end, and 7 above it are taken as they are; the reserved bytes
    // at either end must come back untouched in SaveData and in the file written from it.
    for (int version : {3, 7}) {
        memset(&image, 0, sizeof image);
        image.version = version;
        for (int phase = 4; phase <= 8; phase++) Record(image, 2, 7, phase).tries = phase;
        image.money = 1234;
        image.reservedHead[17] = 0x5A;
        image.reservedTail[1995] = 0xA5;
        Store();
        ReadSaveData();
        EXPECT_EQ(memcmp(&SaveData, &image, sizeof image), 0) << version;
        ASSERT_EQ(WriteSaveData(), 0);
        std::vector<uint8_t> written = ReadFixtureFile(SaveFilePath);
        ASSERT_EQ(written.size(), sizeof image);
        EXPECT_EQ(memcmp(written.data(), &image, sizeof image), 0) << version;
    }
}

TEST_F(SaveFiles, OldFileIsConvertedThenUpgradedOnTheNextStart) {
    std::vector<uint8_t> old(OldSaveBytes, 0);
    // Writes a 32-bit value at a byte offset of the old layout.
    auto put = [&old](int offset, int32_t value) { memcpy(&old[offset], &value, 4); };
    // In the old layout each record is 8 bytes, captures then tries, with 30 phases to a stage and
    // 6 stages to a set, starting at byte 1200: set 2, stage 3, phase 5 is (15 * 30 + 5) * 8 +
    // 1200 = 4840.
    put(1200 + ((2 * 6 + 3) * 30 + 5) * 8, 4);     // set 2, stage 3, phase 5: captures
    put(1200 + ((2 * 6 + 3) * 30 + 5) * 8 + 4, 9); // tries
    put(5520, 5555);                               // money
    put(5524, 1);                                  // tree cut
    put(5532, 987654);                             // best score
    put(5536 + 4 * SHOP_DRESS, 1);                 // an owned item
    WriteFixtureFile("save_dat/dat2.dat", old.data(), old.size());
    ReadSaveData();
    // An old file reads in as version 1, and seen comes out set only for the phase that had
    // numbers.
    EXPECT_EQ(SaveData.version, 1);
    EXPECT_EQ(Money, 5555);
    EXPECT_EQ(SaveData.treeCut, 1);
    EXPECT_EQ(SaveData.bestScore, 987654);
    EXPECT_EQ(SaveData.ownedItems[SHOP_DRESS], 1);
    EXPECT_EQ(Record(SaveData, 2, 3, 5).captures, 4);
    EXPECT_EQ(Record(SaveData, 2, 3, 5).tries, 9);
    EXPECT_EQ(Record(SaveData, 2, 3, 5).seen, 1);
    EXPECT_EQ(Record(SaveData, 2, 3, 6).seen, 0);
    // The converted save is written back as version 1; only the next read upgrades it to 3, and
    // the money survives.
    ASSERT_EQ(WriteSaveData(), 0);
    std::vector<uint8_t> written = ReadFixtureFile(SaveFilePath);
    int32_t version;
    memcpy(&version, written.data(), 4);
    EXPECT_EQ(version, 1);
    ReadSaveData();
    EXPECT_EQ(SaveData.version, 3);
    EXPECT_EQ(Money, 5555);
}

TEST_F(SaveFiles, ShortAndMissingFiles) {
    // No save file exists yet here, so SaveData is built from nothing.
    ReadSaveData();
    SaveImage fresh = {};
    fresh.version = SAVE_VERSION; // built from nothing: zero, in the current format
    EXPECT_EQ(memcmp(&SaveData, &fresh, sizeof fresh), 0);
    image.version = 3;
    image.money = 77;
    image.bestScore = 99;
    // Fields past the end of a short file read as zero, as bestScore shows.
    WriteFixtureFile(SaveFilePath, &image, 48408); // ends just after the money
    ReadSaveData();
    EXPECT_EQ(Money, 77);
    EXPECT_EQ(SaveData.bestScore, 0);
    // A config file of three values fills entries 0 to 2 and leaves entry 3 at zero; a missing
    // config file leaves entry 0 at zero as well.
    int32_t config[3] = {2, 1, 1};
    WriteFixtureFile(ConfigFilePath, config, sizeof config);
    ReadConfigData(ConfigFilePath);
    EXPECT_EQ(ConfigData[0], 2);
    EXPECT_EQ(ConfigData[2], 1);
    EXPECT_EQ(ConfigData[3], 0);
    ReadConfigData("save_dat/none.dat");
    EXPECT_EQ(ConfigData[0], 0);
}

// A crash between writing and renaming leaves a stray temporary file; the save itself is whole.
TEST_F(SaveFiles, InterruptedWriteLeavesThePreviousSaveWhole) {
    image.version = 3;
    image.money = 4242;
    Store();
    // A 1000-byte leftover at the temporary path is ignored by the read, which takes the whole
    // file beside it.
    WriteFixtureFile("save_dat/save_dat.dat.tmp", &image, 1000);
    ReadSaveData();
    EXPECT_EQ(Money, 4242);
    // A write that cannot finish reports failure and leaves the old file as it was.
    remove("save_dat/save_dat.dat.tmp");
    // A folder at the temporary path makes the write fail before the save is touched, so the money
    // set to 1 never reaches disk.
    ASSERT_EQ(mkdir("save_dat/save_dat.dat.tmp", 0755), 0);
    Money = 1;
    EXPECT_EQ(WriteSaveData(), -1);
    ReadSaveData();
    EXPECT_EQ(Money, 4242);
    EXPECT_EQ(ReadFixtureFile(SaveFilePath).size(), sizeof image);
}

// Any bytes at all, of any length up to well past the largest file, are read without harm.
TEST(SettingsReaders, RandomBytesOfEveryLengthAreSafe) {
    const int MaxLength = 60000;
    std::vector<uint8_t> noise(MaxLength);
    // A fixed seed and a linear congruential step, keeping the top byte, so every run feeds the
    // same bytes.
    uint32_t state = 12345;
    for (auto& byte : noise) {
        state = state * 1664525u + 1013904223u;
        byte = (uint8_t)(state >> 24);
    }
    // Each prefix length from 0 to 60000 goes through every reader; the key configuration must
    // still hold values from 0 to 15 in its first 9 entries.
    for (int length = 0; length <= MaxLength; length++) {
        FILE* f = fmemopen(noise.data(), (size_t)length, "rb");
        ASSERT_NE(f, nullptr);
        ReadConfigDataFrom(f);
        rewind(f);
        ReadKeyConfigFrom(f);
        for (int slot = 0; slot < 9; slot++) {
            ASSERT_GE(KeyConfig[slot], 0);
            ASSERT_LT(KeyConfig[slot], 16);
        }
        rewind(f);
        // The save reader is given the stream in each of its two parameters in turn, with null in
        // the other.
        ReadSaveDataFrom(f, nullptr);
        rewind(f);
        ReadSaveDataFrom(nullptr, f);
        fclose(f);
    }
}

TEST_F(OffscreenPlatform, UnwritableSaveFolderShowsTheDebugLineAndPlayGoesOn) {
    ASSERT_EQ(mkdir("save_dat", 0755), 0);
    ASSERT_EQ(mkdir(SaveFilePath, 0755), 0); // a folder where the file should be
    ReadSaveData();
    SaveWarningShown = 0;
    EXPECT_EQ(WriteSaveData(), -1);
    ClearDrawTarget();
    PresentScreen();
    // Counts white pixels in the top 200 by 16 area after presenting; more than 20 means a line of
    // text was drawn there.
    int lit = 0;
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 200; x++) lit += ScreenPixel(x, y) == 0xFFFFFFu;
    EXPECT_GT(lit, 20);
}
