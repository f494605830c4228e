// Every input kept for the fuzz targets, the hand-made seeds and the inputs that once broke a
// reader, read again through the very bodies the fuzzers run. In the sanitizer build any memory
// fault or undefined behaviour among them fails the run.
#include "file_fixture.h"
#include "fuzz_entries.h"

#include "core/config.h"
#include "core/run.h"
#include "core/save.h"
#include "input/input.h"
#include "replay/replay_data.h"
#include "shell/records_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// Test names and messages show the target's name rather than the record's bytes.
void PrintTo(const FuzzEntry& entry, std::ostream* out) {
    *out << entry.name;
}

namespace {

// The files under fuzz/<kind>/<target>/, in name order so that a failure names the same file
// every run; none when the folder is missing.
std::vector<std::string> KeptInputs(const char* kind, const char* target) {
    std::vector<std::string> paths;
    std::filesystem::path folder =
        std::filesystem::path(TESSIVANE_SOURCE_DIR) / "fuzz" / kind / target;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file()) paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The bytes of every record but the platform's handles: what the bodies read into and play
// with, to see that every body puts them back.
std::vector<std::vector<uint8_t>> TakeSnapshot() {
    std::vector<std::vector<uint8_t>> snapshot;
    for (int i = 0; i < RecordCount; i++) {
        const uint8_t* bytes = static_cast<const uint8_t*>(Records[i].address);
        if (Records[i].role != RECORD_HANDLES)
            snapshot.emplace_back(bytes, bytes + Records[i].size);
    }
    return snapshot;
}

class FuzzRegressions : public testing::TestWithParam<FuzzEntry> {};

TEST_P(FuzzRegressions, EveryKeptInputIsReadWithoutFault) {
    const FuzzEntry& entry = GetParam();
    std::vector<std::string> seeds = KeptInputs("seeds", entry.name);
    std::vector<std::string> regressions = KeptInputs("regressions", entry.name);
    // A target without a committed seed would leave its body unexercised here.
    ASSERT_FALSE(seeds.empty()) << "fuzz/seeds/" << entry.name << " holds no input";
    // Some records are planted, so that a body that fails to put them back cannot pass by
    // leaving zeros where zeros were.
    int32_t plantedKeys[LOGICAL_BUTTONS] = {3, 1, 2, 0, 4, 5, 6, 7, 8};
    int32_t keptKeys[LOGICAL_BUTTONS];
    memcpy(keptKeys, KeyConfig, sizeof keptKeys);
    memcpy(KeyConfig, plantedKeys, sizeof plantedKeys);
    int32_t keptMoney = Money, keptStageFrame = StageFrame;
    Money = 12345;
    StageFrame = 777;
    std::vector<std::vector<uint8_t>> before = TakeSnapshot();
    for (const std::vector<std::string>* paths : {&seeds, &regressions}) {
        for (const std::string& path : *paths) {
            SCOPED_TRACE(path);
            std::vector<uint8_t> bytes = ReadFixtureFile(path);
            entry.run(bytes.data(), bytes.size());
        }
    }
    std::vector<std::vector<uint8_t>> after = TakeSnapshot();
    for (int i = 0, kept = 0; i < RecordCount; i++) {
        if (Records[i].role == RECORD_HANDLES) continue;
        if (after[kept] != before[kept]) ADD_FAILURE() << Records[i].name << " was left changed";
        kept++;
    }
    memcpy(KeyConfig, keptKeys, sizeof keptKeys);
    Money = keptMoney;
    StageFrame = keptStageFrame;
}

INSTANTIATE_TEST_SUITE_P(EveryTarget, FuzzRegressions,
                         testing::ValuesIn(FuzzEntries, FuzzEntries + FuzzEntryCount),
                         [](const testing::TestParamInfo<FuzzEntry>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
