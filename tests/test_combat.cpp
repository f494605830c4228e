/*
 * Checks the collision pass, item pull and pickup, the result board and enemy death on a field
 * built by hand in the game's global arrays. Before each test the Combat fixture clears owned shop
 * items, turns item effects on, puts the player at (200, 300) with three lives and resets stage,
 * difficulty, money divisor, key layout and input. The helpers write group bullets, boss pool
 * bullets, enemies and items straight into those arrays. Each test then runs one game step, such
 * as CollisionPass, ItemStep, PickUpItems, ResultBoard or EnemyDeathCheck, and reads back the
 * globals it changed.
 */
#include "boss/barrage.h"
#include "bullet/bullet.h"
#include "combat/collision.h"
#include "combat/combat_effects.h"
#include "combat/items.h"
#include "combat/result.h"
#include "core/catalogue.h"
#include "core/config.h"
#include "core/maths.h"
#include "core/run.h"
#include "core/save.h"
#include "core/shop_items.h"
#include "core/sounds.h"
#include "enemy/enemy.h"
#include "file_fixture.h"
#include "fixtures.h"
#include "input_driver.h"
#include "player/bomb.h"
#include "player/player.h"
#include "player/shots.h"
#include "shell/mainloop.h"
#include "shell/stage_flow.h"

#include <cmath>
#include <cstring>

// The collision pass on a hand-made field: the player at (200, 300), nothing else unless placed.
class Combat : public OffscreenPlatform {
  protected:
    void SetUp() override {
        OffscreenPlatform::SetUp();
        // With nothing owned, the rings, jewels and pheromones add nothing unless a test sets
        // them.
        memset(SaveData.ownedItems, 0, sizeof SaveData.ownedItems);
        ConfigData[CONFIG_ITEM_EFFECTS_OFF] = 0;
        Player.x = 200;
        Player.y = 300;
        Player.lives = 3;
        CurrentStage = 0;
        Difficulty = 1;
        MoneyDivisor = 1;
        SetDefaultKeyConfig();
        ResetInput();
        FeedInput({});
    }
    // The bullet goes into shot group 0 for enemy slot 1. The group is opened only when it is
    // free, so calls after the first reuse the same group.
    Bullet* GroupBullet(double x, double y, int kind = 0) {
        Enemies[1].kind = ENEMY_ORDINARY;
        if (ShotGroups[0].state == GROUP_FREE) OpenShotGroup(1, 0, 0);
        Bullet* b = &ShotGroups[0].bullets[FindFreeGroupBullet(0)];
        *b = Bullet{};
        b->active = 1;
        b->grazeable = 1;
        b->kind = kind;
        b->x = x;
        b->y = y;
        // Sets the group's used count to just past this bullet so the pass scans up to it: index 0
        // gives 1, index 2 gives 3.
        ShotGroups[0].used = 1 + (int)(b - ShotGroups[0].bullets);
        return b;
    }
    // Appends at index used and marks the pool active. The caller must keep used below
    // POOL_BULLETS.
    Bullet* PoolBullet(double x, double y, double angle, double speed, int tag = 0) {
        BossBulletPool.active = 1;
        Bullet* b = &BossBulletPool.bullets[BossBulletPool.used++];
        *b = Bullet{1, 0, 0, 0, 1, tag, 0, 0, 0, 0, x, y, angle, speed, {}};
        return b;
    }
    Enemy* PlaceEnemy(int slot, double x, double y, int hp) {
        Enemy* e = &Enemies[slot];
        *e = Enemy{};
        e->kind = ENEMY_ORDINARY;
        e->x = x;
        e->y = y;
        e->hitPoints = e->maxHitPoints = hp;
        e->width = e->height = 32;
        e->phaseTimer = 99;
        // With every drop set to ITEM_LIST_END, a kill drops nothing unless a test fills
        // itemDrops.
        for (int& drop : e->itemDrops) drop = ITEM_LIST_END;
        return e;
    }
    Item* PlaceItem(double x, double y, int type) {
        // DropItem returns no handle, so the item is found again by its exact coordinates. The
        // first match in array order wins, and nullptr comes back when none matches.
        DropItem(x, y, type);
        for (Item& item : Items)
            if (item.state != ITEM_FREE && item.x == x && item.y == y) return &item;
        return nullptr;
    }
};

TEST_F(Combat, PointItemScoreDependsOnHeight) {
    const struct {
        double y;
        int score;
    } cases[] = {{21, 1873}, {459, 472}};
    for (const auto& c : cases) {
        Player.score = 0;
        Player.y = c.y;
        // The item sits on the player, so the same PickUpItems call collects it. The score then
        // depends only on the height.
        PlaceItem(Player.x, c.y, PointItem);
        PickUpItems();
        EXPECT_EQ(Player.score, c.score) << c.y;
    }
}

TEST_F(Combat, SlowDrawsItemsFromTheRingRadius) {
    const struct {
        int rings;
        double reach;
    } cases[] = {{0, 50}, {1, 75}, {2, 112.5}};
    // The reach grows by half for each ring: 50, then 75, then 112.5.
    for (const auto& c : cases) {
        SaveData.ownedItems[SHOP_FIRST_RING] = c.rings >= 1;
        SaveData.ownedItems[SHOP_SECOND_RING] = c.rings >= 2;
        // Clearing Items keeps the last case's items out of PlaceItem's search and out of the
        // pull.
        memset(Items, 0, sizeof Items);
        Item* inside = PlaceItem(200 + c.reach - 0.5, 300, PowerSmall);
        Item* outside = PlaceItem(200 - c.reach - 0.5, 300, PowerSmall);
        FeedInput({KEY_LSHIFT});
        double insideX = inside->x, outsideX = outside->x;
        ItemStep();
        // In one ItemStep the item just inside the reach moves 4 pixels toward the player. The one
        // 0.5 beyond it on the other side stays put.
        EXPECT_NEAR(inside->x, insideX - 4, 1e-9) << c.rings;
        EXPECT_EQ(outside->x, outsideX) << c.rings;
    }
}

TEST_F(Combat, AutoCollectLineWithTheJewels) {
    const struct {
        int jewels;
        double line;
    } cases[] = {{0, 140}, {1, 180}, {2, 220}};
    // The line starts at 140 and moves 40 lower per jewel. At exactly the line the item keeps
    // floating, and half a pixel above it the item starts homing, so the test is strictly above.
    for (const auto& c : cases) {
        SaveData.ownedItems[SHOP_FIRST_JEWEL] = c.jewels >= 1;
        SaveData.ownedItems[SHOP_SECOND_JEWEL] = c.jewels >= 2;
        memset(Items, 0, sizeof Items);
        Item* item = PlaceItem(100, 450, PowerSmall);
        Player.y = c.line;
        ItemStep();
        EXPECT_EQ(item->state, ITEM_FLOATING) << c.jewels;
        Player.y = c.line - 0.5;
        ItemStep();
        EXPECT_EQ(item->state, ITEM_HOMING) << c.jewels;
    }
}

TEST_F(Combat, NoPickupOrPullWhileHitDyingOrRespawning) {
    for (int state : {PlayerHit, PlayerDying, PlayerRespawning}) {
        memset(Items, 0, sizeof Items);
        Player.state = state;
        Player.y = 100; // above every collect line
        Item* item = PlaceItem(Player.x, Player.y, PointItem);
        ItemStep();
        PickUpItems();
        EXPECT_EQ(item->state, ITEM_FLOATING) << state;
        // No pickup means no point is counted in any of the three states.
        EXPECT_EQ(Player.points, 0);
    }
}

TEST_F(Combat, GrazeOnceAndNeverOnAHit) {
    Bullet* near = GroupBullet(200 + 1.25 + 2 + 10, 300); // inside the graze band only
    CollisionPass();
    EXPECT_EQ(Player.graze, 1);
    EXPECT_EQ(Player.score, 100);
    EXPECT_EQ(near->grazeable, 0);
    // The first graze cleared grazeable, so a second pass over the same bullet adds no graze.
    CollisionPass();
    EXPECT_EQ(Player.graze, 1);
    // A bullet half a pixel from the player hits, and the hit frame gives no graze.
    GroupBullet(200.5, 300);
    CollisionPass();
    EXPECT_EQ(Player.graze, 1);
    EXPECT_EQ(Player.state, PlayerHit);
}

TEST_F(Combat, NothingIsTestedWhileHit) {
    Player.state = PlayerHit;
    Bullet* b = GroupBullet(200, 300);
    // While the player is already hit, a bullet on top of them stays active and grazes nothing.
    CollisionPass();
    EXPECT_EQ(b->active, 1);
    EXPECT_EQ(Player.graze, 0);
}

TEST_F(Combat, InvincibleTouchesRemoveBulletsButNotProtectedBossBullets) {
    Player.invincible = 5;
    Bullet* enemyBullet = GroupBullet(200, 300);
    Bullet* plain = PoolBullet(201, 300, 0, 0);
    Bullet* tagged = PoolBullet(199, 300, 0, 0, PROTECTED_TAG);
    // Touches during invincibility remove the group bullet and the plain pool bullet and leave the
    // PROTECTED_TAG one. The counter still rises from 5 to 6.
    CollisionPass();
    EXPECT_EQ(enemyBullet->active, 0);
    EXPECT_EQ(plain->active, 0);
    EXPECT_EQ(tagged->active, 1);
    EXPECT_EQ(Player.state, PlayerNormal);
    EXPECT_EQ(Player.invincible, 6);
}

// A 9-pixel-per-frame boss bullet is tested at 1, 3, 5 and 7 pixels behind itself.
TEST_F(Combat, FastBossBulletsAreTestedBehindThemselves) {
    const struct {
        double behind;
        int hits;
    } cases[] = {{7, 1}, {5, 1}, {3, 1}, {1, 1}, {2, 0}, {8, 0}, {9, 0}};
    for (const auto& c : cases) {
        // Zeroing the whole pool resets used, so each case's bullet lands at index 0 again.
        memset(&BossBulletPool, 0, sizeof BossBulletPool);
        Player.state = PlayerNormal;
        Player.invincible = 0;
        // Moving right at 9; the player lies c.behind pixels behind it, just off the tested lines.
        PoolBullet(200 + c.behind, 300 + 3.1, 0, 9);
        CollisionPass();
        EXPECT_EQ(Player.state == PlayerHit, c.hits) << c.behind;
    }
}

TEST_F(Combat, PheromonesWidenTheShotBox) {
    // The plain box reaches 22 pixels out. Both pheromones stretch it to 33, which is half as much
    // again.
    EXPECT_TRUE(EnemyBox(100 + 21.9, 100, 100, 100, 32, 32));
    EXPECT_FALSE(EnemyBox(100 + 22.1, 100, 100, 100, 32, 32));
    SaveData.ownedItems[SHOP_FIRST_PHEROMONE] = SaveData.ownedItems[SHOP_SECOND_PHEROMONE] = 1;
    EXPECT_TRUE(EnemyBox(100 + 33.0, 100, 100, 100, 32, 32));
    EXPECT_FALSE(EnemyBox(100 + 33.1, 100, 100, 100, 32, 32));
    ConfigData[CONFIG_ITEM_EFFECTS_OFF] = 1;
    // With item effects off, the owned pheromones stop counting, so 23 misses again.
    EXPECT_FALSE(EnemyBox(100 + 23, 100, 100, 100, 32, 32));
}

TEST_F(Combat, BeamMissesEnemiesAtOrBelowThePlayer) {
    Enemy* above = PlaceEnemy(1, 205, 200, 1000);
    Enemy* level = PlaceEnemy(2, 195, 300, 1000);
    Enemy* below = PlaceEnemy(3, 200, 350, 1000);
    Player.beam = 1;
    Player.points = 100;
    CollisionPass();
    // With 100 points the beam deals 100 / 50 + 55 = 57. The enemy on the player's own row at y
    // 300 is missed too, so only enemies strictly above are hit.
    EXPECT_EQ(above->hitPoints, 1000 - (100 / 50 + 55));
    EXPECT_EQ(level->hitPoints, 1000);
    EXPECT_EQ(below->hitPoints, 1000);
}

TEST_F(Combat, DestroyedEnemyEndsTheShotTestsOfTheFrame) {
    Enemy* weak = PlaceEnemy(1, 100, 100, 10);
    Enemy* other = PlaceEnemy(2, 300, 100, 1000);
    weak->itemDrops[0] = PointItem;
    StraightShots[0] = PlayerShot{1, 50, 0, 0, 100, 110, -Pi / 2, 30};
    StraightShots[1] = PlayerShot{1, 50, 0, 0, 300, 110, -Pi / 2, 30};
    PlaceItem(Player.x, Player.y, PointItem);
    CollisionPass();
    EXPECT_EQ(weak->kind, ENEMY_FREE);
    // The kill ends the frame's shot tests. The second shot stays active, the other enemy keeps
    // its hit points and the item on the player waits.
    EXPECT_EQ(Player.score, 1 + 15);
    EXPECT_EQ(other->hitPoints, 1000);
    EXPECT_EQ(StraightShots[1].active, 1);
    EXPECT_EQ(Player.points, 0); // no pickup in that frame either
    int dropped = 0;
    for (const Item& item : Items) dropped += item.state != ITEM_FREE;
    // Two items: the point item placed on the player and the one the weak enemy drops.
    EXPECT_EQ(dropped, 2);
}

TEST_F(Combat, ExtendsEveryHundredAndFiftyPointItems) {
    const struct {
        int stage, pointsBefore, livesGained;
    } cases[] = {{0, 149, 1}, {0, 148, 0}, {0, 299, 1}, {6, 99, 1}, {6, 249, 1}, {6, 149, 0}};
    // On stage 0 lives come at 150 and 300 point items. On stage 6 they come at 100 and 250, and
    // 150 gives none there.
    for (const auto& c : cases) {
        CurrentStage = c.stage;
        Player.points = c.pointsBefore;
        Player.lives = 2;
        PlaceItem(Player.x, Player.y, PointItem);
        PickUpItems();
        EXPECT_EQ(Player.lives, 2 + c.livesGained) << c.stage << " " << c.pointsBefore;
    }
}

TEST_F(Combat, MoneyWaitsForTheDivisorsFrame) {
    Money = 0;
    MoneyDivisor = 2;
    // With a divisor of 2 the coin waits on frame 3 and is taken on frame 4.
    FrameCounter = 3;
    Item* coin = PlaceItem(Player.x, Player.y, MoneySmall);
    PickUpItems();
    EXPECT_EQ(Money, 0);
    EXPECT_EQ(coin->state, ITEM_FLOATING);
    FrameCounter = 4;
    PickUpItems();
    EXPECT_EQ(Money, 1);
    EXPECT_EQ(coin->state, ITEM_FREE);
}

TEST_F(Combat, RankDBoardGivesOnlyTheLastMoney) {
    TimesHit = 3;
    BombsUsed = 0;
    // No bombs and three hits give rank 4, and that board drops a single money item.
    EXPECT_EQ(RankOf(BombsUsed, TimesHit), 4);
    ResultTimer = 270;
    ResultBoard();
    int money = 0;
    for (const Item& item : Items) money += item.state != ITEM_FREE;
    EXPECT_EQ(money, 1);
    EXPECT_EQ(StageRank, 4);
    // Clearing Items keeps the first board's coins out of the second count.
    memset(Items, 0, sizeof Items);
    TimesHit = 0;
    ResultTimer = 270;
    ResultBoard();
    money = 0;
    for (const Item& item : Items) money += item.state != ITEM_FREE;
    EXPECT_EQ(money, 2 * 5 + 1); // rank S on stage 0: five pairs and the last one
}

TEST_F(Combat, ResultBoardEndsWithTheSaveAndTheInterlude) {
    ReadSaveData(); // as the loader leaves it: only a save that was read is written
    CurrentStage = 4;
    MoneyDivisor = 1;
    ResultTimer = 371;
    ResultBoard();
    // Until Shot is pressed the timer keeps counting past 371. Pressing Z ends the board, saves
    // and switches to the interlude.
    EXPECT_EQ(ResultTimer, 372); // Shot not pressed yet
    FeedInput({KEY_Z});
    ResultBoard();
    EXPECT_EQ(ResultTimer, 0);
    EXPECT_EQ(GameMode, StageInterlude);
    EXPECT_EQ(SaveData.clearedWithoutContinue, 1);
    EXPECT_TRUE(FileExists(SaveFilePath));
    // SaveData is shared, so the flag is put back for later tests.
    SaveData.clearedWithoutContinue = 0;
}

// A dead enemy closes its own live group only: an older, orphaned group of the same slot is left
// to empty, and the next enemy in the slot starts with no group of the dead one's.
TEST_F(Combat, ADeadEnemyOrphansItsLiveGroupNotAnOlderOne) {
    PlaceEnemy(1, 100, 100, 10);
    int older = OpenShotGroup(1, 0, 0);
    ShotGroups[older].state = GROUP_ORPHANED; // an earlier enemy's, still emptying
    ShotGroups[older].bullets[0].active = 1;
    // The live group also belongs to slot 1, so only group state tells it apart from the orphaned
    // one.
    int live = OpenShotGroup(1, 3, 0);
    Enemies[1].hitPoints = 0;
    // EnemyDeathCheck returns 1 for the enemy with zero hit points.
    EXPECT_EQ(EnemyDeathCheck(1), 1);
    EXPECT_EQ(ShotGroups[live].state, GROUP_ORPHANED);
    EXPECT_EQ(ShotGroups[older].state, GROUP_ORPHANED);
}

// The beam on a boss that cannot be hurt still counts as a hit: sound, a point and the spark
// with its two random draws; only the hit points stay.
TEST_F(Combat, TheBeamCountsAHitOnAnInvulnerableBoss) {
    Enemy* boss = PlaceEnemy(BOSS_SLOT, 200, 100, 5000);
    boss->kind = ENEMY_BOSS;
    boss->mode = BOSS_ATTACK;
    boss->blinkMode = 1; // not damageable
    Player.beam = 1;
    // Cleared so the spark the pass makes is the one in slot 0.
    memset(HitSpark, 0, sizeof HitSpark);
    SeedRandom(3);
    ClearSoundRequests();
    CollisionPass();
    EXPECT_EQ(boss->hitPoints, 5000);
    EXPECT_EQ(Player.score, 1);
    EXPECT_EQ(SoundRequest[SOUND_HIT], 1);
    EXPECT_EQ(HitSpark[0].active, 1);
    // Replays the same seed with two draws by hand. If the pass left the generator where two draws
    // do, it made exactly two, and later random numbers stay in step.
    SeedRandom(3);
    Random(15);
    Random(15);
    uint32_t afterTwoDraws = (uint32_t)Random(1000000);
    SeedRandom(3);
    CollisionPass();
    EXPECT_EQ((uint32_t)Random(1000000), afterTwoDraws);
}
