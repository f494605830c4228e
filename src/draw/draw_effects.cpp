// The effect layers of the play screen: weather, the form change, vanishing points, the boss's
// charge, spawn warnings and point sparkles.
#include "core/image_catalogue.h"
#include "core/maths.h"
#include "core/run.h"
#include "core/stages.h"
#include "draw/draw_kit.h"
#include "draw/effects.h"
#include "draw/layers.h"
#include "enemy/schedule.h"

// Maple leaves in the first two stages, snow in the third, petals in the last; none elsewhere.
void DrawFallingLeaves() {
    int maple = CurrentStage == 0 || CurrentStage == 1, snow = CurrentStage == 2,
        petals = CurrentStage == LAST_STAGE;
    // Every leaf's alpha is multiplied by WeatherVisibility, so at zero nothing could show and the
    // whole pass is skipped.
    if (WeatherVisibility == 0 || !(maple || snow || petals)) return;
    SetClip(PLAY_LEFT, PLAY_TOP, PLAY_RIGHT, PLAY_BOTTOM);
    for (const Leaf& leaf : FallingLeaves) {
        if (!leaf.active) continue;
        // The mask keeps the maple index in 0..3 whatever the tile holds.
        int image = maple ? MapleImages[leaf.tile & 3] : snow ? SnowImage : PetalImage;
        // Snow is drawn at half the leaf's alpha and, below, at three times its scale.
        int alpha = snow ? leaf.alpha / 2 : leaf.alpha;
        SetBlend(BLEND_ALPHA, (int)(alpha * WeatherVisibility));
        DrawSprite(ShakenX((int)leaf.x), ShakenY((int)leaf.y), snow ? 3 * leaf.scale : leaf.scale,
                   leaf.spinAngle, image);
    }
    BlendOff();
    ResetClip();
}

void DrawFormChangeBurst() {
    const double FadePerFrame = 4.266666666666667;
    for (const FormChangeParticle& p : FormChangeBurst.particles) {
        if (!p.active) continue;
        // Alpha holds at 128 to age 30, then falls by 128/30 a frame, reaching zero at age 60; at
        // age 45 it is 128 - 15 × 4.27 = 64.
        int alpha = p.age <= 30 ? 128 : (int)(128 - (p.age - 30) * FadePerFrame);
        // Leaves of the two pairs of tiles spin opposite ways.
        double spin = FormChangeBurst.counter * p.speed * FullTurn / 300;
        SetBlend(BLEND_ALPHA, alpha);
        DrawSprite((int)ShakenX(p.x), (int)ShakenY(p.y), p.scale, p.tile >= 2 ? spin : -spin,
                   MapleImages[p.tile & 3]);
    }
    BlendOff();
}

// Out-of-range tiles are clamped, so a counter past the last tile holds on the last picture.
static int AppearTile(int tile) {
    return AppearImages[tile < 0 ? 0 : tile >= APPEAR_TILES ? APPEAR_TILES - 1 : tile];
}

// Every point of one clear shows the same tile: they animate together.
void DrawVanishEffects() {
    // Only the first record's flag and counter are read; VanishCount decides how many points are
    // drawn.
    if (!VanishEffects[0].active) return;
    // A new tile every three frames of the first point's counter.
    int image = AppearTile(VanishEffects[0].counter / 3);
    SetBlend(BLEND_ADD, 255);
    for (int i = 0; i < VanishCount; i++)
        DrawSprite(ShakenX(VanishEffects[i].x), ShakenY(VanishEffects[i].y), 1, 0, image);
    BlendOff();
}

void DrawChargeSparks() {
    for (const ChargeSparkRecord& spark : ChargeSparks) {
        if (!spark.active) continue;
        SetBlend(BLEND_ADD, spark.alpha);
        DrawSprite((int)ShakenX(spark.x), (int)ShakenY(spark.y), spark.scale, spark.angle,
                   ImageHandles[IMG_EFFECT_BACK]);
    }
    BlendOff();
}

// ---- Spawn warnings ---------------------------------------------------------------------------

enum { WARNING_FIGURE_AT = 0, WARNING_SPARKLES_AT = 110, WARNING_LIFE = 120 };
enum { FIGURE_BRIGHTENS_UNTIL = 120, FIGURE_RISES_AFTER = 70, FIGURE_LIFE = 120 };
enum { SPARKLE_LIFE = 32 };
static const double EntryAbove = 130, SparkleRing = 10;

// Takes the first free slot; when every slot is busy the flash is dropped.
static void StartFlash(int kind, int alpha, double x, double y) {
    for (SpawnFlashRecord& flash : SpawnFlashes) {
        if (flash.kind != FLASH_FREE) continue;
        flash = SpawnFlashRecord{kind, 0, alpha, x, y};
        return;
    }
}

static void StartWarningFlashes() {
    for (SpawnWarningRecord& w : SpawnWarning) {
        if (!w.active) continue;
        // The age is tested before it is raised, so the figure starts on the warning's first step,
        // at alpha 0.
        if (w.age == WARNING_FIGURE_AT) StartFlash(FLASH_FIGURE, 0, w.x, w.y);
        // Four sparkles on a ring of radius 10 around the point 130 above the warning, a quarter
        // turn apart.
        if (w.age == WARNING_SPARKLES_AT)
            for (int j = 0; j < 4; j++)
                StartFlash(FLASH_SPARKLE, 255, w.x + SparkleRing * cos(j * Pi / 2),
                           w.y - EntryAbove + SparkleRing * sin(j * Pi / 2));
        // Ages 0 to 120 are each seen once; the warning ends when its age reaches 121.
        if (++w.age > WARNING_LIFE) w.active = 0;
    }
}

static void StepFlashes() {
    for (SpawnFlashRecord& flash : SpawnFlashes) {
        if (flash.kind == FLASH_FIGURE) {
            // The age is raised first, so the alpha grows on ages 1 to 119 and tops out at 238.
            flash.age++;
            if (flash.age < FIGURE_BRIGHTENS_UNTIL) flash.alpha += 2;
            // After age 70 the figure rises two pixels a frame.
            if (flash.age > FIGURE_RISES_AFTER) flash.y -= 2;
            if (flash.age > FIGURE_LIFE) flash.kind = FLASH_FREE;
        } else if (flash.kind == FLASH_SPARKLE) {
            // A sparkle lives 32 frames; drawn at age / 2, it walks tiles 0 to 15.
            if (++flash.age >= SPARKLE_LIFE) flash.kind = FLASH_FREE;
        }
    }
}

// The figure unfolds from tile 0 to 5 between ages 50 and 74; the right-hand one mirrors it.
static int FigureImage(const SpawnFlashRecord& flash) {
    // A flash at or left of x 220 uses the first set, any other the second.
    int left = flash.x <= 220;
    // Before age 50 the step is -1; ages 50 to 74 give steps 0 to 4 (age 60 gives 2); from 75 on,
    // the last tile.
    int step = flash.age <= 49   ? -1
               : flash.age >= 75 ? BOSS_APPEAR_TILES - 1
                                 : (flash.age - 50) / 5;
    if (step < 0) return BossAppearImages[left ? 0 : 1][0];
    return left ? BossAppearImages[0][step] : BossAppearImages[1][BOSS_APPEAR_TILES - 1 - step];
}

static void DrawFlashes() {
    for (const SpawnFlashRecord& flash : SpawnFlashes) {
        if (flash.kind == FLASH_FREE) continue;
        int figure = flash.kind == FLASH_FIGURE;
        SetBlend(BLEND_ADD, figure ? flash.alpha : 255);
        DrawSprite(ShakenX(flash.x), ShakenY(flash.y), 1, 0,
                   figure ? FigureImage(flash) : AppearTile(flash.age / 2));
    }
    BlendOff();
}

// New flashes start before the step, so a figure is already at age 1 when first drawn.
void SpawnWarningLayer() {
    StartWarningFlashes();
    StepFlashes();
    DrawFlashes();
}

void DrawPointSparkles() {
    // Drawn at age / 4, ages 0 to 63 cover tiles 0 to 15; older sparkles still active are not
    // drawn.
    enum { LAST_SEEN_AGE = 63 };
    SetBlend(BLEND_ADD, 255);
    for (const PointSparkleRecord& sparkle : PointSparkles)
        if (sparkle.active && sparkle.age <= LAST_SEEN_AGE)
            DrawSprite(ShakenX(sparkle.x), ShakenY(sparkle.y), 1, 0, AppearTile(sparkle.age / 4));
    BlendOff();
}
