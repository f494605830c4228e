/*
 * Tests the player's movement, death-bomb window, respawn, shots, bombs, form change, hit radius
 * and stage carry-over, plus practice starts and the interlude exits. Each test drives whole game
 * frames through the DirectRun fixture, with Frame taking the keys held for one frame, and then
 * reads the global game state. Because Player, SaveData and ConfigData are shared globals, tests
 * that change shop items or config set them back at the end.
 */
#include "boss/barrage.h"
#include "boss/boss.h"
#include "combat/items.h"
#include "combat/result.h"
#include "core/config.h"
#include "core/maths.h"
#include "core/save.h"
#include "core/shop_items.h"
#include "core/stages.h"
#include "core/talk.h"
#include "enemy/enemy.h"
#include "enemy/schedule.h"
#include "frontend/pause.h"
#include "player/bomb.h"
#include "player/player.h"
#include "player/shots.h"
#include "run_fixture.h"

#include <cmath>
#include <cstring>

// Every PlayerRun test starts on stage 0 at difficulty 2, which the death-bomb test calls hard.
class PlayerRun : public DirectRun {
  protected:
    void SetUp() override {
        DirectRun::SetUp();
        StartAt(0, 2);
        // No scheduled enemies: these tests place everything themselves.
        memset(StageSchedule, 0, sizeof StageSchedule);
    }
};

// A blocked step is refused whole rather than clamped: x stays 44 instead of stopping at 42. On
// the diagonal, y still moves by 3.9/√2 ≈ 2.758.
TEST_F(PlayerRun, WallStopsTheStepButNotTheOtherAxis) {
    Player.x = 44;
    Player.y = 300;
    Frame({KEY_LEFT});
    EXPECT_EQ(Player.x, 44); // 40.1 would be outside 42
    Frame({KEY_LEFT, KEY_UP});
    EXPECT_EQ(Player.x, 44);
    EXPECT_NEAR(Player.y, 300 - 3.9 / sqrt(2.0), 1e-12);
}

// The base speed is 3.9, and a diagonal divides each axis by √2. Shift gives 1.3, and SlowMode 1
// scales either speed by 1/6 (3.9/6 = 0.65). SlowMode 2 gives 1.3 even without shift.
TEST_F(PlayerRun, SpeedsByDiagonalSlowAndSlowMotion) {
    const struct {
        std::initializer_list<int> keys;
        int slowMode;
        double dx, dy;
    } cases[] = {
        {{KEY_RIGHT}, 0, 3.9, 0},
        {{KEY_RIGHT, KEY_DOWN}, 0, 3.9 / sqrt(2.0), 3.9 / sqrt(2.0)},
        {{KEY_RIGHT, KEY_LSHIFT}, 0, 1.3, 0},
        {{KEY_RIGHT}, 1, 0.65, 0},
        {{KEY_RIGHT, KEY_LSHIFT}, 1, 1.3 / 6, 0},
        {{KEY_UP}, 2, 0, -1.3},
    };
    for (const auto& c : cases) {
        Player.x = 200;
        Player.y = 300;
        SlowMode = c.slowMode;
        Frame(c.keys);
        EXPECT_NEAR(Player.x - 200, c.dx, 1e-12);
        EXPECT_NEAR(Player.y - 300, c.dy, 1e-12);
        Frame({});
    }
}

// A hit between frames; the collision pass then ticks the window once per frame.
static int FramesUntilLifeLost(PlayerRun* run) {
    // Returns the frame on which the life is lost, counted from the hit, or -1 if no loss comes
    // within 100 frames.
    int lives = Player.lives;
    HitPlayer(HIT_BY_BULLET);
    for (int frame = 1; frame <= 100; frame++) {
        run->Frame({});
        if (Player.lives < lives) return frame;
    }
    return -1;
}

TEST_F(PlayerRun, DeathBombWindowAtHardDifficulty) {
    int lives = Player.lives;
    // The life goes one frame after the window ends. With a 22-frame window it goes on frame 23,
    // so 11 here means a 10-frame window. The death also drops ten PowerMedium items.
    EXPECT_EQ(FramesUntilLifeLost(this), 11);
    EXPECT_EQ(Player.lives, lives - 1);
    EXPECT_EQ(Player.state, PlayerDying);
    EXPECT_EQ(TimesHit, 1);
    int dropped = 0;
    for (const Item& item : Items) dropped += item.state != ITEM_FREE && item.type == PowerMedium;
    EXPECT_EQ(dropped, 10);
}

TEST_F(PlayerRun, BothSoulItemsWidenTheWindowTo22) {
    // Owning both soul items gives a 22-frame window. They are cleared afterwards because SaveData
    // outlives the test.
    SaveData.ownedItems[SHOP_FIRST_SOUL] = SaveData.ownedItems[SHOP_SECOND_SOUL] = 1;
    EXPECT_EQ(DeathBombWindow(), 22);
    EXPECT_EQ(FramesUntilLifeLost(this), 23);
    SaveData.ownedItems[SHOP_FIRST_SOUL] = SaveData.ownedItems[SHOP_SECOND_SOUL] = 0;
}

// Pressing the bomb on the sixth frame after the hit rescues the player. The bomb costs 100 power
// (300 to 200), and no life is lost in the following 30 frames.
TEST_F(PlayerRun, BombInsideTheWindowSavesTheLife) {
    Player.power = 300;
    int lives = Player.lives;
    HitPlayer(HIT_BY_BULLET);
    Frames(5, {});
    Frame({KEY_X});
    EXPECT_EQ(Player.state, PlayerNormal);
    EXPECT_EQ(Player.invincible, 2); // set to 1 by the rescue, counted by this frame's pass
    EXPECT_EQ(Player.power, 200);
    EXPECT_EQ(BombsUsed, 1);
    EXPECT_TRUE(PlayerBomb.active);
    Frames(30, {});
    EXPECT_EQ(Player.lives, lives);
}

// Thirty-one frames after the loss, the player respawns below the field at (230, 488). The bomb
// key is ignored there, costing no power and using no bomb. The player then rises 120 pixels to y
// 368, and the state timer reads 60.
TEST_F(PlayerRun, RespawnRisesAndBombWhileRespawningIsIgnored) {
    Player.power = 500;
    FramesUntilLifeLost(this);
    Frames(31, {});
    ASSERT_EQ(Player.state, PlayerRespawning);
    EXPECT_EQ(Player.x, 230);
    EXPECT_EQ(Player.y, 488);
    int power = Player.power;
    Frame({KEY_X});
    EXPECT_FALSE(PlayerBomb.active);
    EXPECT_EQ(Player.power, power);
    EXPECT_EQ(BombsUsed, 0);
    while (Player.state == PlayerRespawning) Frame({});
    EXPECT_EQ(Player.y, 368);
    EXPECT_EQ(Player.stateTimer, 60);
}

// With no lives left the count drops to -1. The continue screen waits 31 frames. ContinueTimer is
// cleared so later tests do not start on that screen.
TEST_F(PlayerRun, LastLifeStartsTheContinueScreen31FramesLater) {
    Player.lives = 0;
    FramesUntilLifeLost(this);
    EXPECT_EQ(Player.lives, -1);
    for (int frame = 1; frame <= 31; frame++) {
        EXPECT_EQ(ContinueTimer, 0) << frame;
        Frame({});
    }
    EXPECT_GT(ContinueTimer, 0); // the continue screen has begun
    ContinueTimer = 0;
}

// Gives the damage of straight shot slot i, or 0 when the slot holds no shot.
static int StraightDamage(int i) {
    return StraightShots[i].active ? StraightShots[i].damage : 0;
}

// At power 0 there is one straight shot of 92 and no homing shot. At power 100 there are three
// straight shots of 23 each and one homing shot of 15.
TEST_F(PlayerRun, ShotDamageByPowerLevel) {
    Player.power = 0;
    Frame({KEY_Z});
    EXPECT_EQ(StraightDamage(0), 92);
    EXPECT_EQ(StraightDamage(1), 0);
    EXPECT_FALSE(HomingShots[0].active);
    Frames(40, {});
    Player.power = 100;
    Frame({KEY_Z});
    for (int i = 0; i < 3; i++) EXPECT_EQ(StraightDamage(i), 23);
    EXPECT_EQ(HomingShots[0].damage, 15);
    EXPECT_FALSE(HomingShots[1].active);
}

// At power 500 with shift held, five straight shots fan at -90°, ±3° and ±6°, each moved 30 along
// its angle. Five homing shots start at the listed offsets and rise 15 in their first frame.
TEST_F(PlayerRun, SlowNarrowsTheFanAndPullsInTheHomingShots) {
    Player.power = 500;
    Player.x = 200;
    Player.y = 300;
    Frame({KEY_Z, KEY_LSHIFT});
    const double expected[5] = {0, 3, -3, 6, -6};
    for (int i = 0; i < 5; i++) {
        EXPECT_NEAR(StraightShots[i].angle, (-90 + expected[i]) * Pi / 180, 1e-12);
        // Fired from the centre, then moved once by 30.
        EXPECT_NEAR(StraightShots[i].x, 200 + 30 * cos(StraightShots[i].angle), 1e-9);
    }
    // No enemy: the homing shots fly straight up from their pulled-in start points.
    const double startX[5] = {-12.5, 12.5, -17.5, 17.5, 0}, startY[5] = {15, 15, 12.5, 12.5, 30};
    for (int i = 0; i < 5; i++) {
        EXPECT_NEAR(HomingShots[i].x, 200 + startX[i], 1e-9);
        EXPECT_NEAR(HomingShots[i].y, 300 + startY[i] - 15, 1e-9);
    }
}

// A bomb is refused on the stage's talk frame, while TalkState is 1, and while ResultTimer is 60;
// it is allowed at 59. It costs 100 power (500 to 400).
TEST_F(PlayerRun, BombRefusedWhenTheStageSaysSo) {
    Player.power = 500;
    StageFrame = TALK_STAGE_FRAME - 1; // the frame's advance reaches it in the next frame
    Frame({});
    ASSERT_EQ(StageFrame, TALK_STAGE_FRAME);
    Frame({KEY_X});
    EXPECT_FALSE(PlayerBomb.active);
    // The stage talk holds the clock at its frame until Skip runs it through.
    for (int i = 0; i < 100 && StageFrame == TALK_STAGE_FRAME; i++) Frame({KEY_LCONTROL});
    ASSERT_GT(StageFrame, TALK_STAGE_FRAME);
    Frame({});
    TalkState = 1;
    Frame({KEY_X});
    EXPECT_FALSE(PlayerBomb.active);
    TalkState = 0;
    Frame({});
    ResultTimer = 60;
    Frame({KEY_X});
    EXPECT_FALSE(PlayerBomb.active);
    Frame({});
    ResultTimer = 59;
    Frame({KEY_X});
    EXPECT_TRUE(PlayerBomb.active);
    ResultTimer = 0;
    EXPECT_EQ(Player.power, 400);
    // Held on while it runs, the bomb cannot start again; it ends after frame 140.
    for (int i = 0; i < 140; i++) Frame({KEY_X});
    EXPECT_TRUE(PlayerBomb.active);
    Frame({});
    EXPECT_FALSE(PlayerBomb.active);
    EXPECT_EQ(Player.power, 400);
}

// The control key changes form only when the dress is owned. After a hit it leaves the form as it
// is.
TEST_F(PlayerRun, FormChangesOnlyWithTheDressAndWhenFree) {
    Frame({KEY_LCONTROL});
    EXPECT_EQ(Player.form, NormalForm);
    SaveData.ownedItems[SHOP_DRESS] = 1;
    Frame({});
    Frame({KEY_LCONTROL});
    EXPECT_EQ(Player.form, TransformedForm);
    Frame({});
    HitPlayer(HIT_BY_BULLET);
    Frame({KEY_LCONTROL});
    EXPECT_EQ(Player.form, TransformedForm);
    SaveData.ownedItems[SHOP_DRESS] = 0;
}

// The dress is no item effect: switching item effects off leaves the form change to its owner.
TEST_F(PlayerRun, TheDressChangesFormEvenWithItemEffectsOff) {
    SaveData.ownedItems[SHOP_DRESS] = 1;
    ConfigData[CONFIG_ITEM_EFFECTS_OFF] = 1;
    Frame({});
    Frame({KEY_LCONTROL});
    EXPECT_EQ(Player.form, TransformedForm);
    SaveData.ownedItems[SHOP_DRESS] = 0;
    ConfigData[CONFIG_ITEM_EFFECTS_OFF] = 0;
}

// The hit radius starts at 2.0 and is 1.6 with the first jacket. The second jacket multiplies it
// by 0.8 (1.6 × 0.8 = 1.28). Turning item effects off restores 2.0.
TEST_F(PlayerRun, JacketsShrinkTheHitRadiusWhileItemEffectsAreOn) {
    const struct {
        int first, second, effectsOff;
        double radius;
    } cases[] = {
        {0, 0, 0, 2.0}, {1, 0, 0, 1.6}, {0, 1, 0, 2.0 * 0.8}, {1, 1, 0, 1.6 * 0.8}, {1, 1, 1, 2.0},
    };
    for (const auto& c : cases) {
        SaveData.ownedItems[SHOP_FIRST_JACKET] = c.first;
        SaveData.ownedItems[SHOP_SECOND_JACKET] = c.second;
        ConfigData[CONFIG_ITEM_EFFECTS_OFF] = c.effectsOff;
        EXPECT_DOUBLE_EQ(PlayerHitRadius(), c.radius) << c.first << c.second << c.effectsOff;
    }
    SaveData.ownedItems[SHOP_FIRST_JACKET] = SaveData.ownedItems[SHOP_SECOND_JACKET] = 0;
    ConfigData[CONFIG_ITEM_EFFECTS_OFF] = 0;
}

// Starting a later stage keeps score, lives and power. It zeroes the hit and bomb counts and
// places the player at (224, 400).
TEST_F(PlayerRun, SecondStageKeepsTheRunButNotTheCounts) {
    Player.score = 12345;
    Player.lives = 3;
    Player.power = 321;
    TimesHit = 2;
    BombsUsed = 4;
    StartAt(2, 2);
    EXPECT_EQ(Player.score, 12345);
    EXPECT_EQ(Player.lives, 3);
    EXPECT_EQ(Player.power, 321);
    EXPECT_EQ(TimesHit, 0);
    EXPECT_EQ(BombsUsed, 0);
    EXPECT_EQ(Player.x, 224);
    EXPECT_EQ(Player.y, 400);
}

// Practice index 1 on stage 0 starts at stage frame 2920 with full power 500. There, Escape leaves
// for the main menu at once.
TEST_F(DirectRun, PauseInPracticeReturnsToTheMenuAtOnce) {
    PracticeMode = 1;
    PracticeIndex = 1;
    StartAt(0, 2);
    EXPECT_EQ(StageFrame, 2920);
    EXPECT_EQ(Enemies[0].sizeClass, 0);
    EXPECT_EQ(Player.power, 500);
    Frame({KEY_ESCAPE});
    EXPECT_EQ(GameMode, MainMenu);
}

// Practice index 7 starts at frame 4900, with the boss-sized enemy (size class 5) in slot 0.
TEST_F(DirectRun, PracticePastTheMidBossStartsAtTheFinalBoss) {
    PracticeMode = 1;
    PracticeIndex = 7; // B + 1 on stage 0: the boss starts one phase earlier
    StartAt(0, 2);
    EXPECT_EQ(StageFrame, 4900);
    EXPECT_EQ(Enemies[0].sizeClass, 5);
}

class Interlude : public DirectRun {
  protected:
    // Starts the stage, then enters the interlude with its counter at 0, so Frames counts from its
    // first frame.
    void Enter(int stage, int difficulty) {
        StartAt(stage, difficulty);
        GameMode = StageInterlude;
        InterludeCounter = 0;
    }
};

// Shot pressed on the 170th frame is ignored. Pressed on the 172nd, it moves to the next stage's
// start, stage 1 to stage 2.
TEST_F(Interlude, ShotWorksOnlyAfter170Frames) {
    Enter(1, 2);
    Frames(169, {});
    Frame({KEY_Z}); // the 170th frame
    EXPECT_EQ(GameMode, StageInterlude);
    Frame({});
    Frame({KEY_Z});
    EXPECT_EQ(GameMode, StageStart);
    EXPECT_EQ(CurrentStage, 2);
}

// After the last stages the interlude leaves the stage number unchanged and resets its counter.
// Stage 4 goes to the ending and stage 5 to the title. Stage 6 goes to the extra ending at
// difficulty 2 and to its short form at difficulty 1.
TEST_F(Interlude, ExitsAfterTheLastStages) {
    const struct {
        int stage, difficulty;
        int mode, stageAfter;
    } cases[] = {
        {4, 2, Ending, 4},
        {5, 2, Title, 5},
        {6, 2, ExtraEnding, 6},
        {6, 1, ExtraEndingShort, 6},
    };
    for (const auto& c : cases) {
        Enter(c.stage, c.difficulty);
        Difficulty = c.difficulty;
        Frames(172, {});
        Frame({KEY_Z});
        EXPECT_EQ(GameMode, c.mode) << c.stage;
        EXPECT_EQ(CurrentStage, c.stageAfter) << c.stage;
        EXPECT_EQ(InterludeCounter, 0);
    }
}
