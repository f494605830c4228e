/*
 * Implements the shared drawing helpers: colour arithmetic, gradient sources, a name-seeded
 * xorshift generator, wrapping value noise, tile placement, shape paths and pixel packing. Colours
 * stay as straight-alpha doubles until PackPixel premultiplies them into ARGB32 words. Shape
 * functions only build paths on cr, and callers then fill or stroke them, often with
 * FillAndOutline. Functions that change the transform, clip or operator wrap the change in
 * cairo_save/cairo_restore, except BeginTile, whose save must be undone by a later EndTile.
 */
#include "canvas.h"
#include "catalogue.h"

#include <cmath>
#include <cstring>

// Each byte is scaled to [0, 1]; for example, 0xFF8000 gives r = 1, g = 128/255 ≈ 0.502 and b = 0.
Rgba Hex(uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// Linear interpolation on every channel, alpha included; t = 0 gives from and t = 1 gives to, and
// t is not clamped.
Rgba Mix(Rgba from, Rgba to, double t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

Rgba WithAlpha(Rgba colour, double alpha) {
    return {colour.r, colour.g, colour.b, alpha};
}

// The target keeps the colour's own alpha, so only the RGB channels move toward white (or toward
// black in Darker).
Rgba Lighter(Rgba colour, double t) {
    return Mix(colour, {1, 1, 1, colour.a}, t);
}

Rgba Darker(Rgba colour, double t) {
    return Mix(colour, {0, 0, 0, colour.a}, t);
}

void SetColour(cairo_t* cr, Rgba colour) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

void AddStops(cairo_pattern_t* gradient, GradientStops stops) {
    for (const GradientStop& stop : stops) {
        const Rgba& c = stop.colour;
        cairo_pattern_add_color_stop_rgba(gradient, stop.offset, c.r, c.g, c.b, c.a);
    }
}

// cairo_set_source takes its own reference, so dropping ours here leaves cr as the pattern's only
// owner.
void SetGradientSource(cairo_t* cr, cairo_pattern_t* gradient, GradientStops stops) {
    AddStops(gradient, stops);
    cairo_set_source(cr, gradient);
    cairo_pattern_destroy(gradient);
}

void SeedRandom(Random* random, const char* text, uint32_t salt) {
    // FNV-1a over the text, then the salt; never zero, as xorshift needs.
    uint64_t hash = 1469598103934665603ull;
    for (const char* p = text; *p; p++) hash = (hash ^ (unsigned char)*p) * 1099511628211ull;
    hash = (hash ^ salt) * 1099511628211ull;
    // A zero state would make xorshift return zero forever, so a fixed non-zero state replaces it.
    random->state = hash ? hash : 0x9E3779B97F4A7C15ull;
}

// One xorshift64 step (shifts 13, 7, 17); the high 32 bits are returned.
uint32_t NextRandom(Random* random) {
    uint64_t x = random->state;
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    random->state = x;
    return (uint32_t)(x >> 32);
}

double RandomUnit(Random* random) {
    // Dividing by 2^32 keeps the largest output, (2^32 - 1) / 2^32, below 1.
    return NextRandom(random) / 4294967296.0;
}

double RandomRange(Random* random, double low, double high) {
    return low + (high - low) * RandomUnit(random);
}

// Integer hash of a lattice point; unsigned overflow wraps by definition, and the low 24 bits are
// scaled so the result lies in [0, 1].
static double LatticeValue(int x, int y, uint32_t seed) {
    uint32_t h = (uint32_t)x * 374761393u + (uint32_t)y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / (double)0xFFFFFF;
}

// C++ % keeps the sign of the dividend, so a negative remainder is shifted up; for example,
// Wrap(-1, 4) gives -1 + 4 = 3.
static int Wrap(int value, int period) {
    int m = value % period;
    return m < 0 ? m + period : m;
}

double LatticeNoise(double x, double y, int periodX, int periodY, uint32_t seed) {
    double fx = floor(x), fy = floor(y);
    int x0 = (int)fx, y0 = (int)fy;
    double tx = x - fx, ty = y - fy;
    // Smoothstep easing: tx = 0.25 becomes 0.0625 * 2.5 = 0.15625, so the slope is zero at each
    // lattice point and cell edges show no creases.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    // Wrapping the corner indices makes the cell at periodX share its values with cell 0, which is
    // what lets the noise tile.
    int ax = Wrap(x0, periodX), bx = Wrap(x0 + 1, periodX);
    int ay = Wrap(y0, periodY), by = Wrap(y0 + 1, periodY);
    double top = LatticeValue(ax, ay, seed) * (1 - tx) + LatticeValue(bx, ay, seed) * tx;
    double bottom = LatticeValue(ax, by, seed) * (1 - tx) + LatticeValue(bx, by, seed) * tx;
    return top * (1 - ty) + bottom * ty;
}

// With 3 octaves the weights are 1, 0.5 and 0.25, so the sum is divided by 1.75 and stays in [0,
// 1].
double FractalNoise(double x, double y, int periodX, int periodY, int octaves, uint32_t seed) {
    double sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; i++) {
        // Each octave offsets the seed so it draws on its own lattice values rather than a scaled
        // copy of the first.
        sum += LatticeNoise(x, y, periodX, periodY, seed + 101u * i) * weight;
        total += weight;
        weight *= 0.5;
        x *= 2;
        y *= 2;
        periodX *= 2;
        periodY *= 2;
    }
    return sum / total;
}

int TileCount(const ImageSpec* spec) {
    return spec->columns * spec->rows;
}

double TileWidth(const ImageSpec* spec) {
    return spec->width / spec->columns;
}

double TileHeight(const ImageSpec* spec) {
    return spec->height / spec->rows;
}

void BeginTile(cairo_t* cr, const ImageSpec* spec, int index) {
    double w = TileWidth(spec), h = TileHeight(spec);
    cairo_save(cr);
    // Tiles are numbered row by row; with 4 columns, index 5 lands at column 1, row 1.
    cairo_translate(cr, (index % spec->columns) * w, (index / spec->columns) * h);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
}

void EndTile(cairo_t* cr) {
    cairo_restore(cr);
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Starting a new sub-path avoids a connecting line from any current point to the first arc.
    cairo_new_sub_path(cr);
    // The corners are drawn clockwise from the top right; the radius should be at most half of w
    // and of h, or the corner arcs overlap.
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, int points, double outer, double inner,
              double turn) {
    for (int i = 0; i < points * 2; i++) {
        double r = i % 2 ? inner : outer;
        // Vertices alternate between outer and inner radius every π / points; -π/2 puts the first
        // outer point straight up, because y grows downward.
        double a = turn - M_PI / 2 + i * M_PI / points;
        if (i == 0)
            cairo_move_to(cr, cx + r * cos(a), cy + r * sin(a));
        else
            cairo_line_to(cr, cx + r * cos(a), cy + r * sin(a));
    }
    cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    // The path stays where the scaled unit circle put it, so the restore undoes only the transform
    // and the outline remains an ellipse.
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void LensPath(cairo_t* cr, double cx, double cy, double w, double h) {
    double hw = w / 2, hh = h / 2;
    cairo_move_to(cr, cx, cy - hh);
    // With both control points at x = 1.3 * hw, each curve reaches 0.975 * hw at its midpoint, so
    // the lens is almost exactly w wide.
    cairo_curve_to(cr, cx + hw * 1.3, cy - hh * 0.45, cx + hw * 1.3, cy + hh * 0.45, cx, cy + hh);
    cairo_curve_to(cr, cx - hw * 1.3, cy + hh * 0.45, cx - hw * 1.3, cy - hh * 0.45, cx, cy - hh);
    cairo_close_path(cr);
}

void MapleLeafPath(cairo_t* cr, double cx, double cy, double r, double turn) {
    // Seven narrow lobes radiate from a point a little below the centre; each has two small
    // teeth on either edge, and deep sinuses separate them. Angles are clockwise from up.
    static const double LobeAngles[7] = {-150, -106, -53, 0, 53, 106, 150};
    static const double LobeLengths[7] = {0.36, 0.74, 0.94, 1.0, 0.94, 0.74, 0.36};
    // (radius as a share of the lobe, angle offset in degrees) from the sinus to the tip.
    static const double Edge[5][2] = {{0.42, 21}, {0.58, 22}, {0.66, 15}, {0.8, 14}, {0.88, 7}};
    cairo_save(cr);
    cairo_translate(cr, cx, cy + r * 0.12);
    cairo_rotate(cr, turn);
    // The path starts at 0.2r below the shifted origin, at the stem end, and then visits each lobe
    // from left to right.
    cairo_move_to(cr, 0, r * 0.2);
    for (int i = 0; i < 7; i++) {
        double a = LobeAngles[i], len = r * LobeLengths[i];
        // The sinus before each lobe sits 26° anticlockwise of it, at only 0.3r, which cuts the
        // deep notches between lobes.
        double sinus = a - 26;
        cairo_line_to(cr, r * 0.3 * sin(sinus * M_PI / 180), -r * 0.3 * cos(sinus * M_PI / 180));
        // Up the left edge, the tooth points step outward in radius while their angle offsets
        // shrink toward the tip; the loop at 193 mirrors them down the right edge.
        for (int k = 0; k < 5; k++) {
            double e = (a - Edge[k][1]) * M_PI / 180;
            cairo_line_to(cr, len * Edge[k][0] * sin(e), -len * Edge[k][0] * cos(e));
        }
        cairo_line_to(cr, len * sin(a * M_PI / 180), -len * cos(a * M_PI / 180));
        for (int k = 4; k >= 0; k--) {
            double e = (a + Edge[k][1]) * M_PI / 180;
            cairo_line_to(cr, len * Edge[k][0] * sin(e), -len * Edge[k][0] * cos(e));
        }
    }
    cairo_close_path(cr);
    cairo_restore(cr);
}

void PetalPath(cairo_t* cr, double cx, double cy, double w, double h, double turn) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    double hw = w / 2;
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -hw * 1.2, -h * 0.25, -hw * 1.1, -h * 0.9, -hw * 0.35, -h);
    // The dip to -0.86h between the two points at ±0.35 * hw forms the notch at the petal's tip.
    cairo_line_to(cr, 0, -h * 0.86);
    cairo_line_to(cr, hw * 0.35, -h);
    cairo_curve_to(cr, hw * 1.1, -h * 0.9, hw * 1.2, -h * 0.25, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void BlossomPath(cairo_t* cr, double cx, double cy, double r, double turn) {
    // The five petals are 72° apart and share their base point at the centre.
    for (int i = 0; i < 5; i++) PetalPath(cr, cx, cy, r * 0.9, r, turn + i * 2 * M_PI / 5);
}

void SnowCrystalPath(cairo_t* cr, double cx, double cy, double r, double turn) {
    for (int i = 0; i < 6; i++) {
        double a = turn + i * M_PI / 3;
        double ca = cos(a), sa = sin(a);
        // Every segment begins with its own move_to, so the crystal is made of open segments that
        // only show when stroked.
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * ca, cy + r * sa);
        for (int k = 1; k <= 2; k++) {
            // The side branches sit at 0.6r and 0.85r along each arm, are 0.22r and 0.14r long,
            // and point 60° to either side.
            double d = r * (0.35 + 0.25 * k), s = r * (0.3 - 0.08 * k);
            double bx = cx + d * ca, by = cy + d * sa;
            for (int side = -1; side <= 1; side += 2) {
                double b = a + side * M_PI / 3;
                cairo_move_to(cr, bx, by);
                cairo_line_to(cr, bx + s * cos(b), by + s * sin(b));
            }
        }
    }
}

void FillAndOutline(cairo_t* cr, Rgba fill, Rgba outline, double width) {
    SetColour(cr, fill);
    // Using the preserve variant keeps the path, so the stroke below follows the same outline; the
    // stroke then consumes it.
    cairo_fill_preserve(cr);
    SetColour(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double r, Rgba colour) {
    SetGradientSource(
        cr, cairo_pattern_create_radial(cx, cy, 0, cx, cy, r),
        {{0, colour}, {0.35, WithAlpha(colour, colour.a * 0.55)}, {1, WithAlpha(colour, 0)}});
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
}

void VerticalGradient(cairo_t* cr, double x, double y, double w, double h, GradientStops stops) {
    SetGradientSource(cr, cairo_pattern_create_linear(0, y, 0, y + h), stops);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

void ClearCanvas(cairo_t* cr) {
    cairo_save(cr);
    // CLEAR makes every pixel inside the current clip transparent; the save/restore keeps this
    // operator from leaking into later drawing.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_restore(cr);
}

static uint32_t ToByte(double v) {
    if (v <= 0) return 0;
    if (v >= 1) return 255;
    // Values are rounded to the nearest of 0 to 255 and clamped at both ends.
    return (uint32_t)(v * 255 + 0.5);
}

uint32_t PackPixel(Rgba colour) {
    // Alpha is clamped first so the premultiplied channels never exceed it; for example, (1, 0.5,
    // 0, 0.5) packs as 0x80804000.
    double a = colour.a < 0 ? 0 : colour.a > 1 ? 1 : colour.a;
    return ToByte(a) << 24 | ToByte(colour.r * a) << 16 | ToByte(colour.g * a) << 8 |
           ToByte(colour.b * a);
}

void CrossGradient(cairo_t* cr, double w, double h, GradientStops across, GradientStops down) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    // The horizontal gradient is rendered into a group so that it becomes one source, which the
    // vertical pattern then masks by alpha alone.
    cairo_push_group(cr);
    SetGradientSource(cr, cairo_pattern_create_linear(0, 0, w, 0), across);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, h);
    AddStops(fade, down);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    // The restore removes the clip and the group source left on cr.
    cairo_restore(cr);
}
