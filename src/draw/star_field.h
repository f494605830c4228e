// The star field of the talk in space before the last stage: stars, galaxies and ringed planets
// flying at the viewer through the 3-D viewport that the talk sets.
#pragma once
#include "platform/platform.h"

#include <cstdint>

enum { STARS = 1000, STAR_KINDS = 4, STAR_VERTICES = 6 };

struct Star {
    int32_t type; // 0 star, 1 galaxy, 2 ringed planet, 3 second galaxy
    int32_t xSign, ySign;
    double x, y;
    double depthScale;
    Vertex3D vertices[STAR_VERTICES]; // two triangles; every vertex holds the star's z
};

extern Star StarField[STARS];
extern int32_t StarImages[STAR_KINDS];

void BuildStarField(); // builds every star and loads the images
void DrawStarField();  // moves every star one step towards the viewer and draws it
void ReleaseStarField();
