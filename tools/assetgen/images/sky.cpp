// The snowy pass (stage 2), the rainbow sky (stage 3) and the moonlit summit (stage 4).
// Scrolling pictures repeat with the period of their scroll, so wrapping never shows a seam.
#include "canvas.h"
#include "painters.h"

#include <cmath>

// A snow-capped fir seen from above: dark star of needles, white cap, soft shadow.
static void SnowFir(cairo_t* cr, double x, double y, double r) {
    // The shadow is offset down-right and translucent; the lighter inner star and the white cap
    // shift up-left, above the dark base.
    StarPath(cr, x + 4, y + 5, 8, r, r * 0.55, 0.2);
    SetColour(cr, Hex(0x203048, 0.3));
    cairo_fill(cr);
    StarPath(cr, x, y, 8, r, r * 0.55, 0.2);
    SetColour(cr, Hex(0x1E4A3E));
    cairo_fill(cr);
    StarPath(cr, x - 1, y - 1, 7, r * 0.7, r * 0.4, 0.5);
    SetColour(cr, Hex(0x2E6A52));
    cairo_fill(cr);
    StarPath(cr, x - 1.5, y - 1.5, 6, r * 0.45, r * 0.25, 0.1);
    SetColour(cr, Hex(0xF4F8FF, 0.9));
    cairo_fill(cr);
}

// Snowfields with a frozen stream winding down; repeats every picture height.
void PaintSnowValley(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    int cellsY = 24;
    uint32_t seed = 90;
    // Both sines complete whole cycles over h, so streamX(y + h) equals streamX(y) and the stream
    // meets itself across the wrap. It swings up to 110 pixels either side of 0.52 w.
    auto streamX = [&](double y) {
        return w * 0.52 + 70 * sin(2 * M_PI * y / h) + 40 * sin(4 * M_PI * y / h + 1.3);
    };
    ShadeEachPixel(cairo_get_target(cr), [&](double x, double y) {
        double v = y / h * cellsY;
        double drift = FractalNoise(x / 40, v, 64, cellsY, 5, seed);
        // Subtracts the drift sampled 2 pixels right and 2 pixels down (2 * cellsY / h is two
        // pixels in v units). Slopes therefore shade lighter or darker, and the result is clamped
        // to 0 to 1.
        double lit = drift - FractalNoise((x + 2) / 40, v + 2.0 * cellsY / h, 64, cellsY, 5, seed);
        Rgba snow =
            Mix(Hex(0xB8C8E0), Hex(0xF8FBFF), fmin(1, fmax(0, 0.55 + lit * 6 + drift * 0.3)));
        double away = fabs(x - streamX(y));
        if (away < 26) {
            double ice = FractalNoise(x / 10, v * 4, 256, cellsY * 4, 3, seed + 3);
            Rgba stream = Mix(Hex(0x8AB8D8), Hex(0xD8F0FF), ice);
            // Blends from none at 26 pixels out to full stream by 21, so 23 pixels out gives 0.6.
            // The outer 20 to 26 pixels are then darkened as a bank.
            double bank = fmin(1, (26 - away) / 5);
            snow = Mix(snow, stream, bank);
            if (away > 20) snow = Mix(snow, Hex(0x6A88A8), 0.4);
        }
        snow.a = 1;
        return snow;
    });
    Random random;
    SeedRandom(&random, spec->path, 0);
    for (int i = 0; i < 120; i++) {
        double x = RandomRange(&random, 0, w), y = RandomRange(&random, 0, h);
        // With r at most 13, any fir kept 44 pixels from the centre line keeps its crown and
        // shadow clear of the 26-pixel stream.
        if (fabs(x - streamX(y)) < 44) continue;
        double r = RandomRange(&random, 7, 13);
        // Copies at y - h, y and y + h, kept only within 30 pixels of the picture, so a fir cut by
        // the top or bottom edge reappears on the other.
        for (double copy = y - h; copy <= y + h; copy += h)
            if (copy > -30 && copy < h + 30) SnowFir(cr, x, copy, r);
    }
}

static void CloudBlob(cairo_t* cr, double x, double y, double w, double h, double alpha) {
    for (int k = 0; k < 7; k++) {
        double t = k / 6.0;
        // Seven circles evenly across w. Those near the middle rise by up to 0.25 h and grow from
        // 0.35 h to 0.65 h in radius, giving a domed top.
        double cx = x - w / 2 + w * t, cy = y - h * 0.25 * sin(t * M_PI);
        double r = h * (0.35 + 0.3 * sin(t * M_PI));
        cairo_arc(cr, cx, cy + r * 0.3, r, 0, 2 * M_PI);
        SetGradientSource(
            cr, cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.4, 0, cx, cy, r * 1.3),
            {{0, Hex(0xFFFFFF, alpha)}, {0.7, Hex(0xF0F4FF, alpha)}, {1, Hex(0xB8C8E8, alpha)}});
        cairo_fill(cr);
    }
}

// Bright sky over far mountains with a rainbow; every 640 pixels across it repeats.
void PaintRainbowSky(cairo_t* cr, const ImageSpec* spec) {
    constexpr double Period = 640;
    double w = spec->width, h = spec->height;
    VerticalGradient(
        cr, 0, 0, w, h,
        {{0, Hex(0x2A6AD8)}, {0.55, Hex(0x7AB8F0)}, {0.85, Hex(0xC8E4FA)}, {1, Hex(0xEAF4FF)}});
    static const uint32_t Bands[7] = {0xFF4A4A, 0xFF9A3A, 0xFFE84A, 0x5AD85A,
                                      0x4AA8FF, 0x5A5AE0, 0xA04AD8};
    for (double base = 0; base < w; base += Period) {
        for (int k = 0; k < 7; k++) {
            // Centred 320 into each period and 60 pixels below the bottom, so only the arcs' tops
            // show. Radii step down from 330 by 9, the stroke width, so the bands touch.
            cairo_arc(cr, base + 320, h + 60, 330 - k * 9, M_PI, 2 * M_PI);
            SetColour(cr, Hex(Bands[k], 0.32));
            cairo_set_line_width(cr, 9);
            cairo_stroke(cr);
        }
    }
    // Mountains: a ridge line built from periodic noise so it repeats with the sky.
    for (int layer = 0; layer < 2; layer++) {
        cairo_move_to(cr, 0, h);
        for (double x = 0; x <= w; x += 4) {
            double n = FractalNoise(x / Period * 8, layer * 3.0, 8, 64, 4, 120 + layer);
            // The back layer sits on h - 70 with a 110-pixel swing; the front layer, painted over
            // it, sits on h - 40 with a 70-pixel swing.
            cairo_line_to(cr, x, h - 70 + layer * 30 - n * (110 - layer * 40));
        }
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        SetColour(cr, layer ? Hex(0x4A6A9A) : Hex(0x8AA8D0));
        cairo_fill(cr);
    }
    Random random;
    SeedRandom(&random, spec->path, 0);
    for (int i = 0; i < 6; i++) {
        double x = RandomRange(&random, 0, Period), y = RandomRange(&random, 40, h - 160);
        double cw = RandomRange(&random, 90, 180), ch = RandomRange(&random, 30, 50);
        // Each cloud's x lies in the first period, and copies from one period before to one past w
        // let a cloud crossing a period boundary show on both sides.
        for (double copy = x - Period; copy < w + Period; copy += Period)
            CloudBlob(cr, copy, y, cw, ch, 0.9);
    }
}

void PaintCloudPuff(cairo_t* cr, const ImageSpec* spec) {
    CloudBlob(cr, spec->width / 2.0, spec->height * 0.55, spec->width * 0.62, spec->height * 0.62,
              1.0);
}

// Night: 0 the sky with its full moon and stars (opaque); 1 the glow that pulses over it.
void PaintNightSky(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    double moonX = w * 0.68, moonY = h * 0.26, moonR = 46;
    // The glow layer uses the same moon position, derived from its own w and h, and skips the sky.
    if (spec->variant == 1) {
        Glow(cr, moonX, moonY, 180, Hex(0xC8D8FF, 0.55));
        Glow(cr, moonX, moonY, 80, Hex(0xFFFFFF, 0.6));
        return;
    }
    VerticalGradient(cr, 0, 0, w, h,
                     {{0, Hex(0x060818)}, {0.6, Hex(0x101C40)}, {1, Hex(0x2A2A5A)}});
    Random random;
    SeedRandom(&random, spec->path, 0);
    for (int i = 0; i < 220; i++) {
        double x = RandomRange(&random, 0, w), y = RandomRange(&random, 0, h * 0.85);
        double r = RandomRange(&random, 0.4, 1.4);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        SetColour(cr, Hex(0xFFFFFF, RandomRange(&random, 0.4, 1)));
        cairo_fill(cr);
    }
    Glow(cr, moonX, moonY, moonR * 2.2, Hex(0xB8C8FF, 0.45));
    cairo_arc(cr, moonX, moonY, moonR, 0, 2 * M_PI);
    SetGradientSource(cr,
                      cairo_pattern_create_radial(moonX - 12, moonY - 14, 4, moonX, moonY, moonR),
                      {{0, Hex(0xFFFFF4)}, {1, Hex(0xE0E0C8)}});
    cairo_fill(cr);
    // Offsets of up to 28 plus radii of up to 10 stay under 38, inside the 46-pixel moon.
    for (int i = 0; i < 7; i++) {
        cairo_arc(cr, moonX + RandomRange(&random, -28, 28), moonY + RandomRange(&random, -28, 28),
                  RandomRange(&random, 4, 10), 0, 2 * M_PI);
        SetColour(cr, Hex(0xC8C8B0, 0.45));
        cairo_fill(cr);
    }
}

// Night layers that scroll left: 0 thin clouds (tinted blue by the game), 1 the dark crags
// and pines of the summit in front. Each repeats across its own width.
void PaintNightLayer(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    // For example, 960 wide gives 12 cells; the noise x input spans 0 to cells across the width,
    // and the same count is passed on with it.
    int cells = (int)(w / 80);
    uint32_t seed = 130 + spec->variant;
    if (spec->variant == 0) {
        ShadeEachPixel(cairo_get_target(cr), [&](double x, double y) {
            double n = FractalNoise(x / w * cells, y / 60, cells, 64, 4, seed);
            // A bell-shaped band centred at 0.45 h that falls to about 0.37 at 0.3 h away. Cloud
            // opacity shows only where the noise exceeds 0.42.
            double band = exp(-pow((y - h * 0.45) / (h * 0.3), 2));
            return Rgba{0.85, 0.88, 1.0, fmax(0, n - 0.42) * 1.6 * band};
        });
        return;
    }
    cairo_move_to(cr, 0, h);
    for (double x = 0; x <= w; x += 3) {
        double n = FractalNoise(x / w * cells, 0.5, cells, 64, 5, seed);
        // Raising the noise to 2.2 flattens low values and sharpens peaks, into crags up to 220
        // pixels above the 40-pixel floor.
        cairo_line_to(cr, x, h - 40 - pow(n, 2.2) * 220);
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    SetGradientSource(cr, cairo_pattern_create_linear(0, h - 260, 0, h),
                      {{0, Hex(0x1A1A3A)}, {1, Hex(0x05050E)}});
    cairo_fill(cr);
    // Pines standing on the crags, and their wrapped copies.
    Random random;
    SeedRandom(&random, spec->path, 0);
    for (int i = 0; i < 30; i++) {
        double x = RandomRange(&random, 0, w);
        // Repeats the crag formula exactly so each pine stands on the ridge line. Both must change
        // together.
        double ground =
            h - 40 - pow(FractalNoise(x / w * cells, 0.5, cells, 64, 5, seed), 2.2) * 220;
        double size = RandomRange(&random, 18, 40);
        // Copies one width either side wrap pines that cross the edges; each copy's tiers and
        // trunk share one fill.
        for (double copy = x - w; copy <= x + w; copy += w) {
            for (int tier = 0; tier < 3; tier++) {
                double top = ground - size * (1.2 - tier * 0.3), width = size * (0.3 + tier * 0.17);
                cairo_move_to(cr, copy, top - size * 0.3);
                cairo_line_to(cr, copy + width, top + size * 0.3);
                cairo_line_to(cr, copy - width, top + size * 0.3);
                cairo_close_path(cr);
            }
            cairo_rectangle(cr, copy - 2, ground - size * 0.3, 4, size * 0.4);
            SetColour(cr, Hex(0x080814));
            cairo_fill(cr);
        }
    }
}
