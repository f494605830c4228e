// Rotated 16x16 alpha sprites from one texture, offscreen: the platform's sprite path against
// one plain rotated copy per sprite.
#include "bench_common.h"
#include "platform/internal.h"
#include "platform/platform.h"

#include <cmath>
#include <cstdio>
#include <unistd.h>

// A round bullet with a bright rim and a dark core, written once to a temporary PNG.
static int MakeSpriteImage() {
    const int SIDE = 16;
    uint8_t rgba[SIDE * SIDE * 4];
    for (int y = 0; y < SIDE; y++) {
        for (int x = 0; x < SIDE; x++) {
            double d = hypot(x + 0.5 - SIDE / 2.0, y + 0.5 - SIDE / 2.0);
            uint8_t* p = rgba + 4 * (y * SIDE + x);
            p[0] = (uint8_t)(d > 5 ? 255 : 60);
            p[1] = (uint8_t)(d > 5 ? 120 : 20);
            p[2] = (uint8_t)(d > 5 ? 160 : 40);
            p[3] = (uint8_t)(d < 7.5 ? 255 : 0);
        }
    }
    char path[] = "/tmp/tessivane_bench_sprite.png";
    if (WritePng(path, rgba, SIDE, SIDE, SIDE * 4) != 0) return 0;
    int image = LoadImage(path);
    unlink(path);
    return image;
}

// angleStep 0 draws every sprite unrotated: the floor that the pre-rotated path aims at.
static void DrawSprites(benchmark::State& state, int plain, double angleStep) {
    PlatformSettings settings = {1, 32, 1, "bench", DRAW_PATH_CHOSEN, 0, 0};
    if (PlatStart(&settings) != 0) {
        state.SkipWithError("platform did not start");
        return;
    }
    int image = MakeSpriteImage();
    SetSpritePath(plain);
    SetBlend(BLEND_ALPHA, 255);
    const int count = (int)state.range(0);
    int64_t started = RealClockMicros();
    for (auto _ : state) {
        ClearDrawTarget();
        for (int i = 0; i < count; i++) {
            double x = 32 + (i * 37) % 384, y = 16 + (i * 53) % 448;
            DrawImageCentred(x, y, 1.0, i * angleStep, image, 1, 0);
        }
        PresentScreen();
    }
    ReportFrameMillis(state, "ms_per_frame", (RealClockMicros() - started) / 1000.0);
    SetSpritePath(0);
    FreeImage(image);
    PlatShutdown();
}

static const double AngleStep = 0.0731;

static void BM_SpritePath(benchmark::State& state) {
    DrawSprites(state, 0, AngleStep);
}
static void BM_PlainRotatedCopies(benchmark::State& state) {
    DrawSprites(state, 1, AngleStep);
}
static void BM_UnrotatedCopies(benchmark::State& state) {
    DrawSprites(state, 0, 0.0);
}

BENCHMARK(BM_SpritePath)->Arg(5000)->Arg(35000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRotatedCopies)->Arg(5000)->Arg(35000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnrotatedCopies)->Arg(5000)->Arg(35000)->Unit(benchmark::kMillisecond);
