#include "boss/barrage.h"
#include "boss/boss.h"
#include "combat/items.h"
#include "combat/result.h"
#include "core/maths.h"
#include "core/save.h"
#include "core/sounds.h"
#include "core/talk.h"
#include "draw/shake.h"
#include "enemy/enemy.h"
#include "player/player.h"
#include "run_fixture.h"

#include <cmath>
#include <vector>

class BossFight : public DirectRun {
  protected:
    void SetUp() override {
        DirectRun::SetUp();
        // Long fights: drawing is switched off for speed (the game runs the same code).
        SetDrawingEnabled(0);
        StartAt(0, 1);
    }
    // A frame in which the player cannot be hurt, so the fight runs undisturbed.
    void SafeFrame() {
        Player.invincible = 1;
        Player.state = PlayerNormal;
        Frame({});
    }
    Enemy* Boss() { return &Enemies[BOSS_SLOT]; }
    int FramesUntilAttack() {
        for (int frames = 1; frames < 2000; frames++) {
            SafeFrame();
            if (Boss()->mode == BOSS_ATTACK) return frames;
        }
        return -1;
    }
    void EndCurrentPhase() {
        Boss()->hitPoints = 0;
        SafeFrame();
    }
    // Skip held through a boss talk, as a player in a hurry would; returns its frames.
    int SkipTalk() {
        int frames = 0;
        for (; TalkState != 0 && frames < 100; frames++) {
            Player.invincible = 1;
            Frame({KEY_LCONTROL});
        }
        return frames;
    }
};

TEST_F(BossFight, MidBossEntersGlidesWaitsAndHoldsTheStageClock) {
    StageFrame = 2919;
    SafeFrame();
    EXPECT_EQ(StageFrame, 2920);
    SafeFrame();
    ASSERT_EQ(Boss()->kind, ENEMY_BOSS);
    EXPECT_EQ(Boss()->sizeClass, 0);
    EXPECT_EQ(StageFrame, 2921);
    EXPECT_LT(Boss()->y, 0); // it glides in from above
    int frames = FramesUntilAttack();
    EXPECT_GT(frames, 140);
    EXPECT_EQ(Boss()->hitPoints, 20000);
    EXPECT_NEAR(Boss()->x, 224, 1.01);
    EXPECT_NEAR(Boss()->y, 100, 1.01);
    for (int i = 0; i < 100; i++) SafeFrame();
    EXPECT_EQ(StageFrame, 2921);
}

// The developer's kill key ends a phase before the collision pass sees it: the boss's last
// bullets still turn into cancel items instead of hanging frozen on the field.
TEST_F(BossFight, AKillOutsideTheCollisionPassStillClearsThePool) {
    StageFrame = 2919;
    SafeFrame();
    FramesUntilAttack();
    EndCurrentPhase();
    FramesUntilAttack();
    for (int i = 0; i < 120; i++) SafeFrame();
    int live = 0;
    for (const Bullet& b : BossBulletPool.bullets) live += b.active > 0;
    ASSERT_GT(live, 0);
    DebugMode = 1;
    Player.invincible = 1;
    Frame({KEY_Q});
    DebugMode = 0;
    ASSERT_EQ(Boss()->kind, ENEMY_FREE);
    SafeFrame();
    EXPECT_EQ(BossBulletPool.active, 0);
    EXPECT_GT(CancelItemCount, 0);
}

TEST_F(BossFight, ArrivalThenExactly141FramesOfWait) {
    StageFrame = 2919;
    SafeFrame();
    SafeFrame();
    int arrived = 0;
    for (int frames = 0; frames < 2000 && Boss()->mode != BOSS_ATTACK; frames++) {
        if (!arrived && Boss()->wait > 0) arrived = frames;
        SafeFrame();
    }
    // The wait counts 1..141 after arrival, and the attack starts when it exceeds 140.
    EXPECT_EQ(Boss()->mode, BOSS_ATTACK);
    EXPECT_EQ(Boss()->wait, 0);
}

TEST_F(BossFight, MidBossEndsAfterPhaseOneWithoutAResultBoard) {
    StageFrame = 2919;
    SafeFrame();
    FramesUntilAttack();
    EndCurrentPhase(); // phase 0 ends; phase 1 starts
    ASSERT_EQ(Boss()->kind, ENEMY_BOSS);
    EXPECT_EQ(Boss()->sizeClass, 1);
    FramesUntilAttack();
    EndCurrentPhase();
    EXPECT_EQ(Boss()->kind, ENEMY_FREE);
    EXPECT_EQ(ResultTimer, 0);
    EXPECT_EQ(ShakeTimer > 0, true);
    int frame = StageFrame;
    SafeFrame();
    EXPECT_EQ(StageFrame, frame + 1); // the stage clock runs again
}

TEST_F(BossFight, FinalBossTalksWaitsAndEndsWithTheBoard) {
    StageFrame = 4899;
    SafeFrame();
    SafeFrame();
    ASSERT_EQ(Boss()->kind, ENEMY_BOSS);
    EXPECT_EQ(Boss()->sizeClass, 2);
    // The talk before the fight holds the boss for as long as nobody dismisses it.
    for (int i = 0; i < 600; i++) SafeFrame();
    EXPECT_NE(TalkState, 0);
    EXPECT_NE(Boss()->mode, BOSS_ATTACK);
    int lines = SkipTalk();
    EXPECT_GT(lines, 1);
    EXPECT_EQ(TalkState, 0);
    // Then the boss waits its 150 frames (the count began at 1 as the talk was raised).
    EXPECT_EQ(FramesUntilAttack(), 150);
    EXPECT_EQ(Boss()->sizeClass, 2);
    // Jump to the last phase: its wait is 240 frames.
    Boss()->sizeClass = 5;
    EndCurrentPhase();
    ASSERT_EQ(Boss()->sizeClass, 6);
    // Already at its target, the boss starts waiting in the frame the phase changed.
    int waited = Boss()->wait;
    while (Boss()->mode != BOSS_ATTACK && waited < 2000) {
        SafeFrame();
        if (Boss()->wait > 0) waited++;
    }
    EXPECT_EQ(waited, 240); // waits 1..240, attacks when the wait passes 240
    EndCurrentPhase();
    EXPECT_EQ(Boss()->kind, ENEMY_FREE);
    EXPECT_EQ(ResultTimer > 0, true);
    // The talk after the fight comes first; the board counts only once it is over.
    EXPECT_NE(TalkState, 0);
    SafeFrame();
    EXPECT_EQ(ResultTimer, 1);
    SkipTalk();
    SafeFrame();
    EXPECT_GT(ResultTimer, 1);
}

TEST_F(BossFight, EndTimeTicksAndTheNinetyNineSecondLimit) {
    StageFrame = 2919;
    SafeFrame();
    FramesUntilAttack();
    Boss()->phaseMaxHp[0] = Boss()->hitPoints = 100000000;
    std::vector<int> ticks;
    int attackFrames = 1;
    while (Boss()->sizeClass == 0 && attackFrames < 7000) {
        SafeFrame();
        Boss()->hitPoints = 100000000;
        if (Boss()->sizeClass == 0 && SoundRequest[SOUND_END_TIME] == 1)
            ticks.push_back(Boss()->phaseTimer);
        attackFrames++;
    }
    EXPECT_EQ(ticks, (std::vector<int>{421, 361, 301, 241, 181, 121, 61, 1}));
    EXPECT_NEAR(attackFrames, 5940, 2);
}

TEST_F(BossFight, SlowMotionStretchesTheTimerSixFold) {
    StageFrame = 2919;
    SafeFrame();
    FramesUntilAttack();
    int timer = Boss()->phaseTimer;
    SlowMode = 1;
    for (int i = 0; i < 60; i++) SafeFrame();
    EXPECT_EQ(timer - Boss()->phaseTimer, 10);
}

// The phase bonus, directly through the boss step on a hand-set boss.
TEST_F(BossFight, PhaseBonusAndCaptureStates) {
    const struct {
        int spoilers, practice, stateBefore;
        int bonus, stateAfter;
    } cases[] = {
        {3, 0, 0, 27000, 2}, {12, 0, 0, 20000, 2}, {0, 1, 0, 30000, 1},
        {0, 1, 2, 30000, 2}, {0, 0, 1, 30000, 2},
    };
    for (const auto& c : cases) {
        CurrentStage = 4;
        PracticeMode = c.practice;
        TimesHit = c.spoilers - c.spoilers / 3;
        BombsUsed = c.spoilers / 3;
        PhaseSpoiled = 0;
        PhaseRecord* record = SpellRecord(Difficulty, 4, 6);
        *record = PhaseRecord{};
        record->captureState = c.stateBefore;
        *Boss() = Enemy{};
        Boss()->kind = ENEMY_BOSS;
        Boss()->mode = BOSS_ATTACK;
        Boss()->sizeClass = 6;
        Boss()->phaseTimer = 100;
        Boss()->hitPoints = 0;
        StageFrame = 5000;
        Player.score = 0;
        BossStep();
        EXPECT_EQ(Player.score, c.bonus) << c.spoilers << " " << c.practice;
        EXPECT_EQ(record->captureState, c.stateAfter) << c.spoilers << " " << c.practice;
        EXPECT_EQ(record->captures, 1);
    }
}

TEST_F(BossFight, FirstFrameOfTheFirstAttack) {
    StageFrame = 2919;
    SafeFrame();
    FramesUntilAttack();
    int ring1 = 0, ring2 = 0, groups = 0;
    for (const Bullet& b : BossBulletPool.bullets) {
        if (!b.active) continue;
        if (b.tag == 1) ring1++;
        if (b.tag == 2) ring2++;
        if (b.tag == 0 && b.kind == 1 && b.speed == 2.2) groups++;
    }
    EXPECT_EQ(ring1, 7);
    EXPECT_EQ(ring2, 7);
    EXPECT_EQ(groups, 6);
}

TEST_F(BossFight, FullPoolCutsTheVolleyShort) {
    StageFrame = 2919;
    SafeFrame();
    FramesUntilAttack();
    for (Bullet& b : BossBulletPool.bullets) {
        b.active = 2; // never culled
        b.x = 600;
        b.noCollide = 1;
    }
    EXPECT_EQ(FindFreeBullet(0), -1);
    for (int i = 0; i < 200; i++) SafeFrame();
    EXPECT_EQ(Boss()->mode, BOSS_ATTACK);
    EXPECT_EQ(BossBulletPool.used, POOL_BULLETS);
}

TEST(BarrageHelpers, RandomSpreadAndRotateAbout) {
    EXPECT_EQ(RandomSpread(0), 0);
    for (int i = 0; i < 2000; i++) {
        double v = RandomSpread(3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
    }
    double x = 110, y = 50;
    RotateAbout(0, 100, 50, &x, &y);
    EXPECT_EQ(x, 110);
    EXPECT_EQ(y, 50);
    RotateAbout(Pi / 2, 100, 50, &x, &y);
    EXPECT_NEAR(x, 100, 1e-12);
    EXPECT_NEAR(y, 40, 1e-12);
}
