// Items, cancel items, hit sparks, death bursts and the small HP gauges of enemies. These layers
// sit under the bomb's darkening, so they leave the brightness alone.
#include "combat/combat_effects.h"
#include "combat/items.h"
#include "core/image_catalogue.h"
#include "core/maths.h"
#include "draw/draw_kit.h"
#include "draw/layers.h"
#include "enemy/enemy.h"

// The cancel items use picture row 2; the enemy gauge has 15 one-pixel slices at full HP.
enum { CANCEL_ITEM_PICTURE = 2, GAUGE_WIDTH = 15 };

// An item spins its core while it is new and turns two halos the opposite ways.
static void DrawItemPicture(double x, double y, int age, double scale, int picture, int coreTurns) {
    // When asked, the core turns once every six frames for its first 50 frames, then rests at 0;
    // the smaller halo turns back once per 90 frames, the larger forward once per 120.
    double core = coreTurns && age < 50 ? Cycle(age, 6) : 0;
    DrawSprite(x, y, scale, core, ItemImages[picture][0]);
    DrawSprite(x, y, 0.7 * scale, -age * FullTurn / 90, ItemImages[picture][1]);
    DrawSprite(x, y, scale, age * FullTurn / 120, ItemImages[picture][1]);
}

void DrawItems() {
    // Maps each item type to its picture row; types 0 and 2 share row 0.
    static const int PictureOfType[ITEM_KINDS] = {0, 4, 0, 1, 5, 3};
    for (const Item& item : Items) {
        if (item.state <= 0 || item.type < 0 || item.type >= ITEM_KINDS) continue;
        double scale = item.type == PowerMedium || item.type == MoneyLarge ? 1.0 : 0.65;
        DrawItemPicture(ShakenX(item.x), ShakenY(item.y), item.age, scale, PictureOfType[item.type],
                        1);
    }
    if (CancelItemCount <= 0) return;
    for (const CancelItem& item : CancelItems)
        if (item.active)
            DrawItemPicture(ShakenX(item.x), ShakenY(item.y), item.age, 1, CANCEL_ITEM_PICTURE, 0);
}

static void DrawHitSparks() {
    for (const HitSparkRecord& s : HitSpark) {
        if (!s.active) continue;
        // Alpha and scale both shrink with age, the scale reaching zero at age 50; three copies
        // are stacked four pixels apart.
        SetBlend(BLEND_ALPHA, 50 - s.age);
        double x = ShakenX(s.x), y = ShakenY(s.y);
        double scale = 1 - s.age / 50.0, angle = FullTurn * s.age / 60;
        for (int rise = 0; rise <= 8; rise += 4)
            DrawSprite(x, y - rise, scale, angle, ImageHandles[IMG_ENEMY_HIT]);
    }
    BlendOff();
}

static void DrawDeathBursts() {
    for (const DeathBurstRecord& b : DeathBurst) {
        if (!b.active || b.variant < 0 || b.variant >= HIT_EFFECT_TILES) continue;
        // Alpha falls by eight a frame; the two copies grow at different rates, the second turned
        // a quarter turn.
        SetBlend(BLEND_ADD, 255 - 8 * b.age);
        double x = ShakenX(b.x), y = ShakenY(b.y);
        DrawSprite(x, y, b.age / 30.0, b.angle, HitEffectImages[b.variant]);
        DrawSprite(x, y, b.age / 20.0, b.angle + Pi / 2, HitEffectImages[b.variant]);
    }
    BlendOff();
}

static void DrawEnemyGauges() {
    for (const Enemy& e : Enemies) {
        if (e.kind != ENEMY_ORDINARY) continue;
        double x = ShakenX(e.x), y = ShakenY(e.y);
        DrawImage(x + 10, y - 15, ImageHandles[IMG_ENEMY_HP_1], 1);
        // The frame is drawn even when the maximum is zero; only the bar is skipped, so there is
        // no division by zero.
        if (e.maxHitPoints == 0) continue;
        // The 64-bit product keeps large HP from overflowing; 40 of 100 HP gives 40 × 15 / 100 = 6
        // slices.
        int slices = (int)((int64_t)e.hitPoints * GAUGE_WIDTH / e.maxHitPoints);
        for (int i = 0; i < slices; i++)
            DrawImage(x + 12 + i, y - 14, ImageHandles[IMG_ENEMY_HP_2], 1);
    }
}

void DrawSparksAndGauges() {
    DrawHitSparks();
    DrawDeathBursts();
    DrawEnemyGauges();
}
