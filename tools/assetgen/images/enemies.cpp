// Ordinary enemies (three facings by three wing beats), the boss marker and the small gauges.
// Enemies are drawn darker and busier than bullets, with no white centre, so the two never
// look alike.
#include "canvas.h"
#include "figures.h"
#include "lettering.h"
#include "painters.h"

#include <cmath>

// The highlight is placed 0.3 r up and to the left of the centre. The path is kept after the fill,
// so a following Ink call gets the same shape.
static void RadialFill(cairo_t* cr, double cx, double cy, double r, Rgba inner, Rgba outer) {
    SetGradientSource(cr, cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 0, cx, cy, r),
                      {{0, inner}, {1, outer}});
    cairo_fill_preserve(cr);
}

// Two dark eyes looking the way the enemy faces (-1 left, 0 front, 1 right).
static void Eyes(cairo_t* cr, double cx, double cy, double gap, double r, int facing) {
    // Both eyes shift by 0.6 of the gap toward the facing. The eye on the far side is narrowed to
    // 0.7 of its width. For example, with facing 1 and gap 3.2, the eyes sit at cx - 1.28 (the
    // narrowed one) and cx + 5.12.
    for (int side = -1; side <= 1; side += 2) {
        double x = cx + side * gap + facing * gap * 0.6;
        EllipsePath(cr, x, cy, r * (facing && side == -facing ? 0.7 : 1), r * 1.3);
        SetColour(cr, Hex(0x1A0C16));
        cairo_fill(cr);
        cairo_arc(cr, x - r * 0.3, cy - r * 0.5, r * 0.35, 0, 2 * M_PI);
        SetColour(cr, Hex(0xFFFFFF, 0.9));
        cairo_fill(cr);
    }
}

// A forest wisp: a round green spirit with two maple-leaf wings.
static void Wisp(cairo_t* cr, int facing, int step) {
    // Steps 0, 1 and 2 tilt the wings by -0.35, 0 and 0.35 rad.
    double beat = (step - 1) * 0.35;
    for (int side = -1; side <= 1; side += 2) {
        // The wing on the far side is drawn closer in, at 0.75 of the reach.
        double reach = side == -facing ? 0.75 : 1.0;
        MapleLeafPath(cr, side * 9 * reach, -4, 7.5, side * (1.0 + beat));
        RadialFill(cr, side * 9, -4, 8, Hex(0xFFB04A), Hex(0xD8402A));
        Ink(cr, 0.8);
    }
    cairo_arc(cr, facing * 1.5, 2, 8.5, 0, 2 * M_PI);
    RadialFill(cr, facing * 1.5, 2, 9, Hex(0xC8FFD8), Hex(0x2E9A6A));
    Ink(cr, 1);
    // A leaf sprout on its head.
    cairo_move_to(cr, facing * 1.5, -6);
    cairo_curve_to(cr, facing * 1.5 + 2, -10, facing * 1.5 + 6, -11, facing * 1.5 + 7, -9);
    cairo_curve_to(cr, facing * 1.5 + 5, -7, facing * 1.5 + 2, -7, facing * 1.5, -6);
    SetColour(cr, Hex(0x5ACD5A));
    cairo_fill_preserve(cr);
    Ink(cr, 0.7);
    Eyes(cr, facing * 1.5, 2, 3.2, 1.6, facing);
}

// A paper-lantern ghost swaying on its way.
static void Lantern(cairo_t* cr, int facing, int step) {
    // Steps 0–2 give a sway of -0.12, 0 and 0.12 rad, plus 0.18 rad per unit of facing. The save
    // and restore keep the tilt from carrying over to the next tile.
    double sway = (step - 1) * 0.12 + facing * 0.18;
    cairo_save(cr);
    cairo_rotate(cr, sway);
    cairo_rectangle(cr, -4.5, -13, 9, 3);
    SetColour(cr, Hex(0x2A1A1A));
    cairo_fill(cr);
    EllipsePath(cr, 0, 0, 10, 11.5);
    RadialFill(cr, 0, 0, 12, Hex(0xFFE6A0), Hex(0xE0502A));
    Ink(cr, 1);
    for (int k = -2; k <= 2; k++) {
        // Each rib's half-width is 9.8·√(1 − k²/9), so the ribs narrow toward the top and bottom;
        // k = ±2 gives about 7.3.
        cairo_move_to(cr, -9.8 * sqrt(1 - k * k / 9.0), k * 4);
        cairo_line_to(cr, 9.8 * sqrt(1 - k * k / 9.0), k * 4);
    }
    SetColour(cr, Hex(0xA8301E, 0.6));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_rectangle(cr, -4.5, 10, 9, 3);
    SetColour(cr, Hex(0x2A1A1A));
    cairo_fill(cr);
    // One big eye and a lolling tongue.
    EllipsePath(cr, facing * 2.5, -2, 3.6, 4.2);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    Ink(cr, 0.8);
    cairo_arc(cr, facing * 3.5, -1.5, 1.7, 0, 2 * M_PI);
    SetColour(cr, Hex(0x1A0C16));
    cairo_fill(cr);
    cairo_move_to(cr, -3 + facing * 2, 5);
    // The tongue hangs lower with each step: its bottom is at 11 + step.
    cairo_curve_to(cr, -2 + facing * 2, 11 + step, 3 + facing * 2, 11 + step, 2 + facing * 2, 5);
    SetColour(cr, Hex(0xE0406A));
    cairo_fill_preserve(cr);
    Ink(cr, 0.7);
    cairo_restore(cr);
}

// A crow goblin with broad wings: masked face, red jacket.
static void Crow(cairo_t* cr, int facing, int step) {
    // Steps 0, 1 and 2 lift the wingtips by 7, 0 and -7.
    double lift = (1 - step) * 7;
    for (int side = -1; side <= 1; side += 2) {
        double reach = side == -facing ? 0.8 : 1.0;
        cairo_save(cr);
        // The wing path is built under the mirrored scale, and the transform is restored before
        // the fill. The path keeps its mirrored shape, while the fill and the ink line use the
        // normal transform.
        cairo_scale(cr, side * reach, 1);
        cairo_move_to(cr, 6, -6);
        cairo_curve_to(cr, 16, -14 - lift, 30, -18 - lift, 38, -12 - lift * 1.3);
        // Five feather points zigzag back along the trailing edge. Each one sits lower than the
        // last, and lower still on the down-beat.
        for (int f = 0; f < 5; f++) {
            double x = 38 - f * 5.5, y = -12 - lift * 1.3 + f * 4.5 + lift * 0.25 * f;
            cairo_line_to(cr, x - 1, y + 9);
            cairo_line_to(cr, x - 4, y + 5);
        }
        cairo_curve_to(cr, 14, 8, 10, 6, 6, 4);
        cairo_close_path(cr);
        cairo_restore(cr);
        SetGradientSource(cr, cairo_pattern_create_linear(0, -20, 0, 16),
                          {{0, Hex(0x4A4A6A)}, {1, Hex(0x14141E)}});
        cairo_fill_preserve(cr);
        Ink(cr, 1);
    }
    // Body: red jacket and dark skirt.
    cairo_move_to(cr, -8, -6);
    cairo_line_to(cr, 8, -6);
    cairo_line_to(cr, 11, 20);
    cairo_line_to(cr, -11, 20);
    cairo_close_path(cr);
    RadialFill(cr, 0, 4, 16, Hex(0xE8504A), Hex(0x7A1A1E));
    Ink(cr, 1);
    cairo_rectangle(cr, -9, 4, 18, 3);
    SetColour(cr, Hex(0xF2C244));
    cairo_fill(cr);
    // Head with a long-beaked mask.
    cairo_arc(cr, facing * 2, -12, 7.5, 0, 2 * M_PI);
    RadialFill(cr, facing * 2, -12, 8, Hex(0x5A4A5A), Hex(0x1A1018));
    Ink(cr, 1);
    cairo_move_to(cr, facing * 2 - 4, -13);
    // For side facings the beak tip sits at (±7, -5). Facing the front, it points down to (0, -1).
    cairo_line_to(cr, facing * 7, -3 + (facing ? -2 : 2));
    cairo_line_to(cr, facing * 2 + 4, -13);
    cairo_close_path(cr);
    SetColour(cr, Hex(0xF2B030));
    cairo_fill_preserve(cr);
    Ink(cr, 0.8);
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, facing * 3.5 + side * 3, -14.5, 1.4, 0, 2 * M_PI);
        SetColour(cr, Hex(0xFF3A3A));
        cairo_fill(cr);
    }
    // A small black cap.
    cairo_rectangle(cr, facing * 2 - 2.5, -22, 5, 4);
    SetColour(cr, Hex(0x101010));
    cairo_fill(cr);
}

// A burning wheel with a scowling face; the sprite spins, so the spokes show the turn.
static void Wheel(cairo_t* cr) {
    // Ten flame hooks, 36° apart, reach from radius 15 out to 20.5. All of them are filled
    // together in one RadialFill.
    for (int k = 0; k < 10; k++) {
        double a = k * 2 * M_PI / 10;
        cairo_move_to(cr, 15 * cos(a - 0.2), 15 * sin(a - 0.2));
        cairo_curve_to(cr, 19 * cos(a - 0.1), 19 * sin(a - 0.1), 20.5 * cos(a + 0.1),
                       20.5 * sin(a + 0.1), 20.5 * cos(a + 0.25), 20.5 * sin(a + 0.25));
        cairo_curve_to(cr, 18 * cos(a + 0.2), 18 * sin(a + 0.2), 16 * cos(a + 0.25),
                       16 * sin(a + 0.25), 15 * cos(a + 0.3), 15 * sin(a + 0.3));
        cairo_close_path(cr);
    }
    RadialFill(cr, 0, 0, 21, Hex(0xFFF08A), Hex(0xFF4A1A));
    Ink(cr, 0.8);
    cairo_arc(cr, 0, 0, 15.5, 0, 2 * M_PI);
    SetColour(cr, Hex(0x3A2418));
    cairo_fill_preserve(cr);
    Ink(cr, 1.2);
    cairo_arc(cr, 0, 0, 12, 0, 2 * M_PI);
    SetColour(cr, Hex(0x8A5A3A));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int k = 0; k < 6; k++) {
        double a = k * M_PI / 3 + 0.3;
        cairo_move_to(cr, 7 * cos(a), 7 * sin(a));
        cairo_line_to(cr, 13 * cos(a), 13 * sin(a));
    }
    SetColour(cr, Hex(0xB08058));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, 7.5, 0, 2 * M_PI);
    RadialFill(cr, 0, 0, 8, Hex(0xF4C8A0), Hex(0xB0604A));
    Ink(cr, 1);
    Eyes(cr, 0, -1.5, 2.8, 1.3, 0);
    // The mouth is an open curve that is only inked, not filled.
    cairo_move_to(cr, -3, 3.5);
    cairo_curve_to(cr, -1, 2, 1, 2, 3, 3.5);
    Ink(cr, 1);
}

// Tiles are read in row order. On a three-row sheet the row gives the facing (left, front, right)
// and the column gives the step; for example, tile 5 gives facing 0 and step 2. Sheets with any
// other row count all face the front. The wheel ignores both facing and step.
void PaintEnemySheet(cairo_t* cr, const ImageSpec* spec) {
    for (int i = 0; i < TileCount(spec); i++) {
        BeginTile(cr, spec, i);
        double w = TileWidth(spec), h = TileHeight(spec);
        // The figures are drawn around (0, 0), so the origin is moved to the middle of the tile.
        cairo_translate(cr, w / 2, h / 2);
        int facing = spec->rows == 3 ? i / 3 - 1 : 0, step = i % 3;
        switch (spec->variant) {
        case 0:
            Wisp(cr, facing, step);
            break;
        case 1:
            Crow(cr, facing, step);
            break;
        case 2:
            Wheel(cr);
            break;
        default:
            Lantern(cr, facing, step);
            break;
        }
        EndTile(cr);
    }
}

// The marker under the boss on the bottom frame: an upward arrow tag reading "BOSS".
void PaintEnemyMarker(cairo_t* cr, const ImageSpec* spec) {
    // A notch 5 pixels deep rises to a point at the top centre. The label is centred in the body
    // below the notch, at (h + 5) / 2.
    double w = spec->width, h = spec->height;
    cairo_move_to(cr, w / 2, 0.5);
    cairo_line_to(cr, w / 2 + 5, 5);
    cairo_line_to(cr, w - 1, 5);
    cairo_line_to(cr, w - 1, h - 1);
    cairo_line_to(cr, 1, h - 1);
    cairo_line_to(cr, 1, 5);
    cairo_line_to(cr, w / 2 - 5, 5);
    cairo_close_path(cr);
    FillAndOutline(cr, Hex(0xC8202E, 0.9), Hex(0xFFE4A0), 1);
    TextStyle label = PlainText(10, Hex(0xFFFFFF));
    label.bold = true;
    DrawTextCentred(cr, "BOSS", w / 2, (h + 5) / 2, &label);
}

void PaintHitSpark(cairo_t* cr, const ImageSpec* spec) {
    double c = spec->width / 2.0;
    Glow(cr, c, c, c, Hex(0xFFE0A0, 0.9));
    StarPath(cr, c, c, 6, c - 1, 3, 0.2);
    SetColour(cr, Hex(0xFFFFFF, 0.9));
    cairo_fill(cr);
}

// The outline is inset half a pixel so that its 1-pixel line covers whole pixels along the edge.
void PaintGaugeFrame(cairo_t* cr, const ImageSpec* spec) {
    cairo_rectangle(cr, 0, 0, spec->width, spec->height);
    SetColour(cr, Hex(0x101018, 0.85));
    cairo_fill(cr);
    cairo_rectangle(cr, 0.5, 0.5, spec->width - 1, spec->height - 1);
    SetColour(cr, Hex(0xFFFFFF, 0.8));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// One-pixel gauge slices: enemy life (green), boss life (vermilion), spell life (gold).
void PaintGaugeSlice(cairo_t* cr, const ImageSpec* spec) {
    // The colours are indexed by variant, so only variants 0–2 are valid.
    static const uint32_t Light[3] = {0xB8FF8A, 0xFFB0A0, 0xFFF2A0};
    static const uint32_t Dark[3] = {0x2A9A3A, 0xD0283A, 0xD08A10};
    VerticalGradient(cr, 0, 0, spec->width, spec->height,
                     {{0, Hex(Light[spec->variant])},
                      {0.4, Lighter(Hex(Dark[spec->variant]), 0.2)},
                      {1, Hex(Dark[spec->variant])}});
}
