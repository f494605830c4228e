/*
 * Starts the game offscreen with its data loaded, begins a stage partway through, and turns a
 * benchmark's total time into a per-frame average and a share of the frame budget.
 */
#include "bench_common.h"
#include "core/run.h"
#include "shell/mainloop.h"
#include "shell/stage_flow.h"

#include <unistd.h>

int StartLoadedGame(benchmark::State& state) {
    if (access("dat", F_OK) != 0) {
        state.SkipWithError(
            "no dat/ in the working folder: run the benchmarks through ./benchmark");
        return 0;
    }
    if (StartUp(1) != 0) {
        state.SkipWithError("the platform did not start");
        return 0;
    }
    while (GameMode == Loading) RunFrame();
    return 1;
}

void StartStageAt(int stage, int stageFrame) {
    CurrentStage = stage;
    Difficulty = BenchDifficulty;
    StartStage();
    StageFrame = stageFrame;
}

void ReportFrameMillis(benchmark::State& state, const char* counter, double totalMs) {
    // For example, 166 ms over 100 iterations gives 1.66 ms, which is 10% of the 16.6 ms budget.
    double ms = totalMs / (double)state.iterations();
    state.counters[counter] = ms;
    state.counters["budget_pct"] = ms / FrameBudgetMs * 100;
}
