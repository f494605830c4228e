// Lights round the bosses and the player: auras, the ornaments that circle a boss, and the
// magic circle that the game tints (so it is painted in white).
#include "canvas.h"
#include "painters.h"

#include <cmath>

// A ring of runes and petals; white, with alpha carrying the shape.
static void RuneCircle(cairo_t* cr, double c, double r, Rgba colour) {
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    SetColour(cr, colour);
    cairo_set_line_width(cr, r * 0.05);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, r * 0.86, 0, 2 * M_PI);
    SetColour(cr, WithAlpha(colour, colour.a * 0.7));
    cairo_set_line_width(cr, r * 0.02);
    cairo_stroke(cr);
    for (int k = 0; k < 12; k++) {
        double a = k * M_PI / 6;
        cairo_save(cr);
        cairo_translate(cr, c + r * 0.93 * cos(a), c + r * 0.93 * sin(a));
        cairo_rotate(cr, a);
        cairo_rectangle(cr, -r * 0.03, -r * 0.05, r * 0.06, r * 0.1);
        cairo_restore(cr);
    }
    SetColour(cr, colour);
    cairo_fill(cr);
    // A six-pointed star of two triangles inside.
    for (int t = 0; t < 2; t++) {
        for (int k = 0; k < 3; k++) {
            double a = t * M_PI / 3 + k * 2 * M_PI / 3 - M_PI / 2;
            if (k == 0)
                cairo_move_to(cr, c + r * 0.82 * cos(a), c + r * 0.82 * sin(a));
            else
                cairo_line_to(cr, c + r * 0.82 * cos(a), c + r * 0.82 * sin(a));
        }
        cairo_close_path(cr);
    }
    SetColour(cr, WithAlpha(colour, colour.a * 0.6));
    cairo_set_line_width(cr, r * 0.025);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, r * 0.4, 0, 2 * M_PI);
    cairo_stroke(cr);
}

void PaintMagicRing(cairo_t* cr, const ImageSpec* spec) {
    double c = spec->width / 2.0;
    Glow(cr, c, c, c, Hex(0xFFFFFF, 0.25));
    RuneCircle(cr, c, c - 4, Hex(0xFFFFFF, 0.95));
}

// 0: a coloured aura behind the boss; 3: a white many-pointed corona for tinting; 4: an
// ornament that circles the boss (a golden lotus jewel).
void PaintBossAura(cairo_t* cr, const ImageSpec* spec) {
    double c = spec->width / 2.0;
    switch (spec->variant) {
    case 0:
        Glow(cr, c, c, c, Hex(0xFF9AD0, 0.55));
        RuneCircle(cr, c, c * 0.8, Hex(0xFFC8E8, 0.75));
        break;
    case 3:
        StarPath(cr, c, c, 12, c - 2, c * 0.55, 0);
        SetGradientSource(
            cr, cairo_pattern_create_radial(c, c, 0, c, c, c),
            {{0, Hex(0xFFFFFF, 0.9)}, {0.6, Hex(0xFFFFFF, 0.5)}, {1, Hex(0xFFFFFF, 0)}});
        cairo_fill(cr);
        break;
    default:
        Glow(cr, c, c, c * 0.9, Hex(0xFFE080, 0.6));
        for (int k = 0; k < 8; k++) PetalPath(cr, c, c, c * 0.42, c * 0.7, k * M_PI / 4);
        FillAndOutline(cr, Hex(0xFFD860), Hex(0x8A5A10), 2);
        cairo_arc(cr, c, c, c * 0.22, 0, 2 * M_PI);
        FillAndOutline(cr, Hex(0xE8392A), Hex(0x6A1010), 2);
        Glow(cr, c - c * 0.07, c - c * 0.07, c * 0.12, Hex(0xFFFFFF, 0.9));
        break;
    }
}
