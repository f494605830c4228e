// Frames start every 16600 microseconds: sleep for all but about a millisecond, spin the rest.
#include "shell/pacing.h"

#include "core/catalogue.h"
#include "core/run.h"
#include "platform/platform.h"
#include "shell/mainloop.h"

#include <cstring>

int32_t FrameLength;
int32_t MeterSamples[METER_SAMPLES];
int32_t MeterIndex;
double MeterAverage;
int32_t ProfilerOn;
int32_t ProfilerCheckpoints[PROFILER_CHECKPOINTS];
int32_t ProfilerIndex;
int32_t ProfilerTiming;
int64_t ProfilerRealMicros[PROFILER_CHECKPOINTS];

int64_t PreviousMark;
int32_t PacingCalls;

static const int64_t SleepHorizonUs = 15666; // sleep up to here, spin the rest
static const int MeterEvaluatedFrom = 10;    // the first ten samples are ignored
static const int ProfilerRows = 11;

// Example: the frame's work ends 5000 us after PreviousMark. That leaves 10666 us before the
// horizon, so it sleeps 10 ms, then spins to 16600 and records about 16600. Work taking 20000 us
// skips both waits and records 20000. The first call only takes the mark.
void PaceFrame() {
    int64_t now = ClockMicros();
    if (PacingCalls > 0) {
        int64_t elapsed = now - PreviousMark;
        // Integer division truncates, so the fraction of a millisecond is left to the spin below.
        // The spin also covers a sleep that ends early.
        if (SleepHorizonUs - elapsed > 0) SleepMillis((int)((SleepHorizonUs - elapsed) / 1000));
        now = ClockMicros();
        elapsed = now - PreviousMark;
        if (FRAME_PERIOD_US - elapsed > 0) {
            SpinUntilMicros(PreviousMark + FRAME_PERIOD_US);
            now = ClockMicros();
        }
        FrameLength = (int32_t)(now - PreviousMark);
    }
    // The next slot is timed from when this one really ended, not from PreviousMark plus the
    // period, so a late frame is not made up by a shorter one.
    PreviousMark = now;
    PacingCalls++;
}

// An average of 16.6 ms gives about 60.2 fps, white with an empty verdict. 19 ms gives about 52.6,
// the yellow band. Above 20 ms the rate falls under 50 and shows red.
MeterReading ReadMeter(double averageMs) {
    double fps = 1000.0 / averageMs;
    if (fps > 65) return MeterReading{fps, PackColour(255, 0, 0), "FPSが高すぎる"};
    if (fps >= 56) return MeterReading{fps, PackColour(255, 255, 255), ""};
    if (fps >= 50) return MeterReading{fps, PackColour(255, 255, 0), "スペック不足"};
    return MeterReading{fps, PackColour(255, 0, 0), "非常にスペック不足"};
}

static int MeterShownIn(int mode) {
    return mode == Title || mode == MainMenu || mode == Village || mode == Play || mode == Ending;
}

// A hiccup of one long frame must not alarm the player: samples above 1.5 times the mean are
// replaced by the mean before the average is taken.
static void EvaluateMeter() {
    // Samples 10 to 39 count, 30 in all. Example: 29 samples of 16600 and one of 40000 give a mean
    // of 17380. 40000 exceeds 26070, so it is overwritten in place with 17380, and the average
    // becomes 16626 us.
    const int count = METER_SAMPLES - MeterEvaluatedFrom;
    int64_t sum = 0;
    for (int i = MeterEvaluatedFrom; i < METER_SAMPLES; i++) sum += MeterSamples[i];
    double mean = (double)sum / count;
    sum = 0;
    for (int i = MeterEvaluatedFrom; i < METER_SAMPLES; i++) {
        if (MeterSamples[i] > 1.5 * mean) MeterSamples[i] = (int32_t)mean;
        sum += MeterSamples[i];
    }
    MeterAverage = (double)sum / count / 1000.0;
}

void MeterStep() {
    // Outside these modes the ring restarts at slot 0, so a new average needs 40 frames in a shown
    // mode. Until then MeterAverage keeps its old value.
    if (!MeterShownIn(GameMode)) {
        MeterIndex = 0;
        return;
    }
    MeterSamples[MeterIndex] = FrameLength;
    if (MeterIndex == METER_SAMPLES - 1) EvaluateMeter();
    // The value starts at 0, so nothing is drawn before the first evaluation. Above 10 ms the rate
    // is under 100.
    if (MeterAverage > 10) {
        MeterReading reading = ReadMeter(MeterAverage);
        if (FrameCounter > 120 && reading.fps > 5)
            DrawTextF(0, GameMode == MainMenu ? 0 : 462, reading.colour, FontHandles[FONT_16_3],
                      "[%.1f] %s", reading.fps, reading.verdict);
    }
    MeterIndex = (MeterIndex + 1) % METER_SAMPLES;
}

void Checkpoint() {
    // The index keeps counting past the array; only the writes stop. RunFrame sets it back to 0
    // every frame.
    if (ProfilerOn && ProfilerIndex < PROFILER_CHECKPOINTS)
        ProfilerCheckpoints[ProfilerIndex] = ClockMillis();
    if (ProfilerTiming && ProfilerIndex < PROFILER_CHECKPOINTS)
        ProfilerRealMicros[ProfilerIndex] = RealClockMicros();
    ProfilerIndex++;
}

void DrawProfilerTable() {
    uint32_t white = PackColour(255, 255, 255);
    for (int i = 0; i < ProfilerRows; i++) {
        // Row i is the milliseconds from checkpoint i to checkpoint i + 1. A negative difference
        // shows as 0.
        int32_t spent = ProfilerCheckpoints[(i + 1) % 12] - ProfilerCheckpoints[i];
        DrawTextF(530, 320 + 12 * i, white, FontHandles[FONT_14_2], "%3d:", spent > 0 ? spent : 0);
        DrawTextF(560, 320 + 12 * i, white, FontHandles[FONT_14_2], "%-12s", "");
    }
}
