// The heroine: a river-village girl in a white jacket and crimson skirt with a vermilion
// ribbon; transformed, silver-haired in an indigo dress with pale wings.
#include "figures.h"

#include <cmath>

// Draws the heroine from behind in flight, built from separate path parts that are each filled and
// outlined in ink. DrawFlyingHeroine turns the frame and lean into flap, trail and sway offsets,
// rotates and narrows the canvas, then paints wings, sleeves, feet, skirt, torso, hair and ribbon
// in that order, so later parts cover earlier ones. The two HeroineLook tables give every colour
// except skin, ink and the wing tints. All coordinates are relative to the figure's centre at (0,
// 0).
const HeroineLook NormalLook = {
    Hex(0x2B1B26), Hex(0x160C14), Hex(0x6A4658), Hex(0xE8392A), Hex(0xF6F2EC),
    Hex(0xC6C2D6), Hex(0xB81F32), Hex(0x74101E), Hex(0xE8392A), false,
};
// Values follow the struct's field order, ending with wings; only this look sets wings, so only
// the transformed heroine gets them.
const HeroineLook TransformedLook = {
    Hex(0xEEF2FF), Hex(0x9CA6CC), Hex(0xFFFFFF), Hex(0xF2C244), Hex(0x5A44C8),
    Hex(0x30207A), Hex(0x3A2A8E), Hex(0x1C1250), Hex(0xF2C244), true,
};
const Rgba SkinTone = Hex(0xFFE3D0);
const Rgba SkinShade = Hex(0xE9B8A4);
const Rgba InkLine = Hex(0x24121E, 0.92);

void Ink(cairo_t* cr, double width) {
    // Save and restore keep the caller's colour, width, join and cap, but the stroke still uses up
    // the current path.
    cairo_save(cr);
    SetColour(cr, InkLine);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Fill the path with a left-to-right shade (light side left) and ink it.
static void ShadedInk(cairo_t* cr, Rgba light, Rgba dark, double x0, double x1, double width) {
    // Light holds to 55% of the span, then fades to dark at x1. For the torso, x0 = -7 and x1 = 7,
    // so light reaches x = 0.7. fill_preserve keeps the path for Ink's stroke.
    SetGradientSource(cr, cairo_pattern_create_linear(x0, 0, x1, 0),
                      {{0, light}, {0.55, light}, {1, dark}});
    cairo_fill_preserve(cr);
    Ink(cr, width);
}

static void Wing(cairo_t* cr, int side, double flap) {
    for (int feather = 0; feather < 4; feather++) {
        double spread = 0.25 + feather * 0.32;
        double length = 30 - feather * 3.5;
        // Starts straight up (-π/2) and swings outward by side. The flap tilts each feather back
        // slightly and also drops its tip by flap.
        double a = -M_PI / 2 + side * (spread + 0.5) - side * flap * 0.1;
        double bx = side * 6, by = -8;
        double tx = bx + length * cos(a), ty = by + length * sin(a) + flap;
        cairo_move_to(cr, bx, by);
        cairo_curve_to(cr, bx + side * 6, by - 10, tx - side * 4, ty - 2, tx, ty);
        cairo_curve_to(cr, tx - side * 2, ty + 6, bx + side * 10, by + 8, bx, by + 2);
        cairo_close_path(cr);
        SetGradientSource(cr, cairo_pattern_create_linear(bx, by, tx, ty),
                          {{0, Hex(0xFFFFFF, 0.9)}, {1, Hex(0x9FE8FF, 0.55)}});
        cairo_fill_preserve(cr);
        // Each feather is edged before the next one is built, so the next feather's fill covers
        // part of this edge.
        SetColour(cr, Hex(0x3C6A9A, 0.7));
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
}

// Draws a sleeve from the shoulder at (±6.5, -10) to a cuff at (±21 + trail, -3 + flap); side
// mirrors the shape.
static void Sleeve(cairo_t* cr, const HeroineLook* look, int side, double flap, double trail) {
    double sx = side * 6.5, sy = -10;
    double ox = side * 21 + trail, oy = -3 + flap;
    cairo_move_to(cr, sx, sy);
    cairo_curve_to(cr, sx + side * 6, sy - 3, ox - side * 2, oy - 6, ox, oy - 4);
    cairo_line_to(cr, ox + side * 1.5, oy + 11);
    cairo_curve_to(cr, ox - side * 3, oy + 14, sx + side * 8, sy + 18, sx + side * 2, sy + 12);
    cairo_close_path(cr);
    // Gradient ends are ordered so x0 is always the leftmost point. On the right sleeve the
    // shoulder is lit; on the left sleeve the cuff is lit.
    ShadedInk(cr, look->top, look->topShade, side > 0 ? sx : ox, side > 0 ? ox : sx, 0.9);
    // The cuff's trim band.
    cairo_move_to(cr, ox - side * 3.5, oy - 4.5);
    cairo_line_to(cr, ox - side * 2, oy + 12.5);
    SetColour(cr, look->trim);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

// wave pushes alternate hem points in opposite directions, giving a ripple. trail shifts the hem
// fully and mid-height by half.
static void Skirt(cairo_t* cr, const HeroineLook* look, double wave, double trail) {
    cairo_move_to(cr, -7, 0);
    cairo_line_to(cr, 7, 0);
    cairo_curve_to(cr, 10, 8, 12 + trail * 0.5, 16, 13.5 + trail, 21 + wave);
    cairo_curve_to(cr, 7, 23 - wave, 3, 21, 0, 23 + wave);
    cairo_curve_to(cr, -3, 21, -7, 23 - wave, -13.5 + trail, 21 - wave);
    cairo_curve_to(cr, -12 + trail * 0.5, 16, -10, 8, -7, 0);
    cairo_close_path(cr);
    ShadedInk(cr, look->skirt, look->skirtShade, -12, 12, 0.9);
    // The three fold lines form one path and get a single stroke.
    for (int k = -1; k <= 1; k++) {
        cairo_move_to(cr, k * 3.2, 2);
        cairo_line_to(cr, k * 6.5 + trail * 0.5, 20);
    }
    SetColour(cr, WithAlpha(look->skirtShade, 0.8));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

static void Torso(cairo_t* cr, const HeroineLook* look) {
    cairo_move_to(cr, -7.5, -12);
    cairo_curve_to(cr, -3, -14, 3, -14, 7.5, -12);
    cairo_line_to(cr, 6, 1);
    cairo_line_to(cr, -6, 1);
    cairo_close_path(cr);
    ShadedInk(cr, look->top, look->topShade, -7, 7, 0.9);
    // The trim band across the waist, y -2 to 1.5, sits over the torso's lower edge.
    cairo_rectangle(cr, -6.5, -2, 13, 3.5);
    SetColour(cr, look->trim);
    cairo_fill_preserve(cr);
    Ink(cr, 0.7);
}

// The head is a circle of radius 8.6 at (0, -20). The tail tip moves by 1.6 × sway, so a larger
// sway bends the tail most at its end.
static void Hair(cairo_t* cr, const HeroineLook* look, double sway) {
    // The long tail first, then the back of the head over it.
    cairo_move_to(cr, -4, -16);
    cairo_curve_to(cr, -6, -6, -4 + sway, 4, 0 + sway * 1.6, 16);
    cairo_curve_to(cr, 3 + sway, 6, 6, -6, 4, -16);
    cairo_close_path(cr);
    ShadedInk(cr, look->hair, look->hairShade, -6, 6, 0.9);
    cairo_move_to(cr, 0, -14);
    cairo_curve_to(cr, 0 + sway * 0.5, -4, 0 + sway, 4, 0 + sway * 1.5, 12);
    SetColour(cr, WithAlpha(look->hairLight, 0.6));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // The nape shows between collar and hair.
    cairo_rectangle(cr, -2.5, -14, 5, 3);
    SetColour(cr, SkinShade);
    cairo_fill(cr);
    cairo_arc(cr, 0, -20, 8.6, 0, 2 * M_PI);
    ShadedInk(cr, look->hair, look->hairShade, -8, 8, 0.9);
    cairo_arc(cr, -1.5, -22, 5, M_PI * 1.1, M_PI * 1.55);
    SetColour(cr, WithAlpha(look->hairLight, 0.8));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

// The two loops mirror each other about the knot at (0, -25).
static void Ribbon(cairo_t* cr, const HeroineLook* look, double sway) {
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 0, -25);
        cairo_curve_to(cr, side * 4 + sway * 0.3, -34, side * 12 + sway * 0.5, -31, side * 10, -24);
        cairo_curve_to(cr, side * 8, -21, side * 3, -23, 0, -25);
        cairo_close_path(cr);
        ShadedInk(cr, Lighter(look->ribbon, 0.15), Darker(look->ribbon, 0.3), -10, 10, 0.8);
        cairo_move_to(cr, side * 1, -24);
        cairo_curve_to(cr, side * 3 + sway, -18, side * 2 + sway * 1.5, -14, side * 5 + sway * 2,
                       -10);
        SetColour(cr, InkLine);
        cairo_set_line_width(cr, 3);
        // The tail is stroked twice along the same path: ink at 3 px, then colour at 1.8 px. This
        // leaves a 0.6 px ink edge on each side.
        cairo_stroke_preserve(cr);
        SetColour(cr, look->ribbon);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    // The knot is drawn last so it covers the inner ends of both loops.
    cairo_arc(cr, 0, -25, 2.2, 0, 2 * M_PI);
    SetColour(cr, Darker(look->ribbon, 0.2));
    cairo_fill_preserve(cr);
    Ink(cr, 0.7);
}

static void Feet(cairo_t* cr, double trail) {
    for (int side = -1; side <= 1; side += 2) {
        // Feet trail by 0.8 × trail. This is less than the skirt hem moves but the same direction.
        EllipsePath(cr, side * 3.5 + trail * 0.8, 25.5, 1.8, 2.8);
        SetColour(cr, Hex(0xF8F8F8));
        cairo_fill_preserve(cr);
        Ink(cr, 0.7);
    }
}

void DrawFlyingHeroine(cairo_t* cr, const HeroineLook* look, int frame, int lean) {
    // A quarter turn per frame, so frames 0 to 3 make one cycle. Flap is 0, 1.6, about 0 and -1.6,
    // and later frames repeat.
    double phase = frame * M_PI / 2;
    double flap = 1.6 * sin(phase);
    // lean 1 gives trail -3.5, so loose parts stream to the left while the body banks right.
    double trail = -lean * 3.5;
    double sway = 1.8 * sin(phase + 0.8) + trail;
    cairo_save(cr);
    cairo_rotate(cr, lean * 0.16);
    // Only a nonzero lean narrows the figure, to 92% width.
    cairo_scale(cr, lean ? 0.92 : 1.0, 1.0);
    if (look->wings)
        for (int side = -1; side <= 1; side += 2) Wing(cr, side, flap);
    for (int side = -1; side <= 1; side += 2)
        Sleeve(cr, look, side, side == lean ? flap - 1.5 : flap, trail * (side == lean ? 0.4 : 1));
    // Back to front: each later part overlaps the ones before it.
    Feet(cr, trail);
    Skirt(cr, look, flap * 0.6, trail);
    Torso(cr, look);
    Hair(cr, look, sway);
    Ribbon(cr, look, sway);
    cairo_restore(cr);
}
