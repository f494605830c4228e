/*
 * Keeps the item records and the cancel items. DropItems fills free records, and ItemStep makes
 * floating items rise, slow and fall, or pulls them toward the player. PickUpItems applies an
 * item's effect and score on contact. Bullets erased by bombs or beaten phases become cancel
 * items, which CancelItemStep pulls in after a delay and scores on arrival. SkyDrops adds timed
 * drops on one stage.
 */
#include "combat/items.h"

#include "boss/barrage.h"
#include "core/maths.h"
#include "core/run.h"
#include "core/save.h"
#include "core/shop_items.h"
#include "core/sounds.h"
#include "core/stages.h"
#include "input/input.h"
#include "platform/platform.h"
#include "player/bomb.h"
#include "player/player.h"

#include <cmath>

Item Items[ITEM_RECORDS];

enum { DROP_LIST_MAX = 6, DROP_SCATTER = 40, DROP_START_AGE = 20, FULL_POWER_FROM = 500 };

void DropItems(double x, double y, const int32_t* types) {
    // Each entry searches for a free record from slot 0. When all 400 are taken, the entry is
    // skipped and so is every entry after it.
    for (int entry = 0; entry < DROP_LIST_MAX && types[entry] != ITEM_LIST_END; entry++) {
        int slot = 0;
        while (slot < ITEM_RECORDS && Items[slot].state != ITEM_FREE) slot++;
        if (slot == ITEM_RECORDS) continue;
        int32_t type = types[entry];
        // At full power the power items turn into money.
        if (Player.power >= FULL_POWER_FROM) {
            if (type == PowerMedium)
                type = MoneyLarge;
            else if (type == PowerSmall)
                type = MoneySmall;
        }
        Item* item = &Items[slot];
        *item = Item{ITEM_FLOATING, DROP_START_AGE, type, x, y};
        if (entry > 0) {
            // Only entries after the first are scattered: each axis is offset by Random(100) minus
            // 40.
            item->x += Random(100) - DROP_SCATTER;
            item->y += Random(100) - DROP_SCATTER;
        }
    }
}

CancelItem CancelItems[CANCEL_ITEMS];
// Counts the active cancel items, so CancelItemStep can return at once when there are none.
int32_t CancelItemCount;

void DropItem(double x, double y, int32_t type) {
    const int32_t list[2] = {type, ITEM_LIST_END};
    DropItems(x, y, list);
}

void AddCancelItem(double x, double y) {
    // When all 4900 records are active, the bullet is erased with no item.
    for (CancelItem& item : CancelItems) {
        if (item.active) continue;
        item = CancelItem{1, 0, x, y};
        CancelItemCount++;
        return;
    }
}

void ConvertBossBullets() {
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        // Only bullets whose active flag is exactly 1 become items. The pool is then switched off
        // as a whole.
        if (b->active != 1) continue;
        AddCancelItem(b->x, b->y);
        b->active = 0;
    }
    BossBulletPool.active = 0;
}

enum { ITEM_RISE_FRAMES = 200 };
// 1225 is 35², the pickup radius. Floating items that fall past y 520 are freed.
static const double PickupDistanceSquared = 1225, ItemGoneBelow = 520;

static double SlowPickupRadius() {
    // The first ring gives 75 and the second multiplies by 1.5, so both give 112.5 and the second
    // alone gives 75.
    double radius = 50;
    if (ItemEffective(SHOP_FIRST_RING)) radius = 75;
    if (ItemEffective(SHOP_SECOND_RING)) radius *= 1.5;
    return radius;
}

static double AutoCollectLine() {
    // The first jewel moves the line to 180 and the second adds 40, so both give 220 and the
    // second alone gives 180.
    double line = 140;
    if (ItemEffective(SHOP_FIRST_JEWEL)) line = 180;
    if (ItemEffective(SHOP_SECOND_JEWEL)) line += 40;
    return line;
}

static void MoveTowardsPlayer(double* x, double* y, double step) {
    double angle = atan2(Player.y - *y, Player.x - *x);
    *x += cos(angle) * step;
    *y += sin(angle) * step;
}

void ItemStep() {
    // Slow mode runs items at a third of their speed.
    double s = SlowMode == 1 ? 1.0 / 3 : 1.0;
    double radius = SlowPickupRadius(), line = AutoCollectLine();
    int normal = Player.state == PlayerNormal;
    for (Item& item : Items) {
        if (item.state == ITEM_FLOATING) {
            // A floating item starts homing once the player is above the line or a bomb is active,
            // while the player is in the normal state. Nothing turns a homing item back.
            if ((Player.y < line || PlayerBomb.active) && normal) item.state = ITEM_HOMING;
        }
        if (item.state == ITEM_FLOATING) {
            double dx = item.x - Player.x, dy = item.y - Player.y;
            // Holding Slow pulls nearby floating items in at 4 × s. Otherwise an item rises at 1.9
            // × s × cos(age × π/200): about 1.81 at age 20, zero at age 100, then sinking until
            // age 200, and after that it falls at a steady 1.9 × s.
            if (normal && ButtonHeld(Slow) && dx * dx + dy * dy < radius * radius)
                MoveTowardsPlayer(&item.x, &item.y, 4 * s);
            else if (item.age < ITEM_RISE_FRAMES)
                item.y -= 1.9 * s * cos(item.age * Pi / 200);
            else
                item.y += 1.9 * s;
            if (item.y > ItemGoneBelow) item.state = ITEM_FREE;
            // In slow mode the age advances only every third frame, so the path keeps its shape at
            // a third of the speed.
            if (SlowMode != 1 || FrameCounter % 3 == 0) item.age++;
        } else if (item.state == ITEM_HOMING) {
            // Homing items skip the fall check and stay live until they are picked up.
            MoveTowardsPlayer(&item.x, &item.y, 8 * s);
        }
    }
}

// Indexed by ItemType: PointItem weighs 400, PowerMedium and MoneyLarge 200, PowerSmall and
// MoneySmall 50, and PowerLarge 0.
static const int ScoreWeights[6] = {0, 200, 50, 400, 200, 50};

static int HeightWeighted(double playerY, int weight) {
    // Higher pickups score more. At y 480 the factor is 1; at y 80 it is 400/100 × 0.8 + 1 = 4.2,
    // so a point item there scores 1680.
    return (int)(((480 - playerY) / 100 * 0.8 + 1) * weight);
}

static int JingleDue(int type, int gauge) {
    // The test uses the power gauge as it was before the item's effect is applied.
    if (type == PowerMedium)
        return (gauge >= 50 && gauge <= 98) || (gauge >= 250 && gauge <= 299) || gauge >= 450;
    if (type == PowerSmall)
        return (gauge >= 95 && gauge <= 98) || (gauge >= 295 && gauge <= 299) ||
               (gauge >= 495 && gauge <= 499);
    return 0;
}

// Applies a type's effect; returns 0 for a money item deferred to a later frame.
static int ApplyItemEffect(int type) {
    switch (type) {
    case PowerLarge:
        Player.power += 100;
        break;
    case PowerMedium:
        Player.power += 35;
        break;
    case PowerSmall:
        Player.power += 4;
        // Below 100 power a small item gives 7: 90 becomes 101. At 98 only the 4 applies, giving
        // 102.
        if (Player.power < 100) Player.power += 3;
        break;
    case PointItem: {
        // The check uses the count before the increment. A point item taken at 149, 299 and so on
        // gives a life, or at 99, 249 and so on on the last stage.
        int extendEvery = CurrentStage == LAST_STAGE ? 99 : 149;
        if (Player.points % 150 == extendEvery) {
            Player.lives++;
            SoundRequest[SOUND_ONE_UP] = 1;
        }
        Player.points++;
        break;
    }
    case MoneyLarge:
    case MoneySmall:
        // A deferred money item is left in place and tried again next frame. Its height score has
        // already been added by then.
        if (MoneyDivisor > 0 && FrameCounter % MoneyDivisor != 0) return 0;
        // Small money is worth 1; large money is worth 8 on Difficulty 2 and 5 otherwise.
        Money += type == MoneySmall ? 1 : Difficulty == 2 ? 8 : 5;
        break;
    }
    return 1;
}

void PickUpItems() {
    for (Item& item : Items) {
        if (item.state <= ITEM_FREE || Player.state != PlayerNormal) continue;
        double dx = item.x - Player.x, dy = item.y - Player.y;
        if (dx * dx + dy * dy >= PickupDistanceSquared) continue;
        if (JingleDue(item.type, Player.power)) SoundRequest[SOUND_ITEM_SUPERGET] = 1;
        if (item.type >= 0 && item.type < 6)
            Player.score += HeightWeighted(Player.y, ScoreWeights[item.type]);
        if (!ApplyItemEffect(item.type)) continue;
        if (Player.power > POWER_MAX) Player.power = POWER_MAX;
        Player.score += 5;
        item.state = ITEM_FREE;
        SoundRequest[SOUND_ITEM_GET] = 1;
    }
}

// Drops come on stage frames 751 to 9299 where frame % 60 is 3, so the first is at frame 783.
enum { SKY_FROM = 751, SKY_UNTIL = 9299, SKY_EVERY = 60, SKY_PHASE = 3 };

void SkyDrops() {
    if (CurrentStage != FIRST_EXTRA_STAGE || PracticeMode || StageFrame < SKY_FROM ||
        StageFrame > SKY_UNTIL || StageFrame % SKY_EVERY != SKY_PHASE)
        return;
    int x = Random(300) + 60;
    // From power 400 up, the power drop becomes small money.
    DropItem(x, 50, Player.power >= 400 ? MoneySmall : PowerSmall);
    x = Random(300) + 60;
    DropItem(x, 50, PointItem);
}

enum { CANCEL_HOMING_AGE = 30, CANCEL_WEIGHT = 30 };
// A cancel item is taken within distance 10 (100 = 10²). It only starts flying toward the player
// once it reaches age 30.
static const double CancelTakenSquared = 100;

void CancelItemStep() {
    if (CancelItemCount <= 0) return;
    // The player's y is read once, so every cancel item taken this frame scores from the same
    // height.
    double startY = Player.y;
    for (CancelItem& item : CancelItems) {
        if (!item.active) continue;
        item.age++;
        if (item.age >= CANCEL_HOMING_AGE) MoveTowardsPlayer(&item.x, &item.y, 8);
        double dx = item.x - Player.x, dy = item.y - Player.y;
        if (dx * dx + dy * dy >= CancelTakenSquared) continue;
        CancelItemCount--;
        // A weight of 30 gives 30 points at y 480 and 126 at y 80.
        Player.score += HeightWeighted(startY, CANCEL_WEIGHT);
        item.active = 0;
        SoundRequest[SOUND_ITEM_GET] = 1;
    }
}
