// Title splash, menu backdrop and title, staff roll and the star field's sprites.
#include "canvas.h"
#include "figures.h"
#include "lettering.h"
#include "painters.h"
#include "scenes.h"

#include <cmath>

// The splash: 0 the gorge behind the river's sparkles, 1 the maple branches and rocks in
// front of them, leaving the middle open.
void PaintTitleScene(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    if (spec->variant == 0) {
        PaintScene(cr, w, h, SceneGorge, 3);
        // Soft edges, since the splash sits on white.
        cairo_pattern_t* fade = cairo_pattern_create_radial(0, 0, 0.6, 0, 0, 1);
        // The mask is fully opaque out to 0.6 of the unit radius and fades to clear at radius 1;
        // cairo pads gradients by default, so everything beyond radius 1 stays clear.
        AddStops(fade, {{0, Hex(0, 1)}, {1, Hex(0, 0)}});
        // An elliptical fade that reaches nothing at every edge.
        cairo_matrix_t toUnit;
        // Maps user space into the gradient's unit space: x becomes 2x/w − 1, so x = 0 → −1, x =
        // w/2 → 0 and x = w → 1, and the same for y. The unit circle therefore becomes an ellipse
        // touching the middle of each edge, and the corners, at unit distance √2, get no scene at
        // all.
        cairo_matrix_init(&toUnit, 2 / w, 0, 0, 2 / h, -1, -1);
        cairo_pattern_set_matrix(fade, &toUnit);
        // The target is read into its own image first, because the target is changed before the
        // scene is painted back through the mask.
        cairo_surface_t* scene =
            cairo_surface_create_similar_image(cairo_get_target(cr), CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* copy = cairo_create(scene);
        cairo_set_source_surface(copy, cairo_get_target(cr), 0, 0);
        cairo_paint(copy);
        cairo_destroy(copy);
        ClearCanvas(cr);
        cairo_set_source_surface(cr, scene, 0, 0);
        // Paints the saved scene with the fade's alpha, so only the centre of the splash keeps its
        // full strength.
        cairo_mask(cr, fade);
        // Safe to release here, since the source set on cr keeps its own reference to the scene
        // until the source is replaced.
        cairo_pattern_destroy(fade);
        cairo_surface_destroy(scene);
        return;
    }
    Random random;
    // Seeded from the image's path, so each image draws its own stream of leaves.
    SeedRandom(&random, spec->path, 0);
    static const uint32_t Leaves[3] = {0xD8302A, 0xE8742A, 0xF0B030};
    for (int side = 0; side < 2; side++) {
        // Side 0 starts at the left edge and grows right; side 1 mirrors it from the right edge
        // with dir = −1, so each branch ends 170 px in from its edge.
        double x0 = side ? w : 0, dir = side ? -1 : 1;
        cairo_move_to(cr, x0, 30);
        cairo_curve_to(cr, x0 + dir * 60, 50, x0 + dir * 110, 20, x0 + dir * 170, 60);
        SetColour(cr, Hex(0x2A1410));
        cairo_set_line_width(cr, 6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        // Each leaf picks a point along the branch's span by t and follows a straight rise from y
        // 30 to 60, loosely matching the curve. For example, t = 0.5 on the right side of a 640 px
        // image gives x ≈ 555 ± 18 and y ≈ 45, moved by −22 to +26.
        for (int k = 0; k < 30; k++) {
            double t = RandomRange(&random, 0, 1);
            double x = x0 + dir * 170 * t + RandomRange(&random, -18, 18);
            double y = 30 + 30 * t + RandomRange(&random, -22, 26);
            MapleLeafPath(cr, x, y, RandomRange(&random, 9, 15), RandomRange(&random, -0.6, 0.6));
            // k % 3 cycles the three colours, so each branch gets ten leaves of each.
            Rgba leaf = Hex(Leaves[k % 3]);
            FillAndOutline(cr, leaf, Darker(leaf, 0.5), 0.8);
        }
        // Rocks at the foot.
        for (int k = 0; k < 3; k++) {
            // Rocks step 40 px inward from each edge and shrink. k = 0 is 36×24 at 30 px from the
            // edge, and k = 2 is 24×16 at 110 px, set 8 px lower.
            double x = side ? w - 30 - k * 40 : 30 + k * 40;
            EllipsePath(cr, x, h - 18 + k * 4, 36 - k * 6, 24 - k * 4);
            // The radial highlight sits up and to the left of each rock's centre, giving it a lit
            // top.
            SetGradientSource(cr, cairo_pattern_create_radial(x - 10, h - 30, 2, x, h - 18, 36),
                              {{0, Hex(0x8A7A6A)}, {1, Hex(0x2A2420)}});
            cairo_fill(cr);
        }
    }
}

// Draws the title with an outline size/14 thick and a subtitle at 0.32 of its size, 0.78·size
// below. At size 80 that is a 5.7 px outline and a 25.6 px subtitle 62.4 px lower.
static void GameTitle(cairo_t* cr, double cx, double cy, double size) {
    TextStyle style = OutlinedText(size, Hex(0xFFFFFF), Hex(0x3A0A18), size / 14);
    style.bold = true;
    style.spacing = size / 20;
    DrawGradientText(cr, "Tessivane", cx, cy, &style, Hex(0xFFFAF0), Hex(0xF08AA0));
    TextStyle subtitle = OutlinedText(size * 0.32, Hex(0xF2D060), Hex(0x2A0A10), size / 40);
    subtitle.bold = true;
    subtitle.spacing = size / 8;
    DrawTextCentred(cr, "紅葉渓谷の竜神", cx, cy + size * 0.78, &subtitle);
}

void PaintTitleLettering(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    // A single maple leaf in the top-left corner; the title is centred 20 px right of the middle.
    MapleLeafPath(cr, 46, 52, 34, -0.35);
    FillAndOutline(cr, Hex(0xE8442A), Hex(0x5A1010), 2);
    GameTitle(cr, w / 2 + 20, h * 0.36, 80);
}

// A vertical shaft of light that sweeps over the title.
void PaintTitleSweep(cairo_t* cr, const ImageSpec* spec) {
    // The first stop list peaks at 0.9 alpha in its middle and is clear at both ends. The second
    // is fully opaque between 0.3 and 0.7 and fades to nothing at both ends.
    CrossGradient(cr, spec->width, spec->height,
                  {{0, Hex(0xFFF8E0, 0)}, {0.5, Hex(0xFFF8E0, 0.9)}, {1, Hex(0xFFF8E0, 0)}},
                  {{0, Hex(0, 0)}, {0.3, Hex(0, 1)}, {0.7, Hex(0, 1)}, {1, Hex(0, 0)}});
}

// 0: the main menu's backdrop, a moonlit gorge; 1: a quiet night pattern for other screens.
void PaintMenuBackdrop(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    if (spec->variant == 0) {
        PaintScene(cr, w, h, SceneMoon, 5);
        // Tints the whole scene with a quarter-opacity dark violet after it is painted.
        cairo_rectangle(cr, 0, 0, w, h);
        SetColour(cr, Hex(0x0A0614, 0.25));
        cairo_fill(cr);
        return;
    }
    // Any variant other than 0 gets this pattern.
    VerticalGradient(cr, 0, 0, w, h, {{0, Hex(0x140C24)}, {1, Hex(0x2A1430)}});
    Random random;
    SeedRandom(&random, spec->path, 0);
    // Sixty faint leaves at 8–25% alpha, placed anywhere, 6–20 px across, at any angle up to about
    // one full turn.
    for (int i = 0; i < 60; i++) {
        MapleLeafPath(cr, RandomRange(&random, 0, w), RandomRange(&random, 0, h),
                      RandomRange(&random, 6, 20), RandomRange(&random, 0, 6.3));
        SetColour(cr, Hex(0xE8442A, RandomRange(&random, 0.08, 0.25)));
        cairo_fill(cr);
    }
}

// An aurora behind the menu title, shown additively and flickering.
void PaintTitleGlow(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    // Each pixel's colour comes from the lambda. band is a Gaussian in y centred at 0.28·h, pushed
    // down by noise·120 and falling to e⁻¹ ≈ 0.37 at 70 px off centre. edge ramps alpha from 0 at
    // the left and right edges to 1 at 80 px in, so x = 40 gives half. Peak alpha is 0.55.
    ShadeEachPixel(cairo_get_target(cr), [&](double x, double y) {
        double n = FractalNoise(x / 90, y / 200, 64, 64, 4, 200);
        double band = exp(-pow((y - h * 0.28 - n * 120) / 70, 2));
        double edge = fmin(1, fmin(x, w - x) / 80);
        return Rgba{1.0, 0.55 + n * 0.4, 0.7, band * edge * 0.55};
    });
}

void PaintMenuTitle(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    // A dark glow of radius 0.45·w, centred slightly below the title, set behind the lettering.
    Glow(cr, w / 2, h * 0.42, w * 0.45, Hex(0x000000, 0.35));
    GameTitle(cr, w / 2, h * 0.38, 92);
}

// Large leaves drifting behind the selection screens: red and orange maple, golden ginkgo.
void PaintMenuLeaf(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    // Variant 0 is a red maple and 1 an orange one; every other variant falls through to the
    // ginkgo.
    if (spec->variant < 2) {
        Rgba colour = spec->variant ? Hex(0xE8742A) : Hex(0xD02A2A);
        // The stem runs from 0.55·h to 4 px above the bottom and is stroked before the leaf, so
        // the leaf covers its top.
        cairo_move_to(cr, w / 2, h * 0.55);
        cairo_curve_to(cr, w / 2 + 4, h * 0.7, w / 2 - 6, h * 0.85, w / 2 + 2, h - 4);
        SetColour(cr, Darker(colour, 0.5));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        MapleLeafPath(cr, w / 2, h * 0.38, w * 0.46, spec->variant ? 0.3 : -0.2);
        SetGradientSource(
            cr, cairo_pattern_create_radial(w * 0.4, h * 0.3, 0, w / 2, h * 0.38, w * 0.5),
            {{0, WithAlpha(Lighter(colour, 0.3), 0.9)}, {1, WithAlpha(colour, 0.9)}});
        cairo_fill_preserve(cr);
        SetColour(cr, Darker(colour, 0.5));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        return;
    }
    // A ginkgo fan on a long stem.
    double cx = w / 2, cy = h * 0.62;
    cairo_move_to(cr, cx, cy);
    // In cairo's downward y, angles 1.15π to 1.85π lie above the centre: a 126° fan opening
    // upward. Closing the path back to the centre makes it a wedge.
    cairo_arc(cr, cx, cy, w * 0.48, M_PI * 1.15, M_PI * 1.85);
    cairo_close_path(cr);
    SetGradientSource(cr, cairo_pattern_create_radial(cx, cy, 0, cx, cy, w * 0.48),
                      {{0, Hex(0xF8E070, 0.95)}, {1, Hex(0xE0A820, 0.95)}});
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x8A6010));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Nine veins from 1.18π to 1.82π in 0.08π steps stay inside the fan's span, and at 0.44·w they
    // stop short of its 0.48·w rim. All of them go out in the single stroke below.
    for (int k = 0; k < 9; k++) {
        double a = M_PI * (1.18 + k * 0.08);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + w * 0.44 * cos(a), cy + w * 0.44 * sin(a));
    }
    SetColour(cr, Hex(0xB88A20, 0.7));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 4, h - 4);
    SetColour(cr, Hex(0x8A6010));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// The last card of the staff roll, on white.
void PaintStaffLogo(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    GameTitle(cr, w / 2, h * 0.36, 70);
}

// Credits in strips, one pair per strip: the role (0, staff.png) and who or what filled it (1,
// staff2.png): the team's own roles and the free software the game and its making stand on.
void PaintStaffStrips(cairo_t* cr, const ImageSpec* spec) {
    // Roles and Names are parallel: tile i shows entry i of whichever list the variant picks, so
    // the tile count must not exceed 14.
    static const char* const Roles[14] = {"Tessivane",
                                          "Design & Programming",
                                          "Pictures & Lettering",
                                          "Music",
                                          "Sound Effects",
                                          "Window, Sound, Input",
                                          "Image Decoding",
                                          "Music Decoding",
                                          "Text",
                                          "Tests",
                                          "Build",
                                          "Made On",
                                          "Special Thanks",
                                          "And You"};
    static const char* const Names[14] = {"The Tessivane Team",
                                          "The Tessivane Team in C++",
                                          "Cairo and Pango in code",
                                          "Scored in code, FluidSynth",
                                          "Synthesised, libsndfile",
                                          "SDL2",
                                          "libpng and zlib",
                                          "libvorbis and libogg",
                                          "SDL2_ttf, IPA Gothic",
                                          "GoogleTest",
                                          "CMake, GCC, ccache",
                                          "Debian GNU/Linux",
                                          "Everyone behind free software",
                                          "Thank you for playing!"};
    for (int i = 0; i < TileCount(spec); i++) {
        BeginTile(cr, spec, i);
        double w = TileWidth(spec), h = TileHeight(spec);
        const char* text = spec->variant == 0 ? Roles[i] : Names[i];
        TextStyle style = spec->variant == 0 ? OutlinedText(22, Hex(0xFFE070), Hex(0x2A0A10), 2)
                                             : OutlinedText(26, Hex(0xFFFFFF), Hex(0x2A0A30), 2.2);
        style.bold = true;
        // A long credit is set smaller rather than cut at the strip's ends.
        double textW, textH;
        MeasureText(text, &style, &textW, &textH);
        // Shrinks the type to leave 6 px at each end. For example, w = 200 and textW = 250 scale
        // the size by 188/250 = 0.752, so 26 becomes about 19.6. This relies on the width scaling
        // with size.
        if (textW > w - 12) style.size *= (w - 12) / textW;
        DrawTextCentred(cr, text, w / 2, h / 2, &style);
        EndTile(cr);
    }
}

// Star-field sprites: 0 a star, 1 a spiral galaxy, 2 a ringed planet, 3 a nebula.
void PaintSpaceSprite(cairo_t* cr, const ImageSpec* spec) {
    // Both axes use c, so each sprite is laid out as a square the image's width across.
    double c = spec->width / 2.0;
    switch (spec->variant) {
    case 0:
        Glow(cr, c, c, c, Hex(0xFFFFFF, 0.9));
        StarPath(cr, c, c, 4, c - 1, 2, 0);
        SetColour(cr, Hex(0xFFFFFF));
        cairo_fill(cr);
        break;
    case 1:
        Glow(cr, c, c, c, Hex(0xC8B8FF, 0.5));
        for (int arm = 0; arm < 2; arm++) {
            // Each arm is 70 small glows at t = 0, 0.05 … 3.45. The radius grows as 3 + 8t to
            // about 30.6, and the angle is t, plus π for the second arm. y is squashed by 0.6 for
            // a tilted disc, and the glow size shrinks from 4 to about 1.9.
            for (double t = 0; t < 3.5; t += 0.05) {
                double r = 3 + t * 8, a = t + arm * M_PI;
                Glow(cr, c + r * cos(a), c + r * sin(a) * 0.6, 4 - t * 0.6, Hex(0xE8E0FF, 0.5));
            }
        }
        // A bright core over the arms' inner ends.
        Glow(cr, c, c, 8, Hex(0xFFFFF0, 1));
        break;
    case 2:
        // The ring's far half, the planet, then the ring's near half over it.
        for (int half = 0; half < 2; half++) {
            // The planet is drawn only on the second pass, after the ring's top half and before
            // its bottom half.
            if (half == 1) {
                cairo_arc(cr, c, c, c * 0.45, 0, 2 * M_PI);
                SetGradientSource(cr, cairo_pattern_create_radial(c - 6, c - 6, 2, c, c, c * 0.45),
                                  {{0, Hex(0xFFF0C8)}, {1, Hex(0xC89A5A)}});
                cairo_fill(cr);
            }
            cairo_save(cr);
            // Half 0 clips to rows 0..c and half 1 to rows c..2c, so the same ellipse is stroked
            // in two pieces either side of the planet.
            cairo_rectangle(cr, 0, half * c, spec->width, c);
            cairo_clip(cr);
            EllipsePath(cr, c, c, c - 2, c * 0.28);
            SetColour(cr, Hex(0xF0DCB0, 0.9));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        break;
    default:
        // The nebula is three overlapping coloured glows, each offset from the centre.
        Glow(cr, c, c, c, Hex(0xFF8AC8, 0.6));
        Glow(cr, c * 0.8, c * 1.2, c * 0.6, Hex(0x8AC8FF, 0.6));
        Glow(cr, c * 1.2, c * 0.8, c * 0.5, Hex(0xFFE08A, 0.5));
        break;
    }
}
