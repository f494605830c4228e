// tessivane-config, run as a player would run it.
#include "core/config.h"
#include "file_fixture.h"
#include "fixtures.h"

#include <cstdlib>
#include <string>

// Builds a shell command that runs the tool from the build folder on cfg.dat in the current
// folder, with all output discarded. It returns the exit code, or -1 if the tool did not exit
// normally, so a crash is never mistaken for 0 or 2.
static int RunConfigTool(const std::string& arguments) {
    std::string command = std::string(TESSIVANE_BINARY_DIR) + "/tessivane-config --file cfg.dat " +
                          arguments + " >/dev/null 2>&1";
    int status = system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(InTempFolder, ConfigToolSetsFieldsByName) {
    ASSERT_EQ(RunConfigTool("screen=window effect-volume=off voices=off guide-line=always"), 0);
    ReadConfigData("cfg.dat");
    // Each name maps to a stored number: a windowed screen is stored as 2 and effect volume off as
    // 2, while voices off and an always-on guide line are each stored as 1.
    EXPECT_EQ(ConfigData[CONFIG_SCREEN], 2);
    EXPECT_EQ(ConfigData[CONFIG_EFFECT_VOLUME], 2);
    EXPECT_EQ(ConfigData[CONFIG_NO_VOICES], 1);
    EXPECT_EQ(ConfigData[CONFIG_GUIDE_LINE], 1);
    // A later change keeps the earlier ones.
    ASSERT_EQ(RunConfigTool("colour-depth=16"), 0);
    ReadConfigData("cfg.dat");
    EXPECT_EQ(ConfigData[CONFIG_SCREEN], 2);
    EXPECT_EQ(ConfigData[CONFIG_COLOUR_DEPTH], 1);
}

TEST_F(InTempFolder, ConfigToolRefusesBadNamesAndValuesAndWritesNothing) {
    // The cases are a bad value, an unknown name, no '=', an empty name and a value in capitals.
    // Each must exit with 2 and leave cfg.dat uncreated.
    for (const char* bad : {"screen=huge", "loudness=full", "screen", "=window", "low-spec=ON"}) {
        EXPECT_EQ(RunConfigTool(bad), 2) << bad;
        EXPECT_FALSE(FileExists("cfg.dat")) << bad;
    }
    EXPECT_EQ(RunConfigTool(""), 0); // showing a missing file is fine
}
