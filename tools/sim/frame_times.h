// Per-frame times of the whole frame and of each part between the play frame's checkpoints,
// summed up as a player feels them: the mean, the rare slow frames and the worst one.
#pragma once
#include "shell/pacing.h"

#include <cstdint>
#include <cstdio>
#include <vector>

// The play frame's parts, between its checkpoints in order.
enum { PLAY_FRAME_PARTS = 9 };
extern const char* const PlayFramePartNames[PLAY_FRAME_PARTS];

struct TimeSummary {
    int count;
    double mean, p99, p999, max; // milliseconds
};

struct FrameTimes {
    std::vector<int32_t> whole;                   // microseconds, one a frame
    std::vector<int32_t> parts[PLAY_FRAME_PARTS]; // one a play frame
    std::vector<int32_t> frameOf;                 // the frame number of each whole entry
    std::vector<int32_t> partsAt; // each whole entry's place in parts, -1 outside play frames
    std::vector<int32_t> present; // one a frame: scaling and showing the picture in a window
};

// Adds this frame: whole is its microseconds; the parts come from the profiler's real-clock
// checkpoints when the frame went through all of the play frame's.
void AddFrameTime(FrameTimes* times, int frame, int64_t whole);
TimeSummary Summarise(const std::vector<int32_t>& micros);
// Frames over the 16.6 ms budget.
int FramesOverBudget(const FrameTimes* times);
// The table: each part's mean, 99th and 99.9th percentile and max, then the worst frames.
void PrintFrameTimes(FILE* out, const FrameTimes* times, int worstShown);
