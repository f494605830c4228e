// Enemy bullets: one tile per colour, each kind a shape of its own. Every bullet has a dark
// outline (it reads on snow and sky), a saturated body, a lighter rim and a white centre (it
// reads on night and water). Tile "up" is the direction of travel for rotated kinds.
#include "canvas.h"
#include "painters.h"

#include <cmath>

// Five colours per tile. ShadePath strokes the outline wide under everything, fills with a radial
// gradient that runs core, then body, then edge, and strokes the rim thin on top.
struct BulletColours {
    Rgba core, body, edge, rim, outline;
};

// Ten hues in the order the tile index picks them; kinds with fewer tiles use the first few,
// so two-colour kinds are red and blue.
static const uint32_t BulletHues[10] = {0xFF2A3A, 0x2F6BFF, 0x2EDC55, 0xFFD21E, 0xA24CFF,
                                        0x22D6F0, 0xFF8A1A, 0xFF5AB4, 0xE6E6EE, 0x34344A};
// Indices into BulletHues. Tiles whose index ends in 9 take the near-black hue and tiles ending in
// 8 the near-white one; both get fixed core, edge and rim colours instead of ones derived from the
// hue.
constexpr int DarkHue = 9;
constexpr int PaleHue = 8;

// The hue comes from the tile index mod 10, so tile 12 takes index 2 (green), with its edge
// darkened and its rim lightened by 0.45 from that hue. Tile 19 takes the dark branch and tile 18
// the pale one. The outline is the same translucent black for every tile.
static BulletColours ColoursFor(int tile) {
    Rgba hue = Hex(BulletHues[tile % 10]);
    BulletColours c;
    c.outline = Hex(0x000000, 0.65);
    if (tile % 10 == DarkHue) {
        c.core = Hex(0xF4F0FF);
        c.body = hue;
        c.edge = Hex(0x101018);
        c.rim = Hex(0xE8E4FF);
    } else if (tile % 10 == PaleHue) {
        c.core = Hex(0xFFFFFF);
        c.body = hue;
        c.edge = Hex(0x8890A8);
        c.rim = Hex(0xFFFFFF);
    } else {
        c.core = Hex(0xFFFFFF);
        c.body = hue;
        c.edge = Darker(hue, 0.45);
        c.rim = Lighter(hue, 0.45);
    }
    return c;
}

// Outline, body and rim for the current path; the body shades from the core at (cx, cy) out to
// the edge colour at radius r.
static void ShadePath(cairo_t* cr, const BulletColours* c, double cx, double cy, double r,
                      double line) {
    // The outline is stroked at 2.2 times the line width and the fill then covers its inner half,
    // so about 1.1 line widths of dark show outside the shape. Round joins stop star and kunai
    // points from growing long mitre spikes. cairo keeps this join on the context after the call
    // returns.
    SetColour(cr, c->outline);
    cairo_set_line_width(cr, line * 2.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    // The gradient is centred on (cx, cy) with radius r, which callers often offset from the
    // path's own centre to move the bright spot.
    SetGradientSource(
        cr, cairo_pattern_create_radial(cx, cy, 0, cx, cy, r),
        {{0, c->core}, {0.3, Mix(c->core, c->body, 0.35)}, {0.62, c->body}, {1, c->edge}});
    cairo_fill_preserve(cr);
    SetColour(cr, WithAlpha(c->rim, 0.9));
    // Half of this rim stroke lies inside the fill and half over the outline. The final stroke
    // consumes the path, so every caller builds a fresh path afterwards.
    cairo_set_line_width(cr, line * 0.8);
    cairo_stroke(cr);
}

// A glow of twice the radius is drawn first, then a solid disc in the core colour, so the centre
// reads white on any hue.
static void CoreDot(cairo_t* cr, const BulletColours* c, double x, double y, double r) {
    Glow(cr, x, y, r * 2, WithAlpha(c->core, 0.7));
    SetColour(cr, c->core);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
}

// A round bullet: halo, shaded ball, rim and a small highlight.
static void Orb(cairo_t* cr, const BulletColours* c, double cx, double cy, double r, double halo,
                double line) {
    // Only orbs whose halo radius exceeds the ball radius get a glow; SmallOrb passes 0 and has
    // none. For LargeOrb (r 11), the inner ring sits at 7.92 and the core dot has radius 3.52.
    if (halo > r) Glow(cr, cx, cy, halo, WithAlpha(c->body, 0.55));
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    ShadePath(cr, c, cx, cy, r, line);
    cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * M_PI);
    SetColour(cr, WithAlpha(c->core, 0.35));
    cairo_set_line_width(cr, line * 0.7);
    cairo_stroke(cr);
    CoreDot(cr, c, cx, cy, r * 0.32);
}

// The shading and the core dot sit half a pixel below the star's centre.
static void SmallStar(cairo_t* cr, const BulletColours* c, double w, double h) {
    StarPath(cr, w / 2, h / 2, 5, 7.2, 3.1, 0);
    ShadePath(cr, c, w / 2, h / 2 + 0.5, 7, 0.9);
    CoreDot(cr, c, w / 2, h / 2 + 0.5, 1.5);
}

// A smaller lens of solid core colour is laid over the shaded outer lens to give a bright streak
// down its length.
static void Rice(cairo_t* cr, const BulletColours* c, double w, double h) {
    LensPath(cr, w / 2, h / 2, 9, 19);
    ShadePath(cr, c, w / 2, h / 2, 9.5, 0.9);
    LensPath(cr, w / 2, h / 2, 3.4, 10);
    SetColour(cr, c->core);
    cairo_fill(cr);
}

// Four mirrored curves run from the top point at cy-7 to the bottom point at cy+6.5. The shading
// centre is placed one pixel above the middle.
static void Scale(cairo_t* cr, const BulletColours* c, double w, double h) {
    double cx = w / 2, cy = h / 2;
    cairo_move_to(cr, cx, cy - 7);
    cairo_curve_to(cr, cx + 3, cy - 5, cx + 6, cy - 1, cx + 5.5, cy + 4);
    cairo_curve_to(cr, cx + 3, cy + 3, cx + 1.5, cy + 4.5, cx, cy + 6.5);
    cairo_curve_to(cr, cx - 1.5, cy + 4.5, cx - 3, cy + 3, cx - 5.5, cy + 4);
    cairo_curve_to(cr, cx - 6, cy - 1, cx - 3, cy - 5, cx, cy - 7);
    cairo_close_path(cr);
    ShadePath(cr, c, cx, cy - 1, 7.5, 0.9);
    CoreDot(cr, c, cx, cy - 0.5, 1.6);
}

static void Kunai(cairo_t* cr, const BulletColours* c, double w, double h) {
    double cx = w / 2;
    // Ring and grip first so the blade overlaps them.
    cairo_arc(cr, cx, h - 4.5, 3.2, 0, 2 * M_PI);
    SetColour(cr, c->outline);
    cairo_set_line_width(cr, 3.2);
    cairo_stroke_preserve(cr);
    SetColour(cr, c->rim);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // The grip spans y 17 to 27. The blade's base at y 18 overlaps the grip's top.
    cairo_rectangle(cr, cx - 1.8, 17, 3.6, 10);
    FillAndOutline(cr, c->edge, c->outline, 1.2);
    // Three slanted wraps cross the grip, each rising 1.5 from left to right.
    for (int i = 0; i < 3; i++) {
        cairo_move_to(cr, cx - 1.8, 19.5 + 3 * i);
        cairo_line_to(cr, cx + 1.8, 18 + 3 * i);
    }
    SetColour(cr, WithAlpha(c->rim, 0.8));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // The blade runs from its point at y 1, widens to 6.5 on each side at y 14, and closes at a
    // point at y 18.
    cairo_move_to(cr, cx, 1);
    cairo_curve_to(cr, cx + 4, 7, cx + 6.5, 12, cx + 6.5, 14);
    cairo_line_to(cr, cx, 18);
    cairo_line_to(cr, cx - 6.5, 14);
    cairo_curve_to(cr, cx - 6.5, 12, cx - 4, 7, cx, 1);
    cairo_close_path(cr);
    ShadePath(cr, c, cx, 10, 9, 0.9);
    // A ridge line in the core colour runs down the blade from y 3 to y 16.
    cairo_move_to(cr, cx, 3);
    cairo_line_to(cr, cx, 16);
    SetColour(cr, c->core);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
}

static void Butterfly(cairo_t* cr, const BulletColours* c, double w, double h) {
    double cx = w / 2, cy = h / 2;
    for (int side = -1; side <= 1; side += 2) {
        // cairo's path is not part of the saved state. The ellipse therefore keeps its rotation
        // after the restore, while ShadePath's line widths and gradient work in unrotated tile
        // space.
        cairo_save(cr);
        cairo_translate(cr, cx + side * 6.5, cy - 3.5);
        cairo_rotate(cr, side * 0.55);
        EllipsePath(cr, 0, 0, 6.2, 8.5);
        cairo_restore(cr);
        // Each wing is shaded on its own, so the lower wing's outline is drawn over the upper wing
        // where they meet.
        ShadePath(cr, c, cx + side * 3, cy - 1, 12, 0.9);
        cairo_save(cr);
        cairo_translate(cr, cx + side * 5, cy + 6.5);
        cairo_rotate(cr, -side * 0.5);
        EllipsePath(cr, 0, 0, 4.2, 5.8);
        cairo_restore(cr);
        ShadePath(cr, c, cx + side * 3, cy, 11, 0.9);
        cairo_arc(cr, cx + side * 7.5, cy - 5, 1.8, 0, 2 * M_PI);
        SetColour(cr, WithAlpha(c->core, 0.9));
        cairo_fill(cr);
    }
    // The slim body is drawn last so that it covers the inner ends of all four wings.
    EllipsePath(cr, cx, cy, 1.8, 8.5);
    FillAndOutline(cr, c->core, c->outline, 1);
}

static void Pellet(cairo_t* cr, const BulletColours* c, double w, double h) {
    cairo_arc(cr, w / 2, h / 2, 3.1, 0, 2 * M_PI);
    // The line width of 0.55 gives a 1.21-wide outline, thin enough for a ball of radius 3.1.
    ShadePath(cr, c, w / 2, h / 2, 3.4, 0.55);
    SetColour(cr, c->core);
    cairo_arc(cr, w / 2, h / 2, 1.2, 0, 2 * M_PI);
    cairo_fill(cr);
}

static void Drop(cairo_t* cr, const BulletColours* c, double w, double h) {
    double cx = w / 2, cy = 6.5;
    // The arc runs from 0.85π to 2.15π through the top of the circle (y grows downward), forming
    // the round head. The two curves then draw the tail down to h-1.2 and return to (cx-4.75,
    // cy+2.2), which lies close to the arc's start at about (cx-4.63, cy+2.36).
    cairo_arc(cr, cx, cy, 5.2, M_PI * 0.85, M_PI * 2.15);
    cairo_curve_to(cr, cx + 4.8, cy + 4.5, cx + 1.5, cy + 8, cx, h - 1.2);
    cairo_curve_to(cr, cx - 1.5, cy + 8, cx - 4.8, cy + 4.5, cx - 4.75, cy + 2.2);
    cairo_close_path(cr);
    ShadePath(cr, c, cx, cy, 8, 0.9);
    CoreDot(cr, c, cx, cy, 1.7);
}

static void Shell(cairo_t* cr, const BulletColours* c, double w, double h) {
    double cx = w / 2;
    // The shape is pointed at y 1.2, has straight sides from y 10 to 14, and has a rounded base at
    // y 17.8.
    cairo_move_to(cr, cx, 1.2);
    cairo_curve_to(cr, cx + 3.5, 3, cx + 5, 7, cx + 5, 10);
    cairo_line_to(cr, cx + 5, 14);
    cairo_curve_to(cr, cx + 5, 17, cx + 2, 17.8, cx, 17.8);
    cairo_curve_to(cr, cx - 2, 17.8, cx - 5, 17, cx - 5, 14);
    cairo_line_to(cr, cx - 5, 10);
    cairo_curve_to(cr, cx - 5, 7, cx - 3.5, 3, cx, 1.2);
    cairo_close_path(cr);
    ShadePath(cr, c, cx, 8, 9, 0.9);
    EllipsePath(cr, cx, 8.5, 1.6, 4.2);
    SetColour(cr, c->core);
    cairo_fill(cr);
}

// Big ball with a dark heart and a bright ring; the rune mark spins over it.
static void GreatOrb(cairo_t* cr, const BulletColours* c, double w, double h) {
    // ShadePath is not used here. The stroke and fill are done by hand so that a darker band at
    // 0.5 of the radius can sit between a bright centre and the body, ending in the rim colour at
    // radius 15.
    double cx = w / 2, cy = h / 2;
    Glow(cr, cx, cy, 20, WithAlpha(c->body, 0.6));
    cairo_arc(cr, cx, cy, 15, 0, 2 * M_PI);
    SetColour(cr, c->outline);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke_preserve(cr);
    SetGradientSource(cr, cairo_pattern_create_radial(cx, cy, 0, cx, cy, 15),
                      {{0, c->core},
                       {0.22, Mix(c->core, c->body, 0.6)},
                       {0.5, Darker(c->body, 0.55)},
                       {0.8, c->body},
                       {1, c->rim}});
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, 13.5, 0, 2 * M_PI);
    SetColour(cr, c->rim);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    CoreDot(cr, c, cx, cy, 3);
}

// The flame is rounded at the top (y 2) and trails three tongues at the bottom: two at cx±9, y 33,
// and the longest at cx, y 38.5. The light is set high at cy 13 with radius 18.
static void Flame(cairo_t* cr, const BulletColours* c, double w, double h) {
    double cx = w / 2, cy = 13;
    cairo_move_to(cr, cx, 2);
    cairo_curve_to(cr, cx + 8, 3, cx + 12, 10, cx + 11, 16);
    cairo_curve_to(cr, cx + 10, 22, cx + 8, 26, cx + 9, 33);
    cairo_curve_to(cr, cx + 5, 29, cx + 4, 27, cx + 3, 25);
    cairo_curve_to(cr, cx + 2.5, 30, cx + 1, 34, cx, 38.5);
    cairo_curve_to(cr, cx - 1, 34, cx - 2.5, 30, cx - 3, 25);
    cairo_curve_to(cr, cx - 4, 27, cx - 5, 29, cx - 9, 33);
    cairo_curve_to(cr, cx - 8, 26, cx - 10, 22, cx - 11, 16);
    cairo_curve_to(cr, cx - 12, 10, cx - 8, 3, cx, 2);
    cairo_close_path(cr);
    ShadePath(cr, c, cx, cy, 18, 1);
    Glow(cr, cx, cy, 8, WithAlpha(c->core, 0.9));
    CoreDot(cr, c, cx, cy, 2.6);
}

static void Bubble(cairo_t* cr, const BulletColours* c, double w, double h) {
    double cx = w / 2, cy = h / 2, r = 18.5;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetColour(cr, c->outline);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke_preserve(cr);
    // The inside is mostly clear (alpha 0.15 to 0.35), with a bright band near the edge, so the
    // bubble reads as a shell.
    SetGradientSource(cr, cairo_pattern_create_radial(cx, cy, 0, cx, cy, r),
                      {{0, WithAlpha(c->body, 0.15)},
                       {0.7, WithAlpha(c->body, 0.35)},
                       {0.92, WithAlpha(c->rim, 0.85)},
                       {1, c->body}});
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r - 1, 0, 2 * M_PI);
    SetColour(cr, c->rim);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // The highlight arc runs from 1.05π to 1.45π, the upper left in y-down space. The round cap
    // set here stays on the context for later strokes.
    cairo_arc(cr, cx, cy, r - 5, M_PI * 1.05, M_PI * 1.45);
    SetColour(cr, Hex(0xFFFFFF, 0.9));
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    CoreDot(cr, c, cx, cy, 2.4);
}

// A soft light with a small hard centre and a four-ray glint.
static void Halo(cairo_t* cr, const BulletColours* c, double w, double h) {
    double cx = w / 2, cy = h / 2;
    Glow(cr, cx, cy, 18, WithAlpha(c->body, 0.75));
    cairo_arc(cr, cx, cy, 8, 0, 2 * M_PI);
    SetColour(cr, WithAlpha(c->rim, 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Each ray is a triangle from a base at radius 2, spread ±0.5 rad, to a tip at radius 14. The
    // rays point right, down, left and up. The fill closes each subpath on its own.
    for (int i = 0; i < 4; i++) {
        double a = i * M_PI / 2;
        cairo_move_to(cr, cx + 2 * cos(a + 0.5), cy + 2 * sin(a + 0.5));
        cairo_line_to(cr, cx + 14 * cos(a), cy + 14 * sin(a));
        cairo_line_to(cr, cx + 2 * cos(a - 0.5), cy + 2 * sin(a - 0.5));
    }
    SetColour(cr, WithAlpha(c->core, 0.85));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, 4.2, 0, 2 * M_PI);
    ShadePath(cr, c, cx, cy, 5, 0.8);
    CoreDot(cr, c, cx, cy, 2);
}

static void Magatama(cairo_t* cr, const BulletColours* c, double w, double h) {
    double cx = w / 2, cy = 8;
    // In y-down space, the arc from 0.5π to 2π starts at the bottom (cx, cy+6.5) and sweeps
    // through left and top to the right. The tail curves out to (cx-5, cy+12.5) and returns to the
    // arc's start.
    cairo_arc(cr, cx, cy, 6.5, M_PI * 0.5, M_PI * 2.0);
    cairo_curve_to(cr, cx + 6.5, cy + 7, cx + 2, cy + 11, cx - 5, cy + 12.5);
    cairo_curve_to(cr, cx - 2, cy + 10, cx - 1, cy + 8.5, cx, cy + 6.5);
    cairo_close_path(cr);
    ShadePath(cr, c, cx, cy, 9, 0.9);
    cairo_arc(cr, cx + 0.5, cy - 0.5, 2, 0, 2 * M_PI);
    FillAndOutline(cr, c->core, WithAlpha(c->edge, 0.8), 0.8);
}

static void Knife(cairo_t* cr, const BulletColours* c, double w, double h) {
    double cx = w / 2;
    // The handle is drawn first, from y 22 to 33, so that the blade and guard lie over its top
    // end.
    cairo_rectangle(cr, cx - 2, 22, 4, 11);
    FillAndOutline(cr, c->edge, c->outline, 1.2);
    // The blade has a curved cutting edge on the right and a straight back at cx-3.5. Its point is
    // set 1.5 right of centre.
    cairo_move_to(cr, cx + 1.5, 1);
    cairo_curve_to(cr, cx + 5, 6, cx + 5, 14, cx + 4, 20);
    cairo_line_to(cr, cx - 3.5, 20);
    cairo_line_to(cr, cx - 3.5, 6);
    cairo_close_path(cr);
    SetColour(cr, c->outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke_preserve(cr);
    // A horizontal gradient puts the core highlight at 45% of the way across, so the shine runs
    // the length of the blade.
    SetGradientSource(cr, cairo_pattern_create_linear(cx - 3.5, 0, cx + 5, 0),
                      {{0, c->body}, {0.45, c->core}, {1, Lighter(c->body, 0.2)}});
    cairo_fill(cr);
    RoundedRectPath(cr, cx - 6.5, 19.5, 13, 3, 1.2);
    FillAndOutline(cr, c->rim, c->outline, 1);
}

static void Blossom(cairo_t* cr, const BulletColours* c, double w, double h) {
    double cx = w / 2, cy = h / 2 + 1.5;
    BlossomPath(cr, cx, cy, 11.5, 0);
    ShadePath(cr, c, cx, cy, 12, 0.9);
    // Five veins run from the centre at 72° steps, starting straight up at -π/2.
    for (int i = 0; i < 5; i++) {
        double a = -M_PI / 2 + i * 2 * M_PI / 5;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 5 * cos(a), cy + 5 * sin(a));
    }
    SetColour(cr, WithAlpha(c->edge, 0.7));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    CoreDot(cr, c, cx, cy, 2.2);
}

static void Lance(cairo_t* cr, const BulletColours* c, double w, double h) {
    double cx = w / 2;
    // The lance is widest (8.5 each side) at y 22 and pointed at both y 1 and h-1. The inner lens
    // is centred at that widest row.
    cairo_move_to(cr, cx, 1);
    cairo_curve_to(cr, cx + 4, 10, cx + 8.5, 18, cx + 8.5, 22);
    cairo_curve_to(cr, cx + 8.5, 30, cx + 3, 40, cx, h - 1);
    cairo_curve_to(cr, cx - 3, 40, cx - 8.5, 30, cx - 8.5, 22);
    cairo_curve_to(cr, cx - 8.5, 18, cx - 4, 10, cx, 1);
    cairo_close_path(cr);
    ShadePath(cr, c, cx, 20, 22, 1);
    LensPath(cr, cx, 22, 3.5, 30);
    SetColour(cr, c->core);
    cairo_fill(cr);
}

// The paper is always the same cream, whatever the tile, so the hue shows only in the inner border
// and the centre disc, with a stripe in the edge colour.
static void Talisman(cairo_t* cr, const BulletColours* c, double w, double h) {
    RoundedRectPath(cr, 1.5, 1.5, w - 3, h - 3, 1.5);
    FillAndOutline(cr, Hex(0xFFF8EC), c->outline, 1.6);
    cairo_rectangle(cr, 2.7, 2.7, w - 5.4, h - 5.4);
    SetColour(cr, c->body);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_rectangle(cr, w / 2 - 1.2, 5, 2.4, h - 10);
    SetColour(cr, c->edge);
    cairo_fill(cr);
    cairo_arc(cr, w / 2, h / 2, 2.2, 0, 2 * M_PI);
    SetColour(cr, c->body);
    cairo_fill(cr);
}

static void Shuriken(cairo_t* cr, const BulletColours* c, double w, double h) {
    double cx = w / 2, cy = h / 2;
    // This is a four-pointed StarPath, turned by 0.2 so that no point lies on an axis.
    StarPath(cr, cx, cy, 4, 11.5, 3.8, 0.2);
    ShadePath(cr, c, cx, cy, 11, 1);
    cairo_arc(cr, cx, cy, 2.2, 0, 2 * M_PI);
    FillAndOutline(cr, c->core, c->edge, 1);
}

static void Bead(cairo_t* cr, const BulletColours* c, double w, double h) {
    double cx = w / 2, cy = h / 2;
    // A wide glow and a long faint lens lie behind a small shaded ball of radius 5.2.
    Glow(cr, cx, cy, 17, WithAlpha(c->body, 0.6));
    LensPath(cr, cx, cy, 4, 30);
    SetColour(cr, WithAlpha(c->rim, 0.55));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, 5.2, 0, 2 * M_PI);
    ShadePath(cr, c, cx, cy, 5.5, 0.9);
    CoreDot(cr, c, cx, cy, 2.4);
}

static void Crescent(cairo_t* cr, const BulletColours* c, double w, double h) {
    double cx = w / 2, cy = h / 2 - 1;
    double outer = 12, inner = 10.5, offset = 6;
    // This finds where the outer circle (radius 12 at cy) meets the inner circle (radius 10.5 at
    // cy+6). Subtracting the two circle equations gives y = (144 - 110.25 + 36) / 12 = 5.8125, and
    // then x = √(144 - 5.8125²) ≈ 10.50.
    double meetY = (outer * outer - inner * inner + offset * offset) / (2 * offset);
    double meetX = sqrt(outer * outer - meetY * meetY);
    // arc_negative goes from the right meeting point (≈0.505 rad) back past -π/2, that is over the
    // top, to the left one. The inner arc then returns over its own top at cy-4.5. The band is
    // thickest at the top, 7.5 px from cy-12 to cy-4.5, which is why the light and dot sit near
    // cy-7 and cy-8.5.
    cairo_arc_negative(cr, cx, cy, outer, atan2(meetY, meetX), atan2(meetY, -meetX));
    cairo_arc(cr, cx, cy + offset, inner, atan2(meetY - offset, -meetX),
              atan2(meetY - offset, meetX));
    cairo_close_path(cr);
    ShadePath(cr, c, cx, cy - 7, 12, 1);
    CoreDot(cr, c, cx, cy - 8.5, 1.8);
}

static void Leaf(cairo_t* cr, const BulletColours* c, double w, double h) {
    double cx = w / 2, cy = h / 2 - 1;
    // The stem is stroked first so that the leaf covers its upper end.
    cairo_move_to(cr, cx, cy + 4);
    cairo_line_to(cr, cx, h - 1.5);
    SetColour(cr, c->outline);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke_preserve(cr);
    SetColour(cr, c->edge);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    MapleLeafPath(cr, cx, cy, 15, 0);
    ShadePath(cr, c, cx, cy, 15, 1);
    // The angles are in degrees from straight up: x uses sin and y uses minus cos. The five veins
    // of length 10 fan out from a point 2 below the centre.
    static const double VeinAngles[5] = {-96, -48, 0, 48, 96};
    for (double angle : VeinAngles) {
        double a = angle * M_PI / 180;
        cairo_move_to(cr, cx, cy + 2);
        cairo_line_to(cr, cx + 10 * sin(a), cy + 2 - 10 * cos(a));
    }
    SetColour(cr, WithAlpha(c->core, 0.75));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    CoreDot(cr, c, cx, cy + 2, 1.8);
}

static void Ring(cairo_t* cr, const BulletColours* c, double w, double h) {
    double cx = w / 2, cy = h / 2;
    // With even-odd filling, the inner circle becomes a hole, leaving a band from 6.2 to 10.5.
    // ShadePath strokes both circles, so the hole gets its own outline and rim.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, cx, cy, 10.5, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, 6.2, 0, 2 * M_PI);
    ShadePath(cr, c, cx, cy, 12, 0.9);
    // This puts back cairo's default fill rule so that later fills on this context do not follow
    // the even-odd rule.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_arc(cr, cx, cy, 8.4, 0, 2 * M_PI);
    SetColour(cr, WithAlpha(c->core, 0.9));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, 1.6, 0, 2 * M_PI);
    FillAndOutline(cr, c->core, c->outline, 0.8);
}

static void Needle(cairo_t* cr, const BulletColours* c, double w, double h) {
    double cx = w / 2;
    // The lens nearly fills the tile. A horizontal gradient (edge, body, core, body, edge)
    // replaces the radial shading, and no rim is stroked.
    LensPath(cr, cx, h / 2, w - 1.6, h - 2);
    SetColour(cr, c->outline);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke_preserve(cr);
    SetGradientSource(cr, cairo_pattern_create_linear(cx - w / 2, 0, cx + w / 2, 0),
                      {{0, c->edge}, {0.3, c->body}, {0.5, c->core}, {0.7, c->body}, {1, c->edge}});
    cairo_fill(cr);
}

// A thin beam that never hurts: soft sides and faded ends.
static void Laser(cairo_t* cr, const BulletColours* c, double w, double h) {
    // The second stop list has colour 0, so only its alpha (0, 1, 1, 0) matters, fading the first
    // list's colours toward the ends.
    CrossGradient(cr, w, h,
                  {{0, WithAlpha(c->body, 0)},
                   {0.3, WithAlpha(c->body, 0.75)},
                   {0.5, c->core},
                   {0.7, WithAlpha(c->body, 0.75)},
                   {1, WithAlpha(c->body, 0)}},
                  {{0, Hex(0, 0)}, {0.1, Hex(0, 1)}, {0.9, Hex(0, 1)}, {1, Hex(0, 0)}});
}

// Unlike the other kinds, the spark has no dark outline: just a translucent dot with a core.
static void Spark(cairo_t* cr, const BulletColours* c, double w, double h) {
    cairo_arc(cr, w / 2, h / 2, 2.3, 0, 2 * M_PI);
    SetColour(cr, WithAlpha(c->body, 0.9));
    cairo_fill(cr);
    cairo_arc(cr, w / 2, h / 2, 1.1, 0, 2 * M_PI);
    SetColour(cr, c->core);
    cairo_fill(cr);
}

static void SmallOrb(cairo_t* cr, const BulletColours* c, double w, double h) {
    // The radius follows the tile width: a tile 16 wide gives 6.08. The halo of 0 means no glow.
    Orb(cr, c, w / 2, h / 2, w * 0.38, 0, 0.7);
}

static void MediumOrb(cairo_t* cr, const BulletColours* c, double w, double h) {
    // The other orb sizes use fixed radii, whatever the tile size.
    Orb(cr, c, w / 2, h / 2, 7.4, 9.8, 0.9);
}

static void LargeOrb(cairo_t* cr, const BulletColours* c, double w, double h) {
    Orb(cr, c, w / 2, h / 2, 11, 17.5, 1.1);
}

static void HugeOrb(cairo_t* cr, const BulletColours* c, double w, double h) {
    Orb(cr, c, w / 2, h / 2, 23, 37.5, 1.6);
}

// Every shape painter draws into one tile, whose width and height are w and h, with that tile's
// colours.
typedef void (*BulletShape)(cairo_t* cr, const BulletColours* c, double w, double h);

// Shape of each kind, by kind number.
static const BulletShape BulletShapes[29] = {
    SmallStar, Rice,     Scale, LargeOrb, Kunai, Butterfly, Pellet,   Drop,  Shell,   GreatOrb,
    MediumOrb, SmallOrb, Flame, Bubble,   Halo,  HugeOrb,   Magatama, Knife, Blossom, Lance,
    Talisman,  Shuriken, Bead,  Crescent, Leaf,  Ring,      Needle,   Laser, Spark,
};

// spec->variant picks one shape for the whole sheet, as an index into BulletShapes (0 to 28). Tile
// i only changes the colour, and a sheet longer than ten tiles repeats the hues from tile 10 on.
void PaintBulletSheet(cairo_t* cr, const ImageSpec* spec) {
    for (int i = 0; i < TileCount(spec); i++) {
        BeginTile(cr, spec, i);
        BulletColours colours = ColoursFor(i);
        BulletShapes[spec->variant](cr, &colours, TileWidth(spec), TileHeight(spec));
        EndTile(cr);
    }
}

// The rune ring that turns over the great orbs: eight marks on a double circle.
void PaintBulletMark(cairo_t* cr, const ImageSpec* spec) {
    for (int i = 0; i < TileCount(spec); i++) {
        BeginTile(cr, spec, i);
        BulletColours c = ColoursFor(i);
        double cx = TileWidth(spec) / 2, cy = TileHeight(spec) / 2;
        cairo_arc(cr, cx, cy, 15.5, 0, 2 * M_PI);
        SetColour(cr, c.outline);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke_preserve(cr);
        SetColour(cr, c.rim);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // Eight small squares sit at 45° steps on the radius-15.5 circle, each turned an extra
        // π/4. Odd-numbered squares take the core colour and even ones the rim.
        for (int k = 0; k < 8; k++) {
            double a = k * M_PI / 4;
            cairo_save(cr);
            cairo_translate(cr, cx + 15.5 * cos(a), cy + 15.5 * sin(a));
            cairo_rotate(cr, a + M_PI / 4);
            cairo_rectangle(cr, -2, -2, 4, 4);
            cairo_restore(cr);
            FillAndOutline(cr, k % 2 ? c.core : c.rim, c.outline, 0.8);
        }
        EndTile(cr);
    }
}

// A dotted aiming line, faint enough not to be mistaken for a bullet.
void PaintGuideLine(cairo_t* cr, const ImageSpec* spec) {
    double cx = spec->width / 2.0;
    // Each 4-px dash starts every 8 px. Its alpha is 0.75·(1 - t²), where t is the dash centre's
    // distance from mid-height divided by half the height. With a height of 64, the dash at y 30
    // gets t = 0 and alpha 0.75, while the dash at y 0 gets t ≈ 0.94 and alpha ≈ 0.09.
    for (double y = 0; y < spec->height; y += 8) {
        double t = fabs(y + 2 - spec->height / 2.0) / (spec->height / 2.0);
        cairo_rectangle(cr, cx - 1, y, 2, 4);
        cairo_set_source_rgba(cr, 1, 0.9, 0.95, 0.75 * (1 - t * t));
        cairo_fill(cr);
    }
}
