// Menu pieces with lettering: loading bar, logo, pause items, main-menu plates, difficulty
// and extra-stage choices, their flashes, cursors, stamps and closing messages.
#include "canvas.h"
#include "lettering.h"
#include "painters.h"

#include <cmath>

// Paints the menu and screen-text images. Each public Paint function takes a cairo context and an
// ImageSpec and draws the whole picture at the spec's width and height. spec->variant picks which
// strings and colours to use, and PaintMenuPlates instead loops over the spec's tiles. Two private
// helpers hold the shared layouts: MenuWord serves the pause items and main-menu plates, and
// ChoicePlate serves the difficulty and extra-stage choices. MenuGold and MenuInk are the gold
// accent and the dark outline ink that most of these pictures share.
static const Rgba MenuGold = Hex(0xE8C060);
static const Rgba MenuInk = Hex(0x1A0A14);

// 0: the bar's groove; 1: one pixel of its filling.
void PaintLoadMeter(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    // Variant 1 is the filling, a pink-to-red gradient over the whole image. Any other variant
    // falls through to the groove.
    if (spec->variant == 1) {
        VerticalGradient(cr, 0, 0, w, h, {{0, Hex(0xFFD0DC)}, {1, Hex(0xD0203A)}});
        return;
    }
    // The half-pixel inset lands the 1-pixel outline on whole pixels. A radius of h/2 − 1 rounds
    // the ends almost fully: a 12-pixel bar gets radius 5 on an 11-pixel-high rectangle.
    RoundedRectPath(cr, 0.5, 0.5, w - 1, h - 1, h / 2 - 1);
    FillAndOutline(cr, Hex(0x1A1028, 0.9), MenuGold, 1);
}

// The game's name in a small plate, with a maple leaf.
void PaintSmallLogo(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    MapleLeafPath(cr, 34, h / 2, 26, -0.3);
    FillAndOutline(cr, Hex(0xE8442A), Hex(0x5A1010), 1.5);
    TextStyle style = OutlinedText(42, Hex(0xFFFFFF), Hex(0x3A0A18), 3);
    style.bold = true;
    // The title's centre sits 24 px right of the image centre to clear the leaf at the left. It
    // also sits 8 px above the middle to leave room for the subtitle below.
    DrawGradientText(cr, "Tessivane", w / 2 + 24, h / 2 - 8, &style, Hex(0xFFF8F0), Hex(0xF8A8B8));
    TextStyle subtitle = OutlinedText(14, MenuGold, MenuInk, 1.5);
    subtitle.spacing = 4;
    // The subtitle is centred 10 px above the bottom edge, on the same shifted centre line as the
    // title.
    DrawTextCentred(cr, "紅葉渓谷の竜神", w / 2 + 24, h - 10, &subtitle);
}

// A menu word over a soft band, with its Japanese beside it.
static void MenuWord(cairo_t* cr, double w, double h, const char* english, const char* japanese,
                     double size, Rgba band) {
    // The band fades from alpha 0.9 to fully clear from left to right, so the plate's right end
    // blends into whatever lies behind it.
    SetGradientSource(
        cr, cairo_pattern_create_linear(0, 0, w, 0),
        {{0, WithAlpha(band, 0.9)}, {0.7, WithAlpha(band, 0.55)}, {1, WithAlpha(band, 0)}});
    RoundedRectPath(cr, 1, 2, w - 2, h - 4, 4);
    cairo_fill(cr);
    // Both gold rules are built into one path and stroked together. They stop at 80% of the width,
    // where the band has mostly faded.
    cairo_move_to(cr, 2, 2);
    cairo_line_to(cr, w * 0.8, 2);
    cairo_move_to(cr, 2, h - 2);
    cairo_line_to(cr, w * 0.8, h - 2);
    SetColour(cr, WithAlpha(MenuGold, 0.8));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    TextStyle style = OutlinedText(size, Hex(0xFFFFFF), MenuInk, size / 12);
    style.bold = true;
    // The top is placed so that a cap height of about 0.72 × size is centred. For example, h = 40
    // and size = 28 put the top at (40 − 20.16) / 2 ≈ 9.9.
    DrawText(cr, english, 12, (h - size * 0.72) / 2, AlignLeft, &style);
    double ew, eh;
    // The English word's ink width decides where the Japanese starts: 8 px past its right edge, at
    // 12 + ew + 8.
    MeasureText(english, &style, &ew, &eh);
    TextStyle small = OutlinedText(size * 0.45, MenuGold, MenuInk, 1.2);
    // The Japanese is drawn at 45% of the size, with its top just above the middle, so it sits
    // level with the English.
    DrawText(cr, japanese, 20 + ew, h / 2 - size * 0.1, AlignLeft, &small);
}

void PaintPauseItem(cairo_t* cr, const ImageSpec* spec) {
    // These arrays are indexed by spec->variant with no bound check, so the catalogue may only
    // give variants 0 to 2.
    static const char* const English[3] = {"Resume", "Retry", "Quit to Title"};
    static const char* const Japanese[3] = {"再開", "はじめから", "タイトルへ"};
    MenuWord(cr, spec->width, spec->height, English[spec->variant], Japanese[spec->variant], 28,
             Hex(0x3A1A4A));
}

void PaintArrow(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    // Four points form an arrowhead pointing right: the tip is at the right middle, and a notch at
    // x = 6 cuts into the back edge.
    cairo_move_to(cr, 2, 3);
    cairo_line_to(cr, w - 2, h / 2);
    cairo_line_to(cr, 2, h - 3);
    cairo_line_to(cr, 6, h / 2);
    cairo_close_path(cr);
    FillAndOutline(cr, Hex(0xE8392A), Hex(0xFFF0D0), 1.4);
}

// The seven main items, one plate each.
void PaintMenuPlates(cairo_t* cr, const ImageSpec* spec) {
    static const char* const English[7] = {"Story Start", "Stage Start", "Extra Start", "Replay",
                                           "Practice",    "Key Config",  "Quit"};
    static const char* const Japanese[7] = {"物語", "道中", "番外", "再生", "練習", "設定", "終了"};
    static const uint32_t Bands[7] = {0xA01A2A, 0x8A3A1A, 0x5A2A8A, 0x1A4A7A,
                                      0x1A6A5A, 0x4A4A5A, 0x2A2A3A};
    // Tile i gets the i-th plate, and the arrays hold seven entries, so TileCount must not exceed
    // seven. MenuWord draws from (0, 0) at the tile's own width and height between BeginTile and
    // EndTile.
    for (int i = 0; i < TileCount(spec); i++) {
        BeginTile(cr, spec, i);
        MenuWord(cr, TileWidth(spec), TileHeight(spec), English[i], Japanese[i], 19, Hex(Bands[i]));
        EndTile(cr);
    }
}

// Highlights drawn over the chosen entry: a white sheen with soft edges.
void PaintFlash(cairo_t* cr, const ImageSpec* spec) {
    // In the first stop list, white is opaque over the middle 60% and fades to clear at both ends.
    // The second list runs from alpha 0.2 at the ends to 1 at the middle.
    CrossGradient(cr, spec->width, spec->height,
                  {{0, Hex(0xFFFFFF, 0)},
                   {0.2, Hex(0xFFFFFF, 0.85)},
                   {0.8, Hex(0xFFFFFF, 0.85)},
                   {1, Hex(0xFFFFFF, 0)}},
                  {{0, Hex(0, 0.2)}, {0.5, Hex(0, 1)}, {1, Hex(0, 0.2)}});
}

// A card beside the menu: who the heroine is and what lies ahead.
void PaintIntroCard(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    RoundedRectPath(cr, 1, 1, w - 2, h - 2, 8);
    FillAndOutline(cr, Hex(0x140C20, 0.85), MenuGold, 1.5);
    TextStyle name = OutlinedText(18, Hex(0xFFE8E0), MenuInk, 1.5);
    name.bold = true;
    DrawText(cr, "アイシャ  Aisha", 14, 12, AlignLeft, &name);
    static const char* const Lines[3] = {"A girl of the river village",
                                         "sets off up the maple gorge", "to face its dragon gods."};
    TextStyle line = PlainText(13, Hex(0xE8E0F0));
    // Three lines are drawn 21 px apart, starting at y = 46, below the 18 px name line.
    for (int i = 0; i < 3; i++) DrawText(cr, Lines[i], 16, 46 + i * 21, AlignLeft, &line);
    // The leaf goes in the top-right corner, 24 px in from the right edge.
    MapleLeafPath(cr, w - 24, 22, 12, 0.3);
    SetColour(cr, Hex(0xE8442A));
    cairo_fill(cr);
}

// The turning cursor: a red maple leaf rimmed with gold.
void PaintCursor(cairo_t* cr, const ImageSpec* spec) {
    // Only the width is read, so the image is treated as square. The leaf's radius stays 1.5 px
    // inside the edge to leave room for the 1.3 px outline.
    double c = spec->width / 2.0;
    MapleLeafPath(cr, c, c, c - 1.5, 0);
    FillAndOutline(cr, Hex(0xE8392A), Hex(0xFFE080), 1.3);
    // A small gold dot sits 1 px below the centre.
    cairo_arc(cr, c, c + 1, 2, 0, 2 * M_PI);
    SetColour(cr, Hex(0xFFE080));
    cairo_fill(cr);
}

// Draws a gradient plate with a gold rim, a bold title with a smaller gold mark after it, and a
// plain description line in the lower third. Every size is taken from h.
static void ChoicePlate(cairo_t* cr, double w, double h, Rgba colour, const char* title,
                        const char* japanese, const char* line) {
    RoundedRectPath(cr, 2, 2, w - 4, h - 4, 10);
    SetGradientSource(
        cr, cairo_pattern_create_linear(0, 0, w, h),
        {{0, WithAlpha(Lighter(colour, 0.1), 0.95)}, {1, WithAlpha(Darker(colour, 0.55), 0.95)}});
    cairo_fill_preserve(cr);
    SetColour(cr, MenuGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The title and its mark shrink together when they would not fit on one line.
    double size = h * 0.36;
    TextStyle big = OutlinedText(size, Hex(0xFFFFFF), MenuInk, size / 11);
    big.bold = true;
    TextStyle mark = OutlinedText(size * 0.62, MenuGold, MenuInk, 1.5);
    mark.bold = true;
    double tw, th, mw, mh;
    MeasureText(title, &big, &tw, &th);
    MeasureText(japanese, &mark, &mw, &mh);
    // The 48 px margin covers the 18 px left indent, the 12 px gap before the mark and 18 px at
    // the right.
    double room = w - 48;
    if (tw + mw > room) {
        // For example, if tw + mw = 300 and room = 240, the size is scaled by 0.8 and both styles
        // shrink. Only the title is measured again, because only tw places the mark.
        size *= room / (tw + mw);
        big.size = size;
        big.outlineWidth = size / 11;
        mark.size = size * 0.62;
        MeasureText(title, &big, &tw, &th);
    }
    DrawText(cr, title, 18, h * 0.14, AlignLeft, &big);
    // The mark starts 12 px after the title and is lowered by 0.3 × size, so its smaller glyphs
    // sit on the title's lower half.
    DrawText(cr, japanese, 30 + tw, h * 0.14 + size * 0.3, AlignLeft, &mark);
    // The description line is 15% of the plate height and starts two thirds of the way down.
    TextStyle small = PlainText(h * 0.15, Hex(0xF0E8F0));
    DrawText(cr, line, 20, h * 0.66, AlignLeft, &small);
}

void PaintDifficulty(cairo_t* cr, const ImageSpec* spec) {
    // These arrays, like the ones in PaintExtraChoice, are indexed by variant with no bound check,
    // so only variants 0 to 2 may be used.
    static const char* const Titles[3] = {"Beginner", "Easy", "Hard"};
    static const char* const Japanese[3] = {"初級", "易", "難"};
    static const char* const Lines[3] = {"Not open to travellers yet.",
                                         "A gentle trip up the river.",
                                         "The dragon gods in earnest."};
    static const uint32_t Colours[3] = {0x3A7A4A, 0x2A5AA0, 0xB02030};
    ChoicePlate(cr, spec->width, spec->height, Hex(Colours[spec->variant]), Titles[spec->variant],
                Japanese[spec->variant], Lines[spec->variant]);
}

void PaintExtraChoice(cairo_t* cr, const ImageSpec* spec) {
    static const char* const Titles[3] = {"Extra Stage", "Phantasm", "Phantasm Light"};
    static const char* const Japanese[3] = {"激流", "桜", "桜・易"};
    static const char* const Lines[3] = {"Down the rapids the old tree guarded.",
                                         "The blossom corridor of the heavenly maiden.",
                                         "The corridor, gentler."};
    static const uint32_t Colours[3] = {0x1A5A7A, 0x8A2A6A, 0xB05A8A};
    ChoicePlate(cr, spec->width, spec->height, Hex(Colours[spec->variant]), Titles[spec->variant],
                Japanese[spec->variant], Lines[spec->variant]);
}

// A small red seal: this phase has been captured.
void PaintClearStamp(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    RoundedRectPath(cr, 1, 1, w - 2, h - 2, 3);
    FillAndOutline(cr, Hex(0xFFF0E8, 0.9), Hex(0xD01A2A), 1.5);
    // The text is set in the same red as the rim, so the stamp reads as a single-colour seal on
    // cream.
    TextStyle style = PlainText(12, Hex(0xD01A2A));
    style.bold = true;
    DrawTextCentred(cr, "Clear", w / 2, h / 2, &style);
}

void PaintThankYou(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    TextStyle style = OutlinedText(38, Hex(0xFFFFFF), Hex(0x5A0A20), 3);
    style.bold = true;
    // The English is centred at 38% of the height and the Japanese line at 80%, which keeps the
    // two blocks apart at any image height.
    DrawGradientText(cr, "Thank you for playing!", w / 2, h * 0.38, &style, Hex(0xFFFFFF),
                     Hex(0xFFB8C8));
    TextStyle japanese = OutlinedText(20, MenuGold, MenuInk, 1.5);
    japanese.spacing = 6;
    DrawTextCentred(cr, "遊んでくれてありがとう", w / 2, h * 0.8, &japanese);
}

void PaintEndMark(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    TextStyle seal = PlainText(h * 0.8, Hex(0xC01A2A, 0.9));
    seal.bold = true;
    // The seal glyph is 0.8 × h tall and centred h/2 from the left, so it fills a square at the
    // left end. "The End" is centred at 62% of the width.
    DrawTextCentred(cr, "終", h * 0.5, h / 2, &seal);
    TextStyle style = OutlinedText(38, Hex(0xFFFFFF), MenuInk, 2.5);
    style.bold = true;
    DrawTextCentred(cr, "The End", w * 0.62, h / 2, &style);
}
