// Textured triangles rasterised by our own code into the software back buffer: SDL's software
// renderer divides for every pixel of a triangle, and the corridor's floor covers the field.
#pragma once
#include "blend.h"

// A corner: screen position, the texel it shows (in texels of the picture) and its colour.
struct TriangleCorner {
    float x, y, u, v;
    uint8_t b, g, r, a;
};

// A triangle ready to be drawn row by row: its corners, and the texel coordinates and colour
// as planes over the screen (value at the first corner, change per pixel across and down).
struct TriangleSetup {
    float x[3], y[3];
    float u[3], v[3];       // value, d/dx, d/dy
    float colour[4][3];     // b, g, r, a: value, d/dx, d/dy; used when the corners differ
    int shaded;             // 1 when the corners' colours differ
    const uint32_t* texels; // premultiplied
    int texW, texH;
    int left, right; // the clip's columns
};

// 0 for a triangle with no area.
int SetUpTriangle(const TriangleCorner* corners, const uint32_t* texels, int texW, int texH,
                  int left, int right, TriangleSetup* setup);
// The screen rows a triangle covers, from..to - 1 (pixel centres inside it).
void TriangleRows(const TriangleSetup* t, int* from, int* to);
// Blends rows from..to - 1 of the triangle into the target (stride in pixels); gathered holds
// one screen row.
void BlendTriangleRows(const TriangleSetup* t, int from, int to, uint32_t* target, int stride,
                       const BlendSetting* setting, uint32_t* gathered);
