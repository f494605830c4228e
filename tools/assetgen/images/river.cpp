// The river stages: water tiles that repeat seamlessly, glints that sparkle on them, rocky
// banks with autumn woods that wrap vertically, and the mist of the upper river.
#include "canvas.h"
#include "painters.h"

#include <cmath>

// Water: deep to shallow by a slow noise, with bright ridges of moving light stretched along
// the flow. Noise periods divide the tile so the edges meet.
struct WaterStyle {
    uint32_t deep, mid, light;
    int cellsX, cellsY; // noise lattice cells across and down the tile
    double ridgePower, foam;
};

static const WaterStyle WaterStyles[2] = {
    {0x1A4A66, 0x286A80, 0x7ABCC8, 4, 4, 7, 0.0},   // the calm autumn river
    {0x0E2E4A, 0x1E6A8A, 0xE4F8FF, 10, 4, 3, 0.35}, // the rapids
};

void PaintRiverTile(cairo_t* cr, const ImageSpec* spec) {
    const WaterStyle* style = &WaterStyles[spec->variant];
    double w = spec->width, h = spec->height;
    Rgba deep = Hex(style->deep), mid = Hex(style->mid), light = Hex(style->light);
    uint32_t seed = 17 + spec->variant;
    ShadeEachPixel(cairo_get_target(cr), [&](double x, double y) {
        double u = x / w * style->cellsX, v = y / h * style->cellsY;
        double body = FractalNoise(u, v, style->cellsX, style->cellsY, 3, seed);
        double warp = FractalNoise(u * 2 + 7, v, style->cellsX * 2, style->cellsY, 2, seed + 5);
        double flow = FractalNoise(u * 2 + warp * 1.5, v + warp, style->cellsX * 2, style->cellsY,
                                   3, seed + 9);
        double ridge = pow(1 - fabs(2 * flow - 1), style->ridgePower);
        Rgba colour = Mix(deep, mid, body);
        colour = Mix(colour, light, ridge * 0.32);
        if (style->foam > 0) {
            double froth =
                FractalNoise(u * 2, v * 3, style->cellsX * 2, style->cellsY * 3, 3, seed + 21);
            colour = Mix(colour, Hex(0xFFFFFF), style->foam * fmax(0, froth - 0.55) * 4);
        }
        colour.a = 1;
        return colour;
    });
}

// Additive glints: stars, twinkle clusters, ripple rings and long sun streaks, white with a
// tint of the water.
void PaintRiverGlints(cairo_t* cr, const ImageSpec* spec) {
    Rgba tint = spec->variant ? Hex(0xC8ECFF) : Hex(0xFFF4D8);
    Random random;
    SeedRandom(&random, spec->path, 0);
    for (int i = 0; i < TileCount(spec); i++) {
        BeginTile(cr, spec, i);
        double c = TileWidth(spec) / 2;
        switch (i % 4) {
        case 0:
            Glow(cr, c, c, 30, WithAlpha(tint, 0.8));
            StarPath(cr, c, c, 4, 40 - i * 2, 2.5, 0);
            SetColour(cr, WithAlpha(tint, 0.9));
            cairo_fill(cr);
            break;
        case 1:
            for (int k = 0; k < 5; k++) {
                double x = c + RandomRange(&random, -30, 30), y = c + RandomRange(&random, -20, 20);
                double r = RandomRange(&random, 5, 14);
                Glow(cr, x, y, r, WithAlpha(tint, 0.9));
                StarPath(cr, x, y, 4, r * 1.4, 1, 0.4);
                SetColour(cr, WithAlpha(tint, 0.8));
                cairo_fill(cr);
            }
            break;
        case 2:
            EllipsePath(cr, c, c, 36, 14);
            SetColour(cr, WithAlpha(tint, 0.6));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            Glow(cr, c, c, 22, WithAlpha(tint, 0.5));
            break;
        default:
            cairo_save(cr);
            cairo_translate(cr, c, c);
            cairo_scale(cr, 1, 0.22);
            Glow(cr, 0, 0, 46, WithAlpha(tint, 0.9));
            cairo_restore(cr);
            Glow(cr, c, c, 10, WithAlpha(tint, 0.9));
            break;
        }
        EndTile(cr);
    }
}

// Rocky banks. The land side is decided by a wavy edge; midstream boulders sit in the water;
// woods grow deeper in the land. Everything repeats every picture height.
struct BankStyle {
    int landSide;       // +1: land to the right of the edge; -1: to the left
    double edge, swing; // the edge's mean x and how far it wanders
    int boulders;       // midstream rocks
    double boulderMinX, boulderMaxX;
    uint32_t rockLight, rockDark, moss;
    uint32_t leaves[3]; // the woods' colours
    double woods;       // how much of the land is wooded (0..1)
};

static const BankStyle BankStyles[6] = {
    {1, 70, 22, 0, 0, 0, 0xB8A890, 0x4A3E38, 0x6A7A3A, {0xD8402A, 0xE8882A, 0xF0C040}, 0.6},
    {-1, 92, 26, 5, 150, 380, 0xB8A890, 0x4A3E38, 0x6A7A3A, {0xD8402A, 0xE8882A, 0xF0C040}, 0.6},
    {1, 140, 24, 0, 0, 0, 0xA8B0A0, 0x3A4440, 0x5A8A4A, {0x4A8A3A, 0x6AA84A, 0xD84A2A}, 0.55},
    {-1, 62, 22, 4, 120, 340, 0xA8B0A0, 0x3A4440, 0x5A8A4A, {0x4A8A3A, 0x6AA84A, 0xD84A2A}, 0.55},
    {1, 80, 20, 0, 0, 0, 0x8C90A0, 0x22252E, 0x3A5A4A, {0x2A5A4A, 0x3A7A5A, 0x9A3A5A}, 0.5},
    {-1, 86, 24, 6, 140, 390, 0x8C90A0, 0x22252E, 0x3A5A4A, {0x2A5A4A, 0x3A7A5A, 0x9A3A5A}, 0.5},
};

constexpr int MaxBoulders = 8;

struct Boulder {
    double x, y, r;
};

// Wrapped vertical distance on a picture of height h.
static double WrapDelta(double a, double b, double h) {
    double d = fmod(a - b + h * 1.5, h);
    return d - h / 2;
}

// A tree crown: a shadow, then a cluster of leaf balls lit from the upper left.
static void DrawCrown(cairo_t* cr, Random* random, double x, double y, double size, Rgba leaf) {
    double dx[7], dy[7], r[7];
    for (int k = 0; k < 7; k++) {
        double a = RandomRange(random, 0, 2 * M_PI), reach = RandomRange(random, 0, size * 0.8);
        dx[k] = reach * cos(a);
        dy[k] = reach * sin(a);
        r[k] = size * RandomRange(random, 0.55, 0.9);
    }
    for (int k = 0; k < 7; k++) {
        cairo_arc(cr, x + dx[k] + 4, y + dy[k] + 5, r[k], 0, 2 * M_PI);
        cairo_new_sub_path(cr);
    }
    SetColour(cr, Hex(0x100808, 0.35));
    cairo_fill(cr);
    for (int k = 0; k < 7; k++) {
        double cx = x + dx[k], cy = y + dy[k];
        cairo_arc(cr, cx, cy, r[k], 0, 2 * M_PI);
        SetGradientSource(
            cr, cairo_pattern_create_radial(cx - r[k] * 0.4, cy - r[k] * 0.45, 0, cx, cy, r[k]),
            {{0, Lighter(leaf, 0.35)}, {0.6, leaf}, {1, Darker(leaf, 0.4)}});
        cairo_fill(cr);
    }
}

void PaintRockBank(cairo_t* cr, const ImageSpec* spec) {
    const BankStyle* style = &BankStyles[spec->variant];
    double h = spec->height;
    int cellsY = (int)(h / 32 + 0.5);
    uint32_t seed = 40 + spec->variant * 13;
    Random random;
    SeedRandom(&random, spec->path, 1);
    Boulder boulders[MaxBoulders];
    for (int i = 0; i < style->boulders; i++) {
        boulders[i].x = RandomRange(&random, style->boulderMinX, style->boulderMaxX);
        boulders[i].y = (i + RandomRange(&random, 0.1, 0.9)) * h / style->boulders;
        boulders[i].r = RandomRange(&random, 10, 22);
    }
    Rgba rockLight = Hex(style->rockLight), rockDark = Hex(style->rockDark);
    Rgba moss = Hex(style->moss);
    // How deep inside land or rock a point is (negative: in the water).
    auto depth = [&](double x, double y) {
        double v = y / h * cellsY;
        double edge = style->edge +
                      style->swing * 2 * (FractalNoise(0.5, v * 0.5, 4, cellsY, 3, seed) - 0.5) +
                      8 * (FractalNoise(x / 30, v * 2, 64, cellsY * 2, 2, seed + 3) - 0.5);
        double inside = style->landSide > 0 ? x - edge : edge - x;
        for (int i = 0; i < style->boulders; i++) {
            double dx = x - boulders[i].x, dy = WrapDelta(y, boulders[i].y, h);
            double angle = atan2(dy, dx);
            double rough = FractalNoise(angle / M_PI * 3 + 3, i * 1.7, 6, 64, 2, seed + 7);
            double r = boulders[i].r * (0.8 + 0.4 * rough);
            inside = fmax(inside, r - sqrt(dx * dx + dy * dy));
        }
        return inside;
    };
    auto height = [&](double x, double y) {
        double v = y / h * cellsY;
        return FractalNoise(x / 22, v * 1.45, 64, (int)(cellsY * 1.45 + 0.5), 5, seed + 11);
    };
    ShadeEachPixel(cairo_get_target(cr), [&](double x, double y) {
        double inside = depth(x, y);
        if (inside < 0) {
            // Foam against the rock, then its shadow on the water.
            double foam = fmax(0, 1 + inside / 5);
            double shade = fmax(0, 1 + inside / 16) * 0.3;
            double froth = FractalNoise(x / 6, y / h * cellsY * 5, 128, cellsY * 5, 2, seed + 2);
            double white = foam * (0.5 + froth * 0.6);
            if (white > shade) return Rgba{1, 1, 1, fmin(1, white)};
            return Rgba{0.02, 0.05, 0.08, shade};
        }
        double v = y / h * cellsY;
        double hc = height(x, y);
        double lit = (hc - height(x + 1.5, y + 1.5)) * 9;
        // Midstream boulders are domes lit from the upper left.
        double dome = 0;
        for (int i = 0; i < style->boulders; i++) {
            double dx = x - boulders[i].x, dy = WrapDelta(y, boulders[i].y, h);
            double r = boulders[i].r * 1.2;
            if (dx * dx + dy * dy < r * r) dome = -(dx + dy) / r * 0.35;
        }
        Rgba colour = Mix(rockDark, rockLight, fmin(1, fmax(0, hc * 0.9 + lit + dome)));
        double mossy = FractalNoise(x / 18, v * 1.8, 64, (int)(cellsY * 1.8 + 0.5), 3, seed + 5);
        if (mossy > 0.58 && inside > 4) colour = Mix(colour, moss, fmin(1, (mossy - 0.58) * 5));
        // A dark rim where rock meets water.
        if (inside < 2.5) colour = Mix(colour, rockDark, 0.6);
        colour.a = 1;
        return colour;
    });
    // Tree crowns seen from above, well inside the land, each drawn again a picture height
    // above and below so the wrap never cuts one.
    int crowns = (int)(style->woods * spec->width * h / 700);
    for (int i = 0; i < crowns; i++) {
        double x = RandomRange(&random, 0, spec->width), y = RandomRange(&random, 0, h);
        if (depth(x, y) < 26) continue;
        Rgba leaf = Hex(style->leaves[NextRandom(&random) % 3]);
        double size = RandomRange(&random, 8, 13);
        Random blobs = random;
        for (double copy = y - h; copy <= y + h; copy += h) {
            if (copy < -40 || copy > h + 40) continue;
            random = blobs;
            DrawCrown(cr, &random, x, copy, size, leaf);
        }
    }
}

// Mist and drifting leaves over the upper river, each layer repeating every 480 pixels:
// 0 slow broad mist, 1 wisps and small leaves, 2 a few large near leaves.
void PaintMistLayer(cairo_t* cr, const ImageSpec* spec) {
    constexpr double Period = 480;
    double w = spec->width, h = spec->height;
    int cellsY = spec->variant == 0 ? 4 : 8;
    double strength = spec->variant == 0 ? 0.5 : spec->variant == 1 ? 0.32 : 0.0;
    uint32_t seed = 70 + spec->variant;
    if (strength > 0)
        ShadeEachPixel(cairo_get_target(cr), [&](double x, double y) {
            double v = y / Period * cellsY;
            double n = FractalNoise(x / w * 5, v, 5, cellsY, 4, seed);
            double wisp = fmin(1, fmax(0, (n - 0.42) / 0.22));
            return Rgba{0.93, 0.95, 1.0, wisp * wisp * strength};
        });
    static const uint32_t LeafColours[4] = {0xD8402A, 0xE8882A, 0xF0C040, 0xB82A3A};
    int leaves = spec->variant == 0 ? 0 : spec->variant == 1 ? 14 : 5;
    double size = spec->variant == 1 ? 7 : 16;
    Random random;
    SeedRandom(&random, spec->path, 2);
    for (int i = 0; i < leaves; i++) {
        double x = RandomRange(&random, 40, w - 10);
        double y = RandomRange(&random, 0, Period);
        double turn = RandomRange(&random, 0, 2 * M_PI);
        Rgba colour = Hex(LeafColours[i % 4]);
        // Every leaf also a period above and below, so the picture wraps.
        for (double copy = y - Period; copy < h + size; copy += Period) {
            MapleLeafPath(cr, x, copy, size, turn);
            SetGradientSource(cr, cairo_pattern_create_radial(x, copy, 0, x, copy, size),
                              {{0, Lighter(colour, 0.3)}, {1, Darker(colour, 0.2)}});
            cairo_fill_preserve(cr);
            SetColour(cr, Hex(0x3A1010, 0.6));
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
    }
}

// Slanting shafts of morning light.
void PaintSunbeams(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    Random random;
    SeedRandom(&random, spec->path, 3);
    for (int i = 0; i < 6; i++) {
        double x = RandomRange(&random, -100, w);
        double width = RandomRange(&random, 20, 60);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + width, 0);
        cairo_line_to(cr, x + width + h * 0.45, h);
        cairo_line_to(cr, x + h * 0.45, h);
        cairo_close_path(cr);
        SetGradientSource(
            cr, cairo_pattern_create_linear(0, 0, 0, h),
            {{0, Hex(0xFFF4D0, RandomRange(&random, 0.18, 0.32))}, {1, Hex(0xFFF4D0, 0)}});
        cairo_fill(cr);
    }
}
