// The bosses' sprites: the dragon gods' sheet (one row of two poses per dragon), a close-up,
// the celestial boss's poses with her halo and her robe.
#include "canvas.h"
#include "figures.h"
#include "painters.h"

#include <cmath>

// Rows of the boss sheet, two poses each: stages 0 to 5, the mid-boss of stage 4, and a
// golden spare.
void PaintBossSheet(cairo_t* cr, const ImageSpec* spec) {
    for (int i = 0; i < TileCount(spec); i++) {
        BeginTile(cr, spec, i);
        double w = TileWidth(spec), h = TileHeight(spec);
        const DragonLook* look = &DragonLooks[i / 2];
        Glow(cr, w / 2, h / 2, w / 2, WithAlpha(look->eye, 0.25));
        cairo_translate(cr, w / 2 - 1, h / 2 + 6);
        cairo_scale(cr, 0.98, 0.98);
        DrawDragon(cr, look, i % 2);
        EndTile(cr);
    }
}

void PaintBossCloseUp(cairo_t* cr, const ImageSpec* spec) {
    double c = spec->width / 2.0;
    Glow(cr, c, c, c, WithAlpha(DragonLooks[0].eye, 0.35));
    cairo_translate(cr, c, c + 8);
    cairo_scale(cr, 4.2, 4.2);
    DrawDragonHead(cr, &DragonLooks[0], true);
}

// The celestial boss's eight poses: calm, smiling, casting, praying, struck, shaken, the
// radiant pose and the cracked pose.
void PaintRiriaSheet(cairo_t* cr, const ImageSpec* spec) {
    static const Expression Moods[8] = {ExpressionCalm, ExpressionSmile,     ExpressionDetermined,
                                        ExpressionCalm, ExpressionWorried,   ExpressionFlustered,
                                        ExpressionCalm, ExpressionDetermined};
    static const int States[8] = {EyesOpen,   EyesOpen,  EyesOpen,   EyesClosed,
                                  EyesClosed, MouthOpen, EyesClosed, MouthOpen};
    static const double Tilts[8] = {0, 0.05, -0.05, 0, 0.25, -0.2, 0, 0.12};
    for (int i = 0; i < TileCount(spec); i++) {
        BeginTile(cr, spec, i);
        double w = TileWidth(spec), h = TileHeight(spec);
        if (i == 2 || i == 6) Glow(cr, w / 2, h / 2, w / 2, Hex(0xFFE0F0, i == 6 ? 0.9 : 0.5));
        if (i == 7) Glow(cr, w / 2, h / 2, w / 2, Hex(0xFF3A4A, 0.6));
        FacePlacement face = {w / 2, 22, 29, 15, 6, 0, Tilts[i]};
        DrawPerson(cr, &CelestialPerson, &face, Moods[i], States[i], h - 2);
        if (i == 7) {
            // Cracks of light across the figure.
            cairo_move_to(cr, w * 0.3, h * 0.2);
            cairo_line_to(cr, w * 0.45, h * 0.45);
            cairo_line_to(cr, w * 0.38, h * 0.6);
            cairo_line_to(cr, w * 0.6, h * 0.9);
            SetColour(cr, Hex(0xFFFFFF, 0.9));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
        EndTile(cr);
    }
}

// The halo behind the celestial boss (shown additively).
void PaintBossHalo(cairo_t* cr, const ImageSpec* spec) {
    double c = spec->width / 2.0;
    Glow(cr, c, c, c, Hex(0xFFD8F0, 0.6));
    for (int k = 0; k < 24; k++) {
        double a = k * M_PI / 12;
        cairo_move_to(cr, c + c * 0.3 * cos(a - 0.04), c + c * 0.3 * sin(a - 0.04));
        cairo_line_to(cr, c + (c - 4) * cos(a), c + (c - 4) * sin(a));
        cairo_line_to(cr, c + c * 0.3 * cos(a + 0.04), c + c * 0.3 * sin(a + 0.04));
    }
    SetColour(cr, Hex(0xFFF0C8, 0.45));
    cairo_fill(cr);
    cairo_arc(cr, c, c, c * 0.42, 0, 2 * M_PI);
    SetColour(cr, Hex(0xFFF4D0, 0.8));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// The heavenly robe spread behind the boss like wings: translucent cloth with gold edges,
// mapped by the game onto a widening quadrilateral. 1 is the alternative colouring.
void PaintRobe(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    Rgba cloth = spec->variant ? Hex(0xA8E8D8) : Hex(0xF8C8E0);
    Rgba edge = spec->variant ? Hex(0x40B0A0) : Hex(0xE8A830);
    for (int side = -1; side <= 1; side += 2) {
        double cx = w / 2;
        for (int layer = 0; layer < 3; layer++) {
            double spread = w / 2 - 6 - layer * 40;
            cairo_move_to(cr, cx, 10 + layer * 20);
            cairo_curve_to(cr, cx + side * spread * 0.5, -10 + layer * 30, cx + side * spread,
                           20 + layer * 20, cx + side * spread, h * 0.55);
            cairo_curve_to(cr, cx + side * spread, h * 0.8, cx + side * spread * 0.7, h - 8,
                           cx + side * spread * 0.55, h - 4);
            cairo_curve_to(cr, cx + side * spread * 0.5, h * 0.7, cx + side * 30, h * 0.4, cx,
                           h * 0.35 + layer * 10);
            cairo_close_path(cr);
            SetGradientSource(
                cr, cairo_pattern_create_linear(cx, 0, cx + side * spread, h),
                {{0, WithAlpha(Lighter(cloth, 0.5), 0.35)}, {1, WithAlpha(cloth, 0.7)}});
            cairo_fill_preserve(cr);
            SetColour(cr, WithAlpha(edge, 0.85));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
    }
}
