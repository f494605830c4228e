// Shared test fixtures: a fresh working folder, and the offscreen platform.
#pragma once
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

// Runs each test in a new empty folder, so save files and data never leak between tests.
class InTempFolder : public ::testing::Test {
  protected:
    void SetUp() override {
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
    }
    std::string folder, previous;
};

// The offscreen platform, started and shut down around each test.
class OffscreenPlatform : public InTempFolder {
  protected:
    void SetUp() override {
        InTempFolder::SetUp();
        PlatformSettings settings = {1, 32, 1, "test"};
        ASSERT_EQ(PlatStart(&settings), 0);
    }
    void TearDown() override {
        PlatShutdown();
        InTempFolder::TearDown();
    }
};
