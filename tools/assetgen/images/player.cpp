// The heroine's sprite sheets, her shots and the marks drawn around her.
#include "canvas.h"
#include "figures.h"
#include "painters.h"

#include <cmath>

// The sheet tile is drawn with its corner 36 pixels up-left of the player's position, so the
// figure sits with her chest (the hit point) on pixel 36.
constexpr double SpriteCentreX = 36.5;
constexpr double SpriteFigureY = 41;
constexpr int SpriteColumns = 4;

void PaintPlayerSheet(cairo_t* cr, const ImageSpec* spec) {
    const HeroineLook* look = spec->variant ? &TransformedLook : &NormalLook;
    // Rows: hovering, banking right, banking left.
    static const int RowLean[3] = {0, 1, -1};
    for (int i = 0; i < TileCount(spec); i++) {
        BeginTile(cr, spec, i);
        cairo_translate(cr, SpriteCentreX, SpriteFigureY);
        if (look->wings) Glow(cr, 0, -8, 26, Hex(0xB8E8FF, 0.35));
        DrawFlyingHeroine(cr, look, i % SpriteColumns, RowLean[i / SpriteColumns]);
        EndTile(cr);
    }
}

// An amulet streak: paper-white core, coloured edge, fading tail.
static void Streak(cairo_t* cr, double w, double h, Rgba colour) {
    SetGradientSource(
        cr, cairo_pattern_create_linear(0, 0, 0, h),
        {{0, Hex(0xFFFFFF, 0.95)}, {0.35, WithAlpha(colour, 0.85)}, {1, WithAlpha(colour, 0)}});
    LensPath(cr, w / 2, h / 2, w - 2, h);
    cairo_fill(cr);
    LensPath(cr, w / 2, h * 0.32, w * 0.35, h * 0.5);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
}

static void Charm(cairo_t* cr, double w, double h, Rgba colour) {
    Glow(cr, w / 2, h / 2, w / 2, WithAlpha(colour, 0.7));
    RoundedRectPath(cr, w / 2 - 3.5, h / 2 - 6, 7, 12, 1.5);
    FillAndOutline(cr, Hex(0xFFF6E8, 0.95), WithAlpha(colour, 0.9), 1.2);
    cairo_rectangle(cr, w / 2 - 0.8, h / 2 - 4, 1.6, 8);
    SetColour(cr, colour);
    cairo_fill(cr);
}

// Shots: 0 straight, 1 homing, 2 transformed, 3-4 homing sparks, 5 beam head, 6 beam body.
void PaintPlayerShot(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    switch (spec->variant) {
    case 0:
        Streak(cr, w, h, Hex(0xFF6A5A));
        break;
    case 1:
        Charm(cr, w, h, Hex(0xFF4A8A));
        break;
    case 2:
        Streak(cr, w, h, Hex(0x8A7AFF));
        break;
    case 3:
        Glow(cr, w / 2, h / 2, w / 2, Hex(0xFF8AB0, 0.9));
        break;
    case 4:
        Glow(cr, w / 2, h / 2, w / 2, Hex(0xA0B0FF, 0.9));
        break;
    case 5:
        Glow(cr, w / 2, h / 2, w / 2, Hex(0xC0B8FF, 0.9));
        StarPath(cr, w / 2, h / 2, 4, w / 2 - 1, 3, 0);
        SetColour(cr, Hex(0xFFFFFF, 0.9));
        cairo_fill(cr);
        break;
    default: {
        SetGradientSource(cr, cairo_pattern_create_linear(0, 0, w, 0),
                          {{0, Hex(0x6A5AFF, 0)},
                           {0.3, Hex(0x9A8AFF, 0.8)},
                           {0.5, Hex(0xFFFFFF, 1)},
                           {0.7, Hex(0x9A8AFF, 0.8)},
                           {1, Hex(0x6A5AFF, 0)}});
        cairo_paint(cr);
    }
    }
}

// One slice of the slow-fire beam; slices stack every 10 pixels into a seamless column.
void PaintBeamSlice(cairo_t* cr, const ImageSpec* spec) {
    SetGradientSource(
        cr, cairo_pattern_create_linear(0, 0, spec->width, 0),
        {{0, Hex(0xFF5AA0, 0.35)}, {0.5, Hex(0xFFF4FA, 1)}, {1, Hex(0xFF5AA0, 0.35)}});
    cairo_paint(cr);
}

// The hit point: a white centre inside a red ring with four ticks, obvious over any bullet.
void PaintHitMarker(cairo_t* cr, const ImageSpec* spec) {
    double c = spec->width / 2.0;
    cairo_arc(cr, c, c, 9, 0, 2 * M_PI);
    SetColour(cr, Hex(0x000000, 0.55));
    cairo_set_line_width(cr, 3.6);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0xFF2A4A));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    for (int i = 0; i < 4; i++) {
        double a = i * M_PI / 2 + M_PI / 4;
        cairo_move_to(cr, c + 6 * cos(a), c + 6 * sin(a));
        cairo_line_to(cr, c + 11.5 * cos(a), c + 11.5 * sin(a));
    }
    SetColour(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, 3.6, 0, 2 * M_PI);
    FillAndOutline(cr, Hex(0xFFFFFF), Hex(0xC0102A), 1.4);
}

// The death flash: an eight-pointed star of light, scaled up as she falls.
void PaintDeathStar(cairo_t* cr, const ImageSpec* spec) {
    double c = spec->width / 2.0;
    Glow(cr, c, c, c, Hex(0xFF9AC0, 0.8));
    StarPath(cr, c, c, 8, c - 2, c * 0.28, 0);
    SetGradientSource(cr, cairo_pattern_create_radial(c, c, 0, c, c, c),
                      {{0, Hex(0xFFFFFF, 1)}, {0.5, Hex(0xFFD0E4, 0.8)}, {1, Hex(0xFF6AA0, 0)}});
    cairo_fill(cr);
}

// The option orb: a red disc with three white commas, so its turning shows.
void PaintOptionOrb(cairo_t* cr, const ImageSpec* spec) {
    double c = spec->width / 2.0, r = c - 2;
    Glow(cr, c, c, c, Hex(0xFF7A8A, 0.6));
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    FillAndOutline(cr, Hex(0xE02838), InkLine, 1.2);
    for (int i = 0; i < 3; i++) {
        double a = i * 2 * M_PI / 3;
        double hx = c + r * 0.45 * cos(a), hy = c + r * 0.45 * sin(a);
        cairo_move_to(cr, hx + r * 0.26 * cos(a - M_PI / 2), hy + r * 0.26 * sin(a - M_PI / 2));
        cairo_arc(cr, hx, hy, r * 0.26, a - M_PI / 2, a + M_PI / 2);
        cairo_line_to(cr, c + r * 0.8 * cos(a + 1.1), c + r * 0.8 * sin(a + 1.1));
        cairo_close_path(cr);
        SetColour(cr, Hex(0xFFF8F4));
        cairo_fill(cr);
    }
}

void PaintGrazeSpark(cairo_t* cr, const ImageSpec* spec) {
    double c = spec->width / 2.0;
    Glow(cr, c, c, c, Hex(0xFFFFFF, 0.8));
    StarPath(cr, c, c, 4, c - 0.5, 1.6, 0);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
}
