// Text: CP932 conversion, drawing into the back buffer, the rendered-string cache, debug lines.
#include "file_fixture.h"
#include "platform/platform.h"
#include "platform/text_internal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Tests the text layer: CP932 to UTF-8 conversion, drawing strings into the renderer's back
// buffer, the rendered-string cache, rejection of bad input, the font table, font folder choice
// and debug lines. Drawing checks read the back buffer into the shared Screen array with FindInk
// and measure every pixel that differs from a known background. TextTest restarts the platform for
// each case and resets blend, brightness and the screen, so cases do not depend on one another.
// TextConvertTest starts only the converter. FontFolderTest writes a fontconfig file and points
// FONTCONFIG_FILE at it before the test calls TextStart.
const uint32_t WHITE = PackColour(255, 255, 255);
const uint32_t BLACK = PackColour(0, 0, 0);
const uint32_t OPAQUE_BLACK = 0xFF000000; // a back-buffer pixel as read back in ARGB8888

// The pixels that differ from the background, with their extent and brightest channels.
struct Ink {
    // pixels counts every pixel unequal to the background, anti-aliased ones included; the colour
    // fields are per-channel maxima taken independently, so red and green may come from different
    // pixels.
    int pixels;
    int left, top, right, bottom; // inclusive
    int red, green, blue;
};

// Shared capture buffer that each FindInk call overwrites; PixelAt reads whatever the latest
// FindInk captured, so it is only meaningful after one.
uint32_t Screen[SCREEN_W * SCREEN_H];

uint32_t PixelAt(int x, int y) {
    // Row-major with a pitch of SCREEN_W pixels, matching the pitch passed to
    // SDL_RenderReadPixels; there is no bounds check.
    return Screen[y * SCREEN_W + x];
}
int Red(uint32_t pixel) {
    // In ARGB8888 red sits in bits 16 to 23, so 0xFF00FF00 gives Red 0 and Green 255; the shift
    // binds tighter than the mask.
    return pixel >> 16 & 255;
}
int Green(uint32_t pixel) {
    return pixel >> 8 & 255;
}
int Blue(uint32_t pixel) {
    return pixel & 255;
}

// Reads the back buffer into Screen.
Ink FindInk(uint32_t background) {
    // The pitch is in bytes, four per ARGB8888 pixel; a failed read is reported but the scan still
    // runs over the old Screen contents.
    EXPECT_EQ(
        SDL_RenderReadPixels(MainRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, Screen, SCREEN_W * 4),
        0);
    // Extents start past the far edges so the first differing pixel sets all four; with no ink,
    // pixels stays 0 and left > right, so callers check pixels before using the box.
    Ink ink = {0, SCREEN_W, SCREEN_H, -1, -1, 0, 0, 0};
    for (int y = 0; y < SCREEN_H; y++) {
        for (int x = 0; x < SCREEN_W; x++) {
            const uint32_t pixel = PixelAt(x, y);
            if (pixel == background) continue;
            ink.pixels++;
            ink.left = std::min(ink.left, x);
            ink.top = std::min(ink.top, y);
            ink.right = std::max(ink.right, x);
            ink.bottom = std::max(ink.bottom, y);
            ink.red = std::max(ink.red, Red(pixel));
            ink.green = std::max(ink.green, Green(pixel));
            ink.blue = std::max(ink.blue, Blue(pixel));
        }
    }
    return ink;
}

// Alpha 255 makes the clear opaque, so a black clear reads back as OPAQUE_BLACK.
void FillScreen(int red, int green, int blue) {
    SDL_SetRenderDrawColor(MainRenderer, red, green, blue, 255);
    SDL_RenderClear(MainRenderer);
}

class TextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PlatformSettings settings{1, 32, 1, "t", DRAW_PATH_CHOSEN, 0, 0};
        // ASSERT stops the case here if the platform cannot start, so no test body runs without a
        // renderer.
        ASSERT_EQ(PlatStart(&settings), 0);
        // The draw state outlives a platform restart; start each case from plain drawing.
        SetBlend(BLEND_NONE, 255);
        SetBrightness(255, 255, 255);
        FillScreen(0, 0, 0);
    }
    void TearDown() override { PlatShutdown(); }
};

// ---- CP932 -> UTF-8 ---------------------------------------------------------------------------

class TextConvertTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(TextConvertStart(), 0); }
    void TearDown() override { TextConvertStop(); }

    // The buffer is prefilled with 'X' so a missing terminator fails the out[length] check; the
    // returned length excludes the terminator.
    std::string Convert(const char* text, size_t outSize = UTF8_MAX_BYTES + 1) {
        std::vector<char> out(outSize, 'X');
        const size_t length = Cp932ToUtf8(text, strlen(text), out.data(), outSize);
        EXPECT_LT(length, outSize);
        EXPECT_EQ(out[length], 0);
        return std::string(out.data(), length);
    }
};

struct ConvertCase {
    const char* name;
    const char* cp932;
    const char* utf8;
};

TEST_F(TextConvertTest, ConvertsCp932AndReplacesBadBytes) {
    const ConvertCase cases[] = {
        // Compiled as CP932, so this is the game's own encoding of the literal.
        {"source literal", "スペック不足",
         "\xE3\x82\xB9\xE3\x83\x9A\xE3\x83\x83\xE3\x82\xAF\xE4\xB8\x8D\xE8\xB6\xB3"},
        {"ascii", "Score 100", "Score 100"},
        // Where CP932 differs from plain Shift_JIS.
        {"NEC circled one", "\x87\x40", "\xE2\x91\xA0"},
        {"IBM small roman one", "\xFA\x40", "\xE2\x85\xB0"},
        {"wave dash as fullwidth tilde", "\x81\x60", "\xEF\xBD\x9E"},
        {"half-width katakana", "\xB1", "\xEF\xBD\xB1"},
        {"lead byte with a bad trail", "\x81\x20", "\xEF\xBF\xBD "},
        {"unassigned bytes",
         "A\xFD\xFF"
         "B",
         "A\xEF\xBF\xBD\xEF\xBF\xBD"
         "B"},
        {"lead byte cut off at the end", "A\x82", "A\xEF\xBF\xBD"},
    };
    // Each case's name is streamed into its failure message, so a failing row names itself.
    for (const ConvertCase& c : cases) EXPECT_EQ(Convert(c.cp932), c.utf8) << c.name;
}

TEST_F(TextConvertTest, ShortOutputIsCutAtACharacter) {
    // Room for one three-byte character and the terminator, not for two.
    EXPECT_EQ(Convert("スペ", 6), "\xE3\x82\xB9");
    // 'A' plus a three-byte replacement and the terminator would need 5 bytes, so with 4 only "A"
    // survives.
    EXPECT_EQ(Convert("A\xFF", 4), "A");
    // A one-byte buffer holds only the terminator, so the result is empty.
    EXPECT_EQ(Convert("スペ", 1), "");
}

// ---- Drawing ----------------------------------------------------------------------------------

struct FontCase {
    int size, thickness, edge;
};

TEST_F(TextTest, InkStaysInsideTheTextBox) {
    // The rows cover no edge, odd edges, a large size and an odd size; thickness rises with size.
    const FontCase fonts[] = {{16, 2, 0}, {20, 3, 2}, {40, 6, 3}, {11, 2, 1}};
    const int x = 100, y = 200;
    for (const FontCase& f : fonts) {
        SCOPED_TRACE(::testing::Message() << "size " << f.size << " edge " << f.edge);
        FillScreen(0, 0, 0);
        const int font = CreateFont("MS UI Gothic", f.size, f.thickness, f.edge);
        ASSERT_NE(font, 0);
        const char* text = "Tgjy| スペック不足";
        // White fill with a red edge; the ink is measured against the opaque black clear.
        DrawText(x, y, text, WHITE, font, PackColour(255, 0, 0));
        const Ink ink = FindInk(OPAQUE_BLACK);
        ASSERT_GT(ink.pixels, 0);
        EXPECT_GE(ink.left, x);
        EXPECT_LT(ink.left, x + f.size);
        // The ink's right end must fall within one em of the TextWidth box's right end, and not
        // past it.
        EXPECT_LT(ink.right, x + TextWidth(text, font));
        EXPECT_GT(ink.right, x + TextWidth(text, font) - f.size);
        EXPECT_GE(ink.top, y);
        // Strokes such as the foot of 'j' may reach a little below the face's own descent.
        const int reach = f.size / 8 + 1;
        // For size 40 the slack is 40/8+1 = 6 pixels below a box of line height plus an edge above
        // and below.
        EXPECT_LT(ink.bottom, y + FontLineHeight(font) + 2 * f.edge + reach);
    }
}

TEST_F(TextTest, JapaneseIsDrawnInAJapaneseFace) {
    const int size = 20;
    const int font = CreateFont("MS UI Gothic", size, 3, 0);
    // Kana and kanji are a full em wide in a Japanese face; a face without them draws one
    // narrower stand-in glyph for each.
    EXPECT_GE(TextWidth("不", font), size);
    DrawText(0, 0, "ス", WHITE, font, BLACK);
    const int kanaPixels = FindInk(OPAQUE_BLACK).pixels;
    FillScreen(0, 0, 0);
    DrawText(0, 0, "不", WHITE, font, BLACK);
    EXPECT_NE(FindInk(OPAQUE_BLACK).pixels, kanaPixels);
}

TEST_F(TextTest, EdgeWidensTheBoxAndIsDrawnInTheEdgeColour) {
    const int plain = CreateFont("MS UI Gothic", 30, 3, 0);
    const int edged = CreateFont("MS UI Gothic", 30, 3, 3);
    // The edge adds its width on both sides, so an edge of 3 widens the box by 6.
    EXPECT_EQ(TextWidth("Edge", edged), TextWidth("Edge", plain) + 2 * 3);

    DrawText(10, 10, "Edge", PackColour(0, 255, 0), edged, PackColour(255, 0, 0));
    const Ink ink = FindInk(OPAQUE_BLACK);
    // The fill is pure green and the edge pure red, so the maxima show both were drawn and neither
    // adds blue.
    EXPECT_EQ(ink.red, 255);
    EXPECT_EQ(ink.green, 255);
    EXPECT_EQ(ink.blue, 0);
    // The outermost ink is edge, not fill.
    for (int y = ink.top; y <= ink.bottom; y++)
        EXPECT_GE(Red(PixelAt(ink.left, y)), Green(PixelAt(ink.left, y))) << y;
}

TEST_F(TextTest, BoldThicknessPutsDownMoreInk) {
    const int thin = CreateFont("MS UI Gothic", 30, 3, 0);
    const int bold = CreateFont("MS UI Gothic", 30, 6, 0);
    DrawText(0, 0, "Bold", WHITE, thin, BLACK);
    const int thinPixels = FindInk(OPAQUE_BLACK).pixels;
    FillScreen(0, 0, 0);
    DrawText(0, 0, "Bold", WHITE, bold, BLACK);
    // Thickness 6 against 3 at the same size must cover more pixels.
    EXPECT_GT(FindInk(OPAQUE_BLACK).pixels, thinPixels);
}

struct ColourCase {
    const char* name;
    uint32_t colour;
    // Brightness is applied per channel; a brightness of 128 on a 255 channel should read back
    // near 128.
    int red, green, blue; // brightness
    int blendMode, blendParam;
    int expectRed, expectGreen, expectBlue; // brightest pixel over black
};

TEST_F(TextTest, ColourBrightnessAndBlendCombine) {
    // Expected values are the brightest channels over black, e.g. yellow with red brightness 128
    // gives about 128, 255, 0; alpha 128 over black halves white; additive blue over black reads
    // back unchanged.
    const ColourCase cases[] = {
        {"white", WHITE, 255, 255, 255, BLEND_NONE, 255, 255, 255, 255},
        {"green text", PackColour(0, 255, 0), 255, 255, 255, BLEND_NONE, 255, 0, 255, 0},
        {"red brightness", WHITE, 255, 0, 0, BLEND_NONE, 255, 255, 0, 0},
        {"yellow at half red", PackColour(255, 255, 0), 128, 255, 255, BLEND_NONE, 255, 128, 255,
         0},
        {"half alpha", WHITE, 255, 255, 255, BLEND_ALPHA, 128, 128, 128, 128},
        {"additive", PackColour(0, 0, 200), 255, 255, 255, BLEND_ADD, 255, 0, 0, 200},
    };
    const int font = CreateFont("MS UI Gothic", 24, 3, 0);
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.name);
        FillScreen(0, 0, 0);
        SetBrightness(c.red, c.green, c.blue);
        SetBlend(c.blendMode, c.blendParam);
        DrawText(20, 20, "HIT", c.colour, font, BLACK);
        const Ink ink = FindInk(OPAQUE_BLACK);
        // A tolerance of 2 absorbs rounding in brightness and blend arithmetic.
        EXPECT_NEAR(ink.red, c.expectRed, 2);
        EXPECT_NEAR(ink.green, c.expectGreen, 2);
        EXPECT_NEAR(ink.blue, c.expectBlue, 2);
        // The colour borrows the draw state only for the draw.
        EXPECT_EQ(CurrentDraw.red, c.red);
        EXPECT_EQ(CurrentDraw.green, c.green);
        EXPECT_EQ(CurrentDraw.blue, c.blue);
        EXPECT_EQ(CurrentDraw.blendMode, c.blendMode);
        EXPECT_EQ(CurrentDraw.blendParam, c.blendParam);
    }
}

TEST_F(TextTest, WithoutBlendingOnlyTheGlyphsAreDrawn) {
    const uint32_t blue = 0xFF0000FF;
    FillScreen(0, 0, 255);
    SetBlend(BLEND_NONE, 255);
    const int font = CreateFont("MS UI Gothic", 24, 3, 2);
    DrawText(50, 50, "Opaque", WHITE, font, BLACK);
    // Ink is found against the opaque blue clear rather than black.
    const Ink ink = FindInk(blue);
    ASSERT_GT(ink.pixels, 0);
    // Area of the inclusive bounding box of all ink.
    const int box = (ink.right - ink.left + 1) * (ink.bottom - ink.top + 1);
    EXPECT_LT(ink.pixels, box * 3 / 4); // a drawn box of transparent pixels would cover it all
}

// ---- The cache --------------------------------------------------------------------------------

TEST_F(TextTest, LineDrawnEveryFrameIsRenderedOnce) {
    const int font = CreateFont("MS UI Gothic", 20, 3, 1);
    // Counting from here isolates this case from rasters done by SetUp or by fonts created
    // earlier.
    const int start = TextRasterCount();
    for (int frame = 0; frame < 100; frame++)
        DrawText(10, 10, "SCORE", PackColour(frame, 255, 255), font, PackColour(0, 0, frame));
    EXPECT_EQ(TextRasterCount(), start + 1);
    TextWidth("SCORE", font);
    // Measuring the same line in the same font reuses that rendering.
    EXPECT_EQ(TextRasterCount(), start + 1);

    // The same bytes in another font are another rendering.
    DrawText(10, 10, "SCORE", WHITE, DEFAULT_FONT, BLACK);
    // Same bytes, different font handle: a second raster.
    EXPECT_EQ(TextRasterCount(), start + 2);
}

std::string NumberedLine(int n) {
    return "line " + std::to_string(n);
}

TEST_F(TextTest, FullCacheDropsTheLeastRecentlyUsedLine) {
    for (int n = 0; n < TEXT_CACHE_ENTRIES; n++)
        DrawText(0, 0, NumberedLine(n).c_str(), WHITE, DEFAULT_FONT, BLACK);
    DrawText(0, 0, NumberedLine(0).c_str(), WHITE, DEFAULT_FONT, BLACK); // 1 is now the oldest
    const int before = TextRasterCount();
    DrawText(0, 0, "one more", WHITE, DEFAULT_FONT, BLACK);
    DrawText(0, 0, NumberedLine(0).c_str(), WHITE, DEFAULT_FONT, BLACK);
    DrawText(0, 0, NumberedLine(2).c_str(), WHITE, DEFAULT_FONT, BLACK);
    EXPECT_EQ(TextRasterCount(), before + 1);
    DrawText(0, 0, NumberedLine(1).c_str(), WHITE, DEFAULT_FONT, BLACK);
    EXPECT_EQ(TextRasterCount(), before + 2);
}

TEST_F(TextTest, DefaultSizeChangeRendersTheLineAgain) {
    DrawText(0, 0, "Pause", WHITE, DEFAULT_FONT, BLACK);
    const int smallWidth = TextWidth("Pause", DEFAULT_FONT);
    const int before = TextRasterCount();
    // Changing the default size makes the DEFAULT_FONT line stale, so the next draw rasterises
    // again.
    SetDefaultTextSize(32);
    DrawText(0, 0, "Pause", WHITE, DEFAULT_FONT, BLACK);
    EXPECT_EQ(TextRasterCount(), before + 1);
    // Growing to 32 should make the line more than half as wide again.
    EXPECT_GT(TextWidth("Pause", DEFAULT_FONT), smallWidth * 3 / 2);
}

// ---- Bad input --------------------------------------------------------------------------------

TEST_F(TextTest, BadHandlesAndSizesDrawNothing) {
    // One past the handle just returned, which should not yet name a font.
    const int unusedHandle = CreateFont("MS UI Gothic", 16, 3, 0) + 1;
    // Zero, a negative, the unused handle, a value past the table and a large value.
    const int handles[] = {0, -2, unusedHandle, FONT_SLOTS + 1, 99999};
    const int before = TextRasterCount();
    for (int handle : handles) {
        DrawText(10, 10, "nothing", WHITE, handle, WHITE);
        DrawTextF(10, 10, WHITE, handle, "%d", handle);
        EXPECT_EQ(TextWidth("nothing", handle), 0) << handle;
    }
    // No call drew a pixel or rasterised anything, including the formatted ones.
    EXPECT_EQ(FindInk(OPAQUE_BLACK).pixels, 0);
    EXPECT_EQ(TextRasterCount(), before);

    const int badSizes[] = {0, -1, 257};
    // Rejected sizes return 0, the same failure value as an invalid handle.
    for (int size : badSizes) EXPECT_EQ(CreateFont("MS UI Gothic", size, 3, 0), 0) << size;
}

TEST_F(TextTest, DrawingSwitchedOffDrawsNothing) {
    SetDrawingEnabled(0);
    DrawText(10, 10, "off", WHITE, DEFAULT_FONT, BLACK);
    DrawTextF(10, 10, WHITE, DEFAULT_FONT, "%s", "off");
    SetDrawingEnabled(1);
    // Drawing is enabled again before the read, so the empty screen shows that neither call drew
    // while it was off.
    EXPECT_EQ(FindInk(OPAQUE_BLACK).pixels, 0);
}

TEST_F(TextTest, InvalidCp932StillDraws) {
    // Holds a lead byte with a bad trail, an unassigned byte and a lead byte cut off at the end,
    // as in the conversion cases.
    const char* damaged = "HP \x81\x20\xFF\x82";
    DrawText(10, 10, damaged, WHITE, DEFAULT_FONT, BLACK);
    EXPECT_GT(FindInk(OPAQUE_BLACK).pixels, 0);
    // The replacement characters take width of their own beyond "HP ".
    EXPECT_GT(TextWidth(damaged, DEFAULT_FONT), TextWidth("HP ", DEFAULT_FONT));
}

TEST_F(TextTest, OverlongLinesAreCutToOneLine) {
    // firstLine is TEXT_MAX_BYTES - 1 bytes, leaving room for a terminator; longLine and the
    // formatted line, twice its length, are both well over the limit.
    const std::string longLine(3 * TEXT_MAX_BYTES, '8');
    const std::string firstLine(TEXT_MAX_BYTES - 1, '8');
    DrawTextF(0, 0, WHITE, DEFAULT_FONT, "%s%s", longLine.c_str(), longLine.c_str());
    const int afterFormatted = TextRasterCount();
    // Both are cut to the same bytes, so the second finds the first's rendering.
    DrawText(0, 0, longLine.c_str(), WHITE, DEFAULT_FONT, BLACK);
    DrawText(0, 0, firstLine.c_str(), WHITE, DEFAULT_FONT, BLACK);
    // No raster after the formatted draw shows all three lines were cut to firstLine's bytes.
    EXPECT_EQ(TextRasterCount(), afterFormatted);
    EXPECT_EQ(TextWidth(longLine.c_str(), DEFAULT_FONT),
              TextWidth(firstLine.c_str(), DEFAULT_FONT));
    EXPECT_GT(FindInk(OPAQUE_BLACK).pixels, 0);
}

// ---- Fonts ------------------------------------------------------------------------------------

TEST_F(TextTest, FontTableFullGivesZero) {
    std::vector<int> handles;
    // Fills every slot; each call must succeed with a nonzero handle.
    for (int n = 0; n < FONT_SLOTS; n++) handles.push_back(CreateFont("MS UI Gothic", 12, 2, 1));
    EXPECT_EQ(std::count(handles.begin(), handles.end(), 0), 0);
    std::sort(handles.begin(), handles.end());
    // After sorting, unique removing nothing means all handles differ.
    EXPECT_EQ(std::unique(handles.begin(), handles.end()), handles.end());
    // With every slot taken, one more font fails with 0.
    EXPECT_EQ(CreateFont("MS UI Gothic", 12, 2, 1), 0);
}

TEST_F(TextTest, LoaderThreadsCreateDistinctFonts) {
    // Two threads each take half the slots, so together they stay within FONT_SLOTS.
    const int perThread = FONT_SLOTS / 2;
    std::vector<int> first(perThread), second(perThread);
    auto create = [](std::vector<int>* handles) {
        for (size_t n = 0; n < handles->size(); n++)
            (*handles)[n] = CreateFont("MS UI Gothic", 14, 2, (int)n % 3);
    };
    std::thread a(create, &first), b(create, &second);
    a.join();
    b.join();
    std::vector<int> all(first);
    all.insert(all.end(), second.begin(), second.end());
    EXPECT_EQ(std::count(all.begin(), all.end(), 0), 0);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::unique(all.begin(), all.end()), all.end());
    // Each handle from either thread must measure text.
    for (int handle : all) EXPECT_GT(TextWidth("ok", handle), 0);
}

// Points fontconfig at one font folder only, for as long as the fixture lives.
class FontFolderTest : public ::testing::Test {
  protected:
    void UseOnlyFolder(const std::string& folder) {
        // Both the config file and fontconfig's cache directory go in the test temp folder.
        const std::string config = ::testing::TempDir() + "tessivane-fonts.conf";
        WriteFixtureFile(config, "<?xml version=\"1.0\"?>\n<fontconfig><dir>" + folder +
                                     "</dir><cachedir>" + ::testing::TempDir() +
                                     "</cachedir></fontconfig>\n");
        // Overwrite is 1, so a value left by an earlier case is replaced; each case calls this
        // before TextStart.
        setenv("FONTCONFIG_FILE", config.c_str(), 1);
    }
    void TearDown() override {
        // TextStop runs whether or not TextStart succeeded, and before the environment variable is
        // removed.
        TextStop();
        unsetenv("FONTCONFIG_FILE");
    }
};

TEST_F(FontFolderTest, WithoutAJapaneseFaceAnySansFaceServes) {
    const char* latinOnly = "/usr/share/fonts/truetype/dejavu";
    // Without that folder the case is skipped rather than failed.
    if (access(latinOnly, R_OK) != 0) GTEST_SKIP() << latinOnly << " is not installed";
    UseOnlyFolder(latinOnly);
    ASSERT_EQ(TextStart(), 0);
    EXPECT_GT(TextWidth("Score", DEFAULT_FONT), 0);
    // A named face that the folder lacks still yields a usable handle.
    EXPECT_NE(CreateFont("MS UI Gothic", 20, 3, 2), 0);
}

TEST_F(FontFolderTest, WithoutAnyFaceStartFailsAndTextIsInert) {
    UseOnlyFolder(::testing::TempDir() + "no-such-font-folder");
    // With no faces at all start reports failure, and the text calls after it must return 0 rather
    // than draw or crash.
    EXPECT_NE(TextStart(), 0);
    EXPECT_EQ(CreateFont("MS UI Gothic", 20, 3, 2), 0);
    EXPECT_EQ(TextWidth("Score", DEFAULT_FONT), 0);
}

// ---- Debug lines ------------------------------------------------------------------------------

TEST_F(TextTest, DebugLinesShowTopLeftInWhiteWhateverTheFrameLeft) {
    // Zero brightness, zero alpha and a clip away from the top left would each hide ordinary text,
    // so the debug lines must override all three.
    SetBrightness(0, 0, 0);
    SetBlend(BLEND_ALPHA, 0);
    SetClip(320, 240, 640, 480);
    AddDebugLine("FPS 60.0");
    DrawDebugLines();
    const Ink ink = FindInk(OPAQUE_BLACK);
    ASSERT_GT(ink.pixels, 0);
    EXPECT_LT(ink.left, 8);
    EXPECT_LT(ink.top, 8);
    EXPECT_LT(ink.bottom, 2 * FontLineHeight(DEFAULT_FONT));
    // A sum of 765 needs every channel's maximum at 255, i.e. white at full strength.
    EXPECT_EQ(ink.red + ink.green + ink.blue, 3 * 255);
    // The frame's own state is back for whatever draws next.
    EXPECT_EQ(CurrentDraw.red, 0);
    EXPECT_EQ(CurrentDraw.blendParam, 0);
    EXPECT_TRUE(SDL_RenderIsClipEnabled(MainRenderer));
}

TEST_F(TextTest, NewestDebugLineShowsWhenTheTableIsFull) {
    // Fills the table before adding a line four times DEBUG_LINE_BYTES long.
    for (int n = 0; n < DEBUG_LINE_SLOTS; n++) AddDebugLine(".");
    const std::string wide(4 * DEBUG_LINE_BYTES, 'W');
    AddDebugLine(wide.c_str());
    DrawDebugLines();
    const Ink ink = FindInk(OPAQUE_BLACK);
    // Ink well past ten dots' width can only come from the newest, wide line, cut but still drawn.
    EXPECT_GT(ink.right, 10 * TextWidth(".", DEFAULT_FONT));
}

} // namespace
