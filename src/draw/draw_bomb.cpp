// The bomb on screen: its leaves, circles and rings, the two titles and the heroine's picture.
#include "core/image_catalogue.h"
#include "core/run.h"
#include "draw/draw_kit.h"
#include "draw/layers.h"
#include "player/bomb.h"

enum { TITLE_FRAMES = 140 };

static void DrawBombParticles() {
    for (const BombLeaf& leaf : PlayerBomb.leaves) {
        if (!leaf.active) continue;
        SetBlend(BLEND_ALPHA, leaf.alpha);
        double scale = 0.4 * leaf.progress * ((leaf.size + 0.3) * 10 + 0.3);
        DrawSprite(ShakenX((int)leaf.x), ShakenY((int)leaf.y), scale, leaf.angle,
                   MapleImages[leaf.tile & 3]);
    }
    for (int k = 0; k < BOMB_CIRCLES; k++) {
        const BombCircle& circle = PlayerBomb.circles[k];
        if (!circle.active) continue;
        SetBlend(BLEND_ALPHA, circle.alpha);
        DrawSprite(ShakenX((int)circle.x), ShakenY((int)circle.y), circle.scale, circle.direction,
                   ImageHandles[k % 2 == 0 ? IMG_BOMB_EFFECT_0 : IMG_BOMB_EFFECT_1]);
    }
    for (const BombRing& ring : PlayerBomb.rings) {
        if (!ring.active || ring.tile < 0 || ring.tile >= HIT_EFFECT_TILES) continue;
        SetBlend(BLEND_ALPHA, ring.alpha);
        DrawSprite(ShakenX((int)ring.x), ShakenY((int)ring.y), 3 * ring.scale, ring.angle,
                   HitEffectImages[ring.tile]);
    }
    BlendOff();
}

// The titles slide in from the left and the top, hold, then fade.
static void DrawTitles(int n) {
    SetBlend(BLEND_ALPHA, n < 80 ? (int)(1.875 * n) : n <= 100 ? 150 : 150 - 5 * (n - 100));
    DrawImage(-n - 20, n + 60, ImageHandles[IMG_BOMB_TITLE_0], 1);
    DrawImage(180 - n, -n, ImageHandles[IMG_BOMB_TITLE_1], 1);
}

// The heroine rises through the field, fading in and out again.
static void DrawHeroine(int n) {
    int alpha = n < 40 ? (int)(6.375 * n) : n > 100 ? (int)(255 - 6.375 * (n - 100)) : 255;
    SetBlend(BLEND_ALPHA, alpha);
    DrawImage(150, 60 - n, ImageHandles[IMG_PLAYER_BODY], 1);
}

void DrawBombPresentation() {
    int n = PlayerBomb.frame;
    if (!LowSpecMode) DrawBombParticles();
    if (n < TITLE_FRAMES) {
        DrawTitles(n);
        DrawHeroine(n);
    }
    BlendOff();
}
