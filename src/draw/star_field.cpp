// Stars come from 350 units beyond the screen plane to 370 in front of it, one unit a frame,
// growing as they come; one that has passed the viewer is built anew at the far end. Randomness
// here only changes looks, so it comes from the visual generator.
#include "draw/star_field.h"

#include "platform/platform.h"

Star StarField[STARS];
int32_t StarImages[STAR_KINDS];

enum { FIELD_DEPTH = 700 };
constexpr double HALF_DEPTH = 350, NEAR_LIMIT = -370, REBORN_Z = 370, CLEAR_RADIUS_SQUARED = 25600;
constexpr double DEPTH = FIELD_DEPTH;

static const char* const StarImageFiles[STAR_KINDS] = {
    "dat/img/OP_ED/star.png", "dat/img/OP_ED/ginga.png", "dat/img/OP_ED/dosei.png",
    "dat/img/OP_ED/ginga2.png"};
static const double HalfSizes[STAR_KINDS] = {2.6, 9, 10, 10};
static const struct {
    int dx, dy;
    float u, v;
} Corners[STAR_VERTICES] = {{-1, 1, 0, 0}, {1, 1, 1, 0},   {-1, -1, 0, 1},
                            {1, -1, 1, 1}, {-1, -1, 0, 1}, {1, 1, 1, 0}};

static int PickType() {
    if (VisualRandom(20) == 0) return 1;
    if (VisualRandom(8) == 0) return 2;
    if (VisualRandom(30) == 0) return 3;
    return 0;
}

static void PlaceVertices(Star* star) {
    double h = HalfSizes[star->type] * star->depthScale;
    for (int i = 0; i < STAR_VERTICES; i++) {
        star->vertices[i].x = (float)(star->x + star->xSign * Corners[i].dx * h);
        star->vertices[i].y = (float)(star->y + star->ySign * Corners[i].dy * h);
    }
}

static void BuildStar(Star* star, double z) {
    star->type = PickType();
    // Nothing flies straight down the middle: it would fill the screen as it passes.
    do {
        star->x = VisualRandom(SCREEN_W);
        star->y = VisualRandom(SCREEN_H);
        star->xSign = VisualRandom(1) ? 1 : -1;
        star->ySign = VisualRandom(1) ? 1 : -1;
    } while (star->x * star->x + star->y * star->y < CLEAR_RADIUS_SQUARED);
    star->depthScale = 1 - (z + HALF_DEPTH) / DEPTH;
    uint8_t b = (uint8_t)(VisualRandom(35) - 36), g = (uint8_t)(VisualRandom(35) - 36);
    uint8_t r = (uint8_t)(VisualRandom(35) - 36), a = (uint8_t)(VisualRandom(155) + 100);
    for (int i = 0; i < STAR_VERTICES; i++) {
        Vertex3D* vertex = &star->vertices[i];
        vertex->z = (float)z;
        vertex->b = b;
        vertex->g = g;
        vertex->r = r;
        vertex->a = a;
        vertex->u = Corners[i].u;
        vertex->v = Corners[i].v;
    }
    PlaceVertices(star);
}

void BuildStarField() {
    for (Star& star : StarField) BuildStar(&star, VisualRandom(FIELD_DEPTH) - HALF_DEPTH);
    for (int i = 0; i < STAR_KINDS; i++)
        if (StarImages[i] == 0) StarImages[i] = LoadImage(StarImageFiles[i]);
}

void DrawStarField() {
    for (Star& star : StarField) {
        double z = star.vertices[0].z;
        star.depthScale = 1 - (z + HALF_DEPTH) / DEPTH;
        PlaceVertices(&star);
        z -= 1;
        if (z < NEAR_LIMIT) {
            BuildStar(&star, REBORN_Z);
        } else {
            for (Vertex3D& vertex : star.vertices) vertex.z = (float)z;
        }
        DrawTriangles3D(star.vertices, STAR_VERTICES, StarImages[star.type], 1);
    }
}

void ReleaseStarField() {
    for (int32_t& image : StarImages) {
        if (image != 0) FreeImage(image);
        image = 0;
    }
}
