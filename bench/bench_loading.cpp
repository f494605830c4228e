// The whole start-up load: both loader threads, every picture, sound and font, to the title.
#include "core/run.h"
#include "platform/platform.h"
#include "shell/mainloop.h"

#include <benchmark/benchmark.h>

static void BM_WholeLoad(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) {
        int64_t started = RealClockMicros();
        if (StartUp(1) != 0) {
            state.SkipWithError("platform did not start");
            return;
        }
        while (GameMode == Loading) RunFrame();
        total += (RealClockMicros() - started) / 1000.0;
        ShutDown();
    }
    state.counters["load_ms"] = total / (double)state.iterations();
}
BENCHMARK(BM_WholeLoad)->Unit(benchmark::kMillisecond)->Iterations(3);
