// The save is never lost to the program's own start and end: nothing is written before it was
// read, a new save carries its format's version, and a save that cannot be written is told of.
#include "core/run.h"
#include "core/save.h"
#include "file_fixture.h"
#include "fixtures.h"
#include "shell/mainloop.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

class ProgramLife : public InTempFolder {
  protected:
    std::vector<uint8_t> saved;
    void SetUp() override {
        InTempFolder::SetUp();
        uint8_t none[256] = {};
        SetScriptedInput(none, 0);
    }
    void StoreSaveWithMoney(int money) {
        SaveImage image = {};
        image.version = SAVE_VERSION;
        image.money = money;
        WriteFixtureFile(SaveFilePath, &image, sizeof image);
        saved = ReadFixtureFile(SaveFilePath);
    }
    void RunToTitle() {
        for (int i = 0; i < 10 && GameMode == Loading; i++) ASSERT_EQ(RunFrame(), 0);
        ASSERT_EQ(GameMode, Title);
    }
};

// The program ends before the loader has read the save: the save on disk stays as it was,
// whether no frame ran at all or the loader threads were still at work.
TEST_F(ProgramLife, EndingDuringLoadingLeavesTheSaveWhole) {
    StoreSaveWithMoney(12345);
    ASSERT_EQ(StartUp(1), 0);
    ShutDown();
    ASSERT_EQ(ReadFixtureFile(SaveFilePath), saved);
    for (int round = 0; round < 10; round++) {
        ASSERT_EQ(StartUp(1), 0);
        RunFrame(); // the loader threads start here
        ShutDown();
        ASSERT_EQ(ReadFixtureFile(SaveFilePath), saved) << "round " << round;
    }
}

// After loading the save is written back at the end, with what was read in it.
TEST_F(ProgramLife, EndingAfterLoadingKeepsWhatWasRead) {
    StoreSaveWithMoney(777);
    ASSERT_EQ(StartUp(1), 0);
    RunToTitle();
    EXPECT_EQ(Money, 777);
    ShutDown();
    EXPECT_EQ(ReadFixtureFile(SaveFilePath), saved);
}

// Built from nothing, the save is written in this format's version.
TEST_F(ProgramLife, ANewSaveIsWrittenInTheCurrentVersion) {
    ASSERT_EQ(StartUp(1), 0);
    RunToTitle();
    EXPECT_FALSE(SaveWarningShown);
    ShutDown();
    std::vector<uint8_t> bytes = ReadFixtureFile(SaveFilePath);
    ASSERT_EQ(bytes.size(), sizeof(SaveImage));
    int32_t version;
    memcpy(&version, bytes.data(), sizeof version);
    EXPECT_EQ(version, SAVE_VERSION);
}

// Whatever stands in the save's way, the player hears of it at start-up, once, and the game
// goes on to its title.
TEST_F(ProgramLife, AnUnwritableSaveIsToldOfAtStartUp) {
    struct Obstacle {
        const char* name;
        void (*place)();
        int needsNonRoot;
    };
    const Obstacle obstacles[] = {
        {"a file where the folder belongs", [] { WriteFixtureFile("save_dat", "", 0); }, 0},
        {"a folder where the save belongs",
         [] {
             mkdir("save_dat", 0755);
             mkdir("save_dat/save_dat.dat", 0755);
         },
         0},
        {"a folder we may not write in",
         [] {
             mkdir("save_dat", 0755);
             chmod("save_dat", 0555);
         },
         1},
    };
    for (const Obstacle& obstacle : obstacles) {
        if (obstacle.needsNonRoot && geteuid() == 0) continue; // root writes anywhere
        ASSERT_EQ(system("chmod -R u+w save_dat 2>/dev/null; rm -rf save_dat"), 0);
        obstacle.place();
        ASSERT_EQ(StartUp(1), 0);
        RunToTitle();
        EXPECT_TRUE(SaveWarningShown) << obstacle.name;
        EXPECT_EQ(WriteSaveData(), -1) << obstacle.name;
        for (int i = 0; i < 3; i++) ASSERT_EQ(RunFrame(), 0);
        ShutDown();
    }
    ASSERT_EQ(system("chmod -R u+w save_dat 2>/dev/null; rm -rf save_dat"), 0);
}
