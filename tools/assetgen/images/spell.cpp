// Spell-phase backgrounds: emblems that drift across the field (painted white, the game
// tints them), patterns that scroll up and repeat every 480 pixels, frames laid over them,
// and the stages' still pictures.
#include "canvas.h"
#include "painters.h"

#include <cmath>

// 0: a maple crest in a ring; 1: a snow-crystal crest. White with a soft glow.
void PaintSpellEmblem(cairo_t* cr, const ImageSpec* spec) {
    // The centre is taken from the width alone, so the picture is treated as square. A glow of
    // radius c lies under both crests.
    double c = spec->width / 2.0;
    Glow(cr, c, c, c, Hex(0xFFFFFF, 0.45));
    if (spec->variant == 0) {
        cairo_arc(cr, c, c, c * 0.82, 0, 2 * M_PI);
        SetColour(cr, Hex(0xFFFFFF, 0.85));
        cairo_set_line_width(cr, c * 0.07);
        cairo_stroke(cr);
        MapleLeafPath(cr, c, c, c * 0.62, 0);
        SetColour(cr, Hex(0xFFFFFF, 0.85));
        cairo_fill(cr);
        return;
    }
    // Any variant other than 0 gets the crystal, stroked with round ends, plus a centre disc that
    // reuses the same white.
    SnowCrystalPath(cr, c, c, c * 0.85, 0);
    SetColour(cr, Hex(0xFFFFFF, 0.9));
    cairo_set_line_width(cr, c * 0.09);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, c * 0.18, 0, 2 * M_PI);
    cairo_fill(cr);
}

// Pattern details repeat down the picture at this height, so upward scrolling can wrap without a
// seam.
constexpr double PatternPeriod = 480;

// Snow crystals on a staggered grid (light, for tinting).
static void CrystalLattice(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    SetColour(cr, Hex(0xD8DCE8));
    cairo_fill(cr);
    constexpr double Step = 60;
    // Rows 60 apart alternate a half-step shift, so the lattice repeats every 120 pixels, which
    // divides 480. Running x to w + Step lets shifted rows reach the right edge. Dots fall midway
    // between crystals.
    for (double y = 0; y <= h; y += Step)
        for (double x = 0; x <= w + Step; x += Step) {
            double cx = x + (fmod(y / Step, 2) ? Step / 2 : 0);
            SnowCrystalPath(cr, cx, y, 20, 0);
            SetColour(cr, Hex(0xFFFFFF));
            cairo_set_line_width(cr, 3);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            cairo_arc(cr, cx + Step / 2, y + Step / 2, 2.5, 0, 2 * M_PI);
            SetColour(cr, Hex(0xA8B0C8));
            cairo_fill(cr);
        }
}

// Overlapping wave scales, row after row.
static void WaveScales(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    SetColour(cr, Hex(0x9AA4B8));
    cairo_fill(cr);
    constexpr double Radius = 30, RowStep = 15;
    for (double y = -Radius; y <= h + Radius; y += RowStep) {
        // The row index comes from lround, so floating-point drift in y cannot flip the shift. Odd
        // rows shift by one radius, and two rows repeat every 30 pixels.
        int row = (int)lround((y + Radius) / RowStep);
        double shift = row % 2 ? Radius : 0;
        for (double x = -Radius * 2 + shift; x <= w + Radius * 2; x += Radius * 2)
            for (int ring = 0; ring < 4; ring++) {
                // Four nested half-discs of radius 30, 22.5, 15 and 7.5 in alternating shades.
                // Rows are painted top to bottom, so each row overlaps the one above.
                cairo_arc(cr, x, y + Radius, Radius - ring * 7.5, M_PI, 2 * M_PI);
                cairo_close_path(cr);
                SetColour(cr, ring % 2 ? Hex(0xC8D0E0) : Hex(0xF4F6FA));
                cairo_fill(cr);
            }
    }
}

static void Cosmos(cairo_t* cr, double w, double h, Random* random) {
    ShadeEachPixel(cairo_get_target(cr), [&](double x, double y) {
        // v wraps y modulo 480 and spans 0 to 6, matching the 6 passed with it, so the shading
        // repeats every 480 rows.
        double v = fmod(y, PatternPeriod) / PatternPeriod * 6;
        double n = FractalNoise(x / 70, v, 64, 6, 5, 150);
        Rgba base = Mix(Hex(0x080A20), Hex(0x3A1A6A), pow(n, 1.6) * 1.4);
        base = Mix(base, Hex(0x1A5A8A),
                   fmax(0, FractalNoise(x / 50 + 9, v * 1.4, 64, 8, 4, 151) - 0.55));
        base.a = 1;
        return base;
    });
    for (int i = 0; i < 160; i++) {
        double x = RandomRange(random, 0, w), y = RandomRange(random, 0, PatternPeriod);
        double r = RandomRange(random, 0.5, 1.6);
        double alpha = RandomRange(random, 0.5, 1);
        // Each star is placed within the first 480 rows and copied every 480 down to the bottom.
        for (double copy = y; copy < h + 4; copy += PatternPeriod) {
            cairo_arc(cr, x, copy, r, 0, 2 * M_PI);
            SetColour(cr, Hex(0xFFFFFF, alpha));
            cairo_fill(cr);
        }
    }
}

// Eddying water: bands bent by noise.
static void Eddies(cairo_t* cr) {
    ShadeEachPixel(cairo_get_target(cr), [&](double x, double y) {
        double v = fmod(y, PatternPeriod) / PatternPeriod * 6;
        double warp = FractalNoise(x / 60, v, 64, 6, 3, 160);
        // Without warp the bands have an 80-pixel period; a warp of 1 shifts them by three whole
        // periods. The 16th power keeps only thin bright lines at the crests.
        double bands = sin((x / 40 + warp * 6) * M_PI);
        double line = pow(fmax(0, bands), 16);
        Rgba base = Mix(Hex(0x06242E), Hex(0x10586A), warp);
        base = Mix(base, Hex(0xB8F0F0), line * 0.7);
        base.a = 1;
        return base;
    });
}

// Night blossoms, bright so the game's dimming leaves them glowing faintly.
static void NightBlossoms(cairo_t* cr, double w, double h, Random* random) {
    VerticalGradient(cr, 0, 0, w, h, {{0, Hex(0x4A2A7A)}, {1, Hex(0x9A4A9A)}});
    for (int i = 0; i < 70; i++) {
        double x = RandomRange(random, 0, w), y = RandomRange(random, 0, h);
        double r = RandomRange(random, 6, 18);
        BlossomPath(cr, x, y, r, RandomRange(random, 0, 2 * M_PI));
        SetColour(cr, Hex(0xFFD0E4, RandomRange(random, 0.5, 0.95)));
        cairo_fill(cr);
        cairo_arc(cr, x, y, r * 0.2, 0, 2 * M_PI);
        SetColour(cr, Hex(0xFFF4A0));
        cairo_fill(cr);
    }
}

// 2: crystal lattice, 3: wave scales, 4: starry deep, 5: eddies, 6: night blossoms.
void PaintSpellPattern(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    Random random;
    SeedRandom(&random, spec->path, 0);
    // One stream is seeded from the path, though only the starry deep and the blossoms draw from
    // it. Any variant not listed, including 6, paints blossoms.
    switch (spec->variant) {
    case 2:
        CrystalLattice(cr, w, h);
        break;
    case 3:
        WaveScales(cr, w, h);
        break;
    case 4:
        Cosmos(cr, w, h, &random);
        break;
    case 5:
        Eddies(cr);
        break;
    default:
        NightBlossoms(cr, w, h, &random);
        break;
    }
}

// Frames over the spell patterns, light enough to keep bullets clear: 4 golden cloud
// corners and a thin round window; 5 dark crags at the sides with threads of falling water.
void PaintSpellFrame(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    // The play field's centre in picture coordinates.
    double cx = 224, cy = 240;
    if (spec->variant == 4) {
        cairo_arc(cr, cx, cy, 186, 0, 2 * M_PI);
        SetColour(cr, Hex(0xF2C244, 0.55));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, 194, 0, 2 * M_PI);
        SetColour(cr, Hex(0xF2C244, 0.3));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        for (int corner = 0; corner < 4; corner++) {
            // corner % 2 picks right or left and corner / 2 picks bottom or top. Each corner's
            // three arcs step 22 pixels towards the middle while shrinking from radius 14 to 8.
            double x = corner % 2 ? w - 30 : 60, y = corner / 2 ? h - 40 : 45;
            for (int k = 0; k < 3; k++) {
                cairo_arc(cr, x + (corner % 2 ? -1 : 1) * k * 22, y, 14 - k * 3, M_PI, 2 * M_PI);
                SetColour(cr, Hex(0xF2C244, 0.6));
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }
        }
        return;
    }
    for (int side = 0; side < 2; side++) {
        // The left crag starts 32 pixels in and the right at w. Each side samples its own noise
        // column and seed, so the two edges differ, and the noise reaches 18 plus up to 40 times
        // its value.
        double edge = side ? w : 32;
        cairo_move_to(cr, edge, 0);
        for (double y = 0; y <= h; y += 6) {
            double n = FractalNoise(side * 5.0, y / 40, 64, 64, 4, 170 + side);
            double reach = 18 + n * 40;
            cairo_line_to(cr, side ? edge - reach : edge + reach, y);
        }
        cairo_line_to(cr, edge, h);
        cairo_close_path(cr);
        SetColour(cr, Hex(0x0A1418, 0.85));
        cairo_fill(cr);
        for (int k = 0; k < 3; k++) {
            double x = side ? edge - 12 - k * 9 : edge + 12 + k * 9;
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x, h);
            SetColour(cr, Hex(0xC8F4FF, 0.35));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    }
}

// Still pictures shown for certain phases: 0 the great moon through cherry branches,
// 1 a waterfall among autumn cliffs.
void PaintFixedPicture(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    Random random;
    SeedRandom(&random, spec->path, 0);
    if (spec->variant == 0) {
        VerticalGradient(cr, 0, 0, w, h, {{0, Hex(0x0A0A28)}, {1, Hex(0x3A1A4A)}});
        Glow(cr, w / 2, h * 0.42, 200, Hex(0xFFE8F0, 0.35));
        cairo_arc(cr, w / 2, h * 0.42, 120, 0, 2 * M_PI);
        SetColour(cr, Hex(0xFFF8F0));
        cairo_fill(cr);
        // Branches from the upper corners, heavy with blossom.
        for (int side = 0; side < 2; side++) {
            double x0 = side ? w : 0;
            double dir = side ? -1 : 1;
            // The right branch mirrors the left through dir and starts 60 pixels lower.
            cairo_move_to(cr, x0, 40 + side * 60);
            cairo_curve_to(cr, x0 + dir * 80, 60 + side * 40, x0 + dir * 140, 30 + side * 80,
                           x0 + dir * 220, 90 + side * 60);
            SetColour(cr, Hex(0x1A0A14));
            cairo_set_line_width(cr, 9);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            for (int k = 0; k < 26; k++) {
                double t = RandomRange(&random, 0.1, 1);
                double bx = x0 + dir * 220 * t + RandomRange(&random, -20, 20);
                // Blossoms follow a straight line from the branch's start, 220 across and 55 down,
                // scattered up to 20 across and 25 down, near the curve rather than exactly on it.
                double by = 40 + side * 60 + 55 * t + RandomRange(&random, -25, 25);
                BlossomPath(cr, bx, by, RandomRange(&random, 6, 11), RandomRange(&random, 0, 6));
                SetColour(cr, Hex(0xFFC0D8, 0.95));
                cairo_fill(cr);
            }
        }
        for (int k = 0; k < 40; k++) {
            PetalPath(cr, RandomRange(&random, 0, w), RandomRange(&random, 0, h), 5, 7,
                      RandomRange(&random, 0, 6));
            SetColour(cr, Hex(0xFFD0E0, 0.8));
            cairo_fill(cr);
        }
        return;
    }
    VerticalGradient(cr, 0, 0, w, h, {{0, Hex(0x2A3A4A)}, {1, Hex(0x1A2A30)}});
    // Cliffs either side of the falls.
    ShadeEachPixel(cairo_get_target(cr), [&](double x, double y) {
        double n = FractalNoise(x / 30, y / 30, 64, 64, 5, 180);
        // Each edge wanders by 20 times noise less 0.5 around 0.38 w and 0.62 w, with separate
        // seeds. Pixels between them are opaque water.
        double fallsLeft = w * 0.38 + 20 * (FractalNoise(0, y / 80, 64, 64, 3, 181) - 0.5);
        double fallsRight = w * 0.62 + 20 * (FractalNoise(3, y / 80, 64, 64, 3, 182) - 0.5);
        if (x > fallsLeft && x < fallsRight) {
            double streak = FractalNoise(x / 4, y / 60, 256, 64, 3, 183);
            Rgba water = Mix(Hex(0x8AC8E0), Hex(0xFFFFFF), streak);
            water.a = 1;
            return water;
        }
        Rgba rock = Mix(Hex(0x2A2420), Hex(0x8A7A68), n);
        double leaf = FractalNoise(x / 14, y / 14, 64, 64, 3, 184);
        // Leaf colour starts at 0.6 and fully covers the rock by 0.85.
        if (leaf > 0.6) rock = Mix(rock, Hex(0xD8402A), fmin(1, (leaf - 0.6) * 4));
        rock.a = 1;
        return rock;
    });
    // A bright glow at the foot of the falls, painted over the shaded cliffs and water.
    Glow(cr, w / 2, h - 20, 150, Hex(0xFFFFFF, 0.7));
}
