#include "fixtures.h"
#include "shell/pacing.h"
#include "sim/frame_times.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// A pass that went through every checkpoint of the play frame, its parts taking these times.
// The profiler's checkpoints are records: the fixture puts them back after each test.
class FrameTimeTable : public FreshRecords {};

static void PlayedFrame(FrameTimes* times, int frame, const int (&partMicros)[PLAY_FRAME_PARTS]) {
    ProfilerIndex = PLAY_FRAME_PARTS + 2;
    ProfilerRealMicros[1] = 1000;
    for (int i = 0; i < PLAY_FRAME_PARTS; i++)
        ProfilerRealMicros[i + 2] = ProfilerRealMicros[i + 1] + partMicros[i];
    int whole = 0;
    for (int m : partMicros) whole += m;
    AddFrameTime(times, frame, whole + 100);
}

static std::string Printed(const FrameTimes* times, int worst) {
    char buffer[4096] = {};
    FILE* out = fmemopen(buffer, sizeof buffer - 1, "w");
    PrintFrameTimes(out, times, worst);
    fclose(out);
    return buffer;
}

// The worst frames come first, each named with the part that took most of it; a frame outside
// play (a menu, a loading pass) is listed without a part.
TEST_F(FrameTimeTable, WorstFramesNameTheirSlowestPart) {
    FrameTimes times;
    ProfilerIndex = 1;
    AddFrameTime(&times, 7, 40000); // a loading pass: no play checkpoints
    PlayedFrame(&times, 8, {10, 20, 30, 25000, 40, 50, 3000, 10, 10});
    PlayedFrame(&times, 9, {10, 20, 30, 40, 50, 60, 19000, 10, 10});
    PlayedFrame(&times, 70, {10, 20, 30, 40, 50, 60, 34000, 10, 10});
    PlayedFrame(&times, 80, {10, 20, 30, 40, 50, 60, 70, 80, 90});
    std::string text = Printed(&times, 3);
    EXPECT_NE(text.find("worst 1: frame 7, 40.000 ms\n"), std::string::npos) << text;
    EXPECT_NE(text.find("worst 2: frame 70, 34.330 ms, most in drawing (34.000 ms)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("worst 3: frame 8, 28.270 ms, most in boss (25.000 ms)"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("worst 4"), std::string::npos);
    EXPECT_NE(text.find("frames over 16.6 ms: 4 of 5"), std::string::npos) << text;
    // The first second (frames below 60) is left out of the settled figures.
    EXPECT_NE(text.find("after the first second: max 34.330 ms, frames over 33 ms: 1"),
              std::string::npos)
        << text;
}

// Nearest-rank percentiles: of 1000 frames of 1..1000 us the 99th is 990 and the 99.9th 999.
TEST(FrameTimeSummary, PercentilesAreNearestRank) {
    std::vector<int32_t> micros;
    for (int m = 1000; m >= 1; m--) micros.push_back(m);
    TimeSummary s = Summarise(micros);
    EXPECT_EQ(s.count, 1000);
    EXPECT_DOUBLE_EQ(s.mean, 0.5005);
    EXPECT_DOUBLE_EQ(s.p99, 0.990);
    EXPECT_DOUBLE_EQ(s.p999, 0.999);
    EXPECT_DOUBLE_EQ(s.max, 1.000);
}
