// Shared test fixtures: the run's records at their start values, a fresh working folder, and
// the offscreen platform.
#pragma once
#include "platform/platform.h"
#include "shell/records_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

// Starts and ends each test with every record of the run at its start value, through the
// records table, so no test sees what another one played.
class FreshRecords : public ::testing::Test {
  protected:
    void SetUp() override { ResetRunRecords(); }
    void TearDown() override { ResetRunRecords(); }
};

// Runs each test in a new empty folder, so save files and data never leak between tests.
class InTempFolder : public FreshRecords {
  protected:
    void SetUp() override {
        FreshRecords::SetUp();
        char pattern[] = "/tmp/tessivane_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        previous = here;
        ASSERT_EQ(chdir(folder.c_str()), 0);
        // The generated data of the build, read-only, under the usual name.
        std::string data = previous + "/dat";
        if (access(data.c_str(), F_OK) == 0) {
            ASSERT_EQ(symlink(data.c_str(), "dat"), 0);
        }
    }
    void TearDown() override {
        ASSERT_EQ(chdir(previous.c_str()), 0);
        std::string command = "rm -rf '" + folder + "'";
        ASSERT_EQ(system(command.c_str()), 0);
        FreshRecords::TearDown();
    }
    std::string folder, previous;
};

// The offscreen platform, started and shut down around each test.
class OffscreenPlatform : public InTempFolder {
  protected:
    void SetUp() override {
        InTempFolder::SetUp();
        PlatformSettings settings = {1, 32, 1, "test", DRAW_PATH_CHOSEN, 0, 0};
        ASSERT_EQ(PlatStart(&settings), 0);
    }
    void TearDown() override {
        PlatShutdown();
        InTempFolder::TearDown();
    }
};
