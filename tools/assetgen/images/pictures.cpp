// Pictures of the journey: the menu's roaming pictures, the ending's pictures and faces, the
// closing images of the last stage and the heroine's full-length picture.
#include "canvas.h"
#include "figures.h"
#include "painters.h"
#include "scenes.h"

#include <cmath>

enum Heroine { NoHeroine, HeroineNormal, HeroineTransformed };

struct Picture {
    Scene scene;
    int dragon; // index into DragonLooks, or -1
    Heroine heroine;
    bool celestial;
};

// Paints in a fixed back-to-front order: scene, optional dragon, optional celestial maiden,
// optional heroine, then the frame over everything. Each figure is placed by fractions of the
// picture's width and height.
static void PaintPicture(cairo_t* cr, const ImageSpec* spec, const Picture* picture) {
    double w = spec->width, h = spec->height;
    PaintScene(cr, w, h, picture->scene, spec->variant + 1);
    if (picture->dragon >= 0) {
        // save/restore keeps this translate and scale on the dragon alone, so the later figures
        // start from the untransformed canvas.
        cairo_save(cr);
        cairo_translate(cr, w * 0.62, h * 0.38);
        // The dragon's units scale with height only. For example, h = 320 gives a scale of 2, and
        // w only moves the anchor point.
        cairo_scale(cr, h / 160, h / 160);
        DrawDragon(cr, &DragonLooks[picture->dragon], 1);
        cairo_restore(cr);
    }
    if (picture->celestial) {
        // Every value here is a fraction of h, so the maiden keeps her size relative to the
        // picture whatever its resolution.
        FacePlacement face = {w * 0.6, h * 0.25, h * 0.25 + h / 24, h / 11, h / 32, 0, 0};
        DrawPerson(cr, &CelestialPerson, &face, ExpressionSmile, EyesOpen, h * 0.95);
    }
    if (picture->heroine != NoHeroine) {
        cairo_save(cr);
        cairo_translate(cr, w * 0.32, h * 0.68);
        // The heroine uses h/130, so at the same h she is drawn about 23% larger than a dragon's
        // h/160 unit.
        cairo_scale(cr, h / 130, h / 130);
        // HeroineNormal picks NormalLook. Any other non-None value, which is only
        // HeroineTransformed, picks TransformedLook.
        DrawFlyingHeroine(cr, picture->heroine == HeroineNormal ? &NormalLook : &TransformedLook, 1,
                          0);
        cairo_restore(cr);
    }
    // The frame goes last so it covers the edges of the scene and of any figure that reaches them.
    PaintPictureFrame(cr, w, h);
}

void PaintCgPicture(cairo_t* cr, const ImageSpec* spec) {
    // spec->variant indexes this table directly, so it must lie in 0..6. A dragon of -1 means no
    // dragon.
    static const Picture Pictures[7] = {
        {SceneGorge, -1, HeroineNormal, false}, {SceneVillage, -1, HeroineNormal, false},
        {SceneGorge, 0, NoHeroine, false},      {SceneSnow, 2, NoHeroine, false},
        {SceneRainbow, 3, NoHeroine, false},    {SceneMoon, 4, NoHeroine, false},
        {SceneBlossom, -1, NoHeroine, true},
    };
    PaintPicture(cr, spec, &Pictures[spec->variant]);
}

void PaintEndingPicture(cairo_t* cr, const ImageSpec* spec) {
    // spec->variant must lie in 0..10. Rows may repeat a scene with a different dragon or heroine
    // look.
    static const Picture Pictures[11] = {
        {SceneVillage, -1, NoHeroine, false},          {SceneGorge, -1, HeroineNormal, false},
        {SceneGorge, 0, HeroineNormal, false},         {SceneGorge, 1, HeroineNormal, false},
        {SceneSnow, 2, HeroineTransformed, false},     {SceneRainbow, 3, HeroineNormal, false},
        {SceneMoon, 6, HeroineTransformed, false},     {SceneMoon, 4, HeroineTransformed, false},
        {SceneVillage, -1, HeroineNormal, false},      {SceneGorge, 7, NoHeroine, false},
        {SceneRainbow, -1, HeroineTransformed, false},
    };
    PaintPicture(cr, spec, &Pictures[spec->variant]);
}

// The villagers and a friend, for the ending's faces.
static const PersonLook Villagers[4] = {
    // The jolly ex-woodcutter: short hair, a beard, a headband.
    {HairShort, Hex(0x3A2A1A), Hex(0x1A1008), Hex(0x6A5A3A), Hex(0x4A3A2A), Hex(0x8A6A4A),
     Hex(0x5A4028), Hex(0x2A4A2A), Hex(0x4A3A2A), Hex(0x2A1A10), Hex(0xC03A2A), true, false},
    // The village elder: bald, long white beard, purple robe.
    {HairBald, Hex(0xE8E4E0), Hex(0xA8A4A0), Hex(0xFFFFFF), Hex(0x3A2A2A), Hex(0x6A4A9A),
     Hex(0x3A2A6A), Hex(0xE8C060), Hex(0x4A3A7A), Hex(0x2A1A4A), Hex(0xE8C060), true, false},
    // The dress shop's girl: hair in a bun, pink kimono.
    {HairBun, Hex(0x5A2A1A), Hex(0x2A1008), Hex(0x9A5A3A), Hex(0x8A3A5A), Hex(0xF8A8C8),
     Hex(0xC86A98), Hex(0xFFFFFF), Hex(0xA83A6A), Hex(0x6A1A3A), Hex(0xE8C060), false, false},
    // The would-be hero: short blue-black hair, a blue jacket.
    {HairShort, Hex(0x1A2A4A), Hex(0x0A1020), Hex(0x4A6A9A), Hex(0x2A4A8A), Hex(0x3A6AC0),
     Hex(0x1A3A7A), Hex(0xF0F0F0), Hex(0x2A2A3A), Hex(0x101018), Hex(0xE8392A), false, false},
};

void PaintFace(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    // The glow is painted first so every face variant sits on it.
    Glow(cr, w / 2, h * 0.45, w * 0.55, Hex(0xFFF0E0, 0.5));
    // Variant 5 is the dragon's head alone. The transform is left unrestored because the function
    // returns straight after.
    if (spec->variant == 5) {
        cairo_translate(cr, w / 2, h * 0.45);
        cairo_scale(cr, 5.5, 5.5);
        DrawDragonHead(cr, &DragonLooks[0], false);
        return;
    }
    // Only the centre and eye height follow the picture size. The mouth offset (36) and the next
    // two values are fixed pixels.
    FacePlacement face = {w / 2, h * 0.36, h * 0.36 + 36, 58, 20, 0, 0};
    if (spec->variant == 0) {
        DrawPerson(cr, &HeroinePerson, &face, ExpressionSmile, EyesOpen, h);
        return;
    }
    // Mood i belongs to Villagers[i]. For example, variant 3 gives Villagers[2], the bun-haired
    // girl, with a smile.
    static const Expression Moods[4] = {ExpressionSmile, ExpressionCalm, ExpressionSmile,
                                        ExpressionDetermined};
    DrawPerson(cr, &Villagers[spec->variant - 1], &face, Moods[spec->variant - 1], EyesOpen, h);
}

// Closing images of the last stage, shown faint and turning: the two heroines together, the
// blossom night, and the celestial maiden at peace.
void PaintEpiloguePicture(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    // Variant 1 is the blossom scene alone, with no glow or faces.
    if (spec->variant == 1) {
        PaintScene(cr, w, h, SceneBlossom, 9);
        return;
    }
    Glow(cr, w / 2, h / 2, w * 0.5, Hex(0xFFE8F4, 0.6));
    if (spec->variant == 0) {
        // The two faces get opposite turn and tilt values, 0.3/0.05 and -0.3/-0.05, and the right
        // one sits slightly higher.
        FacePlacement left = {w * 0.33, h * 0.28, h * 0.28 + 22, 36, 12, 0.3, 0.05};
        DrawPerson(cr, &HeroinePerson, &left, ExpressionSmile, EyesOpen, h);
        FacePlacement right = {w * 0.66, h * 0.24, h * 0.24 + 22, 36, 12, -0.3, -0.05};
        DrawPerson(cr, &CelestialPerson, &right, ExpressionSmile, EyesOpen, h);
        return;
    }
    FacePlacement face = {w / 2, h * 0.3, h * 0.3 + 34, 56, 18, 0, 0};
    // The maiden is drawn with eyes closed here, unlike every other picture in this file.
    DrawPerson(cr, &CelestialPerson, &face, ExpressionSmile, EyesClosed, h);
}

// Wings of light behind the transformed heroine's picture.
static void PictureWings(cairo_t* cr, double cx, double cy, double size) {
    for (int side = -1; side <= 1; side += 2)
        for (int feather = 0; feather < 5; feather++) {
            // The angle starts from straight up (-π/2) and goes outward by 0.7 rad plus 0.28 per
            // feather. Feather 4 is at 1.82 rad, past horizontal, so the lowest feathers droop.
            double a = -M_PI / 2 + side * (0.7 + feather * 0.28);
            // Each feather is 12% shorter than the last. With size 190, lengths run from 190 down
            // to 98.8.
            double length = size * (1 - feather * 0.12);
            double tx = cx + length * cos(a), ty = cy + length * sin(a);
            cairo_move_to(cr, cx, cy);
            // The control points are mirrored by side, so both wings curve away from the body
            // symmetrically.
            cairo_curve_to(cr, cx + side * size * 0.2, cy - size * 0.4, tx - side * 10, ty, tx, ty);
            cairo_curve_to(cr, tx - side * 6, ty + size * 0.25, cx + side * size * 0.3, cy + 20, cx,
                           cy + 10);
            cairo_close_path(cr);
            // The gradient runs from each feather's root to its own tip: white at the body, pale
            // blue at the end.
            SetGradientSource(cr, cairo_pattern_create_linear(cx, cy, tx, ty),
                              {{0, Hex(0xFFFFFF, 0.9)}, {1, Hex(0x9FE8FF, 0.5)}});
            // fill_preserve keeps the path so the same outline can then be stroked.
            cairo_fill_preserve(cr);
            SetColour(cr, Hex(0x3C6A9A, 0.6));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
}

// The heroine at full length for menus and the bomb: 0 her usual self, 1 transformed.
void PaintCharacterPicture(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    // The face uses fixed pixel positions, so this picture assumes a fixed sheet size rather than
    // scaling with spec.
    FacePlacement face = {w / 2, 92, 128, 56, 20, 0, 0};
    if (spec->variant == 1) {
        // The glow and wings are painted before the person so they appear behind her.
        Glow(cr, w / 2, 200, w * 0.5, Hex(0xB8E8FF, 0.5));
        PictureWings(cr, w / 2, 230, 190);
    }
    DrawPerson(cr, spec->variant ? &TransformedPerson : &HeroinePerson, &face,
               spec->variant ? ExpressionDetermined : ExpressionSmile, EyesOpen, h);
}
