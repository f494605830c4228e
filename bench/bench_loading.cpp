// The whole start-up load: both loader threads, every picture, sound and font, to the title.
#include "bench_common.h"
#include "platform/platform.h"
#include "shell/mainloop.h"

static void BM_WholeLoad(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) {
        int64_t started = RealClockMicros();
        if (!StartLoadedGame(state)) return;
        total += (RealClockMicros() - started) / 1000.0;
        ShutDown();
    }
    state.counters["load_ms"] = total / (double)state.iterations();
}
BENCHMARK(BM_WholeLoad)->Unit(benchmark::kMillisecond)->Iterations(3);
