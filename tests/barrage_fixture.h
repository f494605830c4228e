// Boss phases started directly, as the records screen's practice starts them, for the tests of
// every stage's barrages: safe frames, the pool, and the check every phase must pass.
#pragma once
#include "boss/barrage.h"
#include "boss/boss.h"
#include "core/image_catalogue.h"
#include "core/run.h"
#include "core/talk.h"
#include "enemy/enemy.h"
#include "player/player.h"
#include "run_fixture.h"

#include <initializer_list>

class BarrageFight : public DirectRun {
  protected:
    int savedPracticeMode = 0, savedPracticeIndex = 0;

    void SetUp() override {
        DirectRun::SetUp();
        // Long fights: drawing off for speed (the game runs the same code).
        SetDrawingEnabled(0);
        savedPracticeMode = PracticeMode;
        savedPracticeIndex = PracticeIndex;
    }
    void TearDown() override {
        PracticeMode = savedPracticeMode;
        PracticeIndex = savedPracticeIndex;
        SlowMode = 0;
        DirectRun::TearDown();
    }
    static int PhaseTime() { return BossBulletPool.phaseFrame; }
    static Bullet* Pool() { return BossBulletPool.bullets; }
    // A frame in which the player cannot be hurt; a talk is skipped as it comes.
    void SafeFrame(std::initializer_list<int> keys = {}) {
        Player.invincible = 1;
        Player.state = PlayerNormal;
        if (TalkState != 0)
            Frame({KEY_LCONTROL});
        else
            Frame(keys);
    }
    // Practises the phase and runs until its attack has begun: the routine has run once, at
    // t = 0.
    void StartPhase(int stage, int difficulty, int phase) {
        PracticeMode = 1;
        PracticeIndex = phase;
        StartAt(stage, difficulty);
        // The extra stage's run start makes the game hard; its easier row is tested all the same.
        if (Difficulty != difficulty) {
            Difficulty = difficulty;
            LoadBossHpTable();
        }
        for (int frames = 0; frames < 3000; frames++) {
            SafeFrame();
            if (Boss()->kind == ENEMY_BOSS && Boss()->mode == BOSS_ATTACK) break;
        }
        ASSERT_EQ(Boss()->mode, BOSS_ATTACK);
        ASSERT_EQ(BossPhase(), phase);
        ASSERT_EQ(PhaseTime(), 1);
    }
    // Runs until the routine is about to be called with t.
    void RunUntil(int t) {
        while (PhaseTime() < t) SafeFrame();
    }
    static int ActiveBullets() {
        int n = 0;
        for (const Bullet& b : BossBulletPool.bullets) n += b.active > 0;
        return n;
    }
    // What the drawing shows: nothing while the pool is switched off.
    static int ShownBullets() { return BossBulletPool.active ? ActiveBullets() : 0; }
    // A kind and colour the bullet sheets hold a picture for; any other draws nothing.
    static int Drawable(const Bullet& b) {
        return b.kind >= 0 && b.kind < BULLET_KIND_COUNT && b.colour >= 0 &&
               b.colour < BULLET_COLOURS && BulletImages[b.kind][b.colour] != 0;
    }
    // Fills every slot with a bullet that is never culled and sits out of sight, leaving the
    // first `free` slots open.
    static void FillPoolOutOfSight(int free) {
        for (int i = 0; i < POOL_BULLETS; i++) {
            Bullet& b = BossBulletPool.bullets[i];
            b = Bullet{};
            b.active = i < free ? 0 : 2;
            b.kind = 9;
            b.tag = -7;
            b.x = b.y = -1000;
        }
    }
    // With every slot taken the phase keeps attacking and harms none of the taken slots; once
    // slots come free it fires again within `frames`.
    void CheckFullPoolCutsVolleysShortWithoutHarm(int stage, int difficulty, int phase,
                                                  int frames) {
        SCOPED_TRACE(testing::Message()
                     << "stage " << stage << " difficulty " << difficulty << " phase " << phase);
        StartPhase(stage, difficulty, phase);
        FillPoolOutOfSight(0);
        for (int frame = 0; frame < 60; frame++) SafeFrame();
        ASSERT_EQ(Boss()->mode, BOSS_ATTACK);
        int untouched = 0;
        for (const Bullet& b : BossBulletPool.bullets)
            untouched += b.active == 2 && b.kind == 9 && b.tag == -7 && b.x == -1000;
        EXPECT_EQ(untouched, POOL_BULLETS);
        for (int i = 0; i < 200; i++) Pool()[i].active = 0;
        int fired = 0;
        for (int frame = 0; frame < frames && !fired; frame++) {
            SafeFrame();
            for (int i = 0; i < 200; i++) fired |= Pool()[i].active > 0;
        }
        EXPECT_TRUE(fired);
    }
    // Every phase's duty: over the frames given it fires, only drawable bullets, and once it
    // has ended (a survival phase by its timer, any other by the player's shot on its last hit
    // point, as in play) no bullet of it is left on the field.
    void CheckPhaseFiresDrawableBulletsAndEndsClean(int stage, int difficulty, int phase,
                                                    int frames, int survival) {
        SCOPED_TRACE(testing::Message()
                     << "stage " << stage << " difficulty " << difficulty << " phase " << phase);
        StartPhase(stage, difficulty, phase);
        int peak = 0, undrawable = 0;
        for (int frame = 0; frame < frames && Boss()->mode == BOSS_ATTACK; frame++) {
            SafeFrame();
            for (const Bullet& b : BossBulletPool.bullets) {
                if (b.active <= 0 || Drawable(b)) continue;
                if (undrawable++ < 3) ADD_FAILURE() << "kind " << b.kind << " colour " << b.colour;
            }
            int live = ActiveBullets();
            if (live > peak) peak = live;
        }
        EXPECT_GT(peak, 0);
        if (!survival) Boss()->hitPoints = 1;
        for (int frame = 0; frame < 6000 && Boss()->kind == ENEMY_BOSS && BossPhase() == phase;
             frame++) {
            Player.x = Boss()->x;
            Player.y = 420;
            SafeFrame(survival ? std::initializer_list<int>{} : std::initializer_list<int>{KEY_Z});
        }
        EXPECT_TRUE(Boss()->kind != ENEMY_BOSS || BossPhase() != phase);
        for (int frame = 0; frame < 30; frame++) SafeFrame();
        EXPECT_EQ(ShownBullets(), 0);
    }
};
