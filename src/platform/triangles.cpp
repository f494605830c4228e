/*
 * Rasterises textured, optionally colour-shaded triangles in software. SetUpTriangle turns three
 * corners into planes for the texel coordinates and the four colour channels, and rejects
 * triangles with almost no area. TriangleRows gives the half-open range of rows whose pixel
 * centres the triangle spans. BlendTriangleRows then works row by row: it finds the covered
 * columns, samples the texture with 16.16 stepping, tints each texel when the corners differ in
 * colour, and hands the row to BlendRect. Each row is computed on its own, so a range from
 * TriangleRows can be drawn in parts.
 */
#include "triangles.h"

#include <cmath>

// value, d/dx, d/dy of an attribute given at the three corners.
static void Plane(const TriangleCorner* c, float a0, float a1, float a2, float det, float* plane) {
    // Solves the edge equations by Cramer's rule. For example, corners (0,0), (2,0), (0,2) with
    // values 0, 4, 6 give det 4, a change across of (4*2 - 6*0)/4 = 2 and a change down of (6*2 -
    // 4*0)/4 = 3.
    float ex1 = c[1].x - c[0].x, ey1 = c[1].y - c[0].y, ex2 = c[2].x - c[0].x,
          ey2 = c[2].y - c[0].y;
    plane[0] = a0;
    plane[1] = ((a1 - a0) * ey2 - (a2 - a0) * ey1) / det;
    plane[2] = ((a2 - a0) * ex1 - (a1 - a0) * ex2) / det;
}

int SetUpTriangle(const TriangleCorner* c, const uint32_t* texels, int texW, int texH, int left,
                  int right, TriangleSetup* t) {
    float det = (c[1].x - c[0].x) * (c[2].y - c[0].y) - (c[2].x - c[0].x) * (c[1].y - c[0].y);
    // A det this small would make the gradients in Plane huge, so the sliver is not drawn. An
    // empty texture is refused too, because sampling clamps into it.
    if (fabsf(det) < 1e-3f || texW <= 0 || texH <= 0) return 0;
    for (int i = 0; i < 3; i++) {
        t->x[i] = c[i].x;
        t->y[i] = c[i].y;
    }
    Plane(c, c[0].u, c[1].u, c[2].u, det, t->u);
    Plane(c, c[0].v, c[1].v, c[2].v, det, t->v);
    // Takes b, g, r and a as consecutive bytes starting at each corner's b, so colour[k] follows
    // the declaration order.
    const uint8_t* channels[3] = {&c[0].b, &c[1].b, &c[2].b};
    t->shaded = 0;
    for (int k = 0; k < 4; k++) {
        Plane(c, channels[0][k], channels[1][k], channels[2][k], det, t->colour[k]);
        // Any channel that differs between the corners sets shaded. One colour at all three
        // corners leaves it 0, and BlendTriangleRows then does no per-pixel tinting.
        t->shaded |= channels[0][k] != channels[1][k] || channels[0][k] != channels[2][k];
    }
    t->texels = texels;
    t->texW = texW;
    t->texH = texH;
    t->left = left;
    t->right = right;
    return 1;
}

// Pixel centres (row + 0.5) from the top corner down to, not including, the bottom one: the
// same rule on both sides of a shared edge, so neighbouring triangles neither gap nor overlap.
void TriangleRows(const TriangleSetup* t, int* from, int* to) {
    // For example, a top of 2.3 gives from 2 (centre 2.5 is inside) and a top of 2.6 gives 3. A
    // bottom of 7.5 gives to 7, so row 7, whose centre lies on the bottom, belongs to the triangle
    // below.
    float top = fminf(t->y[0], fminf(t->y[1], t->y[2]));
    float bottom = fmaxf(t->y[0], fmaxf(t->y[1], t->y[2]));
    *from = (int)ceilf(top - 0.5f);
    *to = (int)ceilf(bottom - 0.5f);
}

// The columns of one row whose centres lie inside: first..last - 1.
static int RowColumns(const TriangleSetup* t, float yc, int* first, int* last) {
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 3; i++) {
        int j = (i + 1) % 3;
        float ya = t->y[i], yb = t->y[j];
        // A horizontal edge would divide by zero below; the two other edges bound the row.
        if (ya == yb) continue;
        float lo = fminf(ya, yb), hi = fmaxf(ya, yb);
        // Half-open in y, like TriangleRows, so a centre line through a shared corner is counted
        // once.
        if (yc < lo || yc >= hi) continue;
        float x = t->x[i] + (yc - ya) * (t->x[j] - t->x[i]) / (yb - ya);
        low = fminf(low, x);
        high = fmaxf(high, x);
    }
    // No edge crossed the centre line, so the row misses the triangle.
    if (low > high) return 0;
    *first = (int)ceilf(low - 0.5f);
    *last = (int)ceilf(high - 0.5f);
    // The clip is applied after rounding, and dx is measured from the clipped first column, so
    // clipping does not shift the texture.
    if (*first < t->left) *first = t->left;
    if (*last > t->right) *last = t->right;
    return *first < *last;
}

// Texel coordinates step across a row in 16.16 fixed point: no rounding call per pixel.
static const float FixedOne = 65536.0f;

static inline int ClampTexel(int fixed, int size) {
    int i = fixed >> 16; // an arithmetic shift: rounds down below 0 too
    return i < 0 ? 0 : i >= size ? size - 1 : i;
}

static inline uint32_t Scale(uint32_t p, int shift, int factor) {
    // Scales one 8-bit channel by factor/255 with rounding and puts it back in place. For example,
    // channel 200 with factor 128 gives (25600 + 127) / 255 = 100.
    return ((p >> shift & 255) * factor + 127) / 255 << shift;
}

void BlendTriangleRows(const TriangleSetup* t, int from, int to, uint32_t* target, int stride,
                       const BlendSetting* setting, uint32_t* gathered) {
    float x0 = t->x[0], y0 = t->y[0];
    for (int row = from; row < to; row++) {
        float yc = row + 0.5f;
        int first, last;
        if (!RowColumns(t, yc, &first, &last)) continue;
        // The planes are relative to the first corner, so values are taken at the centre of the
        // first covered pixel. From there u and v step by the truncated gradient across the row.
        float dx = first + 0.5f - x0, dy = yc - y0;
        int u = (int)floorf((t->u[0] + t->u[1] * dx + t->u[2] * dy) * FixedOne);
        int v = (int)floorf((t->v[0] + t->v[1] * dx + t->v[2] * dy) * FixedOne);
        int uStep = (int)(t->u[1] * FixedOne), vStep = (int)(t->v[1] * FixedOne);
        float shade[4];
        for (int k = 0; k < 4; k++)
            shade[k] = t->colour[k][0] + t->colour[k][1] * dx + t->colour[k][2] * dy;
        for (int col = 0; col < last - first; col++) {
            uint32_t p = t->texels[ClampTexel(v, t->texH) * t->texW + ClampTexel(u, t->texW)];
            if (t->shaded) {
                // Corners of different colours: each pixel weighed by its own, premultiplied.
                int a = (int)(shade[3] + 0.5f);
                a = a < 0 ? 0 : a > 255 ? 255 : a;
                int weight[3];
                for (int k = 0; k < 3; k++) {
                    int c = (int)(shade[k] + 0.5f);
                    // Colour weights are multiplied by alpha, to match the premultiplied texels.
                    weight[k] = (c < 0 ? 0 : c > 255 ? 255 : c) * a / 255;
                }
                // The channels are packed with alpha at bit 24, red at 16, green at 8 and blue at
                // 0, so weight[2] (red) goes to shift 16.
                p = Scale(p, 24, a) | Scale(p, 16, weight[2]) | Scale(p, 8, weight[1]) |
                    Scale(p, 0, weight[0]);
                // Only the change across is added, because every pixel of a row shares dy.
                for (int k = 0; k < 4; k++) shade[k] += t->colour[k][1];
            }
            gathered[col] = p;
            u += uStep;
            v += vStep;
        }
        // Only columns are clipped here. Rows from..to are written as given, so the caller keeps
        // them inside the target.
        BlendRect(gathered, 0, target + row * stride + first, 0, last - first, 1, nullptr, 0,
                  setting);
    }
}
