// What the benchmarks share: the frame budget they measure against, the game started offscreen
// with its data loaded, a stage under way, and the per-frame counters they report.
#pragma once
#include <benchmark/benchmark.h>

// One frame at 60 frames per second.
const double FrameBudgetMs = 16.6;
// The difficulty the stage benchmarks play, the game's own default.
const int BenchDifficulty = 2;

// Starts the game offscreen and loads everything up to the title. 0, with the benchmark
// skipped, when there is no dat/ in the working folder or the platform does not start.
int StartLoadedGame(benchmark::State& state);
// Starts a stage at the benchmarks' difficulty and moves its clock on to stageFrame.
void StartStageAt(int stage, int stageFrame);
// Reports totalMs spread over the iterations as the counter, and that as a share of the budget.
void ReportFrameMillis(benchmark::State& state, const char* counter, double totalMs);
