// The steps of the effect records: they age and move them once per play frame, drawn or not.
#include "boss/barrage.h"
#include "core/image_catalogue.h"
#include "core/maths.h"
#include "core/run.h"
#include "draw/backgrounds.h"
#include "draw/effects.h"
#include "enemy/enemy.h"
#include "platform/platform.h"
#include "player/player.h"

#include <cmath>

// Leaves wrap round from the bottom to the top and from the left to the right.
static void StepLeaves(Leaf* leaves, int count, double leftX, double rightX, double bottomY,
                       double topY) {
    // The wrap is tested before the move, so a leaf that crosses an edge is stepped once beyond it
    // and jumps on the next frame; only the left and bottom edges are tested, so a leaf moving
    // right or up is never wrapped.
    for (int i = 0; i < count; i++) {
        Leaf* leaf = &leaves[i];
        if (!leaf->active) continue;
        if (leaf->x < leftX) leaf->x = rightX;
        if (leaf->y > bottomY) leaf->y = topY;
        leaf->spinAngle += leaf->spinStep;
        leaf->x += cos(leaf->direction) * leaf->speed;
        leaf->y += sin(leaf->direction) * leaf->speed;
    }
}

void AmbientStep() {
    RiverSparkleStep();
    // The falling leaves wrap just outside the play field, the panel leaves round the right-hand
    // panel.
    StepLeaves(FallingLeaves, FALLING_LEAVES, -50, 500, 550, -50);
    StepLeaves(PanelLeaves, PANEL_LEAVES, 350, 750, 600, -100);
}

enum { POINT_SPARKLE_LIFE = 64 };

void PointSparkleStep() {
    // Age starts at 0, so a sparkle is freed on its 65th step, when age reaches 65.
    for (PointSparkleRecord& sparkle : PointSparkles)
        if (sparkle.active && ++sparkle.age > POINT_SPARKLE_LIFE) sparkle.active = 0;
}

enum { VANISH_FRAMES = 48 };

// All points of one field clear vanish together: the first to finish ends the whole list.
void VanishStep() {
    for (int i = 0; i < VanishCount; i++) {
        VanishRecord* v = &VanishEffects[i];
        if (!v->active) continue;
        if (++v->counter >= VANISH_FRAMES) {
            // Every record up to VanishCount is zeroed, so the next AddVanish fills again from
            // slot 0.
            for (int j = 0; j < VanishCount; j++) VanishEffects[j] = VanishRecord{};
            VanishCount = 0;
            return;
        }
    }
}

// ---- The boss's charge ------------------------------------------------------------------------

enum { CHARGE_SPARK_LIFE = 50 };
static const double ChargeAlpha = 130;
static const double QuarterTurn = RoundedPi / 2, EighthTurn = RoundedPi / 4, HalfTurn = RoundedPi;
static const double GatherDistance = 250;

// Returns the first inactive spark, or null when all CHARGE_SPARKS are in use.
static ChargeSparkRecord* FreeChargeSpark() {
    for (ChargeSparkRecord& spark : ChargeSparks)
        if (!spark.active) return &spark;
    return nullptr;
}

// Each new spark comes from a quarter turn further round than the last.
static void StartChargeSpark(int mode) {
    ChargeSparkRecord* spark = FreeChargeSpark();
    if (!spark) return;
    const Enemy* boss = &Enemies[BOSS_SLOT];
    // Advanced only after a free slot is found, so a full array skips no angle.
    ChargeEffect.baseAngle += QuarterTurn;
    spark->active = 1;
    spark->age = 0;
    spark->mode = mode;
    if (mode == CHARGE_GATHERING) {
        spark->alpha = 0;
        spark->direction = ChargeEffect.baseAngle + RandomSpread(EighthTurn);
        spark->scale = 1 + RandomSpread(0.4);
        spark->speed = 5;
        // A gathering spark starts GatherDistance behind its direction and flies along it towards
        // the boss: 250 at speed 5 brings it to the boss in 50 frames, just as CHARGE_SPARK_LIFE
        // ends it.
        spark->x = boss->x + GatherDistance * cos(spark->direction + HalfTurn);
        spark->y = boss->y + GatherDistance * sin(spark->direction + HalfTurn);
    } else {
        spark->alpha = (int32_t)ChargeAlpha;
        spark->direction = ChargeEffect.baseAngle + RandomSpread(EighthTurn);
        spark->scale = 0.1;
        // k feeds the bursting spark's slowing and growth in MoveChargeSpark.
        spark->k = 0.5 + RandomSpread(0.5);
        spark->speed = 6 + RandomSpread(1.5);
        spark->x = boss->x;
        spark->y = boss->y;
    }
    // angle is only the sprite's rotation; direction alone sets the path.
    spark->angle = RandomSpread(HalfTurn);
}

static void MoveChargeSpark(ChargeSparkRecord* spark) {
    int a = spark->age;
    if (spark->mode == CHARGE_GATHERING) {
        spark->scale *= 0.985;
        spark->angle += 0.0314159265;
        // Fades in over 40 frames to 130, holds, then drops by thirds: 86 at age 48 and 43 at age
        // 49, the last frame before it is freed.
        if (a < 40)
            spark->alpha = (int32_t)(ChargeAlpha * a / 40.0);
        else if (a >= 48)
            spark->alpha = (int32_t)(ChargeAlpha - ChargeAlpha * (a - 47) / 3.0);
    } else {
        // The burst slows each frame, and the size and spin follow: with speed 6 and k 0.5 the
        // scale is 0.4 times 0.867, about 0.35, and it grows as speed falls while the spin per
        // frame shrinks.
        spark->speed *= 0.97 + 0.01 * spark->k;
        spark->scale = (10 - spark->speed) / 10 * (spark->k / 3 + 0.7);
        spark->angle += 2 * Pi / ((10 - spark->speed) * 100);
        // From age 41 alpha falls 13 a frame, reaching 13 at age 49.
        if (a > 40) spark->alpha = (int32_t)(ChargeAlpha - 13.0 * (a - 40));
    }
    spark->x += cos(spark->direction) * spark->speed;
    spark->y += sin(spark->direction) * spark->speed;
    spark->age = a + 1;
    if (spark->age >= CHARGE_SPARK_LIFE) spark->active = 0;
}

void ChargeStep() {
    // baseAngle restarts at each stage's first frame, so every stage's charges begin from the same
    // angle.
    if (StageFrame == 1) ChargeEffect.baseAngle = 0;
    if (!ChargeEffect.on) return;
    int f = ChargeEffect.frame, length = ChargeEffect.length;
    // The first half of the charge gathers and the second bursts, with no spark on the midpoint
    // frame: for length 80, frames 0 to 39 gather, 40 adds none, 41 to 79 burst.
    if (f < length / 2)
        StartChargeSpark(CHARGE_GATHERING);
    else if (f > length / 2 && f < length)
        StartChargeSpark(CHARGE_BURSTING);
    ChargeEffect.frame++;
    int anyActive = 0;
    for (ChargeSparkRecord& spark : ChargeSparks) {
        if (!spark.active) continue;
        anyActive = 1;
        // A spark started this frame is moved once already.
        MoveChargeSpark(&spark);
    }
    // The effect ends only once its length has passed and no spark is left moving.
    if (!anyActive && ChargeEffect.frame > length) ChargeEffect.on = 0;
}

// ---- The form change --------------------------------------------------------------------------

enum { FORM_BURST_STARTS = 20, FORM_PARTICLE_LIFE = 51 };

static void StartFormChangeParticle() {
    // One particle per call, in the first free slot; with none free none is added.
    for (FormChangeParticle& p : FormChangeBurst.particles) {
        if (p.active) continue;
        p.active = 1;
        p.age = 0;
        p.tile = Random(MAPLE_TILES - 1);
        p.speed = 3.5 + RandomSpread(3);
        p.scale = 0.45 + RandomSpread(0.3);
        p.x = Player.x;
        p.y = Player.y;
        p.direction = RandomSpread(HalfTurn);
        return;
    }
}

void FormChangeStep() {
    if (!FormChangeBurst.on) return;
    // New particles come only in the first 20 frames, each from the player's position at that
    // moment.
    if (FormChangeBurst.counter < FORM_BURST_STARTS) StartFormChangeParticle();
    int anyActive = 0;
    for (FormChangeParticle& p : FormChangeBurst.particles) {
        if (!p.active) continue;
        anyActive = 1;
        p.x += cos(p.direction) * p.speed;
        p.y += sin(p.direction) * p.speed;
        // Each particle moves on 51 steps and is freed on the last.
        if (++p.age >= FORM_PARTICLE_LIFE) p.active = 0;
    }
    FormChangeBurst.counter++;
    // A particle freed this frame still counts as active, so the burst ends on the frame after the
    // last one goes.
    if (!anyActive) FormChangeBurst.on = 0;
}
