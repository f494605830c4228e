// Items: tile 0 is the item, tile 1 the ring of light that turns round it. Power items are
// red tags marked P, point items blue tags marked 点, money is old coinage: a gold oval coin
// and a copper coin with a square hole; the cancel item is a small star.
#include "canvas.h"
#include "lettering.h"
#include "painters.h"

#include <cmath>

// The current path filled by a new gradient with these stops inside a white halo, then edged.
static void HaloedFill(cairo_t* cr, cairo_pattern_t* gradient, GradientStops stops,
                       double haloWidth, Rgba edge, double edgeWidth) {
    SetColour(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, haloWidth);
    cairo_stroke_preserve(cr);
    SetGradientSource(cr, gradient, stops);
    cairo_fill_preserve(cr);
    SetColour(cr, edge);
    cairo_set_line_width(cr, edgeWidth);
    cairo_stroke(cr);
}

static void Tag(cairo_t* cr, double c, Rgba colour, const char* mark, double size) {
    RoundedRectPath(cr, c - size / 2, c - size / 2, size, size, size * 0.18);
    HaloedFill(cr, cairo_pattern_create_linear(0, c - size / 2, 0, c + size / 2),
               {{0, Lighter(colour, 0.35)}, {1, Darker(colour, 0.25)}}, 3.4, Darker(colour, 0.5),
               1.2);
    TextStyle style = OutlinedText(size * 0.72, Hex(0xFFFFFF), Darker(colour, 0.55), 1.4);
    style.bold = true;
    DrawTextCentred(cr, mark, c, c, &style);
}

static void OvalCoin(cairo_t* cr, double c) {
    EllipsePath(cr, c, c, 10, 15);
    HaloedFill(cr, cairo_pattern_create_linear(c - 10, 0, c + 10, 0),
               {{0, Hex(0xFFF0A0)}, {0.5, Hex(0xF0C040)}, {1, Hex(0xB07A10)}}, 3.2, Hex(0x6A4008),
               1.1);
    for (int k = -2; k <= 2; k++) {
        cairo_move_to(cr, c - 6, c + k * 4.5);
        cairo_line_to(cr, c + 6, c + k * 4.5);
    }
    SetColour(cr, Hex(0xA87010, 0.7));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

static void HoledCoin(cairo_t* cr, double c) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, c, c, 12, 0, 2 * M_PI);
    cairo_rectangle(cr, c - 3.5, c - 3.5, 7, 7);
    HaloedFill(cr, cairo_pattern_create_radial(c - 4, c - 4, 1, c, c, 12),
               {{0, Hex(0xFFD0A0)}, {1, Hex(0xB0602A)}}, 3.2, Hex(0x5A2A10), 1.1);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

static void Halo(cairo_t* cr, double c, Rgba colour) {
    cairo_arc(cr, c, c, c - 3, 0, 2 * M_PI);
    SetColour(cr, WithAlpha(colour, 0.55));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    for (int k = 0; k < 4; k++) {
        double a = k * M_PI / 2;
        StarPath(cr, c + (c - 3) * cos(a), c + (c - 3) * sin(a), 4, c * 0.22, c * 0.07, 0);
        SetColour(cr, WithAlpha(Lighter(colour, 0.6), 0.9));
        cairo_fill(cr);
    }
}

// Variants by file number: 0 power, 1 point, 2 cancel star, 3 copper coin, 4 the lesser
// power, 5 the gold coin.
void PaintItemSheet(cairo_t* cr, const ImageSpec* spec) {
    static const uint32_t HaloColours[6] = {0xFF6A6A, 0x6AA0FF, 0xFFFFFF,
                                            0xFFB070, 0xFF9A6A, 0xFFE070};
    double c = TileWidth(spec) / 2;
    BeginTile(cr, spec, 0);
    switch (spec->variant) {
    case 0:
        Tag(cr, c, Hex(0xE02030), "P", 24);
        break;
    case 1:
        Tag(cr, c, Hex(0x2A5AE0), "点", 24);
        break;
    case 2:
        Glow(cr, c, c, c, Hex(0xFFFFFF, 0.7));
        StarPath(cr, c, c, 5, c - 1, c * 0.4, 0);
        FillAndOutline(cr, Hex(0xFFF8C0), Hex(0x8A6A20, 0.8), 0.8);
        break;
    case 3:
        HoledCoin(cr, c);
        break;
    case 4:
        Tag(cr, c, Hex(0xF06A2A), "P", 17);
        break;
    default:
        OvalCoin(cr, c);
        break;
    }
    EndTile(cr);
    BeginTile(cr, spec, 1);
    Halo(cr, c, Hex(HaloColours[spec->variant]));
    EndTile(cr);
}
