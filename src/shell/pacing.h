// Frame pacing at 16600 microseconds, the FPS meter and the developer profiler.
#pragma once
#include <cstdint>

enum { FRAME_PERIOD_US = 16600, METER_SAMPLES = 40, PROFILER_CHECKPOINTS = 100 };

extern int32_t FrameLength;  // microseconds, last frame
extern int64_t PreviousMark; // the clock when the last frame's slot began
extern int32_t PacingCalls;
extern int32_t MeterSamples[METER_SAMPLES];
extern int32_t MeterIndex;
extern double MeterAverage; // milliseconds
extern int32_t ProfilerOn;
extern int32_t ProfilerCheckpoints[PROFILER_CHECKPOINTS];
extern int32_t ProfilerIndex;

// Measuring tools switch this on to have every checkpoint also read the real clock.
extern int32_t ProfilerTiming;
extern int64_t ProfilerRealMicros[PROFILER_CHECKPOINTS];

void PaceFrame();
void MeterStep();
void Checkpoint();
void DrawProfilerTable();

// The meter's reading for an average frame length: fps, colour and verdict (may be "").
struct MeterReading {
    double fps;
    uint32_t colour;
    const char* verdict;
};
MeterReading ReadMeter(double averageMs);
