// The software path's present: the finished 640x480 picture scaled by our own blitter to a
// window or a full screen at a whole multiple.
#include "bench_common.h"
#include "platform/platform.h"
#include "platform/present.h"

#include <vector>

static void BM_ScalePictureToWindow(benchmark::State& state) {
    const int scale = (int)state.range(0);
    std::vector<uint32_t> picture(SCREEN_W * SCREEN_H);
    for (size_t i = 0; i < picture.size(); i++) picture[i] = (uint32_t)(i * 2654435761u);
    const int w = SCREEN_W * scale, h = SCREEN_H * scale;
    std::vector<uint32_t> window((size_t)w * h);
    int64_t started = RealClockMicros();
    for (auto _ : state) {
        ScalePictureNearest(picture.data(), SCREEN_W, SCREEN_W, SCREEN_H, window.data(), w, w, h);
        benchmark::ClobberMemory();
    }
    ReportFrameMillis(state, "ms_per_present", (RealClockMicros() - started) / 1000.0);
}
BENCHMARK(BM_ScalePictureToWindow)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
