// The dragon gods: a serpent body coiled round a shining pearl, antlered head facing down
// the river at the heroine.
#include "figures.h"

#include <cmath>

// Scales, scale shade, belly, mane, horn, eyes.
const DragonLook DragonLooks[8] = {
    {Hex(0x2A9A7A), Hex(0x0E4A3A), Hex(0xE8F0C0), Hex(0xF0F4FF), Hex(0xF4E0B0), Hex(0xFFD040)},
    {Hex(0xC8302A), Hex(0x5A0E14), Hex(0xFFD890), Hex(0xFFB040), Hex(0xF8E8C0), Hex(0xFFF060)},
    {Hex(0xDDE6F4), Hex(0x6A7A9A), Hex(0xFFFFFF), Hex(0x8AD0FF), Hex(0xC8D8F0), Hex(0x3A9AFF)},
    {Hex(0x3A7AE0), Hex(0x142A6A), Hex(0xFFE8F8), Hex(0xFF7ABA), Hex(0xFFF4C0), Hex(0xFF4060)},
    {Hex(0x3A3044), Hex(0x0A0810), Hex(0xE8C060), Hex(0xFFD23A), Hex(0xFFF0B0), Hex(0xFF2A2A)},
    {Hex(0xCAC2AA), Hex(0x5A5248), Hex(0x8A8070), Hex(0x6A5A8A), Hex(0xE8E0D0), Hex(0x7AFF9A)},
    {Hex(0x7A4AC8), Hex(0x2A1050), Hex(0xF0D0FF), Hex(0xC0F0FF), Hex(0xF0E8FF), Hex(0xFFE040)},
    {Hex(0xE0A830), Hex(0x6A4008), Hex(0xFFF4D0), Hex(0xFFFFFF), Hex(0xFFFFFF), Hex(0x40E0FF)},
};

// The coil's centre line, from the neck round the pearl to the tail tip.
static void CoilPath(cairo_t* cr, double rear) {
    // The coil is laid out round the origin with the pearl at (0, 14). The path starts at the
    // neck, so stamp 0 of Body sits at the neck. `rear` lifts only this first point. DrawDragon
    // passes 3 for the rearing pose and moves the head up by the same amount (-22 - rear), so neck
    // and head rise together.
    cairo_move_to(cr, 2, -18 - rear);
    cairo_curve_to(cr, -24, -24, -40, -4, -32, 16);
    cairo_curve_to(cr, -24, 36, 6, 40, 24, 30);
    cairo_curve_to(cr, 42, 20, 42, -6, 30, -16);
    // The last curve ends at (38, -34), which is the tail tip and the last stamp Body records.
    cairo_curve_to(cr, 22, -22, 30, -32, 38, -34);
}

// Calls back every `spacing` pixels along the flattened current path with the point and the
// unit direction; the path is consumed.
template <typename Visit> static void WalkPath(cairo_t* cr, double spacing, Visit visit) {
    // The flattened copy holds only straight segments, so the loop needs to handle only MOVE_TO
    // and LINE_TO. Any CLOSE_PATH entry is passed over.
    cairo_path_t* path = cairo_copy_path_flat(cr);
    // Clearing the path here matters. Without it, the first cairo_arc in Body would be joined to
    // the coil and drawn along with it.
    cairo_new_path(cr);
    // `carried` is the distance covered since the last visit. It is kept across segments so the
    // spacing stays even over segment joins.
    double lastX = 0, lastY = 0, carried = 0;
    // header.length counts the header entry plus its points, so `i` always lands on the next
    // header.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        cairo_path_data_t* d = &path->data[i];
        // A move only places the pen. It visits nothing and leaves `carried` as it is.
        if (d->header.type == CAIRO_PATH_MOVE_TO) {
            lastX = d[1].point.x;
            lastY = d[1].point.y;
        } else if (d->header.type == CAIRO_PATH_LINE_TO) {
            double x = d[1].point.x, y = d[1].point.y;
            double dx = x - lastX, dy = y - lastY, length = hypot(dx, dy);
            // Zero-length segments are skipped. This avoids dividing by zero and leaves `carried`
            // unchanged.
            if (length > 0) {
                // `t` is the distance along this segment to the next visit. For example, with
                // spacing 1, carried 0.5 and a segment 2.5 long, the visits fall at t = 0.5, 1.5
                // and 2.5.
                double t = spacing - carried;
                while (t <= length) {
                    visit(lastX + dx * t / length, lastY + dy * t / length, dx / length,
                          dy / length);
                    t += spacing;
                }
                // `carried` becomes the part of the segment past the last visit. In the example
                // above the loop exits with t = 3.5, so carried = 2.5 - 2.5 = 0.
                carried = length - (t - spacing);
            }
            lastX = x;
            lastY = y;
        }
    }
    cairo_path_destroy(path);
}

// The body as a tube that tapers from the neck to the tail: outline, scales, a light stripe
// along the back and belly plates, stamped along the coil.
static void Body(cairo_t* cr, const DragonLook* look, double rear) {
    // Stamps are taken every pixel of the coil. Any past 400 are dropped by the check in the
    // callback, so the tail is cut short rather than the arrays overflowing.
    constexpr int MaxStamps = 400;
    double xs[MaxStamps], ys[MaxStamps], nxs[MaxStamps], nys[MaxStamps];
    int count = 0;
    CoilPath(cr, rear);
    WalkPath(cr, 1, [&](double x, double y, double dx, double dy) {
        if (count == MaxStamps) return;
        xs[count] = x;
        ys[count] = y;
        nxs[count] = -dy; // the coil turns anticlockwise on screen: outside is to the right
        nys[count] = dx;
        count++;
    });
    // The lambda reads `count` after the walk has finished. The radius therefore falls from 7.5 at
    // the neck toward 2.5 at the tail; for example, with count 200, stamp 100 has radius 5.
    auto radius = [&](int i) { return 7.5 - 5.0 * i / count; };
    // Fins on the outside of the curve.
    for (int i = 6; i < count - 10; i += 9) {
        double r = radius(i), x = xs[i], y = ys[i], nx = nxs[i], ny = nys[i];
        // The tangent (ny, -nx) works out to (dx, dy), the walk direction. The fin's base runs
        // from 4 ahead to 3 behind, and its tip juts r + 6.5 outward and 4 back toward the neck.
        double tx = ny, ty = -nx;
        cairo_move_to(cr, x + tx * 4, y + ty * 4);
        cairo_line_to(cr, x + nx * (r + 6.5) - tx * 4, y + ny * (r + 6.5) - ty * 4);
        cairo_line_to(cr, x - tx * 3, y - ty * 3);
        cairo_close_path(cr);
        SetColour(cr, look->mane);
        cairo_fill_preserve(cr);
        Ink(cr, 0.7);
    }
    // Each layer is drawn over the whole coil before the next layer starts. If they were
    // interleaved, each stamp's ink disc would cover its neighbour's colour and draw rings across
    // the tube.
    for (int i = 0; i < count; i++) {
        cairo_arc(cr, xs[i], ys[i], radius(i) + 1.2, 0, 2 * M_PI);
        SetColour(cr, InkLine);
        cairo_fill(cr);
    }
    for (int i = 0; i < count; i++) {
        cairo_arc(cr, xs[i], ys[i], radius(i), 0, 2 * M_PI);
        SetColour(cr, look->scalesShade);
        cairo_fill(cr);
    }
    for (int i = 0; i < count; i++) {
        double r = radius(i) * 0.75;
        // The scale disc is 0.75 of the radius and shifted 0.8 outward, so a rim of the shade
        // colour is left on the inner side.
        cairo_arc(cr, xs[i] + nxs[i] * 0.8, ys[i] + nys[i] * 0.8, r, 0, 2 * M_PI);
        SetColour(cr, look->scales);
        cairo_fill(cr);
    }
    // Scale crescents every few pixels, a light stripe along the back, plates on the belly.
    for (int i = 2; i < count; i += 3) {
        double r = radius(i) * 0.6;
        // The arc spans 1.2 rad either side of the outward normal, so each crescent opens toward
        // the outside of the curve.
        double a = atan2(nys[i], nxs[i]);
        cairo_arc(cr, xs[i], ys[i], r, a - 1.2, a + 1.2);
        SetColour(cr, WithAlpha(look->scalesShade, 0.5));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    for (int i = 0; i < count; i++) {
        double r = radius(i);
        // These are small dots, 0.18 r across, placed 0.45 r outward at every stamp. They overlap
        // into one continuous stripe.
        cairo_arc(cr, xs[i] + nxs[i] * r * 0.45, ys[i] + nys[i] * r * 0.45, r * 0.18, 0, 2 * M_PI);
        SetColour(cr, WithAlpha(Lighter(look->scales, 0.5), 0.6));
        cairo_fill(cr);
    }
    for (int i = 0; i < count; i += 4) {
        double r = radius(i);
        // The plates lie on the inner side (minus the normal), from 0.3 r to 0.95 r, on every 4th
        // stamp.
        cairo_move_to(cr, xs[i] - nxs[i] * r * 0.3, ys[i] - nys[i] * r * 0.3);
        cairo_line_to(cr, xs[i] - nxs[i] * r * 0.95, ys[i] - nys[i] * r * 0.95);
        SetColour(cr, WithAlpha(look->belly, 0.9));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    // A tuft at the tail's end.
    StarPath(cr, xs[count - 1], ys[count - 1], 6, 5, 2, 0.3);
    SetColour(cr, look->mane);
    cairo_fill_preserve(cr);
    Ink(cr, 0.6);
}

// `side` sets which way the claw curls. DrawDragon gives the left claw +1 and the right claw -1,
// so both curl toward the middle. The 4.5-wide ink stroke under the 3-wide colour stroke leaves a
// 0.75-pixel outline on each side.
static void Claw(cairo_t* cr, const DragonLook* look, double x, double y, int side) {
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + side * 4, y + 3, x + side * 6, y + 6, x + side * 4, y + 9);
    SetColour(cr, InkLine);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke_preserve(cr);
    SetColour(cr, look->scales);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The three talons are gathered into one path and stroked once in the horn colour.
    for (int t = -1; t <= 1; t++) {
        cairo_move_to(cr, x + side * 4 + t * 1.5, y + 9);
        cairo_line_to(cr, x + side * 3 + t * 2.2, y + 12);
    }
    SetColour(cr, look->horn);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
}

// The pearl sits at (0, 14), inside the coil. Its gradient starts from a highlight at (-2, 12)
// above and to the left of the centre.
static void Pearl(cairo_t* cr, const DragonLook* look) {
    Glow(cr, 0, 14, 14, WithAlpha(look->eye, 0.8));
    cairo_arc(cr, 0, 14, 6, 0, 2 * M_PI);
    SetGradientSource(cr, cairo_pattern_create_radial(-2, 12, 0, 0, 14, 6),
                      {{0, Hex(0xFFFFFF)}, {1, Lighter(look->eye, 0.2)}});
    cairo_fill_preserve(cr);
    Ink(cr, 0.8);
}

// The main curve and its tine are two subpaths, stroked together: first a 3.6-wide ink stroke,
// then the horn colour at 2.2.
static void Horn(cairo_t* cr, const DragonLook* look, int side) {
    cairo_move_to(cr, side * 4, -6);
    cairo_curve_to(cr, side * 7, -12, side * 8, -17, side * 14, -22);
    cairo_move_to(cr, side * 9, -15);
    cairo_line_to(cr, side * 5, -20);
    SetColour(cr, InkLine);
    cairo_set_line_width(cr, 3.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    SetColour(cr, look->horn);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // The line cap is part of the context's state. Putting it back to the default keeps later
    // strokes in this context from being rounded.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// The head facing the viewer, snout down, about 30 pixels across, centred on (0, 0).
static void Head(cairo_t* cr, const DragonLook* look, bool open) {
    // Mane behind the head.
    StarPath(cr, 0, -1, 11, 15, 10, 0.15);
    SetColour(cr, look->mane);
    cairo_fill_preserve(cr);
    Ink(cr, 0.8);
    for (int side = -1; side <= 1; side += 2) Horn(cr, look, side);
    // Whiskers trail to the sides.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 4, 8);
        cairo_curve_to(cr, side * 14, 8, side * 18, 16, side * 24, 12);
        SetColour(cr, WithAlpha(look->mane, 0.95));
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
    // The mouth is drawn before the skull, so the skull covers the mouth's upper edge.
    if (open) {
        cairo_move_to(cr, -5, 6);
        cairo_curve_to(cr, -6, 13, -3, 17, 0, 17);
        cairo_curve_to(cr, 3, 17, 6, 13, 5, 6);
        cairo_close_path(cr);
        SetColour(cr, Hex(0x9A1020));
        cairo_fill_preserve(cr);
        Ink(cr, 0.8);
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, side * 4, 7);
            cairo_line_to(cr, side * 3, 10.5);
            cairo_line_to(cr, side * 2.2, 7);
            SetColour(cr, Hex(0xFFFFFF));
            cairo_fill(cr);
        }
    }
    // Skull and snout.
    cairo_move_to(cr, -9, -6);
    cairo_curve_to(cr, -5, -10, 5, -10, 9, -6);
    // With the jaws open, the chin corners rise from 10 to 6, which uncovers the mouth painted
    // below them.
    cairo_curve_to(cr, 10, 0, 7, 4, 5.5, open ? 6 : 10);
    cairo_curve_to(cr, 3, 12, -3, 12, -5.5, open ? 6 : 10);
    cairo_curve_to(cr, -7, 4, -10, 0, -9, -6);
    cairo_close_path(cr);
    SetGradientSource(
        cr, cairo_pattern_create_radial(-2, -5, 0, 0, 0, 12),
        {{0, Lighter(look->scales, 0.3)}, {0.7, look->scales}, {1, look->scalesShade}});
    cairo_fill_preserve(cr);
    Ink(cr, 1);
    // Brow ridges and nostrils.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 8, -4);
        cairo_line_to(cr, side * 2, -2);
        SetColour(cr, InkLine);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_move_to(cr, side * 7, -2.8);
        cairo_curve_to(cr, side * 5, -1, side * 3.5, -1, side * 2.5, -1.8);
        cairo_line_to(cr, side * 6.5, -2.2);
        cairo_close_path(cr);
        // The glow is laid between two tracings of the same eye shape, so it sits under the filled
        // eye.
        Glow(cr, side * 5, -2, 4, WithAlpha(look->eye, 0.7));
        cairo_move_to(cr, side * 7, -2.8);
        cairo_curve_to(cr, side * 5, -1, side * 3.5, -1, side * 2.5, -1.8);
        cairo_line_to(cr, side * 6.5, -2.2);
        cairo_close_path(cr);
        SetColour(cr, look->eye);
        cairo_fill(cr);
        // The nostrils move from 7.5 up to 4.5 to follow the snout, which is shortened when the
        // jaws open.
        cairo_arc(cr, side * 2.2, open ? 4.5 : 7.5, 0.9, 0, 2 * M_PI);
        SetColour(cr, InkLine);
        cairo_fill(cr);
    }
    // A jewel on the brow.
    cairo_arc(cr, 0, -6.5, 1.6, 0, 2 * M_PI);
    SetColour(cr, look->eye);
    cairo_fill_preserve(cr);
    Ink(cr, 0.5);
}

// Any nonzero pose means the rearing pose, which also opens the jaws. The order of drawing sets
// the stacking: body, then pearl, then claws, and the head last. The head is rotated -0.08 rad
// when rearing, otherwise 0.05, and scaled by 1.25.
void DrawDragon(cairo_t* cr, const DragonLook* look, int pose) {
    double rear = pose ? 3 : 0;
    Body(cr, look, rear);
    Pearl(cr, look);
    Claw(cr, look, -12, 4, 1);
    Claw(cr, look, 12, 4, -1);
    cairo_save(cr);
    cairo_translate(cr, 3, -22 - rear);
    cairo_rotate(cr, pose ? -0.08 : 0.05);
    cairo_scale(cr, 1.25, 1.25);
    Head(cr, look, pose != 0);
    cairo_restore(cr);
}

// The head is drawn alone, at its own origin and size, with none of the translation, tilt or
// scaling DrawDragon applies.
void DrawDragonHead(cairo_t* cr, const DragonLook* look, bool jawsOpen) {
    Head(cr, look, jawsOpen);
}
