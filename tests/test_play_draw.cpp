// The play screen: what is darkened, what shakes, the order of the bullet kinds, the board's
// numbers, the boss timer, the player layer's respawn step and the effect steps.
#include "boss/barrage.h"
#include "bullet/bullet.h"
#include "combat/items.h"
#include "core/image_catalogue.h"
#include "core/save.h"
#include "draw/dialogue.h"
#include "draw/effects.h"
#include "draw/hud.h"
#include "draw/play_draw.h"
#include "draw/shake.h"
#include "draw/warning_banner.h"
#include "enemy/enemy.h"
#include "enemy/schedule.h"
#include "player/bomb.h"
#include "player/player.h"
#include "run_fixture.h"
#include "screen_pixels.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static const uint32_t FieldColour = 0x182038; // the river tiles of the first stage's background
static const uint32_t BodyColour = 0x00FF00, PanelColour = 0xC86400, StripColour = 0x4040A0;

// A solid w x h picture of one colour, loaded from a file of the test's folder.
static int SolidImage(uint32_t rgb, int w, int h) {
    char path[64];
    snprintf(path, sizeof path, "solid_%06x_%dx%d.png", rgb, w, h);
    if (WriteTestPng(path, w, h, [rgb](int, int) { return 0xFF000000u | rgb; }) != 0) return 0;
    return LoadImage(path);
}

static uint32_t Scaled(uint32_t rgb, int level) {
    return PackColour((int)(rgb >> 16 & 255) * level / 255, (int)(rgb >> 8 & 255) * level / 255,
                      (int)(rgb & 255) * level / 255);
}

// A darkened colour may round either way.
static bool CloseTo(uint32_t pixel, uint32_t expected) {
    for (int shift = 0; shift <= 16; shift += 8)
        if (abs((int)(pixel >> shift & 255) - (int)(expected >> shift & 255)) > 1) return false;
    return true;
}
#define EXPECT_CLOSE(pixel, expected)                                                              \
    EXPECT_TRUE(CloseTo(pixel, expected)) << std::hex << (pixel) << " for " << (expected)

// With the build's data at hand the loader fills the picture tables; these tests draw only
// their own pictures.
static void ForgetPictures() {
    memset(ImageHandles, 0, sizeof ImageHandles);
    memset(BossSprites, 0, sizeof BossSprites);
    memset(PlayerSprites, 0, sizeof PlayerSprites);
    PetalImage = SnowImage = 0;
    memset(MapleImages, 0, sizeof MapleImages);
    memset(BulletImages, 0, sizeof BulletImages);
    memset(MarkImages, 0, sizeof MarkImages);
    memset(EnemyImages, 0, sizeof EnemyImages);
    memset(HitEffectImages, 0, sizeof HitEffectImages);
    memset(DigitImages, 0, sizeof DigitImages);
    memset(ItemImages, 0, sizeof ItemImages);
    memset(AppearImages, 0, sizeof AppearImages);
    memset(BossAppearImages, 0, sizeof BossAppearImages);
    memset(StageImages, 0, sizeof StageImages);
    memset(RiverLightImages, 0, sizeof RiverLightImages);
    memset(RiriaImages, 0, sizeof RiriaImages);
    memset(BossTimerDigits, 0, sizeof BossTimerDigits);
}

// A stage of the real loop with no enemies, where nothing is drawn but the pictures a test
// gives: the river of the background, the player's body, the right-hand panel and the left frame
// strip are solid colours.
class PlayScreen : public DirectRun {
  protected:
    void SetUp() override {
        DirectRun::SetUp();
        StartAt(0, 2);
        memset(StageSchedule[Difficulty][CurrentStage], 0, sizeof StageSchedule[0][0]);
        ForgetPictures();
        StageImages[STAGE_BACK_0_KAWA0] = SolidImage(FieldColour, 64, 64);
        int body = SolidImage(BodyColour, 73, 73);
        for (int form = 0; form < PLAYER_FORMS; form++)
            for (int tile = 0; tile < PLAYER_TILES; tile++) PlayerSprites[form][tile] = body;
        ImageHandles[IMG_BOARD_20] = SolidImage(PanelColour, 224, 480);
        ImageHandles[IMG_BOARD_11] = SolidImage(StripColour, 32, 448);
    }
    void TearDown() override {
        // The pictures die with the platform: no later test may draw their stale handles.
        ForgetPictures();
        DimTimer = 0;
        DirectRun::TearDown();
    }

  public:
    // One play screen on a cleared back buffer, without the frame's gameplay steps.
    void DrawOnly() {
        ClearDrawTarget();
        DrawPlayFrame();
    }
};

TEST_F(PlayScreen, FadeInDarkensTheBackgroundOnly) {
    const int x = 224, y = 400; // the player's start
    ASSERT_EQ(Player.x, x);
    ASSERT_EQ(Player.y, y);
    int darkFrames = 0;
    while (StageFrame < 70) {
        int drawnAt = StageFrame;
        Frame({});
        uint32_t field = ScreenPixel(100, 100);
        if (drawnAt < 32) {
            EXPECT_CLOSE(field, Scaled(FieldColour, 8 * drawnAt)) << " at stage frame " << drawnAt;
            darkFrames++;
        } else {
            EXPECT_EQ(field, FieldColour) << "stage frame " << drawnAt;
        }
        EXPECT_EQ(ScreenPixel(x, y), BodyColour) << "stage frame " << drawnAt;
        EXPECT_EQ(ScreenPixel(500, 300), PanelColour) << "stage frame " << drawnAt;
    }
    EXPECT_GT(darkFrames, 20);
}

TEST_F(PlayScreen, ShakeMovesTheFieldButNotTheHud) {
    int tries = 0;
    do {
        ShakeTimer = 1;
        Frame({});
    } while ((ShakeOffsetX == 0 || ShakeOffsetY == 0) && ++tries < 20);
    ASSERT_NE(ShakeOffsetX, 0);
    ASSERT_NE(ShakeOffsetY, 0);
    ASSERT_LE(abs(ShakeOffsetX), 10);
    ASSERT_LE(abs(ShakeOffsetY), 10);
    // The body's top-left corner follows the shake exactly.
    int left = 224 - 36 + ShakeOffsetX, top = 400 - 36 + ShakeOffsetY;
    EXPECT_EQ(ScreenPixel(left, top + 30), BodyColour);
    EXPECT_NE(ScreenPixel(left - 1, top + 30), BodyColour);
    EXPECT_EQ(ScreenPixel(left + 30, top), BodyColour);
    EXPECT_NE(ScreenPixel(left + 30, top - 1), BodyColour);
    // The frame stays where it is.
    EXPECT_EQ(ScreenPixel(416, 240), PanelColour);
    EXPECT_NE(ScreenPixel(415, 240), PanelColour);
    EXPECT_EQ(ScreenPixel(31, 240), StripColour);
    EXPECT_NE(ScreenPixel(32, 240), StripColour);
}

// The bomb's darkening and the hit window dim the background and the items, not the characters.
TEST_F(PlayScreen, DimFallsOnBackgroundAndItemsOnly) {
    const uint32_t ItemColour = 0xFF2040;
    ItemImages[0][0] = SolidImage(ItemColour, 35, 35);
    ItemImages[0][1] = 0;
    Frames(70, {}); // past the fade-in
    const struct {
        int hitWindow, dimTimer, level;
    } cases[] = {{0, 0, 255}, {0, 100, 75}, {1, 0, 75}, {0, 10, 255 - 3 * 10}};
    for (const auto& c : cases) {
        Player.state = c.hitWindow ? PlayerHit : PlayerNormal;
        Player.stateTimer = 25; // past the ring
        DimTimer = c.dimTimer;
        Items[0] = Item{ITEM_FLOATING, 60, PowerLarge, 150, 200};
        DrawOnly();
        EXPECT_CLOSE(ScreenPixel(100, 100), Scaled(FieldColour, c.level)) << " dim " << c.dimTimer;
        // The items come after the frame's second dim step, one step further on.
        int itemLevel =
            c.dimTimer ? (c.dimTimer + 1 < 60 ? 255 - 3 * (c.dimTimer + 1) : 75) : c.level;
        EXPECT_CLOSE(ScreenPixel(150, 200), Scaled(ItemColour, itemLevel)) << " dim " << c.dimTimer;
        EXPECT_EQ(ScreenPixel(224, 400), BodyColour) << c.dimTimer;
        EXPECT_EQ(ScreenPixel(500, 300), PanelColour) << c.dimTimer;
        EXPECT_EQ(DimTimer, c.dimTimer ? c.dimTimer + 2 : 0);
    }
    Player.state = PlayerNormal;
}

TEST_F(PlayScreen, BombStartsTheDimAndItRunsOutAfter130Frames) {
    Frames(70, {}); // past the fade-in
    PlayerBomb.active = 1;
    PlayerBomb.frame = 1;
    DrawOnly();
    EXPECT_EQ(DimTimer, 3);
    PlayerBomb.active = 0;
    int frames = 1;
    while (DimTimer != 0 && frames < 200) {
        DrawOnly();
        frames++;
    }
    EXPECT_EQ(frames, 130);
    EXPECT_EQ(ScreenPixel(100, 100), FieldColour);
}

// Each kind is a solid square of its own colour, big enough to cover the bullet's point whatever
// the kind's offsets; every pair overlaps there, stored in the order that would put the wrong one
// on top if storage order decided.
static uint32_t KindColour(int kind) {
    return PackColour(10 + 8 * kind, 250 - 8 * kind, 77);
}

static void PlaceBullet(Bullet* b, int kind) {
    *b = Bullet{};
    b->active = 1;
    b->kind = kind;
    b->x = 200;
    b->y = 200;
}

static void StoreFirstAndLast(int first, int last) {
    ShotGroups[0].state = GROUP_ACTIVE;
    ShotGroups[0].used = 0;
    PlaceBullet(&ShotGroups[0].bullets[0], first);
    BossBulletPool.active = 1;
    BossBulletPool.used = 1;
    PlaceBullet(&BossBulletPool.bullets[0], last);
}

TEST_F(PlayScreen, KindNineLiesUnderEveryKindAndKind28OverEvery) {
    for (int kind = 0; kind < BULLET_KIND_COUNT; kind++)
        BulletImages[kind][0] = SolidImage(KindColour(kind), 40, 40);
    for (int kind = 0; kind < BULLET_KIND_COUNT; kind++) {
        if (kind != 9) {
            StoreFirstAndLast(kind, 9);
            DrawOnly();
            EXPECT_EQ(ScreenPixel(200, 200), KindColour(kind)) << "kind " << kind << " over 9";
        }
        if (kind != 28) {
            StoreFirstAndLast(28, kind);
            DrawOnly();
            EXPECT_EQ(ScreenPixel(200, 200), KindColour(28)) << "28 over kind " << kind;
        }
    }
    StoreFirstAndLast(9, 9);
    DrawOnly();
    EXPECT_EQ(ScreenPixel(200, 200), KindColour(9));
}

// A glowing bullet adds its light to the field; in low-spec mode it is drawn plainly over it.
TEST_F(PlayScreen, LowSpecDrawsGlowingBulletsPlainly) {
    const uint32_t Dim = PackColour(40, 40, 40);
    BulletImages[1][0] = SolidImage(Dim, 40, 40);
    ShotGroups[0].state = GROUP_ACTIVE;
    ShotGroups[0].used = 0;
    PlaceBullet(&ShotGroups[0].bullets[0], 1);
    ShotGroups[0].bullets[0].additive = 1;
    // Past the fade-in the field behind the bullet has its own colour. A glow adds the bullet's
    // colour onto it at a strength that flickers between 220 and 255 from frame to frame.
    StageFrame = 100;
    for (int frame = 0; frame < 8; frame++) {
        DrawOnly();
        uint32_t glowing = ScreenPixel(200, 200);
        for (int shift = 0; shift <= 16; shift += 8) {
            int field = (int)(FieldColour >> shift & 255), added = (int)(glowing >> shift & 255);
            EXPECT_GE(added, field + 40 * 220 / 255 - 1) << std::hex << glowing;
            EXPECT_LE(added, field + 40 + 1) << std::hex << glowing;
        }
    }
    LowSpecMode = 1;
    DrawOnly();
    EXPECT_EQ(ScreenPixel(200, 200), Dim);
}

// Digit d is a solid tile of its own colour.
static uint32_t DigitColour(int d) {
    return PackColour(20 + 23 * d, 40, 200 - 15 * d);
}

class Board : public PlayScreen {
  protected:
    void SetUp() override {
        PlayScreen::SetUp();
        for (int d = 0; d < 10; d++) DigitImages[d] = SolidImage(DigitColour(d), 16, 18);
        ImageHandles[IMG_BOARD_20] = 0;
    }
};

// The digit whose colour is at (x, y), or -1.
static int DigitAt(int x, int y) {
    uint32_t pixel = ScreenPixel(x, y);
    for (int d = 0; d < 10; d++)
        if (pixel == DigitColour(d)) return d;
    return -1;
}

TEST_F(Board, ScoresShowTheirLowestNineDigits) {
    const struct {
        int32_t score;
        const char* shown; // lowest digit last
    } cases[] = {
        {0, "000000000"}, {1234567890, "234567890"}, {2147483647, "147483647"}, {705, "000000705"}};
    for (const auto& c : cases) {
        Player.score = c.score;
        SaveData.bestScore = c.score;
        DrawOnly();
        for (int i = 0; i < 9; i++) {
            int expected = c.shown[8 - i] - '0';
            EXPECT_EQ(DigitAt(625 - 15 * i, 50), expected) << c.score << " digit " << i;
            EXPECT_EQ(DigitAt(625 - 15 * i, 30), expected) << c.score << " best, digit " << i;
        }
        EXPECT_EQ(DigitAt(625 - 15 * 9, 50), -1) << "no tenth digit";
    }
}

TEST_F(Board, PowerShowsHundredsTensAndUnits) {
    const struct {
        int power, hundreds, tens, units;
    } cases[] = {{500, 5, 0, 0}, {99, 0, 9, 9}, {123, 1, 2, 3}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        Player.power = c.power;
        DrawOnly();
        EXPECT_EQ(DigitAt(513, 91), c.hundreds) << c.power;
        EXPECT_EQ(DigitAt(536, 91), c.tens) << c.power;
        EXPECT_EQ(DigitAt(547, 91), c.units) << c.power;
    }
}

TEST_F(Board, CountersAndMoneyHaveTheirOwnWindows) {
    Player.graze = 1234567;
    Player.points = 98765;
    Money = 4321;
    DrawOnly();
    const char* graze = "234567"; // six digits, the highest lost
    for (int i = 0; i < 6; i++) EXPECT_EQ(DigitAt(578 - 14 * i, 111), graze[5 - i] - '0');
    const char* points = "8765";
    for (int i = 0; i < 4; i++) EXPECT_EQ(DigitAt(550 - 14 * i, 131), points[3 - i] - '0');
    const char* money = "004321";
    for (int i = 0; i < 6; i++) EXPECT_EQ(DigitAt(578 - 14 * i, 154), money[5 - i] - '0');
}

TEST_F(Board, LivesAreStarsClippedByTheScreen) {
    const uint32_t StarColour = 0xFFE000;
    ImageHandles[IMG_BOARD_STAR] = SolidImage(StarColour, 10, 10);
    const struct {
        int lives, lastShownAtX; // the left edge of the last star, 0 for none
    } cases[] = {{0, 0}, {3, 499 + 24}, {20, 499 + 12 * 11}};
    for (const auto& c : cases) {
        Player.lives = c.lives;
        DrawOnly();
        if (c.lastShownAtX) {
            EXPECT_EQ(ScreenPixel(c.lastShownAtX + 1, 65), StarColour) << c.lives;
        }
        int next = c.lastShownAtX ? c.lastShownAtX + 12 : 499;
        if (next < SCREEN_W) {
            EXPECT_NE(ScreenPixel(next + 1, 65), StarColour) << c.lives;
        }
    }
    EXPECT_EQ(ScreenPixel(639, 65), StarColour); // with 20 the twelfth star runs off the screen
}

TEST_F(Board, BossTimerShowsWholeSecondsWithoutLeadingZeros) {
    for (int d = 0; d < 10; d++) BossTimerDigits[d] = SolidImage(DigitColour(d), 15, 19);
    Enemy* boss = &Enemies[BOSS_SLOT];
    boss->kind = ENEMY_BOSS;
    boss->mode = BOSS_ATTACK;
    boss->sizeClass = 2;
    boss->x = 224;
    boss->y = 100;
    const struct {
        int timer;
        const char* shown; // digits from x = 390 leftwards
    } cases[] = {{0, "1"}, {59, "1"}, {60, "2"}, {539, "9"}, {540, "01"}, {5940, "001"}};
    for (const auto& c : cases) {
        boss->phaseTimer = c.timer;
        DrawOnly();
        int n = (int)strlen(c.shown);
        for (int i = 0; i < n; i++)
            EXPECT_EQ(DigitAt(397 - 20 * i, 470), c.shown[i] - '0') << c.timer << " digit " << i;
        EXPECT_EQ(DigitAt(397 - 20 * n, 470), -1) << c.timer << ": no leading zero";
    }
}

TEST_F(PlayScreen, PlayerLayerEndsTheDeathAnimation) {
    Player.state = PlayerDying;
    Player.stateTimer = 30;
    Player.lives = 2;
    DrawOnly();
    EXPECT_EQ(Player.state, PlayerDying);
    Player.stateTimer = 31;
    DrawOnly();
    EXPECT_EQ(Player.state, PlayerRespawning);
    EXPECT_EQ(Player.x, 230);
    EXPECT_EQ(Player.y, 488); // placed at 490 and risen once in the same layer
    EXPECT_EQ(Player.invincible, 1);
}

TEST_F(PlayScreen, PointSparkleIsSeenFor63Frames) {
    const uint32_t SparkleColour = 0x30A0F0;
    int sparkle = SolidImage(SparkleColour, 8, 8);
    for (int& tile : AppearImages) tile = sparkle;
    Frames(70, {}); // past the fade-in
    AddPointSparkle(120, 150);
    const uint32_t Glint = PackColour(24 + 0x30, 32 + 0xA0, 255); // added to the field, clipped
    int seen = 0;
    for (int frame = 0; frame < 70; frame++) {
        PointSparkleStep();
        DrawOnly();
        seen += ScreenPixel(120, 150) == Glint;
    }
    EXPECT_EQ(seen, 63);
    EXPECT_EQ(PointSparkles[0].active, 0);
}

// ---- Effect steps -----------------------------------------------------------------------------

class EffectSteps : public PlayScreen {};

TEST_F(EffectSteps, ChargeOf80GathersFortyThenBurstsThirtyNine) {
    StartChargeEffect(80);
    int gathering = 0, bursting = 0, frame = 0;
    for (; frame < 80; frame++) {
        ChargeStep();
        for (const ChargeSparkRecord& s : ChargeSparks) {
            if (!s.active || s.age != 1) continue; // started in this step
            (s.mode == CHARGE_GATHERING ? gathering : bursting)++;
            EXPECT_NE(frame, 40) << "no spark starts half-way";
            EXPECT_EQ(s.mode, frame < 40 ? CHARGE_GATHERING : CHARGE_BURSTING) << frame;
        }
    }
    EXPECT_EQ(gathering, 40);
    EXPECT_EQ(bursting, 39);
    // The last spark, started on frame 79, runs out 50 frames later; the step after ends the
    // effect.
    for (; frame < 129; frame++) ChargeStep();
    EXPECT_EQ(ChargeEffect.on, 1);
    ChargeStep();
    EXPECT_EQ(ChargeEffect.on, 0);
}

TEST_F(EffectSteps, GatheringSparkArrivesAtTheBoss) {
    Enemies[BOSS_SLOT].x = 200;
    Enemies[BOSS_SLOT].y = 120;
    StartChargeEffect(80);
    ChargeStep();
    const ChargeSparkRecord* spark = &ChargeSparks[0];
    ASSERT_EQ(spark->active, 1);
    EXPECT_NEAR(hypot(spark->x - 200, spark->y - 120), 245, 1e-9);
    for (int i = 0; i < 48; i++) ChargeStep();
    EXPECT_EQ(spark->active, 1);
    EXPECT_NEAR(hypot(spark->x - 200, spark->y - 120), 5, 1e-9);
}

TEST_F(EffectSteps, VanishKeepsTheFirst1500PointsAndEndsThemTogether) {
    for (int i = 0; i < 1600; i++) AddVanish(i % 300 + 0.9, 100.5);
    EXPECT_EQ(VanishCount, VANISH_EFFECTS);
    EXPECT_EQ(VanishEffects[1].x, 1); // stored truncated
    EXPECT_EQ(VanishEffects[1499].x, 1499 % 300);
    for (int i = 0; i < 47; i++) VanishStep();
    EXPECT_EQ(VanishCount, VANISH_EFFECTS);
    EXPECT_EQ(VanishEffects[0].counter, 47);
    VanishStep();
    EXPECT_EQ(VanishCount, 0);
    EXPECT_EQ(VanishEffects[0].active, 0);
    EXPECT_EQ(VanishEffects[1499].active, 0);
}

TEST_F(EffectSteps, WarningBannerDriftsAndEndsAfter143Frames) {
    StartWarningBanner(100, 200);
    for (int i = 0; i < 142; i++) WarningBannerStep();
    EXPECT_EQ(WarningBanner.active, 1);
    EXPECT_DOUBLE_EQ(WarningBanner.x, 100 - 0.5 * 142);
    WarningBannerStep();
    EXPECT_EQ(WarningBanner.active, 0);
}

TEST_F(EffectSteps, FormChangeBurstStartsTwentyLeavesAndEnds) {
    StartFormChangeBurst();
    int started = 0;
    for (int frame = 0; frame < 200 && FormChangeBurst.on; frame++) {
        FormChangeStep();
        for (const FormChangeParticle& p : FormChangeBurst.particles)
            started += p.active && p.age == 1;
    }
    EXPECT_EQ(started, 20);
    EXPECT_EQ(FormChangeBurst.on, 0);
    EXPECT_EQ(FormChangeBurst.counter, 71); // the last leaf, started at 19, lasts 51 frames
}

TEST_F(EffectSteps, StageStartClearsEffectsAndDrawTimers) {
    StartChargeEffect(160);
    AddPointSparkle(10, 10);
    AddVanish(20, 20);
    StartWarningBanner(0, 0);
    DimTimer = 40;
    StartAt(0, 2);
    EXPECT_EQ(ChargeEffect.on, 0);
    EXPECT_EQ(PointSparkles[0].active, 0);
    EXPECT_EQ(VanishCount, 0);
    EXPECT_EQ(WarningBanner.active, 0);
    EXPECT_EQ(DimTimer, 0);
}

// The last boss shows the tile of her pose: some poses ignore her blinking, pose 6 shows on even
// frames while she is hidden.
TEST_F(PlayScreen, LastBossShowsTheTileOfHerPose) {
    CurrentStage = 6;
    for (int tile = 0; tile < RIRIA_TILES; tile++)
        RiriaImages[tile] = SolidImage(PackColour(20 + 25 * tile, 90, 160), 40, 40);
    Enemy* boss = &Enemies[BOSS_SLOT];
    boss->kind = ENEMY_BOSS;
    boss->mode = BOSS_ATTACK;
    boss->x = 224;
    boss->y = 120;
    enum { HIDDEN = -1 };
    const struct {
        int pose, blinkMode, frame, tile;
    } cases[] = {
        {0, 0, 2, 0}, {3, 0, 3, 3},  {3, 1, 3, HIDDEN}, {3, 2, 2, HIDDEN},
        {3, 2, 3, 3}, {-1, 1, 2, 4}, {-2, 0, 2, 4},     {5, 1, 3, 5},
        {7, 2, 2, 7}, {6, 1, 2, 6},  {6, 1, 3, HIDDEN}, {6, 2, 3, 6},
    };
    for (const auto& c : cases) {
        BossPose = c.pose;
        boss->blinkMode = c.blinkMode;
        FrameCounter = c.frame;
        DrawOnly();
        uint32_t pixel = ScreenPixel(224, 120);
        int shown = HIDDEN;
        for (int tile = 0; tile < RIRIA_TILES; tile++)
            if (pixel == (PackColour(20 + 25 * tile, 90, 160) & 0xFFFFFF)) shown = tile;
        EXPECT_EQ(shown, c.tile) << "pose " << c.pose << ", blink mode " << c.blinkMode
                                 << ", frame " << c.frame;
    }
    BossPose = 0;
}

// The progress meter shows while the stage runs towards its final boss, and not while a boss
// is up or in practice.
TEST_F(Board, ProgressMeterHidesWhileABossIsUpAndInPractice) {
    const uint32_t MeterColour = 0x30C060;
    ImageHandles[IMG_BOARD_METER] = SolidImage(MeterColour, 8, 420);
    StageFrame = 100;
    DrawOnly();
    EXPECT_EQ(ScreenPixel(22, 200), MeterColour);
    Enemy* boss = &Enemies[BOSS_SLOT];
    boss->kind = ENEMY_BOSS;
    boss->mode = BOSS_ATTACK;
    DrawOnly();
    EXPECT_NE(ScreenPixel(22, 200), MeterColour) << "a boss is up";
    boss->kind = 0;
    PracticeMode = 1;
    DrawOnly();
    EXPECT_NE(ScreenPixel(22, 200), MeterColour) << "practice";
    PracticeMode = 0;
    DrawOnly();
    EXPECT_EQ(ScreenPixel(22, 200), MeterColour);
}
