// The frame round the play field, the score panel and its labels, digits and small HUD marks.
// The frame pieces are cut from one painted screen, so the pattern runs on across them.
#include "canvas.h"
#include "lettering.h"
#include "painters.h"

#include <cmath>

constexpr double FieldLeft = 32, FieldTop = 16, FieldRight = 416, FieldBottom = 464;
static const Rgba FrameGold = Hex(0xD8B050);

// Hemp-leaf lattice: each hexagonal cell split into six kite shapes, drawn as thin lines.
static void HempLeafPattern(cairo_t* cr, double w, double h, double size, Rgba colour) {
    double rowStep = size * 1.5, colStep = size * sqrt(3.0);
    for (double y = -size; y < h + size; y += rowStep) {
        int row = (int)lround(y / rowStep);
        for (double x = -colStep + (row % 2 ? colStep / 2 : 0); x < w + colStep; x += colStep) {
            for (int k = 0; k < 6; k++) {
                double a = M_PI / 6 + k * M_PI / 3;
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + size * cos(a), y + size * sin(a));
                double b = a + M_PI / 6;
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + size * 0.577 * cos(b), y + size * 0.577 * sin(b));
                cairo_line_to(cr, x + size * cos(a), y + size * sin(a));
            }
        }
    }
    SetColour(cr, colour);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// The whole frame as it would look on screen, field left empty.
static void PaintFrameScreen(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 640, 480);
    SetGradientSource(cr, cairo_pattern_create_linear(0, 0, 640, 480),
                      {{0, Hex(0x1C1838)}, {1, Hex(0x2A1A3A)}});
    cairo_fill(cr);
    HempLeafPattern(cr, 640, 480, 22, Hex(0x4A3A6A, 0.55));
    // The score panel's board.
    RoundedRectPath(cr, 424, 10, 208, 172, 8);
    SetColour(cr, Hex(0x0E0C20, 0.85));
    cairo_fill_preserve(cr);
    SetColour(cr, FrameGold);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Gold rules round the field window.
    cairo_rectangle(cr, FieldLeft - 2, FieldTop - 2, FieldRight - FieldLeft + 4,
                    FieldBottom - FieldTop + 4);
    SetColour(cr, FrameGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A maple leaf at each corner of the field.
    const double corners[4][2] = {{FieldLeft - 8, FieldTop - 8},
                                  {FieldRight + 8, FieldTop - 8},
                                  {FieldLeft - 8, FieldBottom + 8},
                                  {FieldRight + 8, FieldBottom + 8}};
    for (int k = 0; k < 4; k++) {
        MapleLeafPath(cr, corners[k][0], corners[k][1], 9, k * M_PI / 2 - M_PI / 4);
        FillAndOutline(cr, Hex(0xE8442A), Hex(0x5A1010), 0.8);
    }
}

// 10 top strip, 11 left strip, 12 bottom strip.
void PaintFrameStrip(cairo_t* cr, const ImageSpec* spec) {
    double y = spec->variant == 10 ? 0 : spec->variant == 11 ? FieldTop : FieldBottom;
    cairo_translate(cr, 0, -y);
    PaintFrameScreen(cr);
}

void PaintSidePanel(cairo_t* cr, const ImageSpec* spec) {
    cairo_translate(cr, -FieldRight, 0);
    PaintFrameScreen(cr);
}

// Labels of the score panel (in panel coordinates; the panel starts at screen x 416), the
// separators between digit groups, and the title at the foot.
void PaintPanelLabels(cairo_t* cr, const ImageSpec* spec) {
    struct Label {
        const char* text;
        double y; // screen y of the row's middle
    };
    static const Label Labels[7] = {{"HiScore", 30}, {"Score", 50},  {"Player", 69}, {"Power", 91},
                                    {"Graze", 111},  {"Point", 131}, {"Money", 154}};
    TextStyle style = OutlinedText(15, Hex(0xFFF4DC), Hex(0x1A0C20), 1.6);
    style.bold = true;
    for (const Label& label : Labels) {
        DrawText(cr, label.text, 14, label.y - 6, AlignLeft, &style);
        cairo_move_to(cr, 14, label.y + 9);
        cairo_line_to(cr, 76, label.y + 9);
        SetColour(cr, WithAlpha(FrameGold, 0.5));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // The power reads as "p.qq": a point between the hundreds digit and the rest.
    cairo_arc(cr, 524.5 - FieldRight, 97, 1.8, 0, 2 * M_PI);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x1A0C20));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    TextStyle unit = OutlinedText(13, Hex(0xF2D060), Hex(0x1A0C20), 1.4);
    DrawText(cr, "両", 590 - FieldRight, 147, AlignLeft, &unit);
    // The game's name at the panel's foot.
    TextStyle title = OutlinedText(34, Hex(0xFFFFFF), Hex(0x3A0A18), 3);
    title.bold = true;
    DrawGradientText(cr, "Tessivane", spec->width / 2.0, 412, &title, Hex(0xFFF4E0), Hex(0xF0A0B0));
    TextStyle subtitle = OutlinedText(13, Hex(0xF2D060), Hex(0x1A0C20), 1.4);
    DrawTextCentred(cr, "紅葉渓谷の竜神", spec->width / 2.0, 440, &subtitle);
}

// Digits 0-9 (and, for the timer strip, a percent sign): white figures with a blue edge on
// the board, gold ones for the timer and the loading count.
void PaintDigitStrip(cairo_t* cr, const ImageSpec* spec) {
    static const char* const Glyphs[11] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "%"};
    bool gold = spec->variant == 1;
    Rgba top = gold ? Hex(0xFFF4B0) : Hex(0xFFFFFF);
    Rgba bottom = gold ? Hex(0xF0A020) : Hex(0x9AC8FF);
    Rgba edge = gold ? Hex(0x5A2A08) : Hex(0x10204A);
    for (int i = 0; i < TileCount(spec); i++) {
        BeginTile(cr, spec, i);
        double w = TileWidth(spec), h = TileHeight(spec);
        TextStyle style = OutlinedText(h * 0.98, top, edge, 1.6);
        style.bold = true;
        DrawGradientText(cr, Glyphs[i], w / 2, h / 2, &style, top, bottom);
        EndTile(cr);
    }
}

void PaintBorderLine(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, mid = spec->height / 2.0;
    const double dashes[2] = {10, 6};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_move_to(cr, 0, mid);
    cairo_line_to(cr, w, mid);
    SetColour(cr, Hex(0x000000, 0.5));
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0xFFE070));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    TextStyle style = OutlinedText(12, Hex(0xFFFFFF), Hex(0x000000, 0.8), 1.6);
    style.bold = true;
    style.spacing = 1.5;
    DrawTextCentred(cr, "ITEM GET BORDER LINE", w / 2, mid - 9, &style);
}

void PaintLifeStar(cairo_t* cr, const ImageSpec* spec) {
    double c = spec->width / 2.0;
    StarPath(cr, c, c + 0.5, 5, c - 0.5, c * 0.42, 0);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke_preserve(cr);
    SetGradientSource(cr, cairo_pattern_create_linear(0, 0, 0, spec->height),
                      {{0, Hex(0xFFB0C8)}, {1, Hex(0xE0204A)}});
    cairo_fill(cr);
}

// The stage progress rail: a groove with a notch every fifty pixels.
void PaintProgressMeter(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    VerticalGradient(cr, 0, 0, w, h, {{0, Hex(0xF0C060)}, {1, Hex(0x6A3A8A)}});
    for (double y = 0; y < h; y += 50) {
        cairo_rectangle(cr, 0, y, w, 2);
        SetColour(cr, Hex(0x1A0C20));
        cairo_fill(cr);
    }
}
