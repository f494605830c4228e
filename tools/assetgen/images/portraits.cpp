// Talk portraits. Each set is a body picture plus two small patches cut from the same picture
// painted with the eyes closed and with the mouth open; the game pastes the patches opaque at
// fixed offsets, so the face is placed to put eyes and mouth exactly under them.
#include "canvas.h"
#include "figures.h"
#include "painters.h"

#include <cmath>

struct PortraitLayout {
    int width, height;
    int eyesX, eyesY, eyesW, eyesH;     // the blink patch
    int mouthX, mouthY, mouthW, mouthH; // the mouth patch
    const PersonLook* look;
    Expression expression;
};

// The heroine's sets 0..5 (set 5 has no patches; it reuses set 0's placement) and the
// celestial boss.
static const PortraitLayout HeroineLayouts[6] = {
    {360, 380, 182, 52, 46, 16, 199, 85, 16, 10, &HeroinePerson, ExpressionCalm},
    {360, 380, 181, 50, 46, 16, 198, 80, 16, 10, &HeroinePerson, ExpressionSmile},
    {360, 380, 179, 71, 46, 16, 196, 99, 16, 10, &HeroinePerson, ExpressionWorried},
    {360, 380, 216, 67, 46, 16, 231, 96, 16, 10, &HeroinePerson, ExpressionDetermined},
    {360, 380, 179, 64, 46, 16, 190, 90, 16, 10, &HeroinePerson, ExpressionFlustered},
    {360, 380, 182, 52, 46, 16, 199, 85, 16, 10, &HeroinePerson, ExpressionThinking},
};
static const PortraitLayout CelestialLayout = {
    400, 430, 237, 97, 40, 14, 247, 118, 20, 10, &CelestialPerson, ExpressionCalm,
};

// The mouth sits a little above its patch's middle so the open mouth stays inside.
constexpr double MouthAboveMiddle = 1.0;

static FacePlacement PlaceFace(const PortraitLayout* layout) {
    FacePlacement face;
    face.centreX = layout->eyesX + layout->eyesW / 2.0;
    face.eyeY = layout->eyesY + layout->eyesH / 2.0;
    face.mouthY = layout->mouthY + layout->mouthH / 2.0 - MouthAboveMiddle;
    face.eyePatchWidth = layout->eyesW;
    face.eyePatchHeight = layout->eyesH;
    double d = face.mouthY - face.eyeY;
    // The mouth is drawn turn * 0.15 d to the side of the eyes' midpoint.
    face.turn = (layout->mouthX + layout->mouthW / 2.0 - face.centreX) / (0.15 * d);
    face.tilt = 0;
    return face;
}

static void PaintPortrait(cairo_t* cr, const PortraitLayout* layout, int state) {
    FacePlacement face = PlaceFace(layout);
    DrawPerson(cr, layout->look, &face, layout->expression, state, layout->height);
}

// Paints the whole portrait in the given state off screen and copies out one rectangle.
static void PaintPatch(cairo_t* cr, const PortraitLayout* layout, int state, int x, int y) {
    cairo_surface_t* whole =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, layout->width, layout->height);
    cairo_t* off = cairo_create(whole);
    PaintPortrait(off, layout, state);
    cairo_destroy(off);
    cairo_set_source_surface(cr, whole, -x, -y);
    cairo_paint(cr);
    cairo_surface_destroy(whole);
}

void PaintHeroinePortrait(cairo_t* cr, const ImageSpec* spec) {
    PaintPortrait(cr, &HeroineLayouts[spec->variant], EyesOpen);
}

void PaintHeroineEyes(cairo_t* cr, const ImageSpec* spec) {
    const PortraitLayout* layout = &HeroineLayouts[spec->variant];
    PaintPatch(cr, layout, EyesClosed, layout->eyesX, layout->eyesY);
}

void PaintHeroineMouth(cairo_t* cr, const ImageSpec* spec) {
    const PortraitLayout* layout = &HeroineLayouts[spec->variant];
    PaintPatch(cr, layout, MouthOpen, layout->mouthX, layout->mouthY);
}

void PaintRiriaPortrait(cairo_t* cr, const ImageSpec* spec) {
    PaintPortrait(cr, &CelestialLayout, EyesOpen);
}

void PaintRiriaEyes(cairo_t* cr, const ImageSpec* spec) {
    PaintPatch(cr, &CelestialLayout, EyesClosed, CelestialLayout.eyesX, CelestialLayout.eyesY);
}

void PaintRiriaMouth(cairo_t* cr, const ImageSpec* spec) {
    PaintPatch(cr, &CelestialLayout, MouthOpen, CelestialLayout.mouthX, CelestialLayout.mouthY);
}
