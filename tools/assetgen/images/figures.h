// The cast, drawn at any size: the heroine in both forms, the dragon gods, and people facing
// the viewer. Sprites, portraits, menu pictures and endings all use these, so the characters
// look the same everywhere.
#pragma once
#include "canvas.h"

// The heroine's colours in her two forms.
struct HeroineLook {
    Rgba hair, hairShade, hairLight;
    Rgba ribbon;
    Rgba top, topShade;
    Rgba skirt, skirtShade;
    Rgba trim;
    bool wings;
};
extern const HeroineLook NormalLook;
extern const HeroineLook TransformedLook;
extern const Rgba SkinTone;
extern const Rgba SkinShade;
extern const Rgba InkLine;
// Strokes the current path with the cast's ink outline (round joins and ends), leaving the
// drawing state as it was.
void Ink(cairo_t* cr, double width);

// The heroine seen from behind, flying up, centred on (0, 0) about 60 pixels tall at scale 1;
// lean -1 banks left, 1 right; frame 0..3 moves sleeves, ribbon and hair.
void DrawFlyingHeroine(cairo_t* cr, const HeroineLook* look, int frame, int lean);

// Facial expressions of portraits and pictures.
enum Expression {
    ExpressionCalm,
    ExpressionSmile,
    ExpressionWorried,
    ExpressionDetermined,
    ExpressionFlustered,
    ExpressionThinking,
};
enum FaceState { EyesOpen = 0, EyesClosed = 1, MouthOpen = 2 };

// Hair styles: long hair with a big bow (the heroine), very long hair with ornaments (the
// celestial), short hair, hair tied up in a bun, and a bald head.
enum HairStyle { HairRibbon, HairFlowing, HairShort, HairBun, HairBald };

struct PersonLook {
    HairStyle style;
    Rgba hair, hairShade, hairLight;
    Rgba eyes;
    Rgba top, topShade, trim;
    Rgba skirt, skirtShade;
    Rgba accent; // ribbon, ornaments or sash
    bool beard;
    bool robe; // a floating shawl round the shoulders
};
extern const PersonLook HeroinePerson;
extern const PersonLook TransformedPerson;
extern const PersonLook CelestialPerson;

// Where the face sits, in picture pixels: the midpoint between the eyes, the mouth's centre
// y, the size of the eye patch (both eyes fit inside it, closed or open), a sideways turn
// (-1..1, negative looks to the picture's left) and a tilt in radians.
struct FacePlacement {
    double centreX, eyeY, mouthY;
    double eyePatchWidth, eyePatchHeight;
    double turn, tilt;
};

// A person facing the viewer from the head down to y = bottom (the body grows with the
// room). state is EyesOpen, EyesClosed or MouthOpen.
void DrawPerson(cairo_t* cr, const PersonLook* look, const FacePlacement* face,
                Expression expression, int state, double bottom);

// A dragon god: colours of scales, belly, mane and eyes.
struct DragonLook {
    Rgba scales, scalesShade, belly, mane, horn, eye;
};
// The dragon's head and coiled body centred on (0, 0), about 100 pixels across at scale 1.
// pose 0 rests, 1 rears with open jaws.
void DrawDragon(cairo_t* cr, const DragonLook* look, int pose);
// A larger dragon head seen from the front-left, for close-ups and pictures, about 200 pixels.
void DrawDragonHead(cairo_t* cr, const DragonLook* look, bool jawsOpen);
extern const DragonLook DragonLooks[8];
