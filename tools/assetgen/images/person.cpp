// People facing the viewer: the heroine's portraits and pictures, the celestial boss, the
// villagers. Everything is measured from the face: d is the distance from the eye line to
// the mouth, and the origin is the midpoint between the eyes.
#include "figures.h"

#include <cmath>

// HeroinePerson and TransformedPerson both use HairRibbon, so they draw the same hair shapes and
// bow and differ only in colours and in the last flag.
const PersonLook HeroinePerson = {
    HairRibbon,    Hex(0x2E1C28), Hex(0x170C14), Hex(0x7A5266), Hex(0xB0402A),
    Hex(0xF8F4EE), Hex(0xC8C2D8), Hex(0xE8392A), Hex(0xB81F32), Hex(0x74101E),
    Hex(0xE8392A), false,         false,
};
const PersonLook TransformedPerson = {
    HairRibbon,    Hex(0xEEF2FF), Hex(0x98A2C8), Hex(0xFFFFFF), Hex(0x3A8AD0),
    Hex(0x5A44C8), Hex(0x2E1E78), Hex(0xF2C244), Hex(0x3A2A8E), Hex(0x1C1250),
    Hex(0xF2C244), false,         true,
};
// HairFlowing makes the back hair reach the canvas bottom and spread wider. It also swaps the bow
// for a crescent and two blossoms.
const PersonLook CelestialPerson = {
    HairFlowing,   Hex(0xE8C8F0), Hex(0x9A78B8), Hex(0xFFF4FF), Hex(0xD02A5A),
    Hex(0xFFF0F4), Hex(0xE0B8D0), Hex(0xE8A830), Hex(0xF6C6DA), Hex(0xB87898),
    Hex(0xF4C848), false,         true,
};

// Fills the current path with a two-stop linear gradient between the two points and keeps the
// path, so the caller can outline the same shape with Ink straight away.
static void FillShaded(cairo_t* cr, Rgba light, Rgba dark, double x0, double y0, double x1,
                       double y1) {
    SetGradientSource(cr, cairo_pattern_create_linear(x0, y0, x1, y1), {{0, light}, {1, dark}});
    cairo_fill_preserve(cr);
}

// The long hair behind head and shoulders.
static void BackHair(cairo_t* cr, const PersonLook* look, double d, double bottom) {
    // Bald looks get no back hair. FrontHair makes the same check.
    if (look->style == HairBald) return;
    // Lengths are measured down from the eye line: flowing hair reaches the canvas bottom, ribbon
    // hair 5.2 d, a bun 0.4 d and any other style 0.6 d. With d = 40, ribbon hair ends 208 px
    // below the eyes.
    double length = look->style == HairFlowing  ? bottom
                    : look->style == HairRibbon ? 5.2 * d
                    : look->style == HairBun    ? 0.4 * d
                                                : 0.6 * d;
    double spread = look->style == HairFlowing ? 2.6 * d : 1.7 * d;
    cairo_move_to(cr, -1.3 * d, -0.4 * d);
    // The crown is the upper half of a circle of radius 1.34 d, centred 0.4 d above the eye line,
    // running from the left side over the top to the right.
    cairo_arc(cr, 0, -0.4 * d, 1.34 * d, M_PI, 2 * M_PI);
    cairo_curve_to(cr, 1.5 * d, 0.8 * d, spread * 0.8, length * 0.5, spread, length);
    // Six hem points run from right to left, with every odd one raised 0.35 d to make a jagged
    // edge. With spread = 1.7 d they fall at x ≈ 1.42 d, 0.85 d, 0.28 d and the mirror values.
    for (int k = 0; k < 6; k++) {
        double x = spread - (k + 0.5) * spread * 2 / 6;
        cairo_line_to(cr, x, length - (k % 2 ? 0.35 * d : 0));
    }
    cairo_line_to(cr, -spread, length);
    cairo_curve_to(cr, -spread * 0.8, length * 0.5, -1.5 * d, 0.8 * d, -1.3 * d, -0.4 * d);
    cairo_close_path(cr);
    // The gradient runs from d above the eyes down to the hair's end, so longer hair darkens more
    // slowly.
    FillShaded(cr, look->hair, look->hairShade, 0, -d, 0, length);
    Ink(cr, 0.05 * d);
}

static void Shawl(cairo_t* cr, const PersonLook* look, double d, double bottom) {
    // A heavenly robe: a long band of cloth arching high behind the shoulders, its two ends
    // floating down on either side. Drawn as a gold-edged translucent stroke.
    double end = fmin(bottom, 12 * d);
    cairo_move_to(cr, -2.2 * d, end);
    cairo_curve_to(cr, -4.6 * d, end * 0.6, -4.4 * d, 1.4 * d, -3.0 * d, 0.4 * d);
    cairo_curve_to(cr, -1.8 * d, -0.6 * d, 1.8 * d, -0.6 * d, 3.0 * d, 0.4 * d);
    cairo_curve_to(cr, 4.4 * d, 1.4 * d, 4.6 * d, end * 0.6, 2.2 * d, end);
    // The same path is stroked twice: first a wide accent stroke, then a narrower light stroke
    // over it. This leaves a 0.06 d accent rim on each side.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, WithAlpha(look->accent, 0.75));
    cairo_set_line_width(cr, 0.62 * d);
    cairo_stroke_preserve(cr);
    SetColour(cr, WithAlpha(Lighter(look->skirt, 0.55), 0.85));
    cairo_set_line_width(cr, 0.5 * d);
    cairo_stroke(cr);
}

// Kimono jacket with hanging sleeves over a pleated skirt, sash at the waist; as much of it
// as the room down to `bottom` allows.
static void Body(cairo_t* cr, const PersonLook* look, double d, double bottom) {
    // The waist sits at 5.2 d. The sleeves end at 7 d, or at the bottom if the picture is cut off
    // higher.
    double waist = 5.2 * d, cuff = fmin(bottom, 7.0 * d);
    // Sleeves hang behind the torso's edge.
    for (int side = -1; side <= 1; side += 2) {
        // side is −1 and then +1, mirroring each sleeve about the centre line.
        cairo_move_to(cr, side * 1.2 * d, 2.15 * d);
        cairo_curve_to(cr, side * 2.0 * d, 2.2 * d, side * 2.6 * d, 2.9 * d, side * 2.75 * d,
                       4.2 * d);
        cairo_line_to(cr, side * 2.85 * d, cuff);
        cairo_curve_to(cr, side * 2.5 * d, cuff + 0.2 * d, side * 2.0 * d, cuff + 0.2 * d,
                       side * 1.75 * d, cuff - 0.1 * d);
        cairo_line_to(cr, side * 1.2 * d, 3.8 * d);
        cairo_close_path(cr);
        FillShaded(cr, look->top, look->topShade, side * 1.2 * d, 0, side * 2.9 * d, 0);
        Ink(cr, 0.05 * d);
        // The cuff trim and the hand are drawn only when the sleeve ends inside the picture.
        if (cuff < bottom) {
            cairo_move_to(cr, side * 2.82 * d, cuff - 0.4 * d);
            cairo_line_to(cr, side * 1.8 * d, cuff - 0.45 * d);
            SetColour(cr, look->trim);
            cairo_set_line_width(cr, 0.2 * d);
            cairo_stroke(cr);
            EllipsePath(cr, side * 2.1 * d, cuff + 0.15 * d, 0.22 * d, 0.3 * d);
            SetColour(cr, SkinTone);
            cairo_fill_preserve(cr);
            Ink(cr, 0.035 * d);
        }
    }
    // The skirt is drawn only when the waist lies above the bottom. Its hem is the bottom itself,
    // so a taller canvas gives a longer skirt.
    if (bottom > waist) {
        cairo_move_to(cr, -1.15 * d, waist - 0.2 * d);
        cairo_line_to(cr, 1.15 * d, waist - 0.2 * d);
        cairo_curve_to(cr, 1.6 * d, waist + 1.5 * d, 2.1 * d, bottom - 1.0 * d, 2.3 * d, bottom);
        cairo_line_to(cr, -2.3 * d, bottom);
        cairo_curve_to(cr, -2.1 * d, bottom - 1.0 * d, -1.6 * d, waist + 1.5 * d, -1.15 * d,
                       waist - 0.2 * d);
        cairo_close_path(cr);
        FillShaded(cr, look->skirt, look->skirtShade, -1.5 * d, 0, 2.3 * d, 0);
        Ink(cr, 0.05 * d);
        // Four pleat lines fan out from the waist to the hem for k = ±1 and ±2. k = 0 is skipped
        // so that no line runs down the middle.
        for (int k = -2; k <= 2; k++) {
            if (k == 0) continue;
            cairo_move_to(cr, k * 0.45 * d, waist + 0.2 * d);
            cairo_line_to(cr, k * 0.95 * d, bottom);
        }
        SetColour(cr, WithAlpha(look->skirtShade, 0.9));
        cairo_set_line_width(cr, 0.05 * d);
        cairo_stroke(cr);
    }
    // Neck, then the jacket's body.
    cairo_rectangle(cr, -0.3 * d, 1.0 * d, 0.6 * d, 1.3 * d);
    // The neck is drawn before the jacket, so the jacket covers its lower part from 1.95 d down.
    SetColour(cr, SkinShade);
    cairo_fill_preserve(cr);
    Ink(cr, 0.04 * d);
    // The jacket hem sits 0.2 d below the waist, or at the bottom if that is higher.
    double hem = fmin(bottom, waist + 0.2 * d);
    cairo_move_to(cr, -0.45 * d, 1.95 * d);
    cairo_curve_to(cr, -0.9 * d, 2.05 * d, -1.35 * d, 2.15 * d, -1.5 * d, 2.5 * d);
    cairo_curve_to(cr, -1.45 * d, 3.4 * d, -1.25 * d, 4.4 * d, -1.2 * d, hem);
    cairo_line_to(cr, 1.2 * d, hem);
    cairo_curve_to(cr, 1.25 * d, 4.4 * d, 1.45 * d, 3.4 * d, 1.5 * d, 2.5 * d);
    cairo_curve_to(cr, 1.35 * d, 2.15 * d, 0.9 * d, 2.05 * d, 0.45 * d, 1.95 * d);
    cairo_close_path(cr);
    FillShaded(cr, look->top, look->topShade, -0.8 * d, 0, 1.5 * d, 0);
    Ink(cr, 0.05 * d);
    // Crossed collar: the under-collar in the trim colour, then the jacket's edges.
    cairo_move_to(cr, -0.45 * d, 1.95 * d);
    cairo_line_to(cr, 0.2 * d, 3.2 * d);
    cairo_line_to(cr, 0.45 * d, 1.95 * d);
    cairo_close_path(cr);
    // Skin fills the V between the collar edges. The two lapels are then stroked in the trim
    // colour, and the left one runs longer so they cross.
    SetColour(cr, SkinTone);
    cairo_fill(cr);
    cairo_move_to(cr, -0.5 * d, 1.95 * d);
    cairo_line_to(cr, 0.35 * d, 3.6 * d);
    cairo_move_to(cr, 0.5 * d, 1.95 * d);
    cairo_line_to(cr, 0.05 * d, 3.0 * d);
    SetColour(cr, look->trim);
    cairo_set_line_width(cr, 0.22 * d);
    cairo_stroke(cr);
    // The sash spans waist − 0.75 d to waist − 0.15 d. It is skipped when the bottom cuts above
    // waist − 0.6 d, and it is drawn last so it covers where the jacket meets the skirt.
    if (bottom > waist - 0.6 * d) {
        cairo_rectangle(cr, -1.25 * d, waist - 0.75 * d, 2.5 * d, 0.6 * d);
        SetColour(cr, look->accent);
        cairo_fill_preserve(cr);
        Ink(cr, 0.04 * d);
    }
}

// The jaw runs from the left temple down to a chin 1.42 d below the eyes and back up. A half
// circle of radius 1.08 d, traced over the top by arc_negative from 0 to π, closes the head.
static void FaceShape(cairo_t* cr, double d) {
    cairo_move_to(cr, -1.08 * d, -0.3 * d);
    cairo_curve_to(cr, -1.1 * d, 0.4 * d, -0.8 * d, 1.0 * d, 0, 1.42 * d);
    cairo_curve_to(cr, 0.8 * d, 1.0 * d, 1.1 * d, 0.4 * d, 1.08 * d, -0.3 * d);
    cairo_arc_negative(cr, 0, -0.4 * d, 1.08 * d, 0, M_PI);
    cairo_close_path(cr);
    // The light centre is set a little left of the middle, and only the outer fifth of the radius
    // shades toward SkinShade.
    SetGradientSource(cr, cairo_pattern_create_radial(-0.2 * d, 0, 0, 0, 0.2 * d, 1.5 * d),
                      {{0, SkinTone}, {0.8, SkinTone}, {1, SkinShade}});
    cairo_fill_preserve(cr);
    Ink(cr, 0.05 * d);
}

// x is the eye's centre, measured from the face's middle line, and w and h are its size. Every
// shape is built around y = 0, the eye line.
static void Eye(cairo_t* cr, const PersonLook* look, double x, double w, double h, double turn,
                Expression expression, bool closed) {
    double lash = h * 0.16;
    // A closed eye is a single downward-curving lash line, with no white or iris.
    if (closed) {
        cairo_move_to(cr, x - w * 0.5, h * 0.05);
        cairo_curve_to(cr, x - w * 0.2, h * 0.3, x + w * 0.2, h * 0.3, x + w * 0.5, h * 0.05);
        Ink(cr, lash);
        return;
    }
    bool happy = expression == ExpressionSmile;
    // Thinking eyes look up and to one side whatever the head's turn. Otherwise the iris moves
    // 0.12 w per unit of turn.
    double look_x = expression == ExpressionThinking ? w * 0.15 : turn * w * 0.12;
    double look_y = expression == ExpressionThinking ? -h * 0.1 : 0;
    // White of the eye.
    cairo_move_to(cr, x - w * 0.5, -h * 0.1);
    cairo_curve_to(cr, x - w * 0.3, -h * 0.5, x + w * 0.3, -h * 0.5, x + w * 0.5, -h * 0.15);
    cairo_curve_to(cr, x + w * 0.45, h * 0.35, x - w * 0.4, h * 0.45, x - w * 0.5, -h * 0.1);
    cairo_close_path(cr);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    // The white becomes the clip, so the iris and highlights never spill past the lids. The
    // restore removes the clip before the lashes are drawn.
    cairo_save(cr);
    cairo_clip(cr);
    // Iris, pupil and two highlights.
    double ix = x + look_x, iy = h * (happy ? 0.0 : 0.02) + look_y;
    EllipsePath(cr, ix, iy, w * 0.3, h * 0.42);
    SetGradientSource(
        cr, cairo_pattern_create_linear(0, iy - h * 0.42, 0, iy + h * 0.42),
        {{0, Darker(look->eyes, 0.55)}, {0.6, look->eyes}, {1, Lighter(look->eyes, 0.45)}});
    cairo_fill_preserve(cr);
    SetColour(cr, Darker(look->eyes, 0.6));
    cairo_set_line_width(cr, w * 0.03);
    cairo_stroke(cr);
    EllipsePath(cr, ix, iy + h * 0.02, w * 0.13, h * 0.2);
    SetColour(cr, Hex(0x140810));
    cairo_fill(cr);
    cairo_arc(cr, ix - w * 0.1, iy - h * 0.15, w * 0.09, 0, 2 * M_PI);
    cairo_arc(cr, ix + w * 0.11, iy + h * 0.18, w * 0.045, 0, 2 * M_PI);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
    cairo_restore(cr);
    // Upper lash line, heavier at the outer corner, and a faint lower line.
    double outer = x > 0 ? 1 : -1;
    cairo_move_to(cr, x - w * 0.55, -h * 0.05);
    cairo_curve_to(cr, x - w * 0.3, -h * 0.52, x + w * 0.3, -h * 0.52, x + w * 0.55, -h * 0.12);
    Ink(cr, lash);
    cairo_move_to(cr, x + outer * w * 0.5, -h * 0.12);
    cairo_line_to(cr, x + outer * w * 0.6, -h * 0.28);
    Ink(cr, lash * 0.6);
    cairo_move_to(cr, x - w * 0.3, h * 0.38);
    cairo_line_to(cr, x + w * 0.3, h * 0.36);
    SetColour(cr, WithAlpha(InkLine, 0.45));
    cairo_set_line_width(cr, lash * 0.4);
    cairo_stroke(cr);
}

static void Brows(cairo_t* cr, double d, double spacing, double w, Expression expression,
                  const PersonLook* look) {
    // Inner and outer heights of each brow, in units of d above the eye line.
    double inner = 0.42, outer = 0.44;
    // Worried sets the inner ends higher than the outer ones (0.56 against 0.38), slanting the
    // brows up toward the middle. Determined does the reverse.
    switch (expression) {
    case ExpressionWorried:
        inner = 0.56, outer = 0.38;
        break;
    case ExpressionDetermined:
        inner = 0.32, outer = 0.5;
        break;
    case ExpressionFlustered:
        inner = 0.55, outer = 0.45;
        break;
    case ExpressionSmile:
        inner = 0.5, outer = 0.48;
        break;
    default:
        break;
    }
    for (int side = -1; side <= 1; side += 2) {
        // Each brow's inner end sits 0.35 w inside the eye's centre and its outer end 0.5 w beyond
        // it, mirrored by side.
        double xi = side * (spacing - w * 0.35), xo = side * (spacing + w * 0.5);
        cairo_move_to(cr, xi, -inner * d);
        cairo_curve_to(cr, (xi * 0.4 + xo * 0.6), -(inner + outer) / 2 * d - 0.05 * d, xo,
                       -outer * d, xo, -outer * d);
        SetColour(cr, Darker(look->hair, 0.2));
        cairo_set_line_width(cr, 0.07 * d);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

static void Mouth(cairo_t* cr, double d, double turn, Expression expression, bool open) {
    // The mouth sits d below the eye line, by the definition of d, and moves 0.15 d sideways per
    // unit of turn.
    double x = turn * 0.15 * d, y = d;
    // An open mouth ignores the expression and draws the same open shape with a tongue.
    if (open) {
        cairo_move_to(cr, x - 0.16 * d, y - 0.05 * d);
        cairo_curve_to(cr, x - 0.1 * d, y + 0.18 * d, x + 0.1 * d, y + 0.18 * d, x + 0.16 * d,
                       y - 0.05 * d);
        cairo_close_path(cr);
        SetColour(cr, Hex(0x8A2030));
        cairo_fill_preserve(cr);
        Ink(cr, 0.035 * d);
        EllipsePath(cr, x, y + 0.08 * d, 0.07 * d, 0.04 * d);
        SetColour(cr, Hex(0xE86A7A));
        cairo_fill(cr);
        return;
    }
    switch (expression) {
    case ExpressionSmile:
        cairo_move_to(cr, x - 0.16 * d, y - 0.04 * d);
        cairo_curve_to(cr, x - 0.06 * d, y + 0.08 * d, x + 0.06 * d, y + 0.08 * d, x + 0.16 * d,
                       y - 0.04 * d);
        break;
    case ExpressionWorried:
    // Worried and flustered share one small wavy line.
    case ExpressionFlustered:
        cairo_move_to(cr, x - 0.13 * d, y + 0.02 * d);
        cairo_curve_to(cr, x - 0.06 * d, y - 0.04 * d, x - 0.02 * d, y + 0.05 * d, x + 0.03 * d, y);
        cairo_curve_to(cr, x + 0.07 * d, y - 0.04 * d, x + 0.1 * d, y + 0.03 * d, x + 0.13 * d, y);
        break;
    case ExpressionDetermined:
        cairo_move_to(cr, x - 0.12 * d, y);
        cairo_line_to(cr, x + 0.12 * d, y - 0.01 * d);
        break;
    default:
        cairo_move_to(cr, x - 0.1 * d, y - 0.01 * d);
        cairo_curve_to(cr, x - 0.03 * d, y + 0.03 * d, x + 0.03 * d, y + 0.03 * d, x + 0.1 * d,
                       y - 0.01 * d);
        break;
    }
    Ink(cr, 0.04 * d);
}

static void Features(cairo_t* cr, const PersonLook* look, const FacePlacement* face, double d,
                     Expression expression, int state) {
    // The eye size comes from the blink patch: 36% of its width and 88% of its height.
    double w = face->eyePatchWidth * 0.36, h = face->eyePatchHeight * 0.88;
    // Eyes stay inside their patch whatever the turn: the patch replaces them when blinking.
    double spacing = face->eyePatchWidth / 2 - w / 2 - 2.5;
    double shift = face->turn * 0.1 * d;
    Brows(cr, d, spacing, w, expression, look);
    for (int side = -1; side <= 1; side += 2) {
        // The eye on the far side of a turned head narrows.
        double narrow = 1 - 0.25 * fabs(face->turn) * (side * face->turn < 0 ? 1 : 0);
        Eye(cr, look, side * spacing, w * narrow, h, face->turn, expression, state == EyesClosed);
    }
    // Blush, nose.
    double blush = expression == ExpressionFlustered ? 0.55 : 0.25;
    for (int side = -1; side <= 1; side += 2) {
        EllipsePath(cr, side * 0.66 * d + shift, 0.5 * d, 0.2 * d, 0.09 * d);
        SetColour(cr, Hex(0xFF7A8A, blush));
        cairo_fill(cr);
    }
    // The nose moves twice as far with the turn as the blush does, so it reads as nearer the
    // viewer.
    cairo_move_to(cr, shift * 2 + 0.02 * d, 0.5 * d);
    cairo_line_to(cr, shift * 2 - 0.03 * d, 0.56 * d);
    SetColour(cr, WithAlpha(SkinShade, 1));
    cairo_set_line_width(cr, 0.05 * d);
    cairo_stroke(cr);
    Mouth(cr, d, face->turn, expression, state == MouthOpen);
    // Only the worried expression adds a sweat drop, on the right temple just above the eye line.
    if (expression == ExpressionWorried) {
        // A sweat drop at the temple.
        cairo_move_to(cr, 1.0 * d, -0.3 * d);
        cairo_curve_to(cr, 1.12 * d, -0.05 * d, 1.12 * d, 0.05 * d, 1.0 * d, 0.06 * d);
        cairo_curve_to(cr, 0.88 * d, 0.05 * d, 0.88 * d, -0.05 * d, 1.0 * d, -0.3 * d);
        SetColour(cr, Hex(0xBFE8FF, 0.9));
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0x3A7ABA));
        cairo_set_line_width(cr, 0.03 * d);
        cairo_stroke(cr);
    }
}

// Front hair: pointed locks from the crown down to just above the eye patch, and side locks
// that frame the cheeks.
static void FrontHair(cairo_t* cr, const PersonLook* look, const FacePlacement* face, double d) {
    if (look->style == HairBald) return;
    // The fringe stops above the brows, so expressions show.
    double fringe = -0.62 * d;
    // Short hair and buns get side locks to 0.9 d. Every other style gets 2.2 d, long enough to
    // frame the cheeks.
    double sideLength = look->style == HairShort || look->style == HairBun ? 0.9 * d : 2.2 * d;
    cairo_move_to(cr, -1.25 * d, -0.2 * d);
    // The crown arc runs from just below the left horizontal (0.93π) over the top to just below
    // the right (2.07π). The side locks then continue from its end.
    cairo_arc(cr, 0, -0.45 * d, 1.27 * d, M_PI * 0.93, M_PI * 2.07);
    // Right side lock down the cheek.
    cairo_curve_to(cr, 1.35 * d, 0.3 * d, 1.3 * d, sideLength * 0.6, 1.15 * d, sideLength);
    cairo_curve_to(cr, 1.0 * d, sideLength * 0.6, 0.98 * d, 0.1 * d, 0.9 * d, -0.1 * d);
    // Fringe locks from right to left.
    static const double Locks[7] = {0.85, 0.6, 0.32, 0.05, -0.25, -0.55, -0.85};
    // Each lock adds a tip on the fringe line and a notch back up near −0.7 d. Odd locks are 0.12
    // d shorter, and the two outermost (i = 0 and 6) hang 0.25 d lower. All tips move 0.12 d per
    // unit of turn.
    for (int i = 0; i < 7; i++) {
        double tipX = Locks[i] * d + face->turn * 0.12 * d;
        double tipY = fringe - (i % 2) * 0.12 * d - (i == 0 || i == 6 ? -0.25 * d : 0);
        cairo_line_to(cr, tipX + 0.05 * d, tipY);
        cairo_line_to(cr, tipX - 0.12 * d, -0.7 * d + (i % 2) * 0.1 * d);
    }
    cairo_line_to(cr, -0.9 * d, -0.1 * d);
    cairo_curve_to(cr, -0.98 * d, 0.1 * d, -1.0 * d, sideLength * 0.6, -1.15 * d, sideLength);
    cairo_curve_to(cr, -1.3 * d, sideLength * 0.6, -1.35 * d, 0.3 * d, -1.25 * d, -0.2 * d);
    cairo_close_path(cr);
    // The gradient runs from hairLight at 1.7 d above the eyes to the plain hair colour at the eye
    // line.
    FillShaded(cr, look->hairLight, look->hair, 0, -1.7 * d, 0, 0);
    Ink(cr, 0.05 * d);
    // A sheen across the crown.
    cairo_arc(cr, 0, -0.45 * d, 1.0 * d, M_PI * 1.15, M_PI * 1.45);
    SetColour(cr, WithAlpha(look->hairLight, 0.7));
    cairo_set_line_width(cr, 0.12 * d);
    cairo_stroke(cr);
}

// DrawPerson calls this last, so the ornaments sit over the front hair.
static void Ornaments(cairo_t* cr, const PersonLook* look, double d) {
    switch (look->style) {
    case HairRibbon:
        // Two bow loops are mirrored about x = 0.75 d, 1.5 d above the eyes on the right of the
        // head. A knot circle then covers the point where they join.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 0.75 * d, -1.5 * d);
            cairo_curve_to(cr, 0.75 * d + side * 0.5 * d, -2.4 * d, 0.75 * d + side * 1.1 * d,
                           -2.0 * d, 0.75 * d + side * 0.95 * d, -1.35 * d);
            cairo_curve_to(cr, 0.75 * d + side * 0.7 * d, -1.1 * d, 0.75 * d + side * 0.3 * d,
                           -1.3 * d, 0.75 * d, -1.5 * d);
            cairo_close_path(cr);
            FillShaded(cr, Lighter(look->accent, 0.2), Darker(look->accent, 0.25), 0, -2.3 * d, 0,
                       -1.1 * d);
            Ink(cr, 0.045 * d);
        }
        cairo_arc(cr, 0.75 * d, -1.5 * d, 0.16 * d, 0, 2 * M_PI);
        SetColour(cr, Darker(look->accent, 0.2));
        cairo_fill_preserve(cr);
        Ink(cr, 0.04 * d);
        break;
    case HairFlowing:
        // A golden crescent and two blossoms.
        cairo_arc(cr, 0, -1.55 * d, 0.35 * d, M_PI * 0.1, M_PI * 0.9);
        cairo_arc_negative(cr, 0, -1.45 * d, 0.3 * d, M_PI * 0.85, M_PI * 0.15);
        cairo_close_path(cr);
        SetColour(cr, look->accent);
        cairo_fill_preserve(cr);
        Ink(cr, 0.03 * d);
        for (int side = -1; side <= 1; side += 2) {
            BlossomPath(cr, side * 1.05 * d, -1.1 * d, 0.28 * d, 0.3 * side);
            SetColour(cr, Hex(0xFFC8DC));
            cairo_fill_preserve(cr);
            SetColour(cr, Hex(0xC04A7A));
            cairo_set_line_width(cr, 0.025 * d);
            cairo_stroke(cr);
        }
        break;
    case HairBun:
        // The bun is a circle 1.75 d above the eyes, shaded like the front hair, with an accent
        // pin stroked across it.
        cairo_arc(cr, 0, -1.75 * d, 0.5 * d, 0, 2 * M_PI);
        FillShaded(cr, look->hairLight, look->hair, 0, -2.2 * d, 0, -1.3 * d);
        Ink(cr, 0.05 * d);
        cairo_move_to(cr, -0.7 * d, -1.9 * d);
        cairo_line_to(cr, 0.75 * d, -1.55 * d);
        SetColour(cr, look->accent);
        cairo_set_line_width(cr, 0.08 * d);
        cairo_stroke(cr);
        break;
    default:
        break;
    }
}

// The beard runs from the cheeks at 0.7 d down to a point at 2.6 d. Its top edge dips to 0.9 d at
// the middle.
static void Beard(cairo_t* cr, double d) {
    cairo_move_to(cr, -0.85 * d, 0.7 * d);
    cairo_curve_to(cr, -0.8 * d, 1.8 * d, -0.3 * d, 2.3 * d, 0, 2.6 * d);
    cairo_curve_to(cr, 0.3 * d, 2.3 * d, 0.8 * d, 1.8 * d, 0.85 * d, 0.7 * d);
    cairo_curve_to(cr, 0.4 * d, 1.05 * d, 0.2 * d, 0.85 * d, 0, 0.9 * d);
    cairo_curve_to(cr, -0.2 * d, 0.85 * d, -0.4 * d, 1.05 * d, -0.85 * d, 0.7 * d);
    cairo_close_path(cr);
    SetColour(cr, Hex(0xE8E4E0));
    cairo_fill_preserve(cr);
    Ink(cr, 0.04 * d);
}

// Parts are drawn back to front, so later shapes cover earlier ones: back hair, shawl, body, face,
// features, beard, front hair, ornaments. d, the eye-to-mouth distance, scales everything; eyeY
// 100 and mouthY 140 give d = 40. bottom arrives in canvas coordinates and is moved into face
// space, so each part knows where the picture ends.
void DrawPerson(cairo_t* cr, const PersonLook* look, const FacePlacement* face,
                Expression expression, int state, double bottom) {
    double d = face->mouthY - face->eyeY;
    cairo_save(cr);
    cairo_translate(cr, face->centreX, face->eyeY);
    double localBottom = bottom - face->eyeY;
    BackHair(cr, look, d, localBottom);
    if (look->robe) Shawl(cr, look, d, localBottom);
    Body(cr, look, d, localBottom);
    cairo_save(cr);
    // Only the head turns by tilt, around the midpoint between the eyes. The back hair, shawl and
    // body stay upright.
    cairo_rotate(cr, face->tilt);
    FaceShape(cr, d);
    Features(cr, look, face, d, expression, state);
    if (look->beard) Beard(cr, d);
    FrontHair(cr, look, face, d);
    Ornaments(cr, look, d);
    cairo_restore(cr);
    cairo_restore(cr);
}
