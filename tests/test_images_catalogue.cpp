// Every picture the game loads must exist under dat/img/ with the size its drawing needs:
// cut images must hold their whole grid of tiles, frame pieces must fit the screen layout,
// and scrolling backgrounds must cover the play field at every point of their wrap. Sizes
// are read straight from each PNG's header.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

struct PngSize {
    bool ok;
    int width, height;
};

// A PNG starts with its 8-byte signature, then the IHDR chunk: length, "IHDR", width and
// height as big-endian 32-bit numbers.
PngSize ReadPngSize(const std::string& path) {
    static const unsigned char Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    unsigned char header[24];
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return {false, 0, 0};
    size_t got = fread(header, 1, sizeof header, f);
    fclose(f);
    if (got != sizeof header) return {false, 0, 0};
    for (int i = 0; i < 8; i++)
        if (header[i] != Signature[i]) return {false, 0, 0};
    if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R')
        return {false, 0, 0};
    auto be32 = [&](int at) {
        return (int)((uint32_t)header[at] << 24 | (uint32_t)header[at + 1] << 16 |
                     (uint32_t)header[at + 2] << 8 | header[at + 3]);
    };
    return {true, be32(16), be32(20)};
}

std::string ImagePath(const char* name) {
    return std::string("dat/img/") + name;
}

// A picture as the game cuts it: a grid of equal tiles (1 x 1 for a whole picture).
struct Expected {
    const char* name;
    int tileWidth, tileHeight;
    int columns, rows;
};

// Tile grids the game cuts at load time.
const Expected CutImages[] = {
    {"char/boss.png", 100, 100, 2, 8},
    {"char/0.png", 73, 73, 4, 3},
    {"char/1.png", 73, 73, 4, 3},
    {"effect/sakura.png", 50, 80, 1, 1},
    {"effect/yuki.png", 50, 50, 1, 1},
    {"effect/kaede2.png", 100, 118, 4, 1},
    {"bullet/0.png", 16, 16, 9, 1},
    {"bullet/1.png", 14, 22, 10, 1},
    {"bullet/2.png", 14, 16, 3, 1},
    {"bullet/3.png", 36, 36, 2, 1},
    {"bullet/4.png", 19, 34, 5, 1},
    {"bullet/5.png", 32, 32, 10, 1},
    {"bullet/6.png", 8, 8, 8, 1},
    {"bullet/7.png", 14, 18, 3, 1},
    {"bullet/8.png", 13, 19, 3, 1},
    {"bullet/9.png", 40, 40, 2, 1},
    {"bullet/10.png", 20, 20, 2, 1},
    {"bullet/11.png", 10, 10, 2, 1},
    {"bullet/12.png", 30, 40, 4, 1},
    {"bullet/13.png", 44, 44, 2, 1},
    {"bullet/14.png", 38, 38, 10, 1},
    {"bullet/15.png", 76, 76, 6, 1},
    {"bullet/16.png", 22, 22, 6, 1},
    {"bullet/17.png", 19, 34, 5, 1},
    {"bullet/18.png", 30, 26, 5, 1},
    {"bullet/19.png", 22, 53, 5, 1},
    {"bullet/20.png", 12, 22, 7, 1},
    {"bullet/21.png", 25, 25, 8, 1},
    {"bullet/22.png", 38, 38, 10, 1},
    {"bullet/23.png", 32, 32, 10, 1},
    {"bullet/24.png", 36, 36, 10, 1},
    {"bullet/25.png", 24, 24, 10, 1},
    {"bullet/26.png", 7, 120, 10, 1},
    {"bullet/27.png", 6, 120, 10, 1},
    {"bullet/28.png", 6, 6, 4, 1},
    {"bullet/mark.png", 34, 34, 2, 1},
    {"enemy/0.png", 32, 32, 3, 3},
    {"enemy/1.png", 80, 60, 3, 3},
    {"enemy/2.png", 42, 42, 1, 1},
    {"enemy/3.png", 32, 32, 3, 3},
    {"enemy/hit_effect.png", 140, 140, 5, 1},
    {"num/1.png", 15, 19, 11, 1},
    {"num/2.png", 16, 18, 10, 1},
    {"item/p0.png", 35, 35, 2, 1},
    {"item/p1.png", 35, 35, 2, 1},
    {"item/p2.png", 15, 15, 2, 1},
    {"item/p3.png", 35, 35, 2, 1},
    {"item/p4.png", 35, 35, 2, 1},
    {"item/p5.png", 35, 35, 2, 1},
    {"enemy/appear.png", 32, 32, 4, 4},
    {"enemy/appear20.png", 100, 100, 6, 1},
    {"enemy/appear21.png", 100, 100, 6, 1},
    {"back/0/kawa_hikari0.png", 100, 100, 8, 1},
    {"back/5/kawa_hikari5.png", 100, 100, 8, 1},
    {"char/riria.png", 100, 100, 8, 1},
    {"menu/menu_plate.png", 170, 34, 1, 7},
    {"OP_ED/staff.png", 300, 46, 1, 14},
    {"OP_ED/staff2.png", 350, 46, 1, 14},
    {"village/human0.png", 24, 32, 3, 4},
    {"village/human1.png", 24, 32, 3, 4},
    {"village/human2.png", 24, 32, 3, 4},
    {"village/human3.png", 24, 32, 3, 4},
    {"village/human4.png", 24, 32, 3, 4},
    {"village/human5.png", 24, 32, 3, 4},
    {"village/human6.png", 24, 32, 3, 4},
    {"village/human7.png", 24, 32, 3, 4},
};

// Pictures whose size the screen layout fixes: frame pieces that tile the screen round the
// play field, one-pixel gauge and bar slices, the village maps, the river tiles, the talk
// patches that must match their offsets.
const Expected LayoutImages[] = {
    {"board/10.png", 416, 16, 1, 1},      {"board/11.png", 32, 448, 1, 1},
    {"board/12.png", 416, 16, 1, 1},      {"board/20.png", 224, 480, 1, 1},
    {"board/21.png", 224, 480, 1, 1},     {"board/0.png", 384, 34, 1, 1},
    {"board/meter.png", 4, 400, 1, 1},    {"menu/meter0.png", 500, 14, 1, 1},
    {"menu/meter1.png", 1, 14, 1, 1},     {"enemy/hp.png", 1, 6, 1, 1},
    {"enemy/hp_boss.png", 1, 6, 1, 1},    {"enemy/hp1.png", 19, 5, 1, 1},
    {"enemy/hp2.png", 1, 3, 1, 1},        {"enemy/enemy_rabel.png", 50, 18, 1, 1},
    {"char/cshot30.png", 5, 10, 1, 1},    {"back/0/kawa0.png", 64, 64, 1, 1},
    {"back/5/kawa6.png", 214, 240, 1, 1}, {"village/map0.png", 640, 480, 1, 1},
    {"village/map1.png", 640, 480, 1, 1}, {"menu/top_back.png", 640, 480, 1, 1},
    {"back/6/bac.png", 10, 448, 1, 1},    {"char/aisha/0_1.png", 46, 16, 1, 1},
    {"char/aisha/0_2.png", 16, 10, 1, 1}, {"char/aisha/1_1.png", 46, 16, 1, 1},
    {"char/aisha/1_2.png", 16, 10, 1, 1}, {"char/aisha/2_1.png", 46, 16, 1, 1},
    {"char/aisha/2_2.png", 16, 10, 1, 1}, {"char/aisha/3_1.png", 46, 16, 1, 1},
    {"char/aisha/3_2.png", 16, 10, 1, 1}, {"char/aisha/4_1.png", 46, 16, 1, 1},
    {"char/aisha/4_2.png", 16, 10, 1, 1}, {"OP_ED/r1.png", 40, 14, 1, 1},
    {"OP_ED/r2.png", 20, 10, 1, 1},
};

// Every other picture the game loads, with the size chosen for it.
const Expected OtherImages[] = {
    {"menu/logo1.png", 382, 72, 1, 1},
    {"menu/pouse0.png", 260, 50, 1, 1},
    {"menu/pouse1.png", 260, 50, 1, 1},
    {"menu/pouse2.png", 260, 50, 1, 1},
    {"menu/yajirushi.png", 20, 20, 1, 1},
    {"board/hoshi.png", 12, 12, 1, 1},
    {"board/kekka_board.png", 340, 290, 1, 1},
    {"board/help.png", 180, 220, 1, 1},
    {"board/29.png", 360, 100, 1, 1},
    {"board/30.png", 400, 64, 1, 1},
    {"board/31.png", 400, 64, 1, 1},
    {"board/caution.png", 300, 60, 1, 1},
    {"board/subject0.png", 122, 160, 1, 1},
    {"board/subject1.png", 122, 160, 1, 1},
    {"board/subject2.png", 122, 160, 1, 1},
    {"board/subject3.png", 122, 160, 1, 1},
    {"board/subject4.png", 122, 160, 1, 1},
    {"board/subject5.png", 122, 160, 1, 1},
    {"board/subject6.png", 122, 160, 1, 1},
    {"enemy/hit.png", 24, 24, 1, 1},
    {"enemy/bossback.png", 200, 200, 1, 1},
    {"enemy/bossback3.png", 160, 160, 1, 1},
    {"enemy/bossback4.png", 100, 100, 1, 1},
    {"enemy/eback.png", 128, 128, 1, 1},
    {"enemy/hagoromo.png", 440, 234, 1, 1},
    {"enemy/hagoromo2.png", 440, 234, 1, 1},
    {"char/body.png", 320, 480, 1, 1},
    {"char/body2.png", 320, 480, 1, 1},
    {"char/bl_00.png", 12, 36, 1, 1},
    {"char/bl_01.png", 16, 24, 1, 1},
    {"char/cshot20.png", 18, 40, 1, 1},
    {"char/bl_10.png", 24, 24, 1, 1},
    {"char/bl_11.png", 24, 24, 1, 1},
    {"char/bl_12.png", 32, 32, 1, 1},
    {"char/cshot_middle.png", 16, 32, 1, 1},
    {"char/atari.png", 24, 24, 1, 1},
    {"char/death.png", 128, 128, 1, 1},
    {"char/ball.png", 20, 20, 1, 1},
    {"char/graze.png", 16, 16, 1, 1},
    {"char/boss0_up.png", 240, 240, 1, 1},
    {"char/boss_back.png", 220, 220, 1, 1},
    {"bullet/laz.png", 6, 480, 1, 1},
    {"bullet/bom_title0.png", 360, 60, 1, 1},
    {"bullet/bom_title1.png", 300, 300, 1, 1},
    {"effect/bkefct.png", 32, 32, 1, 1},
    {"effect/bom0.png", 128, 128, 1, 1},
    {"effect/bom1.png", 128, 128, 1, 1},
    {"back/1/bright.png", 426, 474, 1, 1},
    {"back/4/scroll1.png", 128, 80, 1, 1},
    {"back/10/material0.png", 128, 128, 1, 1},
    {"back/11/material0.png", 80, 80, 1, 1},
    {"back/6/sakura.png", 512, 512, 1, 1},
    {"back/bk2.png", 640, 480, 1, 1},
    {"back/retry.png", 400, 60, 1, 1},
    {"back/string_back.png", 550, 84, 1, 1},
    {"char/aisha/0_0.png", 360, 380, 1, 1},
    {"char/aisha/1_0.png", 360, 380, 1, 1},
    {"char/aisha/2_0.png", 360, 380, 1, 1},
    {"char/aisha/3_0.png", 360, 380, 1, 1},
    {"char/aisha/4_0.png", 360, 380, 1, 1},
    {"char/aisha/5_0.png", 360, 380, 1, 1},
    {"OP_ED/r0.png", 400, 430, 1, 1},
    {"OP_ED/0.png", 450, 400, 1, 1},
    {"OP_ED/1.png", 450, 400, 1, 1},
    {"OP_ED/title.png", 500, 150, 1, 1},
    {"OP_ED/eff.png", 100, 150, 1, 1},
    {"menu/title_back.png", 445, 480, 1, 1},
    {"menu/menu_title.png", 490, 190, 1, 1},
    {"menu/flush0.png", 170, 34, 1, 1},
    {"menu/shokai.png", 250, 120, 1, 1},
    {"menu/moniji0.png", 120, 196, 1, 1},
    {"menu/moniji1.png", 120, 196, 1, 1},
    {"menu/moniji2.png", 120, 196, 1, 1},
    {"menu/button.png", 24, 24, 1, 1},
    {"menu/0.png", 320, 110, 1, 1},
    {"menu/1.png", 320, 110, 1, 1},
    {"menu/4.png", 320, 110, 1, 1},
    {"menu/flush1.png", 320, 110, 1, 1},
    {"menu/3.png", 380, 100, 1, 1},
    {"menu/5.png", 380, 100, 1, 1},
    {"menu/6.png", 280, 80, 1, 1},
    {"menu/flush2.png", 380, 100, 1, 1},
    {"menu/flash3.png", 280, 80, 1, 1},
    {"menu/clear.png", 44, 18, 1, 1},
    {"menu/thankyou.png", 450, 120, 1, 1},
    {"menu/end.png", 300, 100, 1, 1},
    {"CG/CG0.png", 280, 210, 1, 1},
    {"CG/CG1.png", 280, 210, 1, 1},
    {"CG/CG2.png", 280, 210, 1, 1},
    {"CG/CG3.png", 280, 210, 1, 1},
    {"CG/CG4.png", 280, 210, 1, 1},
    {"CG/CG5.png", 280, 210, 1, 1},
    {"CG/CG6.png", 280, 210, 1, 1},
    {"ending/0.png", 320, 240, 1, 1},
    {"ending/1.png", 320, 240, 1, 1},
    {"ending/2.png", 320, 240, 1, 1},
    {"ending/3.png", 320, 240, 1, 1},
    {"ending/4.png", 320, 240, 1, 1},
    {"ending/5.png", 320, 240, 1, 1},
    {"ending/6.png", 320, 240, 1, 1},
    {"ending/7.png", 320, 240, 1, 1},
    {"ending/8.png", 320, 240, 1, 1},
    {"ending/9.png", 320, 240, 1, 1},
    {"ending/10.png", 320, 240, 1, 1},
    {"char/face0.png", 300, 340, 1, 1},
    {"char/face1.png", 300, 340, 1, 1},
    {"char/face2.png", 300, 340, 1, 1},
    {"char/face3.png", 300, 340, 1, 1},
    {"char/face4.png", 300, 340, 1, 1},
    {"char/face5.png", 300, 340, 1, 1},
    {"char/aisha/end.png", 480, 360, 1, 1},
    {"char/aisha/end2.png", 480, 360, 1, 1},
    {"char/aisha/end3.png", 480, 360, 1, 1},
    {"OP_ED/logo.png", 474, 128, 1, 1},
    {"OP_ED/star.png", 32, 32, 1, 1},
    {"OP_ED/ginga.png", 64, 64, 1, 1},
    {"OP_ED/dosei.png", 64, 64, 1, 1},
    {"OP_ED/ginga2.png", 64, 64, 1, 1},
    {"village/serihu.png", 600, 56, 1, 1},
    {"village/shop.png", 380, 400, 1, 1},
    {"village/bought.png", 40, 20, 1, 1},
};

void ExpectSized(const Expected& image) {
    PngSize size = ReadPngSize(ImagePath(image.name));
    ASSERT_TRUE(size.ok) << image.name << " is missing or not a PNG";
    EXPECT_EQ(size.width, image.tileWidth * image.columns) << image.name;
    EXPECT_EQ(size.height, image.tileHeight * image.rows) << image.name;
}

TEST(ImagesCatalogue, CutImagesHoldTheirWholeGrid) {
    for (const Expected& image : CutImages) ExpectSized(image);
}

TEST(ImagesCatalogue, LayoutPiecesHaveTheirScreenSizes) {
    for (const Expected& image : LayoutImages) ExpectSized(image);
}

TEST(ImagesCatalogue, EveryOtherPictureExistsWithItsSize) {
    for (const Expected& image : OtherImages) ExpectSized(image);
}

// The play field and how far a screen shake moves a background.
constexpr int FieldRight = 416, FieldBottom = 464, Shake = 10;

// A background layer drawn at (left + shake, top + offset + shake), where the offset runs
// through one period and jumps back. Two copies one period apart need a picture exactly one
// period long; a single copy must reach the field's bottom even at its highest offset.
struct WrappingLayer {
    const char* name;
    int left, top;
    int period;    // scroll period in pixels (0: the layer stands still)
    int copies;    // 1 or 2 copies along the scroll
    bool vertical; // scrolls up or down; otherwise sideways
    int copyStep;  // pixels between copies when sideways
};

const WrappingLayer Layers[] = {
    {"back/0/iwa.png", 270, 0, 512, 2, true, 0},
    {"back/0/iwa2.png", 0, 0, 1020, 2, true, 0},
    {"back/1/iwa21.png", 190, 0, 512, 2, true, 0},
    {"back/1/iwa22.png", 40, 0, 1020, 2, true, 0},
    {"back/1/back0.png", 0, 0, 480, 1, true, 0},
    {"back/1/back1.png", 0, 0, 480, 1, true, 0},
    {"back/1/back2.png", 0, 0, 480, 1, true, 0},
    {"back/2/scroll0.png", 0, 0, 960, 2, true, 0},
    {"back/12/scroll0.png", 0, 0, 480, 2, true, 0},
    {"back/13/scroll0.png", 0, 0, 480, 2, true, 0},
    {"back/14/scroll0.png", 0, 0, 480, 1, true, 0},
    {"back/15/scroll0.png", 0, 0, 480, 1, true, 0},
    {"back/5/extra_iwa.png", 270, 0, 512, 2, true, 0},
    {"back/5/extra_iwa2.png", 0, 0, 1020, 2, true, 0},
    {"back/4/scroll0.png", 0, 0, 640, 2, false, 1280},
    {"back/3/scroll1.png", 0, 0, 800, 2, false, 800},
    {"back/3/scroll0.png", 0, 0, 960, 2, false, 960},
    {"back/3/kotei0.png", 0, 0, 0, 1, true, 0},
    {"back/3/kotei1.png", 0, 0, 0, 1, true, 0},
    {"back/14/kotei0.png", 0, 0, 0, 1, true, 0},
    {"back/15/kotei0.png", 0, 0, 0, 1, true, 0},
    {"back/16/kotei1.png", 32, 16, 0, 1, true, 0},
    {"back/1/kotei.png", 32, 16, 0, 1, true, 0},
    {"back/17/back.png", 30, 16, 0, 1, true, 0},
};

TEST(ImagesCatalogue, BackgroundsCoverTheFieldWhileTheyWrap) {
    for (const WrappingLayer& layer : Layers) {
        PngSize size = ReadPngSize(ImagePath(layer.name));
        ASSERT_TRUE(size.ok) << layer.name;
        // Shaken left, the right edge still reaches the field's right side.
        int highest = layer.top - Shake;
        EXPECT_GE(layer.left - Shake + size.width, FieldRight) << layer.name;
        if (layer.vertical) {
            if (layer.copies == 2) {
                EXPECT_EQ(size.height, layer.period) << layer.name << ": copies would not meet";
                EXPECT_GE(highest - layer.period + 2 * size.height, FieldBottom) << layer.name;
            } else {
                EXPECT_GE(highest - layer.period + size.height, FieldBottom) << layer.name;
            }
        } else {
            EXPECT_EQ(size.width, layer.copyStep) << layer.name << ": copies would not meet";
            EXPECT_EQ(size.width % layer.period, 0) << layer.name << ": the wrap would jump";
            // At the far end of the wrap the second copy still reaches the right side.
            EXPECT_GE(-layer.period - Shake + layer.copyStep + size.width, FieldRight)
                << layer.name;
            EXPECT_GE(highest + size.height, FieldBottom) << layer.name;
        }
    }
}

// The river tiles are laid edge to edge across the field: 7 x 10 tiles of 64 pixels for the
// calm river, 2 x 3 tiles of 214 x 240 for the rapids.
TEST(ImagesCatalogue, RiverTilesSpanTheField) {
    PngSize calm = ReadPngSize(ImagePath("back/0/kawa0.png"));
    PngSize rapids = ReadPngSize(ImagePath("back/5/kawa6.png"));
    ASSERT_TRUE(calm.ok && rapids.ok);
    EXPECT_GE(7 * calm.width - Shake, FieldRight);
    EXPECT_GE(-calm.height - Shake + 10 * calm.height, FieldBottom);
    EXPECT_GE(2 * rapids.width - Shake, FieldRight);
    EXPECT_GE(2 * rapids.height - Shake, FieldBottom);
}

} // namespace
