// The corridor of the last stages: cherry trees on both sides and a floor of nine strips,
// flying past in 3-D; faster and reddening as the stage nears its end.
#include "draw/corridor.h"
#include "boss/boss.h"
#include "core/image_catalogue.h"
#include "core/run.h"
#include "draw/backgrounds.h"
#include "platform/platform.h"

#include <cstring>

enum { SET_UP_STEPS = 350, RED_FADE = 255 };
enum { SPEED_UP_FROM = 6220, SPEED_UP_UNTIL = 6319, WALL_FADE_UNTIL = 6320 };

CorridorState Corridor;

static const int CornerX[QUAD_VERTICES] = {-1, 1, -1, 1, -1, 1};
static const int CornerY[QUAD_VERTICES] = {1, 1, -1, -1, -1, 1};
static const float TreeU[QUAD_VERTICES] = {0.117f, 0.777f, 0.117f, 0.777f, 0.117f, 0.777f};
static const float TreeV[QUAD_VERTICES] = {0.5f, 0.5f, 1.0f, 1.0f, 1.0f, 0.5f};
static const float FloorU[QUAD_VERTICES] = {0, 0.5f, 0, 0.5f, 0, 0.5f};
static const float FloorV[QUAD_VERTICES] = {0, 0, 0.25f, 0.25f, 0.25f, 0};
static const double TreeHalfWidth = 165, TreeHalfHeight = 115, StripHalfWidth = 120;

static void BuildTree(CorridorQuad* q) {
    double sign = q->side == 2 ? -1 : 1;
    for (int i = 0; i < QUAD_VERTICES; i++) {
        Vertex3D* v = &q->vertices[i];
        v->x = (float)(q->x + sign * TreeHalfWidth * CornerX[i]);
        v->y = (float)(q->y + TreeHalfHeight * CornerY[i]);
        v->z = (float)q->z;
        v->u = TreeU[i];
        v->v = TreeV[i];
    }
}

static void BuildStrip(CorridorQuad* q) {
    for (int i = 0; i < QUAD_VERTICES; i++) {
        Vertex3D* v = &q->vertices[i];
        v->x = (float)(q->x - StripHalfWidth * CornerX[i]); // the floor is mirrored
        v->y = (float)q->y;
        v->z = (float)q->z;
        v->u = FloorU[i];
        v->v = FloorV[i];
    }
}

static void SetColour(CorridorQuad* q, int red, int alpha) {
    for (Vertex3D& v : q->vertices) {
        v.r = (uint8_t)red;
        v.g = v.b = 255;
        v.a = (uint8_t)alpha;
    }
}

// Near the viewer a quad fades out; far away it dims and fades in.
static void FadeByDepth(CorridorQuad* q) {
    q->alpha = 255;
    q->light = 255;
    if (q->z < -290) q->alpha = (int)(255 - 4.25 * (-q->z - 290));
    if (q->z > 95) {
        q->alpha = (int)(350 - q->z);
        q->light = q->alpha < 255 ? q->alpha : 255;
    }
    if (q->alpha < 0) q->alpha = 0;
}

static int RedOfTrees(int t) {
    int entry =
        StageTimes[CurrentStage >= 0 && CurrentStage < STAGE_COUNT ? CurrentStage : 6].midBossFrame;
    if (t <= entry) return 255;
    if (t < entry + RED_FADE) return 255 - (t - entry);
    return 0;
}

// t is the stage clock, or 0 away from the stage: no speed-up and no reddening.
static void CorridorStep(int t) {
    for (int pass = 0; pass < 2; pass++) {
        // The repeated pass of a wrapping frame moves the scene again but does not speed it up,
        // so the speed-up ends at 5.5.
        if (pass == 0 && t >= SPEED_UP_FROM && t <= SPEED_UP_UNTIL) Corridor.speed += 0.045;
        int red = RedOfTrees(t);
        for (CorridorQuad& tree : Corridor.trees) {
            tree.z -= Corridor.speed;
            if (tree.z < -350) tree.z = 350;
            FadeByDepth(&tree);
            tree.red = red;
            BuildTree(&tree);
            SetColour(&tree, red, tree.alpha);
        }
        int wrapped = 0;
        for (CorridorQuad& strip : Corridor.strips) {
            strip.z -= Corridor.speed;
            if (strip.z < -450 && pass == 0) {
                strip.z = 450;
                wrapped = 1;
            }
            FadeByDepth(&strip);
            BuildStrip(&strip);
        }
        // A frame in which a strip wraps moves the whole scene twice.
        if (!wrapped) return;
    }
}

void SetupCorridor() {
    StageImages[STAGE_CORRIDOR_TREES] = LoadImage("dat/img/back/6/sakura.png");
    StageImages[STAGE_CORRIDOR_WALL] = LoadImage("dat/img/back/6/bac.png");
    memset(&Corridor, 0, sizeof Corridor);
    Corridor.speed = 1;
    SetViewport3D(220, 90, SCREEN_W, SCREEN_H);
    const struct {
        int side;
        double x, z;
    } Trees[CORRIDOR_TREES] = {{1, 240, -175}, {1, 240, 175}, {2, 400, -350}, {2, 400, 0}};
    for (int i = 0; i < CORRIDOR_TREES; i++) {
        CorridorQuad* q = &Corridor.trees[i];
        q->side = Trees[i].side;
        q->x = Trees[i].x;
        q->y = 240;
        q->z = Trees[i].z;
        BuildTree(q);
        SetColour(q, 255, 255);
    }
    for (int i = 0; i < CORRIDOR_STRIPS; i++) {
        CorridorQuad* q = &Corridor.strips[i];
        q->x = 320;
        q->y = 125;
        q->z = -450 + 100 * i;
        BuildStrip(q);
        SetColour(q, 255, 255);
    }
    for (int i = 0; i < SET_UP_STEPS; i++) CorridorStep(0); // the scene as at the stage's start
}

// Farthest first, by a bubble sort that carries each quad with its vertices.
static void SortFarthestFirst(CorridorQuad* quads, int count) {
    for (int pass = 0; pass < count - 1; pass++)
        for (int i = 0; i < count - 1 - pass; i++)
            if (quads[i].z < quads[i + 1].z) {
                CorridorQuad swap = quads[i];
                quads[i] = quads[i + 1];
                quads[i + 1] = swap;
            }
}

// Each strip's far edge meets the next farther strip, so the floor is one surface.
static void JoinFloor() {
    for (int i = 1; i < CORRIDOR_STRIPS; i++) {
        CorridorQuad* strip = &Corridor.strips[i];
        int alpha = strip->z > 350 ? 0 : strip->z > 95 ? (int)(350 - strip->z) : 255;
        for (int k = 0; k < QUAD_VERTICES; k++) {
            if (CornerY[k] == -1) strip->vertices[k].z = (float)(Corridor.strips[i - 1].z + 1);
            strip->vertices[k].a = (uint8_t)alpha;
        }
        if (i == 1)
            for (int k = 0; k < QUAD_VERTICES; k++)
                if (CornerY[k] == -1) strip->vertices[k].a = 0;
    }
}

static void DrawWall() {
    int t = StageFrame;
    if (t <= SPEED_UP_FROM || GameMode != Play) return;
    int light = t <= WALL_FADE_UNTIL ? (int)(2.55 * (t - SPEED_UP_FROM)) : 255;
    SetBrightness(light, light, light);
    for (int x = 32; x <= 412; x += 10) DrawImage(x, 16, StageImages[STAGE_CORRIDOR_WALL], 0);
    SetBrightness(255, 255, 255);
}

static void DrawQuads(const CorridorQuad* quads, int count) {
    for (int i = 0; i < count; i++) {
        const CorridorQuad* q = &quads[i];
        if (q->z > 350) continue;
        SetBrightness(q->light, q->light, q->light);
        if (q->alpha < 255) SetBlend(BLEND_ALPHA, 255);
        DrawTriangles3D(q->vertices, QUAD_VERTICES, StageImages[STAGE_CORRIDOR_TREES], 1);
        SetBlend(BLEND_NONE, 255);
    }
    SetBrightness(255, 255, 255);
}

// On the stage the scene is clipped to the play field and follows the stage clock; the staff
// roll shows it on the whole screen, untouched by whatever clock the last stage left.
static void DrawCorridorScene(int onStage) {
    if (onStage) SetClip(32, 16, 416, 464);
    CorridorStep(onStage ? StageFrame : 0);
    SortFarthestFirst(Corridor.trees, CORRIDOR_TREES);
    SortFarthestFirst(Corridor.strips, CORRIDOR_STRIPS);
    JoinFloor();
    if (!LowSpecMode) {
        SetFiltering(FILTER_NEAREST);
        DrawWall();
        DrawQuads(Corridor.strips, CORRIDOR_STRIPS);
        SetFiltering(FILTER_BILINEAR);
        DrawQuads(Corridor.trees, CORRIDOR_TREES);
        SetFiltering(FILTER_NEAREST);
    }
    ResetClip();
}

void DrawCorridor() {
    DrawCorridorScene(1);
}

void DrawCorridorFullScreen() {
    DrawCorridorScene(0);
}

void FreeCorridorImages() {
    FreeImage(StageImages[STAGE_CORRIDOR_TREES]);
    FreeImage(StageImages[STAGE_CORRIDOR_WALL]);
    StageImages[STAGE_CORRIDOR_TREES] = StageImages[STAGE_CORRIDOR_WALL] = 0;
}

double CorridorSpeed() {
    return Corridor.speed;
}

double CorridorStripDepth(int strip) {
    return strip >= 0 && strip < CORRIDOR_STRIPS ? Corridor.strips[strip].z : 0;
}
