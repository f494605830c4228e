// Showing the finished picture in a window: where it goes, and our own nearest-pixel scaling.
#include "platform/platform.h"
#include "platform/present.h"

#include <gtest/gtest.h>
#include <vector>

struct PlacementCase {
    int width, height;
    SDL_Rect expected;
};

// Whole multiples whenever one fits, centred; shrunk to fit only below 640x480.
TEST(Present, PictureSitsAtTheLargestWholeMultipleThatFits) {
    const PlacementCase cases[] = {
        {640, 480, {0, 0, 640, 480}},       {1280, 960, {0, 0, 1280, 960}},
        {1920, 1080, {320, 60, 1280, 960}}, {1279, 959, {319, 239, 640, 480}},
        {1000, 800, {180, 160, 640, 480}},  {2560, 1440, {320, 0, 1920, 1440}},
        {320, 240, {0, 0, 320, 240}},       {700, 300, {150, 0, 400, 300}},
    };
    for (const PlacementCase& c : cases) {
        SDL_Rect got = PicturePlacement(c.width, c.height);
        EXPECT_EQ(got.x, c.expected.x) << c.width << "x" << c.height;
        EXPECT_EQ(got.y, c.expected.y) << c.width << "x" << c.height;
        EXPECT_EQ(got.w, c.expected.w) << c.width << "x" << c.height;
        EXPECT_EQ(got.h, c.expected.h) << c.width << "x" << c.height;
    }
}

// Every target pixel is the source pixel under its top-left corner, at whole and broken scales,
// and nothing is written past the target's rows or into its pitch's slack.
TEST(Present, NearestScalingTakesTheSourcePixelUnderEachTargetPixel) {
    const int FROM_W = 40, FROM_H = 30, SLACK = 3, FENCE = 0xDEADBEEF;
    std::vector<uint32_t> from(FROM_W * FROM_H);
    for (int i = 0; i < FROM_W * FROM_H; i++) from[i] = (uint32_t)(i * 2654435761u);
    const int sizes[][2] = {{40, 30}, {80, 60}, {120, 90}, {20, 15}, {55, 41}, {30, 23}};
    for (const auto& size : sizes) {
        int w = size[0], h = size[1], pitch = w + SLACK;
        std::vector<uint32_t> to((size_t)pitch * (h + 1), (uint32_t)FENCE);
        ScalePictureNearest(from.data(), FROM_W, FROM_W, FROM_H, to.data(), pitch, w, h);
        for (int y = 0; y < h; y++) {
            for (int x = 0; x < w; x++)
                ASSERT_EQ(to[y * pitch + x], from[(y * FROM_H / h) * FROM_W + x * FROM_W / w])
                    << w << "x" << h << " at " << x << "," << y;
            for (int x = w; x < pitch; x++) ASSERT_EQ(to[y * pitch + x], (uint32_t)FENCE);
        }
        for (int x = 0; x < pitch; x++) ASSERT_EQ(to[h * pitch + x], (uint32_t)FENCE);
    }
}
