// Landscapes of the journey, painted at any size, for the title, the menu pictures and the
// ending pictures.
#pragma once
#include "canvas.h"

enum Scene {
    SceneGorge,   // the autumn river gorge at dusk
    SceneVillage, // the river village
    SceneSnow,    // the snowbound pass
    SceneRainbow, // sky and rainbow over the peaks
    SceneMoon,    // the moonlit summit
    SceneBlossom, // the night of cherry blossom
    SceneSpace,   // stars beyond the sky
};

// Fills the rectangle (0, 0, w, h) with the scene; seed varies the details.
void PaintScene(cairo_t* cr, double w, double h, Scene scene, uint32_t seed);
// A gold-edged frame round a picture of size w x h.
void PaintPictureFrame(cairo_t* cr, double w, double h);
