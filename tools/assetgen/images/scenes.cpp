/*
 * Paints a whole landscape with cairo, back to front, so each layer covers the ones before it.
 * PaintScene picks a palette by scene index and fills a three-stop sky. It then adds the scene's
 * sky features and two noise-drawn hill ridges, then rivers, houses, trees and petals as the scene
 * calls for. Every helper draws from the one Random stream that PaintScene seeds, so adding or
 * removing a draw anywhere moves every later position.
 */
#include "scenes.h"

#include <cmath>

struct SceneColours {
    uint32_t skyTop, skyMiddle, skyBottom;
    uint32_t farHills, nearHills;
    uint32_t trees[2];
};

// Indexed directly by the Scene value, so the seven rows must stay in the enum's order. In trees,
// the two leaf colours alternate from one tree to the next.
static const SceneColours Palettes[7] = {
    {0x3A2A6A, 0xE87A5A, 0xFFD8A0, 0x7A4A6A, 0x3A2030, {0xD8402A, 0xF0A030}},
    {0x6AA8E0, 0xB8DCF0, 0xF0F4E0, 0x7A9A8A, 0x4A6A4A, {0x4A8A3A, 0xE0602A}},
    {0x8AA0C8, 0xC8D4E8, 0xF0F4FA, 0xB0BCD4, 0x8A98B8, {0x2A4A4A, 0x3A5A5A}},
    {0x2A6AD8, 0x8AC0F0, 0xE0F0FF, 0x8AA8D0, 0x4A6A9A, {0x3A7A5A, 0x5A9A6A}},
    {0x050818, 0x101C40, 0x2A2A5A, 0x1A1A3A, 0x08081A, {0x101828, 0x182030}},
    {0x1A0A3A, 0x4A2A6A, 0x9A5A9A, 0x3A2050, 0x1A1030, {0xF0A8C8, 0xFFD0E0}},
    {0x02020A, 0x0A0A2A, 0x1A1040, 0x000000, 0x000000, {0x000000, 0x000000}},
};

static void Ridge(cairo_t* cr, double w, double h, double base, double height, uint32_t seed,
                  Rgba colour) {
    cairo_move_to(cr, 0, h);
    // Samples every 4 pixels, and running to w + 4 puts the last point on or past the right edge.
    // The noise x input spans 0 to 6 across the width, and a noise value of 1 lifts the line
    // height above base.
    for (double x = 0; x <= w + 4; x += 4) {
        double n = FractalNoise(x / w * 6, seed * 0.37, 64, 64, 4, seed);
        cairo_line_to(cr, x, base - n * height);
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
}

// Trees along the sides: leafy crowns built from many small clumps, lit from above, or dark
// pines in the night scenes. Farther up means smaller.
static void Trees(cairo_t* cr, Random* random, double x0, double x1, double y0, double y1,
                  int count, const SceneColours* palette, bool pines) {
    for (int i = 0; i < count; i++) {
        double x = RandomRange(random, x0, x1), y = RandomRange(random, y0, y1);
        // Nearer trees are bigger: the factor runs from 0.5 at y0 to almost 1.5 at y1. For y0 =
        // 198, y1 = 360 and y = 279 it is 0.5 + 81/163, about 1.0.
        double r = RandomRange(random, 9, 16) * (0.5 + (y - y0) / (y1 - y0 + 1));
        Rgba leaf = Hex(palette->trees[i % 2]);
        if (pines) {
            for (int tier = 0; tier < 3; tier++) {
                double top = y - r * (1.6 - tier * 0.5), half = r * (0.45 + tier * 0.25);
                cairo_move_to(cr, x, top);
                cairo_line_to(cr, x + half, top + r * 0.9);
                cairo_line_to(cr, x - half, top + r * 0.9);
                cairo_close_path(cr);
            }
            SetColour(cr, leaf);
            cairo_fill(cr);
            continue;
        }
        cairo_rectangle(cr, x - r * 0.08, y, r * 0.16, r * 0.9);
        SetColour(cr, Hex(0x2A1810));
        cairo_fill(cr);
        for (int k = 0; k < 18; k++) {
            // The square root spreads clumps evenly over the crown's disc instead of bunching them
            // at its centre. The 0.8 flattens the disc, which sits 0.2 r above y.
            double a = RandomRange(random, 0, 2 * M_PI), d = r * sqrt(RandomRange(random, 0, 1));
            double cx = x + d * cos(a), cy = y - r * 0.2 + d * sin(a) * 0.8;
            double cr0 = r * RandomRange(random, 0.22, 0.38);
            // Blend weight between the dark and light leaf. cy ranges from y - r to y + 0.6 r, so
            // the weight runs from 1.0 at the crown's top to 0.2 at its foot, and is 0.6 at its
            // centre.
            double lit = (y - cy) / r * 0.5 + 0.5;
            cairo_arc(cr, cx, cy, cr0, 0, 2 * M_PI);
            SetColour(cr, Mix(Darker(leaf, 0.4), Lighter(leaf, 0.25), lit));
            cairo_fill(cr);
        }
    }
}

// A river that widens towards the viewer from a point on the horizon.
static void River(cairo_t* cr, double w, double h, double horizon, Rgba light, Rgba deep) {
    // The channel is 0.48 w to 0.52 w at the horizon and widens to 0.12 w to 0.88 w at the bottom
    // edge; the two curves mirror each other.
    cairo_move_to(cr, w * 0.48, horizon);
    cairo_curve_to(cr, w * 0.4, horizon + (h - horizon) * 0.4, w * 0.25, h * 0.85, w * 0.12, h);
    cairo_line_to(cr, w * 0.88, h);
    cairo_curve_to(cr, w * 0.72, h * 0.85, w * 0.56, horizon + (h - horizon) * 0.4, w * 0.52,
                   horizon);
    cairo_close_path(cr);
    SetGradientSource(cr, cairo_pattern_create_linear(0, horizon, 0, h), {{0, light}, {1, deep}});
    cairo_fill(cr);
}

static void Houses(cairo_t* cr, Random* random, double w, double h) {
    for (int i = 0; i < 6; i++) {
        double x = RandomRange(random, w * 0.05, w * 0.85),
               y = RandomRange(random, h * 0.6, h * 0.85);
        // Size grows with depth: s is 10.8 to 18 at y = 0.6 h and 15.3 to 25.5 at 0.85 h. Houses
        // are not sorted, so a later one may overlap a nearer one.
        double s = RandomRange(random, 18, 30) * (y / h);
        cairo_rectangle(cr, x, y, s * 1.6, s);
        SetColour(cr, Hex(0xE8DCC0));
        cairo_fill(cr);
        cairo_move_to(cr, x - s * 0.3, y);
        cairo_line_to(cr, x + s * 0.8, y - s * 0.7);
        cairo_line_to(cr, x + s * 1.9, y);
        cairo_close_path(cr);
        SetColour(cr, Hex(0x6A3A2A));
        cairo_fill(cr);
    }
}

static void Stars(cairo_t* cr, Random* random, double w, double h, int count) {
    for (int i = 0; i < count; i++) {
        cairo_arc(cr, RandomRange(random, 0, w), RandomRange(random, 0, h),
                  RandomRange(random, 0.4, 1.4), 0, 2 * M_PI);
        SetColour(cr, Hex(0xFFFFFF, RandomRange(random, 0.4, 1)));
        cairo_fill(cr);
    }
}

void PaintScene(cairo_t* cr, double w, double h, Scene scene, uint32_t seed) {
    const SceneColours* palette = &Palettes[scene];
    Random random;
    // Because scene is below 7, each seed and scene pair gets its own stream; seed 3 with
    // SceneSnow gives 23.
    SeedRandom(&random, "scene", seed * 7 + scene);
    VerticalGradient(
        cr, 0, 0, w, h,
        {{0, Hex(palette->skyTop)}, {0.55, Hex(palette->skyMiddle)}, {1, Hex(palette->skyBottom)}});
    double horizon = h * 0.55;
    switch (scene) {
    case SceneSpace:
        Stars(cr, &random, w, h, (int)(w * h / 300));
        Glow(cr, w * 0.7, h * 0.35, w * 0.3, Hex(0x8A4AC8, 0.35));
        Glow(cr, w * 0.25, h * 0.7, w * 0.25, Hex(0x3A8AC8, 0.3));
        return;
    case SceneMoon:
    case SceneBlossom:
        Stars(cr, &random, w, horizon, (int)(w * h / 500));
        Glow(cr, w * 0.7, h * 0.25, h * 0.3, Hex(0xFFF0E0, 0.4));
        cairo_arc(cr, w * 0.7, h * 0.25, h * 0.12, 0, 2 * M_PI);
        SetColour(cr, Hex(0xFFF8E8));
        cairo_fill(cr);
        break;
    case SceneRainbow: {
        static const uint32_t Bands[7] = {0xFF4A4A, 0xFF9A3A, 0xFFE84A, 0x5AD85A,
                                          0x4AA8FF, 0x5A5AE0, 0xA04AD8};
        for (int k = 0; k < 7; k++) {
            // Seven top-half arcs (M_PI to 2 M_PI with y pointing down), centred 0.1 h below the
            // horizon. The radius shrinks by the stroke width, 0.018 w, each step, so the bands
            // touch. The hills painted next hide the arcs' feet.
            cairo_arc(cr, w * 0.5, horizon + h * 0.1, w * 0.42 - k * w * 0.018, M_PI, 2 * M_PI);
            SetColour(cr, Hex(Bands[k], 0.4));
            cairo_set_line_width(cr, w * 0.018);
            cairo_stroke(cr);
        }
        break;
    }
    case SceneGorge:
        Glow(cr, w * 0.5, horizon, w * 0.35, Hex(0xFFE0A0, 0.6));
        break;
    default:
        break;
    }
    // Ridge shapes come from seed + 1 and seed + 2 rather than the Random stream, so they depend
    // on seed alone.
    Ridge(cr, w, h, horizon, h * 0.28, seed + 1, Hex(palette->farHills));
    Ridge(cr, w, h, horizon + h * 0.1, h * 0.18, seed + 2, Hex(palette->nearHills));
    if (scene == SceneSnow) {
        Ridge(cr, w, h, horizon + h * 0.22, h * 0.08, seed + 3, Hex(0xF4F8FF));
        for (int i = 0; i < (int)(w * h / 400); i++) {
            cairo_arc(cr, RandomRange(&random, 0, w), RandomRange(&random, 0, h),
                      RandomRange(&random, 0.8, 2.2), 0, 2 * M_PI);
            SetColour(cr, Hex(0xFFFFFF, 0.85));
            cairo_fill(cr);
        }
        return;
    }
    if (scene == SceneGorge || scene == SceneVillage)
        River(cr, w, h, horizon + h * 0.05, Hex(0xFFE8C0), Hex(0x2A5A7A));
    if (scene == SceneVillage) Houses(cr, &random, w, h);
    // Snow and Space have already returned, so trees appear only in Gorge, Village, Moon and
    // Blossom, with pines only for Moon. There are w / 16 trees per side, so 40 at 640 wide.
    if (scene != SceneRainbow) {
        bool pines = scene == SceneMoon;
        Trees(cr, &random, 0, w * 0.3, horizon, h, (int)(w / 16), palette, pines);
        Trees(cr, &random, w * 0.7, w, horizon, h, (int)(w / 16), palette, pines);
    }
    if (scene == SceneBlossom)
        for (int i = 0; i < 40; i++) {
            PetalPath(cr, RandomRange(&random, 0, w), RandomRange(&random, 0, h), 4, 6,
                      RandomRange(&random, 0, 6.3));
            SetColour(cr, Hex(0xFFD0E0, 0.85));
            cairo_fill(cr);
        }
}

void PaintPictureFrame(cairo_t* cr, double w, double h) {
    // The dark 4-pixel stroke centred 2 pixels in covers the outer 4 pixels. The gold 1.5-pixel
    // line centred 5 in covers 4.25 to 5.75, just inside it.
    cairo_rectangle(cr, 2, 2, w - 4, h - 4);
    SetColour(cr, Hex(0x2A1A10));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_rectangle(cr, 5, 5, w - 10, h - 10);
    SetColour(cr, Hex(0xE0B858));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}
