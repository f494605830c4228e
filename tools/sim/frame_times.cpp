/*
 * Collects one entry per frame of whole-frame time and present time, and for frames that passed
 * all the play frame's checkpoints also the nine part times, then reduces them to summaries and a
 * printed table. AddFrameTime keeps the parallel vectors aligned: whole, frameOf, present and
 * partsAt grow together, the parts vectors grow only on play frames, and partsAt links each frame
 * to its place in them. Summarise and FramesOverBudget read those vectors, and PrintFrameTimes
 * uses them all, including partsAt to name the slowest part of each worst frame.
 */
#include "frame_times.h"
#include "platform/platform.h"

#include <algorithm>

// Checkpoint 0 opens the pass; the play frame's are 1 to 10.
constexpr int FIRST_PLAY_CHECKPOINT = 1;
constexpr int SETTLED_FROM_FRAME = 60;
constexpr int32_t HITCH_MICROS = 33000; // two frames' time: a hitch anyone sees

// Names are in the order of the checkpoints that bound each part: part i lies between checkpoints
// 1 + i and 2 + i, so this order must match AddFrameTime's indexing.
const char* const PlayFramePartNames[PLAY_FRAME_PARTS] = {
    "player move", "enemies", "shots, bomb", "boss",     "collision",
    "effects",     "drawing", "music",       "overlays",
};

void AddFrameTime(FrameTimes* times, int frame, int64_t whole) {
    times->whole.push_back((int32_t)whole);
    times->frameOf.push_back(frame);
    times->present.push_back((int32_t)LastPresentMicros());
    // A play frame needs checkpoints 1 to 10 recorded, which is a profiler index of at least 11;
    // with fewer, some part's end checkpoint would be missing.
    int played = ProfilerIndex >= FIRST_PLAY_CHECKPOINT + PLAY_FRAME_PARTS + 1;
    // The index is taken before this frame's parts are pushed, so it is the place where they will
    // land; every parts vector keeps the same length.
    times->partsAt.push_back(played ? (int32_t)times->parts[0].size() : -1);
    if (!played) return;
    for (int i = 0; i < PLAY_FRAME_PARTS; i++) {
        int at = FIRST_PLAY_CHECKPOINT + i;
        times->parts[i].push_back((int32_t)(ProfilerRealMicros[at + 1] - ProfilerRealMicros[at]));
    }
}

// The nearest-rank percentile of sorted values.
static double Percentile(const std::vector<int32_t>& sorted, double fraction) {
    // Rounds fraction * count up to a rank counted from 1: for 150 values at 0.99, 148.5 becomes
    // 149, the 149th smallest value.
    size_t rank = (size_t)(fraction * sorted.size() + 0.999999);
    if (rank < 1) rank = 1;
    if (rank > sorted.size()) rank = sorted.size();
    return sorted[rank - 1] / 1000.0;
}

TimeSummary Summarise(const std::vector<int32_t>& micros) {
    TimeSummary summary = {(int)micros.size(), 0, 0, 0, 0};
    if (micros.empty()) return summary;
    std::vector<int32_t> sorted(micros);
    std::sort(sorted.begin(), sorted.end());
    double total = 0;
    for (int32_t m : sorted) total += m;
    summary.mean = total / sorted.size() / 1000.0;
    summary.p99 = Percentile(sorted, 0.99);
    summary.p999 = Percentile(sorted, 0.999);
    summary.max = sorted.back() / 1000.0;
    return summary;
}

int FramesOverBudget(const FrameTimes* times) {
    int over = 0;
    for (int32_t m : times->whole) over += m > FRAME_PERIOD_US;
    return over;
}

static void PrintRow(FILE* out, const char* name, const std::vector<int32_t>& micros) {
    TimeSummary s = Summarise(micros);
    if (s.count == 0) return;
    fprintf(out, "%-14s %8.3f %8.3f %8.3f %8.3f\n", name, s.mean, s.p99, s.p999, s.max);
}

void PrintFrameTimes(FILE* out, const FrameTimes* times, int worstShown) {
    fprintf(out, "part            mean ms   p99 ms p99.9 ms   max ms\n");
    PrintRow(out, "whole frame", times->whole);
    for (int i = 0; i < PLAY_FRAME_PARTS; i++)
        PrintRow(out, PlayFramePartNames[i], times->parts[i]);
    // Only a shown window has a present worth the name.
    if (PlatShowsWindow()) PrintRow(out, "present", times->present);
    fprintf(out, "frames over %.1f ms: %d of %zu\n", (int)FRAME_PERIOD_US / 1000.0,
            FramesOverBudget(times), times->whole.size());
    // A stage's first second loads and settles; what a player feels is judged after it.
    int32_t settledMax = 0;
    int settledOver = 0;
    for (size_t i = 0; i < times->whole.size(); i++) {
        if (times->frameOf[i] < SETTLED_FROM_FRAME) continue;
        settledMax = std::max(settledMax, times->whole[i]);
        settledOver += times->whole[i] > HITCH_MICROS;
    }
    fprintf(out, "after the first second: max %.3f ms, frames over %d ms: %d\n",
            settledMax / 1000.0, HITCH_MICROS / 1000, settledOver);
    std::vector<size_t> order(times->whole.size());
    for (size_t i = 0; i < order.size(); i++) order[i] = i;
    size_t shown = std::min(order.size(), (size_t)worstShown);
    // Only the first shown places are sorted; equal times keep the earlier frame first, so the
    // listing is the same on every run.
    std::partial_sort(order.begin(), order.begin() + shown, order.end(), [&](size_t a, size_t b) {
        return times->whole[a] != times->whole[b] ? times->whole[a] > times->whole[b] : a < b;
    });
    for (size_t k = 0; k < shown; k++) {
        size_t at = order[k];
        fprintf(out, "worst %zu: frame %d, %.3f ms", k + 1, times->frameOf[at],
                times->whole[at] / 1000.0);
        // Which part of the play frame took the most of it.
        int place = times->partsAt[at], slowest = 0;
        if (place >= 0) {
            for (int i = 1; i < PLAY_FRAME_PARTS; i++)
                if (times->parts[i][place] > times->parts[slowest][place]) slowest = i;
            fprintf(out, ", most in %s (%.3f ms)", PlayFramePartNames[slowest],
                    times->parts[slowest][place] / 1000.0);
        }
        fprintf(out, "\n");
    }
}
