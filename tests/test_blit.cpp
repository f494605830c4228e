// Our own blending into the software back buffer: the eight- and four-pixel routines, the queue
// of blits and the two threads that blend it band by band.
#include "fixtures.h"
#include "platform/blend.h"
#include "platform/image_table.h"
#include "screen_pixels.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

// ---- The routines ----------------------------------------------------------------------------

static BlendSetting Setting(int mode, int alpha, int red, int green, int blue,
                            int premultiplied = 0) {
    BlendSetting s;
    s.premultiplied = (uint8_t)premultiplied;
    s.red = (uint8_t)red;
    s.green = (uint8_t)green;
    s.blue = (uint8_t)blue;
    s.alpha = (uint8_t)alpha;
    s.modulated = red != 255 || green != 255 || blue != 255 || alpha != 255;
    s.additive = mode == BLEND_ADD;
    s.opaque = mode == BLEND_NONE;
    return s;
}

struct KnownBlend {
    const char* name;
    BlendSetting setting;
    uint32_t source, target, expected;
};

TEST(BlendRoutines, KnownValuesOnBothWidths) {
    const KnownBlend cases[] = {
        {"half white over black", Setting(BLEND_ALPHA, 255, 255, 255, 255), 0x80FFFFFF, 0xFF000000,
         0xFF808080},
        {"clear source leaves the target", Setting(BLEND_ALPHA, 255, 255, 255, 255), 0x00FFFFFF,
         0xFF123456, 0xFF123456},
        {"opaque source replaces", Setting(BLEND_ALPHA, 255, 255, 255, 255), 0xFF102030, 0xFF998877,
         0xFF102030},
        {"blend parameter halves", Setting(BLEND_ALPHA, 128, 255, 255, 255), 0xFFFFFFFF, 0xFF000000,
         0xFF808080},
        {"brightness keeps only red", Setting(BLEND_ALPHA, 255, 255, 0, 0), 0xFFFFFFFF, 0xFF000000,
         0xFFFF0000},
        {"additive saturates", Setting(BLEND_ADD, 255, 255, 255, 255), 0xFF808080, 0xFFC0C0C0,
         0xFFFFFFFF},
        {"additive weighs by alpha", Setting(BLEND_ADD, 255, 255, 255, 255), 0x80FF0000, 0xFF000010,
         0xFF800010},
        {"no blending copies even a clear pixel", Setting(BLEND_NONE, 255, 255, 255, 255),
         0x00ABCDEF, 0xFF000000, 0x00ABCDEF},
        // The same from premultiplied pixels: half-clear white is 0x80808080.
        {"premultiplied half white over black", Setting(BLEND_ALPHA, 255, 255, 255, 255, 1),
         0x80808080, 0xFF000000, 0xFF808080},
        {"premultiplied half white over white", Setting(BLEND_ALPHA, 255, 255, 255, 255, 1),
         0x80808080, 0xFFFFFFFF, 0xFFFFFFFF},
        {"premultiplied clear leaves the target", Setting(BLEND_ALPHA, 255, 255, 255, 255, 1),
         0x00000000, 0xFF123456, 0xFF123456},
        {"premultiplied, parameter folded into the colours",
         Setting(BLEND_ALPHA, 128, 128, 128, 128, 1), 0xFFFFFFFF, 0xFF000000, 0xFF808080},
        {"premultiplied additive adds", Setting(BLEND_ADD, 255, 255, 255, 255, 1), 0x80800000,
         0xFF000010, 0xFF800010},
    };
    BlendRectRoutine routines[2] = {BlendRectSse2, BlendRectAvx2};
    int widths = __builtin_cpu_supports("avx2") ? 2 : 1;
    for (const KnownBlend& c : cases) {
        for (int r = 0; r < widths; r++) {
            // Nine pixels: one full register on either width, then a partial one.
            uint32_t source[9], target[10];
            for (int i = 0; i < 9; i++) source[i] = c.source, target[i] = c.target;
            target[9] = 0xDEADBEEF;
            routines[r](source, 9, target, 10, 9, 1, nullptr, 0, &c.setting);
            for (int i = 0; i < 9; i++)
                EXPECT_EQ(target[i], c.expected) << c.name << ", pixel " << i << ", routine " << r;
            EXPECT_EQ(target[9], 0xDEADBEEFu) << c.name << ": written past the row";
        }
    }
}

// The wide routine must give exactly the narrow one's picture for every setting, row width and
// span, or the screen would change with the processor.
TEST(BlendRoutines, WideAndNarrowAgreeOnEverySetting) {
    if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "no AVX2 here";
    std::mt19937 random(7);
    enum { W = 37, H = 6, STRIDE = W + 3 };
    std::vector<uint32_t> source(STRIDE * H);
    for (uint32_t& p : source) {
        uint32_t alpha = random() % 4 == 0 ? 0 : random() % 3 == 0 ? 255 : random() % 256;
        p = alpha << 24 | (random() & 0xFFFFFF);
    }
    std::vector<uint32_t> background(STRIDE * H);
    for (uint32_t& p : background) p = random();
    RowSpan spans[H] = {{0, 37}, {3, 20}, {9, 0}, {30, 7}, {1, 1}, {17, 12}};
    const BlendSetting settings[] = {
        Setting(BLEND_ALPHA, 255, 255, 255, 255), Setting(BLEND_ALPHA, 90, 255, 255, 255),
        Setting(BLEND_ALPHA, 255, 40, 200, 255),  Setting(BLEND_ADD, 255, 255, 255, 255),
        Setting(BLEND_ADD, 220, 255, 128, 60),    Setting(BLEND_NONE, 255, 255, 255, 255),
        Setting(BLEND_NONE, 255, 100, 100, 100),
    };
    for (BlendSetting setting : settings) {
        for (int premultiplied = 0; premultiplied <= 1; premultiplied++) {
            setting.premultiplied = (uint8_t)premultiplied;
            for (int width = 1; width <= W; width++) {
                for (int withSpans = 0; withSpans <= 1; withSpans++) {
                    int firstColumn = W - width; // spans counted from the source's left edge
                    const uint32_t* from = source.data() + firstColumn;
                    std::vector<uint32_t> narrow = background, wide = background;
                    const RowSpan* rows = withSpans ? spans : nullptr;
                    BlendRectSse2(from, STRIDE, narrow.data(), STRIDE, width, H, rows, firstColumn,
                                  &setting);
                    BlendRectAvx2(from, STRIDE, wide.data(), STRIDE, width, H, rows, firstColumn,
                                  &setting);
                    ASSERT_EQ(narrow, wide)
                        << "width " << width << ", spans " << withSpans << ", additive "
                        << (int)setting.additive << ", opaque " << (int)setting.opaque << ", alpha "
                        << (int)setting.alpha;
                    // Nothing outside the rectangle and, with spans, outside them is touched.
                    for (int row = 0; row < H; row++) {
                        for (int col = 0; col < STRIDE; col++) {
                            int inside = col < width;
                            if (withSpans) {
                                int start = spans[row].start - firstColumn;
                                inside = inside && col >= start && col < start + spans[row].length;
                            }
                            if (!inside) {
                                ASSERT_EQ(narrow[row * STRIDE + col],
                                          background[row * STRIDE + col])
                                    << "row " << row << ", column " << col << ", width " << width;
                            }
                        }
                    }
                }
            }
        }
    }
}

// ---- The queue and its threads ---------------------------------------------------------------

class DirectBlits : public OffscreenPlatform {
  protected:
    int Square(const char* path, int side, uint32_t colour) {
        EXPECT_EQ(WriteTestPng(path, side, side, [&](int, int) { return colour; }), 0);
        return LoadImage(path);
    }
};

// Enough blits to wake the second thread, with later ones over earlier ones across the borders
// of the bands the threads share out: the picture is the one drawing them in order makes.
TEST_F(DirectBlits, LaterBlitsLieOnTopAcrossBandsAndThreads) {
    int red = Square("red.png", 40, 0xFFFF0000), blue = Square("blue.png", 40, 0xFF0000FF);
    ASSERT_NE(red, 0);
    ASSERT_NE(blue, 0);
    ClearDrawTarget();
    for (int i = 0; i < 400; i++) DrawImage(300 + i % 7 * 40, (i * 13) % 440, red, 1);
    DrawImage(100, 20, blue, 1); // rows 20..59, across the border at row 32
    DrawImage(120, 50, red, 1);  // rows 50..89, across 64, over the blue's lower right
    DrawImage(100, 80, blue, 1); // rows 80..119, across 96, over that red's lower left
    for (int y = 20; y < 50; y++) ASSERT_EQ(ScreenPixel(110, y), 0x0000FFu) << "row " << y;
    for (int y = 50; y < 80; y++) ASSERT_EQ(ScreenPixel(130, y), 0xFF0000u) << "row " << y;
    for (int y = 80; y < 120; y++) ASSERT_EQ(ScreenPixel(125, y), 0x0000FFu) << "row " << y;
    EXPECT_EQ(ScreenPixel(110, 55), 0x0000FFu); // blue left of the red's edge
    EXPECT_EQ(ScreenPixel(150, 30), 0u);        // nothing drawn there
}

// Past one chunk of the queue: chunks land in order, each while the next is being queued.
TEST_F(DirectBlits, ChunksLandInTheirOrder) {
    int red = Square("red.png", 8, 0xFFFF0000), blue = Square("blue.png", 8, 0xFF0000FF);
    int green = Square("green.png", 8, 0xFF00FF00);
    ClearDrawTarget();
    DrawImage(96, 96, red, 1);
    for (int i = 0; i < 30000; i++) {
        if (i == 9000) DrawImage(100, 100, blue, 1);   // in the second chunk
        if (i == 21000) DrawImage(104, 104, green, 1); // in the third
        DrawImage(200 + i % 41 * 9, (i * 7) % 470, i % 2 ? red : blue, 1);
    }
    EXPECT_EQ(ScreenPixel(98, 98), 0xFF0000u);
    EXPECT_EQ(ScreenPixel(101, 101), 0x0000FFu);
    EXPECT_EQ(ScreenPixel(103, 103), 0x0000FFu);
    EXPECT_EQ(ScreenPixel(105, 105), 0x00FF00u);
}

// Many chunks handed over one after another, each big enough for the second thread and each
// followed by SDL drawing that makes it land at once: the hand-over between the threads runs
// tens of thousands of times. A lost band would hang the drawing for good, so a watchdog ends
// the test with a failure instead of waiting for ever; the picture must still be right.
TEST_F(DirectBlits, HandOversNeverLoseABand) {
    const int side = 170; // 28,900 pixels: above the share-out threshold
    int red = Square("red.png", side, 0xFFFF0000), blue = Square("blue.png", side, 0xFF0000FF);
    // 40x480: under the threshold, across every band.
    ASSERT_EQ(WriteTestPng("post.png", 40, SCREEN_H, [](int, int) { return 0xFF00FF00u; }), 0);
    int post = LoadImage("post.png");
    ASSERT_NE(red, 0);
    const int handOvers = 8000;
    std::atomic<int> rounds{0};
    std::atomic<bool> finished{false};
    std::thread watchdog([&] {
        time_t lastMove = time(nullptr);
        int seen = -1;
        while (!finished) {
            usleep(50000);
            if (rounds != seen) {
                seen = rounds;
                lastMove = time(nullptr);
            } else if (time(nullptr) - lastMove > 20) {
                fprintf(stderr, "the blit hand-over stalled after %d rounds\n", seen);
                abort();
            }
        }
    });
    ClearDrawTarget();
    BandThreadRestMicros = 100;
    // Busy threads take the cores away at random moments, as a loaded machine does.
    std::vector<std::thread> busy;
    for (int k = 0; k < 2; k++)
        busy.emplace_back([&] {
            while (!finished) rounds.load();
        });
    for (int i = 0; i < handOvers; i++, rounds++) {
        // A big chunk for both threads, then a small one the main thread blends alone.
        DrawImage(i % 400, (i * 7) % 300, i % 2 ? red : blue, 1);
        DrawBox(0, 0, 1, 1, PackColour(0, 0, 0), 1); // SDL drawing: the chunk lands now
        DrawImage(i % 600, 0, post, 1);
        DrawBox(0, 0, 1, 1, PackColour(0, 0, 0), 1);
    }
    DrawImage(200, 200, blue, 1);
    DrawBox(639, 479, 640, 480, 0, 1);
    finished = true;
    watchdog.join();
    for (std::thread& t : busy) t.join();
    BandThreadRestMicros = 0;
    EXPECT_EQ(ScreenPixel(201, 201), 0x0000FFu);
    EXPECT_EQ(ScreenPixel(200 + side - 1, 200 + side - 1), 0x0000FFu);
}

// SDL's own drawing and our queued blits keep the order they were asked for in.
TEST_F(DirectBlits, PrimitivesAndBlitsKeepTheirOrder) {
    int red = Square("red.png", 20, 0xFFFF0000);
    ClearDrawTarget();
    DrawImage(10, 10, red, 1);
    DrawBox(15, 15, 25, 25, PackColour(0, 255, 0), 1);
    DrawImage(22, 22, red, 1);
    EXPECT_EQ(ScreenPixel(12, 12), 0xFF0000u);
    EXPECT_EQ(ScreenPixel(17, 17), 0x00FF00u); // the box over the first square
    EXPECT_EQ(ScreenPixel(23, 23), 0xFF0000u); // the second square over the box
}

// Rotated and scaled sprites come from pre-rotated tiles blended at the new size.
TEST_F(DirectBlits, RotatedSpritesAtTwiceTheSize) {
    ASSERT_EQ(WriteTestPng("bar.png", 16, 4,
                           [](int x, int) { return x < 8 ? 0xFFFF0000u : 0xFF0000FFu; }),
              0);
    int bar = LoadImage("bar.png");
    ASSERT_NE(bar, 0);
    ClearDrawTarget();
    DrawImageCentred(100, 100, 2.0, M_PI / 2, bar, 1, 0);
    EXPECT_EQ(ScreenPixel(100, 113), 0x0000FFu);
    EXPECT_EQ(ScreenPixel(100, 87), 0xFF0000u);
    EXPECT_EQ(ScreenPixel(100, 120), 0u);
    EXPECT_EQ(ScreenPixel(108, 100), 0u);
}

// The whole back buffer, read once.
static std::vector<uint32_t> ScreenPixels() {
    FlushSprites();
    std::vector<uint32_t> pixels(SCREEN_W * SCREEN_H);
    SDL_RenderReadPixels(MainRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                         SCREEN_W * 4);
    for (uint32_t& p : pixels) p &= 0xFFFFFF;
    return pixels;
}

static int ChannelsApart(uint32_t a, uint32_t b) {
    int most = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        int d = abs((int)(a >> shift & 255) - (int)(b >> shift & 255));
        most = d > most ? d : most;
    }
    return most;
}

// Large pictures turned, stretched or put on four corners are drawn by our own code; they land
// where SDL's own drawing (the plain sprite path) puts them, in the same colours, on the same
// side up and the same way round, blended by the same parameter.
TEST_F(DirectBlits, LargePicturesTurnedStretchedOrOnCornersLandAsSdlDrawsThem) {
    // Four colour quarters (the top right one half clear) and a clear border: a picture mirrored,
    // turned the wrong way or blended wrongly shows at once.
    ASSERT_EQ(WriteTestPng("large.png", 200, 60,
                           [](int x, int y) {
                               if (x < 4 || y < 4 || x >= 196 || y >= 56) return 0u;
                               if (y < 30) return x < 100 ? 0xFFFF2020u : 0x8020FF20u;
                               return x < 100 ? 0xFF2020FFu : 0xFFFFFF20u;
                           }),
              0);
    int large = LoadImage("large.png");
    ASSERT_NE(large, 0);
    struct Case {
        const char* name;
        void (*draw)(int image);
    };
    const Case cases[] = {
        {"turned a quarter, half as large again",
         [](int image) { DrawImagePivot(300, 240, 100, 30, 1.5, M_PI / 2, image, 1, 0); }},
        {"turned a little, smaller, mirrored",
         [](int image) { DrawImagePivot(250, 200, 20, 10, 0.7, 0.5, image, 1, 1); }},
        {"stretched", [](int image) { DrawImageStretched(40, 30, 373, 101, image, 1); }},
        {"on four corners",
         [](int image) { DrawImageQuad(100, 100, 400, 140, 380, 300, 90, 260, image, 1); }},
    };
    for (const Case& c : cases) {
        SetBlend(BLEND_ALPHA, 200);
        ClearDrawTarget();
        c.draw(large);
        std::vector<uint32_t> ours = ScreenPixels();
        SetSpritePath(1);
        ClearDrawTarget();
        c.draw(large);
        std::vector<uint32_t> sdl = ScreenPixels();
        SetSpritePath(0);
        SetBlend(BLEND_NONE, 255);
        int covered = 0, apart = 0;
        for (size_t i = 0; i < ours.size(); i++) {
            covered += sdl[i] != 0;
            apart += ChannelsApart(ours[i], sdl[i]) > 40;
        }
        EXPECT_GT(covered, 4000) << c.name;
        // Only pixels along the edges, where the two sample differently, may differ; a picture
        // mirrored, turned or blended wrongly differs over most of it.
        EXPECT_LT(apart, covered / 12) << c.name << ": " << apart << " of " << covered;
    }
}

// ---- Triangles ---------------------------------------------------------------------------------

static uint32_t CellColour(int x, int y) {
    const uint32_t colours[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};
    return colours[y * 2 + x];
}

// A square of two triangles at depth 0, where the 3-D view maps (x, y) to screen (x, 480 - y).
static void Square3D(Vertex3D* v, float left, float top, float size, uint8_t alphaTop,
                     uint8_t alphaBottom) {
    const float cornerX[6] = {0, 1, 0, 1, 0, 1}, cornerY[6] = {0, 0, 1, 1, 1, 0};
    for (int i = 0; i < 6; i++) {
        float sx = left + cornerX[i] * size, sy = top + cornerY[i] * size;
        uint8_t a = cornerY[i] == 0 ? alphaTop : alphaBottom;
        v[i] = Vertex3D{sx, SCREEN_H - sy, 0, 255, 255, 255, a, cornerX[i], cornerY[i]};
    }
}

// The two halves of a square share their diagonal: every pixel is drawn exactly once (added
// twice it would show double), and each texel lands in its own quarter.
TEST_F(DirectBlits, TrianglesMeetWithoutGapOrOverlap) {
    ASSERT_EQ(WriteTestPng("grey.png", 8, 8, [](int, int) { return 0xFF404040u; }), 0);
    int grey = LoadImage("grey.png");
    ASSERT_NE(grey, 0);
    ClearDrawTarget();
    SetViewport3D(SCREEN_W / 2, SCREEN_H / 2, SCREEN_W, SCREEN_H);
    Vertex3D square[6];
    Square3D(square, 100.3f, 50.7f, 37.1f, 255, 255);
    SetBlend(BLEND_ADD, 255);
    DrawTriangles3D(square, 6, grey, 1);
    SetBlend(BLEND_NONE, 255);
    for (int y = 45; y < 95; y++) {
        for (int x = 95; x < 145; x++) {
            bool inside = x + 0.5 > 100.3 && x + 0.5 < 137.4 && y + 0.5 > 50.7 && y + 0.5 < 87.8;
            ASSERT_EQ(ScreenPixel(x, y), inside ? 0x404040u : 0u) << x << ", " << y;
        }
    }
}

TEST_F(DirectBlits, TrianglesMapTheirTexelsAndShadeBetweenCorners) {
    ASSERT_EQ(WriteTestPng("quarters.png", 2, 2, [](int x, int y) { return CellColour(x, y); }), 0);
    int quarters = LoadImage("quarters.png");
    ASSERT_NE(quarters, 0);
    ClearDrawTarget();
    SetViewport3D(SCREEN_W / 2, SCREEN_H / 2, SCREEN_W, SCREEN_H);
    Vertex3D square[6];
    Square3D(square, 200, 100, 40, 255, 255);
    DrawTriangles3D(square, 6, quarters, 1);
    for (int qy = 0; qy < 2; qy++)
        for (int qx = 0; qx < 2; qx++)
            EXPECT_EQ(ScreenPixel(210 + 20 * qx, 110 + 20 * qy), CellColour(qx, qy) & 0xFFFFFF)
                << "quarter " << qx << ", " << qy;
    // Clear at the top corners, opaque at the bottom ones: white fades in down the square.
    ASSERT_EQ(WriteTestPng("white.png", 4, 4, [](int, int) { return 0xFFFFFFFFu; }), 0);
    int white = LoadImage("white.png");
    ClearDrawTarget();
    Square3D(square, 300, 100, 100, 0, 255);
    DrawTriangles3D(square, 6, white, 1);
    EXPECT_NEAR((int)(ScreenPixel(350, 102) & 255), 5, 6);
    EXPECT_NEAR((int)(ScreenPixel(350, 150) & 255), 128, 6);
    EXPECT_NEAR((int)(ScreenPixel(350, 197) & 255), 250, 6);
}
