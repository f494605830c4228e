/*
 * Checks image loading, grid cutting, drawing, blending, clipping, screen capture and screenshots
 * on the offscreen platform. Each test writes small PNGs with WriteTestPng, loads them into
 * handles, clears the draw target, draws, and reads single pixels back as 0xRRGGBB values. A
 * handle of 0 marks a failed load.
 */
#include "file_fixture.h"
#include "fixtures.h"
#include "screen_pixels.h"

#include <cmath>

// Indexed as row * 2 + column of the 2 x 2 grid, the same order LoadImageGrid hands out its
// handles; the top byte is alpha, zero only in the last entry.
static const uint32_t CellColours[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x00FFFFFF};

// A 2 x 2 grid of 8 x 8 cells: red, green, blue and a fully transparent white.
static int WriteGrid(const char* path) {
    // For pixel (11, 3) the cell index is (3 / 8) * 2 + 11 / 8 = 1, so green.
    return WriteTestPng(path, 16, 16,
                        [](int x, int y) { return CellColours[(y / 8) * 2 + x / 8]; });
}

class Images : public OffscreenPlatform {};

TEST_F(Images, GridCellsAreConsecutiveHandlesRowByRow) {
    ASSERT_EQ(WriteGrid("grid.png"), 0);
    int cells[4];
    // Asks for 4 cells, 2 across and 2 down, each 8 x 8, written into cells in row order.
    ASSERT_EQ(LoadImageGrid("grid.png", 4, 2, 2, 8, 8, cells), 0);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(cells[i], cells[0] + i);
        int w = 0, h = 0;
        GetImageSize(cells[i], &w, &h);
        EXPECT_EQ(w, 8);
        EXPECT_EQ(h, 8);
    }
    ClearDrawTarget();
    // Cells are drawn 20 pixels apart, so each probe at offset 4 falls inside one 8 x 8 cell.
    for (int i = 0; i < 4; i++) DrawImage(100 + 20 * i, 100, cells[i], 1);
    EXPECT_EQ(ScreenPixel(104, 104), 0xFF0000u);
    EXPECT_EQ(ScreenPixel(124, 104), 0x00FF00u);
    EXPECT_EQ(ScreenPixel(144, 104), 0x0000FFu);
    EXPECT_EQ(ScreenPixel(164, 104), 0x000000u); // transparent cell leaves the background
    // Drawn opaque, the transparent cell shows its colour.
    DrawImage(200, 100, cells[3], 0);
    EXPECT_EQ(ScreenPixel(204, 104), 0xFFFFFFu);
}

TEST_F(Images, FailuresGiveHandleZeroAndDrawNothing) {
    EXPECT_EQ(LoadImage("missing.png"), 0);
    EXPECT_EQ(LoadImage(WriteFixtureFile("garbage.png", "not a picture").c_str()), 0);
    ASSERT_EQ(WriteGrid("grid.png"), 0);
    int cells[6] = {-1, -1, -1, -1, -1, -1};
    // Three 8-pixel columns need 24 pixels against the picture's 16, so the call fails and still
    // zeroes every handle it was given.
    EXPECT_EQ(LoadImageGrid("grid.png", 6, 3, 2, 8, 8, cells), -1); // wider than the picture
    for (int handle : cells) EXPECT_EQ(handle, 0);
    int image = LoadImage("grid.png");
    ASSERT_NE(image, 0);
    FreeImage(image);
    ClearDrawTarget();
    // Handle 0, a freed handle and the unknown handle 99999 must all draw nothing rather than fail
    // loudly.
    DrawImage(0, 0, 0, 1);
    DrawImage(0, 0, image, 1); // freed
    DrawImageCentred(50, 50, 2.0, 1.0, image, 1, 1);
    DrawImage(0, 0, 99999, 1);
    EXPECT_EQ(ScreenPixel(4, 4), 0u);
    EXPECT_EQ(ScreenPixel(50, 50), 0u);
}

// A 16 x 4 bar, red on its left half and blue on its right, turned a quarter clockwise, must
// point its blue half down on both sprite paths.
TEST_F(Images, RotationIsClockwiseOnBothSpritePaths) {
    ASSERT_EQ(WriteTestPng("bar.png", 16, 4,
                           [](int x, int) { return x < 8 ? 0xFFFF0000u : 0xFF0000FFu; }),
              0);
    int bar = LoadImage("bar.png");
    ASSERT_NE(bar, 0);
    // Runs every check once per sprite path; the path is reset to 0 afterwards so later tests use
    // the default.
    for (int plain = 0; plain <= 1; plain++) {
        SetSpritePath(plain);
        ClearDrawTarget();
        // The bar spans x 92..107; a quarter turn clockwise sends the right half to y 100..107,
        // and the bar is then only 4 wide, so (106, 100) stays empty.
        DrawImageCentred(100, 100, 1.0, M_PI / 2, bar, 1, 0);
        EXPECT_EQ(ScreenPixel(100, 105), 0x0000FFu) << "plain " << plain;
        EXPECT_EQ(ScreenPixel(100, 94), 0xFF0000u) << "plain " << plain;
        EXPECT_EQ(ScreenPixel(106, 100), 0u) << "plain " << plain;
        // Mirrored, the halves swap before turning.
        ClearDrawTarget();
        DrawImageCentred(100, 100, 1.0, M_PI / 2, bar, 1, 1);
        EXPECT_EQ(ScreenPixel(100, 105), 0xFF0000u) << "plain " << plain;
        // Doubled in size, the tips reach twice as far.
        ClearDrawTarget();
        // At scale 2 the bar spans x 84..115, so 113 falls in the blue half and 86 in the red one.
        DrawImageCentred(100, 100, 2.0, 0.0, bar, 1, 0);
        EXPECT_EQ(ScreenPixel(113, 100), 0x0000FFu) << "plain " << plain;
        EXPECT_EQ(ScreenPixel(86, 100), 0xFF0000u) << "plain " << plain;
    }
    SetSpritePath(0);
}

TEST_F(Images, BrightnessBlendAndClipApply) {
    ASSERT_EQ(WriteTestPng("white.png", 8, 8, [](int, int) { return 0xFFFFFFFFu; }), 0);
    int white = LoadImage("white.png");
    ClearDrawTarget();
    SetBrightness(255, 0, 0);
    DrawImage(10, 10, white, 1);
    // Restoring brightness before reading shows the tint was applied while drawing.
    SetBrightness(255, 255, 255);
    EXPECT_EQ(ScreenPixel(12, 12), 0xFF0000u);
    SetBlend(BLEND_ALPHA, 128);
    DrawImage(30, 10, white, 1);
    uint32_t half = ScreenPixel(32, 12);
    // Half-alpha white over black gives about 128 per channel; 2 allows for rounding.
    EXPECT_NEAR((int)(half & 255), 128, 2);
    SetBlend(BLEND_ADD, 255);
    DrawImage(10, 10, white, 1); // red + white saturates to white
    SetBlend(BLEND_NONE, 255);
    EXPECT_EQ(ScreenPixel(12, 12), 0xFFFFFFu);
    // Only x 50..53 of the 8-wide image may appear, so 52 is white and 56 stays black.
    SetClip(50, 10, 54, 18);
    DrawImage(50, 10, white, 1);
    ResetClip();
    EXPECT_EQ(ScreenPixel(52, 12), 0xFFFFFFu);
    EXPECT_EQ(ScreenPixel(56, 12), 0u);
}

TEST_F(Images, CaptureCopiesTheScreenIntoAnImage) {
    ClearDrawTarget();
    DrawBox(10, 10, 20, 20, PackColour(0, 200, 0), 1);
    DrawCircle(100, 100, 10, PackColour(200, 0, 0), 1);
    int capture = MakeScreenImage();
    ASSERT_NE(capture, 0);
    CaptureToImage(0, 0, SCREEN_W, SCREEN_H, capture);
    ClearDrawTarget();
    EXPECT_EQ(ScreenPixel(15, 15), 0u);
    DrawImage(0, 0, capture, 0);
    EXPECT_EQ(ScreenPixel(15, 15), 0x00C800u);
    EXPECT_EQ(ScreenPixel(100, 100), 0xC80000u);
    // The circle has radius 10, so 9 pixels above the centre is inside and 12 pixels above is
    // outside.
    EXPECT_EQ(ScreenPixel(100, 91), 0xC80000u);
    EXPECT_EQ(ScreenPixel(100, 88), 0u);
    // The image can itself be drawn into, then shown.
    ASSERT_EQ(SetDrawTarget(capture), 0);
    // Clearing while the capture is the target blanks the image, not the screen.
    ClearDrawTarget();
    ASSERT_EQ(SetDrawTarget(0), 0);
    DrawImage(0, 0, capture, 0);
    EXPECT_EQ(ScreenPixel(15, 15), 0u);
}

TEST_F(Images, ScreenshotWritesThePicture) {
    ClearDrawTarget();
    DrawBox(0, 0, 4, 4, PackColour(10, 20, 30), 1);
    ASSERT_EQ(SaveScreenshot("shot.png"), 0);
    int shot = LoadImage("shot.png");
    int w = 0, h = 0;
    GetImageSize(shot, &w, &h);
    EXPECT_EQ(w, SCREEN_W);
    EXPECT_EQ(h, SCREEN_H);
    ClearDrawTarget();
    DrawImage(0, 0, shot, 0);
    // PackColour(10, 20, 30) read back as 0x0A141E shows the saved file kept the exact colour.
    EXPECT_EQ(ScreenPixel(1, 1), 0x0A141Eu);
}
