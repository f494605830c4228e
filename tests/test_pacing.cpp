/*
 * Tests frame pacing and the frame-rate meter offscreen on a virtual clock. Each simulated frame
 * moves the clock by its work time, then calls PaceFrame and then MeterStep, in the same order as
 * the loop. ReadMeter turns an average frame time in milliseconds into a rate, a colour and a
 * verdict. The profiler checkpoints are tested on their own.
 */
#include "core/run.h"
#include "fixtures.h"
#include "shell/mainloop.h"
#include "shell/pacing.h"

#include <cstring>

class Pacing : public OffscreenPlatform {
  protected:
    // Each test starts in Title with an empty meter, so the sample index and average begin at
    // zero.
    void SetUp() override {
        OffscreenPlatform::SetUp();
        GameMode = Title;
        FrameCounter = 200;
        MeterIndex = 0;
        MeterAverage = 0;
        memset(MeterSamples, 0, sizeof MeterSamples);
    }
    // Frames whose work takes the given microseconds, paced and metered as the loop does.
    void RunFrames(int count, int64_t workUs) {
        for (int i = 0; i < count; i++) {
            AdvanceVirtualClock(workUs);
            PaceFrame();
            MeterStep();
        }
    }
};

TEST_F(Pacing, ShortWorkSettlesOnThePeriodInWhite) {
    // With 2 ms of work, every frame is padded to FRAME_PERIOD_US. The 16.6 ms average reads as
    // 1000 / 16.6 ≈ 60.24 fps.
    RunFrames(81, 2000);
    EXPECT_EQ(FrameLength, FRAME_PERIOD_US);
    EXPECT_NEAR(MeterAverage, 16.6, 1e-9);
    MeterReading reading = ReadMeter(MeterAverage);
    EXPECT_NEAR(reading.fps, 60.24, 0.01);
    EXPECT_EQ(reading.colour, PackColour(255, 255, 255));
    EXPECT_STREQ(reading.verdict, "");
}

TEST_F(Pacing, SlowWorkIsNotWaitedForAndShowsYellow) {
    // Work longer than the period is not padded, so the frame length stays 19000 µs and 1000 / 19
    // ≈ 52.6 fps.
    RunFrames(81, 19000);
    EXPECT_EQ(FrameLength, 19000);
    MeterReading reading = ReadMeter(MeterAverage);
    EXPECT_NEAR(reading.fps, 52.6, 0.05);
    EXPECT_EQ(reading.colour, PackColour(255, 255, 0));
    EXPECT_STREQ(reading.verdict, "スペック不足");
}

TEST_F(Pacing, OneLongFrameLeavesTheFigureUnchanged) {
    RunFrames(40, 2000);
    // One 100 ms frame among 80 short ones does not move the average.
    AdvanceVirtualClock(100000);
    PaceFrame();
    MeterStep();
    RunFrames(39, 2000);
    EXPECT_NEAR(MeterAverage, 16.6, 1e-9);
}

TEST(MeterVerdicts, BoundsOfEachVerdict) {
    const struct {
        double averageMs;
        uint32_t colour;
        const char* verdict;
    } cases[] = {
        {1000.0 / 66, PackColour(255, 0, 0), "FPSが高すぎる"},
        {1000.0 / 65, PackColour(255, 255, 255), ""},
        {1000.0 / 56, PackColour(255, 255, 255), ""},
        {1000.0 / 55.9, PackColour(255, 255, 0), "スペック不足"},
        {1000.0 / 50, PackColour(255, 255, 0), "スペック不足"},
        {1000.0 / 49.9, PackColour(255, 0, 0), "非常にスペック不足"},
    };
    for (const auto& c : cases) {
        MeterReading reading = ReadMeter(c.averageMs);
        EXPECT_EQ(reading.colour, c.colour) << c.averageMs;
        EXPECT_STREQ(reading.verdict, c.verdict) << c.averageMs;
    }
}

TEST_F(Pacing, HiddenModesRestartSampling) {
    RunFrames(15, 2000);
    EXPECT_EQ(MeterIndex, 15);
    // StageStart and ReplayPlay keep the sample index at 0, and Play counts up from 0 again.
    GameMode = StageStart;
    RunFrames(3, 2000);
    EXPECT_EQ(MeterIndex, 0);
    GameMode = ReplayPlay;
    RunFrames(1, 2000);
    EXPECT_EQ(MeterIndex, 0);
    GameMode = Play;
    RunFrames(2, 2000);
    EXPECT_EQ(MeterIndex, 2);
}

TEST_F(Pacing, CheckpointsCountAlwaysAndRecordOnlyWhenOn) {
    ProfilerOn = 0;
    ProfilerIndex = 0;
    ProfilerCheckpoints[0] = -5;
    // With the profiler off, the index still advances but nothing is written.
    Checkpoint();
    EXPECT_EQ(ProfilerIndex, 1);
    EXPECT_EQ(ProfilerCheckpoints[0], -5);
    ProfilerOn = 1;
    AdvanceVirtualClock(7000);
    Checkpoint();
    EXPECT_EQ(ProfilerCheckpoints[1], ClockMillis());
    ProfilerOn = 0;
}
