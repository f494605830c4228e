// The 3-D cherry corridor: one texture holds the floor (its upper-left quarter band) and the
// tree panels (the lower half, from 0.117 to 0.777 across); the sky is a narrow strip the
// game repeats across the field.
#include "canvas.h"
#include "painters.h"

#include <cmath>

static void Floor(cairo_t* cr, double w, double h, Random* random) {
    // Stone slabs of a path with fallen petals; the floor strips are mirrored, so the texture
    // only has to meet itself top to bottom.
    VerticalGradient(cr, 0, 0, w, h,
                     {{0, Hex(0x6A5A78)}, {0.5, Hex(0x8A7A98)}, {1, Hex(0x6A5A78)}});
    for (int row = 0; row < 4; row++)
        for (int col = 0; col < 4; col++) {
            double x = col * w / 4 + (row % 2 ? w / 8 : 0), y = row * h / 4;
            RoundedRectPath(cr, x + 2, y + 2, w / 4 - 4, h / 4 - 4, 5);
            SetColour(cr, Hex(0x9A8AA8, 0.6));
            cairo_fill_preserve(cr);
            SetColour(cr, Hex(0x3A2A48, 0.7));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    for (int i = 0; i < 60; i++) {
        PetalPath(cr, RandomRange(random, 0, w), RandomRange(random, 4, h - 4), 5, 6,
                  RandomRange(random, 0, 6.3));
        SetColour(cr, Hex(0xFFC8DC, RandomRange(random, 0.6, 1)));
        cairo_fill(cr);
    }
}

// A cherry tree seen from the side: trunk up from the bottom, a broad crown of blossom.
static void Tree(cairo_t* cr, double x0, double y0, double w, double h, Random* random) {
    double cx = x0 + w / 2;
    cairo_move_to(cr, cx - 10, y0 + h);
    cairo_curve_to(cr, cx - 6, y0 + h * 0.7, cx - 14, y0 + h * 0.5, cx - 40, y0 + h * 0.35);
    cairo_line_to(cr, cx - 30, y0 + h * 0.33);
    cairo_curve_to(cr, cx - 4, y0 + h * 0.45, cx + 4, y0 + h * 0.45, cx + 34, y0 + h * 0.3);
    cairo_line_to(cr, cx + 40, y0 + h * 0.34);
    cairo_curve_to(cr, cx + 12, y0 + h * 0.5, cx + 6, y0 + h * 0.7, cx + 10, y0 + h);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x3A2430));
    cairo_fill(cr);
    for (int i = 0; i < 140; i++) {
        double a = RandomRange(random, M_PI, 2 * M_PI);
        double reach = sqrt(RandomRange(random, 0, 1));
        double x = cx + cos(a) * w * 0.46 * reach;
        double y = y0 + h * 0.4 + sin(a) * h * 0.36 * reach;
        double r = RandomRange(random, 8, 18);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        double lit = (y0 + h * 0.4 - y) / (h * 0.36);
        SetColour(cr, Mix(Hex(0xE89AC0), Hex(0xFFE4F0), lit * 0.8 + RandomRange(random, 0, 0.2)));
        cairo_fill(cr);
    }
    for (int i = 0; i < 60; i++) {
        BlossomPath(cr, cx + RandomRange(random, -w * 0.44, w * 0.44),
                    y0 + RandomRange(random, h * 0.06, h * 0.55), RandomRange(random, 3, 5),
                    RandomRange(random, 0, 6));
        SetColour(cr, Hex(0xFFFFFF, 0.9));
        cairo_fill(cr);
    }
}

void PaintCorridorTexture(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    Random random;
    SeedRandom(&random, spec->path, 0);
    // The floor strips use u 0..0.5 and v 0..0.25.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w * 0.5, h * 0.25);
    cairo_clip(cr);
    Floor(cr, w * 0.5, h * 0.25, &random);
    cairo_restore(cr);
    // The trees use u 0.117..0.777 and v 0.5..1.
    double x0 = w * 0.117, x1 = w * 0.777;
    cairo_save(cr);
    cairo_rectangle(cr, x0, h * 0.5, x1 - x0, h * 0.5);
    cairo_clip(cr);
    Tree(cr, x0, h * 0.5, x1 - x0, h * 0.5, &random);
    cairo_restore(cr);
}

// Night sky strip: deep blue above, violet haze at the horizon.
void PaintCorridorSky(cairo_t* cr, const ImageSpec* spec) {
    VerticalGradient(cr, 0, 0, spec->width, spec->height,
                     {{0, Hex(0x0A0A2A)}, {0.6, Hex(0x2A1A5A)}, {1, Hex(0x7A4A8A)}});
}
