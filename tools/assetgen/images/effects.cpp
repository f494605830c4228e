// Weather, bursts and sparkles. Pictures drawn with additive blending are bright on
// transparency; pictures the game tints are painted white.
#include "canvas.h"
#include "lettering.h"
#include "painters.h"

#include <cmath>

// The petal's base sits 6 pixels above the bottom and it spans 0.78 of the width. The gradient
// runs from pale at the bottom to pink at the top, and the midrib runs from h - 8 up to 0.3 h.
void PaintFallingPetal(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    PetalPath(cr, w / 2, h - 6, w * 0.78, h - 12, 0);
    SetGradientSource(cr, cairo_pattern_create_linear(0, h, 0, 0),
                      {{0, Hex(0xFFF4F8)}, {1, Hex(0xF8A8C8)}});
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xD86A98, 0.8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, w / 2, h - 8);
    cairo_line_to(cr, w / 2, h * 0.3);
    SetColour(cr, Hex(0xE890B8, 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The centre comes from the width alone, so the picture is laid out as if it were square.
void PaintSnowflake(cairo_t* cr, const ImageSpec* spec) {
    double c = spec->width / 2.0;
    Glow(cr, c, c, c, Hex(0xFFFFFF, 0.5));
    SnowCrystalPath(cr, c, c, c * 0.8, 0);
    SetColour(cr, Hex(0xFFFFFF, 0.95));
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Four maple leaves: crimson, scarlet, orange and gold, each with veins and a stem.
void PaintLeafSheet(cairo_t* cr, const ImageSpec* spec) {
    // The colours are indexed by tile number, so this sheet can have at most four tiles.
    static const uint32_t Colours[4] = {0xC8202E, 0xE8442A, 0xF0862A, 0xF2C23A};
    for (int i = 0; i < TileCount(spec); i++) {
        BeginTile(cr, spec, i);
        // The leaf centre is raised 6 pixels to leave room below it for the stem. The stem is
        // drawn first so the leaf covers its top.
        double cx = TileWidth(spec) / 2, cy = TileHeight(spec) / 2 - 6;
        double r = TileWidth(spec) * 0.46;
        Rgba colour = Hex(Colours[i]);
        cairo_move_to(cr, cx, cy + r * 0.3);
        cairo_curve_to(cr, cx + 2, cy + r * 0.6, cx - 1, cy + r * 0.8, cx + 3, cy + r + 8);
        SetColour(cr, Darker(colour, 0.45));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        MapleLeafPath(cr, cx, cy, r, 0);
        SetGradientSource(cr, cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 0, cx, cy, r),
                          {{0, Lighter(colour, 0.35)}, {0.7, colour}, {1, Darker(colour, 0.3)}});
        cairo_fill_preserve(cr);
        SetColour(cr, Darker(colour, 0.55));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        // Angles are in degrees from straight up, which is why x uses sin and y uses minus cos.
        // Veins beyond 120° are 0.3 r long, beyond 80° 0.65 r, and the rest 0.85 r; for example,
        // -106 gives 0.65 r. All seven veins go into one path that is stroked once.
        static const double Veins[7] = {-150, -106, -53, 0, 53, 106, 150};
        for (double angle : Veins) {
            double a = angle * M_PI / 180;
            double len = r * (fabs(angle) > 120 ? 0.3 : fabs(angle) > 80 ? 0.65 : 0.85);
            cairo_move_to(cr, cx, cy + r * 0.15);
            cairo_line_to(cr, cx + len * sin(a), cy + r * 0.15 - len * cos(a));
        }
        SetColour(cr, WithAlpha(Darker(colour, 0.4), 0.7));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        EndTile(cr);
    }
}

// A shard of light for the charge effect (additive).
void PaintChargeSpark(cairo_t* cr, const ImageSpec* spec) {
    double c = spec->width / 2.0;
    Glow(cr, c, c, c, Hex(0xB8D8FF, 0.9));
    StarPath(cr, c, c, 4, c - 1, 2.5, 0);
    SetColour(cr, Hex(0xFFFFFF, 0.95));
    cairo_fill(cr);
}

// The bomb's circles: 0 a vermilion ring of maple leaves, 1 a golden wheel of light.
void PaintBombCircle(cairo_t* cr, const ImageSpec* spec) {
    // A nonzero variant gives gold stars; variant 0 gives vermilion leaves. The eight ornaments
    // sit at 45° steps on radius 0.76 c, between the rings at 0.82 c and 0.7 c.
    double c = spec->width / 2.0;
    Rgba colour = spec->variant ? Hex(0xFFD24A) : Hex(0xFF5A3A);
    Glow(cr, c, c, c, WithAlpha(colour, 0.5));
    cairo_arc(cr, c, c, c * 0.82, 0, 2 * M_PI);
    SetColour(cr, WithAlpha(Lighter(colour, 0.5), 0.9));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, c * 0.7, 0, 2 * M_PI);
    SetColour(cr, WithAlpha(colour, 0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int k = 0; k < 8; k++) {
        double a = k * M_PI / 4;
        double x = c + c * 0.76 * cos(a), y = c + c * 0.76 * sin(a);
        if (spec->variant) {
            StarPath(cr, x, y, 4, 10, 3, a);
        } else {
            MapleLeafPath(cr, x, y, 11, a + M_PI / 2);
        }
        SetColour(cr, Lighter(colour, 0.3));
        cairo_fill(cr);
    }
    // The centre glow is added last, so it lies over the rings and the ornaments.
    Glow(cr, c, c, c * 0.5, WithAlpha(Lighter(colour, 0.6), 0.6));
}

// Five bursts: a star flash, a ring of petals, a shock ring, a scatter of sparks and a
// spiked sun. Shown additively, growing.
void PaintBurstSheet(cairo_t* cr, const ImageSpec* spec) {
    // The colours are indexed by tile, so the sheet can have at most five tiles. Only tile 3 draws
    // from `random`.
    static const uint32_t Colours[5] = {0xFFE8A0, 0xFF9AC8, 0xA8E0FF, 0xFFC070, 0xC8A8FF};
    Random random;
    SeedRandom(&random, spec->path, 0);
    for (int i = 0; i < TileCount(spec); i++) {
        BeginTile(cr, spec, i);
        double c = TileWidth(spec) / 2;
        Rgba colour = Hex(Colours[i]);
        Glow(cr, c, c, c * 0.7, WithAlpha(colour, 0.6));
        // The default case covers tile 4, the spiked sun.
        switch (i) {
        case 0:
            StarPath(cr, c, c, 8, c - 4, c * 0.15, 0);
            SetColour(cr, WithAlpha(Lighter(colour, 0.5), 0.9));
            cairo_fill(cr);
            break;
        case 1:
            // The ten petals are spaced 36° apart and filled together as one path.
            for (int k = 0; k < 10; k++) PetalPath(cr, c, c, 24, c - 8, k * M_PI / 5);
            SetColour(cr, WithAlpha(colour, 0.55));
            cairo_fill(cr);
            break;
        case 2:
            cairo_arc(cr, c, c, c * 0.75, 0, 2 * M_PI);
            SetColour(cr, WithAlpha(Lighter(colour, 0.5), 0.9));
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
            cairo_arc(cr, c, c, c * 0.6, 0, 2 * M_PI);
            SetColour(cr, WithAlpha(colour, 0.5));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            break;
        case 3:
            for (int k = 0; k < 24; k++) {
                double a = RandomRange(&random, 0, 2 * M_PI), d = RandomRange(&random, 10, c - 8);
                Glow(cr, c + d * cos(a), c + d * sin(a), RandomRange(&random, 3, 8),
                     WithAlpha(Lighter(colour, 0.4), 0.95));
            }
            break;
        default:
            StarPath(cr, c, c, 16, c - 6, c * 0.4, 0.1);
            SetColour(cr, WithAlpha(colour, 0.6));
            cairo_fill(cr);
            break;
        }
        // Every burst, whatever its shape, gets the same white core on top.
        Glow(cr, c, c, c * 0.25, Hex(0xFFFFFF, 0.95));
        EndTile(cr);
    }
}

// Sixteen frames of a twinkle: it flares to full size by frame 5, then shrinks and fades.
void PaintSparkleSheet(cairo_t* cr, const ImageSpec* spec) {
    for (int i = 0; i < TileCount(spec); i++) {
        BeginTile(cr, spec, i);
        double c = TileWidth(spec) / 2;
        // t runs from 0 to 1 over sixteen tiles. The size grows 0.2, 0.4 … 1.0 over tiles 0–4,
        // then shrinks by 1/13 per tile, to about 0.15 at tile 15. The alpha falls from 1 to 0.3.
        double t = i / 15.0;
        double size = i < 5 ? (i + 1) / 5.0 : 1 - (i - 4) / 13.0;
        double alpha = 1 - t * 0.7;
        Glow(cr, c, c, c * size, Hex(0xFFF0C0, 0.8 * alpha));
        StarPath(cr, c, c, 4, (c - 1) * size, 1.5, i * 0.08);
        SetColour(cr, Hex(0xFFFFFF, alpha));
        cairo_fill(cr);
        EndTile(cr);
    }
}

// The omen before an enemy appears: a spirit flame that gathers into a torii-like sign over
// six frames. The second sheet is the first mirrored and in reverse order, because the game
// plays it backwards for enemies on the right.
void PaintOmenSheet(cairo_t* cr, const ImageSpec* spec) {
    for (int i = 0; i < TileCount(spec); i++) {
        BeginTile(cr, spec, i);
        double w = TileWidth(spec), h = TileHeight(spec);
        // The mirrored sheet maps tile i to frame count-1-i and flips the tile about its vertical
        // centre with a translate and a negative x scale.
        int frame = spec->variant ? TileCount(spec) - 1 - i : i;
        if (spec->variant) {
            cairo_translate(cr, w, 0);
            cairo_scale(cr, -1, 1);
        }
        // Dividing by 5 makes t run from 0 to 1 over the six frames.
        double t = frame / 5.0;
        Glow(cr, w / 2, h / 2, w * 0.45, Hex(0x8AD0FF, 0.5 + 0.3 * t));
        // The flame leans to the right and straightens as it settles.
        cairo_save(cr);
        cairo_translate(cr, w / 2, h * 0.62);
        // The lean starts at 0.4 rad and reaches 0 at the last frame. Over the same frames the tip
        // drops from -40 to -28, so the flame grows shorter.
        cairo_rotate(cr, 0.4 * (1 - t));
        cairo_move_to(cr, 0, -40 + t * 12);
        cairo_curve_to(cr, 14, -20, 16, 0, 0, 10);
        cairo_curve_to(cr, -16, 0, -14, -20, 0, -40 + t * 12);
        SetGradientSource(cr, cairo_pattern_create_linear(0, -40, 0, 10),
                          {{0, Hex(0xFFFFFF, 0.2 + 0.5 * (1 - t))}, {1, Hex(0x8AD0FF, 0.9)}});
        cairo_fill(cr);
        cairo_restore(cr);
        // The sign appears from frame 1 with alpha 0.85 t: about 0.17 at frame 1, rising to 0.85
        // at frame 5. It is made of a 52-wide top beam, a 40-wide lower beam and two posts.
        if (frame > 0) {
            double a = t;
            cairo_rectangle(cr, w / 2 - 26, h * 0.28, 52, 5);
            cairo_rectangle(cr, w / 2 - 20, h * 0.38, 40, 3);
            cairo_rectangle(cr, w / 2 - 16, h * 0.28, 4, h * 0.5);
            cairo_rectangle(cr, w / 2 + 12, h * 0.28, 4, h * 0.5);
            SetColour(cr, Hex(0xFFFFFF, 0.85 * a));
            cairo_fill(cr);
        }
        EndTile(cr);
    }
}

// The bomb's titles that slide across the screen: 0 its name, 1 a great seal.
void PaintBombTitle(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    // The banner's gradient fades to transparent over the outer 15% at each end. The band is inset
    // 8 pixels from the top and the bottom.
    if (spec->variant == 0) {
        SetGradientSource(cr, cairo_pattern_create_linear(0, 0, w, 0),
                          {{0, Hex(0x801020, 0)},
                           {0.15, Hex(0x801020, 0.8)},
                           {0.85, Hex(0x801020, 0.8)},
                           {1, Hex(0x801020, 0)}});
        cairo_rectangle(cr, 0, 8, w, h - 16);
        cairo_fill(cr);
        TextStyle style = OutlinedText(28, Hex(0xFFFFFF), Hex(0x400810), 2.5);
        style.bold = true;
        DrawTextCentred(cr, "紅葉符「千枚落とし」", w / 2, h / 2, &style);
        return;
    }
    // Any nonzero variant draws the seal. Its centre uses w / 2 for both x and y, so the seal
    // picture is laid out as square. The two rings sit at c - 6 and c - 22, and the large
    // character is drawn faint, at alpha 0.45.
    double c = w / 2;
    cairo_arc(cr, c, c, c - 6, 0, 2 * M_PI);
    SetColour(cr, Hex(0xE8392A, 0.5));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, c - 22, 0, 2 * M_PI);
    SetColour(cr, Hex(0xE8392A, 0.35));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    TextStyle seal = PlainText(170, Hex(0xE8392A, 0.45));
    seal.bold = true;
    DrawTextCentred(cr, "紅", c, c, &seal);
}
