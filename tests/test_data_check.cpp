#include "core/run.h"
#include "fixtures.h"
#include "shell/data_check.h"
#include "shell/mainloop.h"

#include <fstream>
#include <set>
#include <string>

// A data folder of links to the build's files, so single files can be taken away or spoilt.
class DataCheck : public InTempFolder {
  protected:
    void SetUp() override {
        InTempFolder::SetUp();
        ASSERT_EQ(unlink("dat"), 0);
        std::string copy = "cp -rs '" + previous + "/dat' dat";
        ASSERT_EQ(system(copy.c_str()), 0);
    }
    std::set<std::string> Reported(const DataCheckReport& report) {
        std::set<std::string> paths;
        for (int i = 0; i < report.faults && i < DATA_CHECK_KEPT; i++)
            paths.insert(report.paths[i]);
        return paths;
    }
};

TEST_F(DataCheck, TheBuildsDataIsWhole) {
    DataCheckReport report;
    EXPECT_EQ(CheckDataFiles(&report), 0) << report.paths[0];
}

// A removed picture, sound, schedule and talk file, a picture that is not one and an emptied
// piece of music: each named once by its path, and the game still starts and reaches its title.
TEST_F(DataCheck, MissingAndDamagedFilesAreEachNamedOnce) {
    const char* removed[] = {"dat/img/bullet/3.png", "dat/se/graze.wav", "dat/storyE2.csv",
                             "dat/talk/boss_talk.txt", "dat/img/back/0/kawa0.png"};
    for (const char* path : removed) ASSERT_EQ(unlink(path), 0) << path;
    ASSERT_EQ(unlink("dat/img/menu/clear.png"), 0);
    std::ofstream("dat/img/menu/clear.png") << "not a picture";
    ASSERT_EQ(unlink("dat/music/1_0_0.ogg"), 0);
    std::ofstream("dat/music/1_0_0.ogg").flush();

    DataCheckReport report;
    ASSERT_EQ(CheckDataFiles(&report), 7); // the river, named by two stages, counts once
    std::set<std::string> expected(std::begin(removed), std::end(removed));
    expected.insert("dat/img/menu/clear.png");
    expected.insert("dat/music/1_0_0.ogg");
    EXPECT_EQ(Reported(report), expected);

    ASSERT_EQ(StartUp(1), 0);
    for (int i = 0; i < 10 && GameMode == Loading; i++) ASSERT_EQ(RunFrame(), 0);
    EXPECT_EQ(GameMode, Title);
    ShutDown();
}
