#include "boss/barrage.h"
#include "boss/boss.h"
#include "core/run.h"
#include "core/talk.h"
#include "enemy/enemy.h"
#include "player/player.h"
#include "run_fixture.h"

#include <cmath>

// How many colours each bullet kind's picture sheet has (the cuts of dat/img/bullet/N.png); a
// colour beyond them draws nothing.
static const int ColoursOfKind[BULLET_KIND_COUNT] = {
    9, 10, 3, 2, 5, 10, 8, 3, 3, 2, 2, 2, 4, 2, 10, 6, 6, 5, 5, 5, 7, 8, 10, 10, 10, 10, 10, 10, 4};

enum { SURVIVAL_PHASE = 10, LAST_PHASE = 10 };

// The second stage's boss phases, started directly as the records screen's practice does.
class Stage1Barrages : public DirectRun {
  protected:
    int savedPracticeMode = 0, savedPracticeIndex = 0;
    void SetUp() override {
        DirectRun::SetUp();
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
    Enemy* Boss() { return &Enemies[BOSS_SLOT]; }
    int PhaseTime() { return BossBulletPool.phaseFrame; }
    Bullet* Pool() { return BossBulletPool.bullets; }
    // A frame in which the player cannot be hurt; a talk is skipped as it comes.
    void SafeFrame(std::initializer_list<int> keys = {}) {
        Player.invincible = 1;
        Player.state = PlayerNormal;
        if (TalkState != 0)
            Frame({KEY_LCONTROL});
        else
            Frame(keys);
    }
    // Starts the phase and runs until its attack has begun: the routine has run once, at t = 0.
    void StartPhase(int difficulty, int phase) {
        PracticeMode = 1;
        PracticeIndex = phase;
        StartAt(1, difficulty);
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
    int Count(int tag, int kind) {
        int n = 0;
        for (int i = 0; i < POOL_BULLETS; i++)
            n += Pool()[i].active > 0 && Pool()[i].tag == tag && Pool()[i].kind == kind;
        return n;
    }
};

// The purger's spray: two bullets a frame while s < 190, each turning on the player at age 50
// exactly, slow and white; the six-way volleys keep their course; the boss roams at 340 and 370.
TEST_F(Stage1Barrages, PurgerSprayTurnsOnThePlayerAtAgeFiftyOnly) {
    StartPhase(1, 4);
    // Bullets fired in this frame have age 1 once the pool step has run.
    auto freshSpray = [&]() {
        int n = 0;
        for (int i = 0; i < POOL_BULLETS; i++)
            n += Pool()[i].active > 0 && Pool()[i].tag == 0 && Pool()[i].age == 1;
        return n;
    };
    EXPECT_EQ(freshSpray(), 2);
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(Pool()[i].kind, 1);
        EXPECT_LE(Pool()[i].colour, 6);
        EXPECT_GE(Pool()[i].speed, 4.0);
        EXPECT_LE(Pool()[i].speed, 5.0);
    }
    for (int t = 1; t < 49; t++) {
        SafeFrame();
        EXPECT_EQ(freshSpray(), 2) << t;
    }
    // Slot 0 was fired at t = 0; the routine now sees it at age 49.
    RunUntil(49);
    SafeFrame();
    Bullet before = Pool()[0];
    ASSERT_EQ(before.active, 1);
    EXPECT_NE(before.colour, 7);
    EXPECT_NE(before.speed, 1.4);
    // Age 50: re-aimed from where it stands at the player.
    Player.x = 120;
    SafeFrame();
    Bullet* b = &Pool()[0];
    EXPECT_EQ(b->colour, 7);
    EXPECT_DOUBLE_EQ(b->speed, 1.4);
    EXPECT_DOUBLE_EQ(b->angle, atan2(Player.y - before.y, Player.x - before.x));
    // Age 51: the player has moved, the bullet keeps its course.
    double angle = b->angle;
    Player.x = 330;
    SafeFrame();
    EXPECT_DOUBLE_EQ(Pool()[0].angle, angle);

    RunUntil(190);
    SafeFrame();
    EXPECT_EQ(freshSpray(), 0); // the spray has stopped
    EXPECT_DOUBLE_EQ(Boss()->targetX, 224);
    EXPECT_DOUBLE_EQ(Boss()->targetY, 100);

    // The six-way volleys: tag 1, never re-aimed however old they grow.
    RunUntil(301);
    ASSERT_EQ(Count(1, 15), 6);
    // The first volley's slots and headings (later volleys take other slots).
    int volleySlots[6], n = 0;
    double headings[6];
    for (int i = 0; i < POOL_BULLETS && n < 6; i++)
        if (Pool()[i].active > 0 && Pool()[i].tag == 1) {
            volleySlots[n] = i;
            headings[n++] = Pool()[i].angle;
        }
    RunUntil(340);
    EXPECT_DOUBLE_EQ(Boss()->targetX, 224); // not yet
    SafeFrame();
    double firstX = Boss()->targetX, firstY = Boss()->targetY;
    RunUntil(370);
    EXPECT_DOUBLE_EQ(Boss()->targetX, firstX); // nothing moves it between the two marks
    SafeFrame();
    for (double target : {firstX, Boss()->targetX}) {
        EXPECT_GE(target, 50);
        EXPECT_LE(target, 350);
    }
    for (double target : {firstY, Boss()->targetY}) {
        EXPECT_GE(target, 50);
        EXPECT_LE(target, 120);
    }
    for (int k = 0; k < 6; k++) {
        const Bullet& v = Pool()[volleySlots[k]];
        ASSERT_EQ(v.tag, 1);
        EXPECT_GT(v.age, 50);
        EXPECT_DOUBLE_EQ(v.angle, headings[k]);
        EXPECT_EQ(v.colour, 3);
        EXPECT_DOUBLE_EQ(v.speed, 3.8);
    }
}

TEST_F(Stage1Barrages, OneRoutineServesBothDifficultiesInPhaseFive) {
    ASSERT_NE(BarrageTable[1][1][5], nullptr);
    EXPECT_EQ(BarrageTable[1][1][5], BarrageTable[2][1][5]);
    // The reworked spray is a routine of its own.
    EXPECT_NE(BarrageTable[1][1][4], BarrageTable[2][1][4]);
    for (int difficulty = 1; difficulty <= 2; difficulty++)
        EXPECT_EQ(BarrageTable[difficulty][1][LAST_PHASE + 1], nullptr);
}

// The purgatory box lasts its own time and nothing the player does shortens it.
TEST_F(Stage1Barrages, SurvivalPhaseEndsByItsTimerAlone) {
    static const int Lengths[3] = {0, 1944, 1974};
    for (int difficulty = 1; difficulty <= 2; difficulty++) {
        SCOPED_TRACE(difficulty);
        StartPhase(difficulty, SURVIVAL_PHASE);
        int maxHp = Boss()->phaseMaxHp[SURVIVAL_PHASE];
        int attackFrames = 1;
        Player.x = 224;
        Player.y = 300;
        for (int frame = 1; Boss()->kind == ENEMY_BOSS && frame < 3000; frame++) {
            EXPECT_EQ(Boss()->blinkMode, BLINK_HIDDEN);
            EXPECT_EQ(Boss()->hitPoints, maxHp);
            // Shooting all the way, and a bomb now and then.
            if (frame % 300 == 0)
                SafeFrame({KEY_Z, KEY_X});
            else
                SafeFrame({KEY_Z});
            if (Boss()->kind == ENEMY_BOSS && Boss()->mode == BOSS_ATTACK) attackFrames++;
        }
        EXPECT_EQ(attackFrames, Lengths[difficulty]);
        EXPECT_EQ(Boss()->kind, ENEMY_FREE);
    }
}

// In slow motion t rests on each value for six frames, and a volley keyed to it fires on each.
TEST_F(Stage1Barrages, SlowMotionRepeatsAVolleyOnEveryFrameTRestsOn) {
    StartPhase(1, 4);
    RunUntil(301);
    ASSERT_EQ(Count(1, 15), 6);
    SlowMode = 1;
    RunUntil(321);
    EXPECT_EQ(Count(1, 15), 6 + 6 * 6);
}

// With every slot taken the volleys come out short or not at all, and the fight goes on.
TEST_F(Stage1Barrages, AFullPoolCutsVolleysShort) {
    StartPhase(1, 4);
    for (int i = 0; i < POOL_BULLETS; i++) {
        Pool()[i] = Bullet{};
        Pool()[i].active = 2;
        Pool()[i].x = Pool()[i].y = -5000;
    }
    for (int i = 0; i < 20; i++) SafeFrame();
    EXPECT_EQ(Boss()->mode, BOSS_ATTACK);
    EXPECT_EQ(PhaseTime(), 21);
    for (int i = 0; i < POOL_BULLETS; i++) ASSERT_EQ(Pool()[i].active, 2) << i;
    // One slot frees: the next two-bullet spray gets only that one.
    Pool()[1234].active = 0;
    SafeFrame();
    EXPECT_EQ(Pool()[1234].active, 1);
    EXPECT_EQ(Pool()[1234].kind, 1);
    int spray = 0;
    for (int i = 0; i < POOL_BULLETS; i++) spray += Pool()[i].active == 1;
    EXPECT_EQ(spray, 1);
}

// Every phase on both difficulties: it fires, every bullet can be drawn, and none outlives the
// phase.
TEST_F(Stage1Barrages, EveryPhaseFiresDrawableBulletsAndClearsThemAtItsEnd) {
    for (int difficulty = 1; difficulty <= 2; difficulty++) {
        for (int phase = 0; phase <= LAST_PHASE; phase++) {
            SCOPED_TRACE(testing::Message() << "difficulty " << difficulty << " phase " << phase);
            StartPhase(difficulty, phase);
            int peak = 0, badBullets = 0;
            for (int frame = 0; frame < 1200; frame++) {
                SafeFrame();
                int live = 0;
                for (int i = 0; i < POOL_BULLETS; i++) {
                    const Bullet& b = Pool()[i];
                    if (b.active <= 0) continue;
                    live++;
                    int kindOk = b.kind >= 0 && b.kind < BULLET_KIND_COUNT;
                    if (!kindOk || b.colour < 0 || b.colour >= ColoursOfKind[b.kind]) {
                        if (badBullets++ < 3)
                            ADD_FAILURE() << "kind " << b.kind << " colour " << b.colour;
                    }
                }
                if (live > peak) peak = live;
            }
            EXPECT_GT(peak, 0);
            if (phase == SURVIVAL_PHASE) {
                for (int frame = 0; frame < 1000 && Boss()->kind == ENEMY_BOSS; frame++)
                    SafeFrame();
            } else {
                // The last hit point goes to the player's shot, as in play.
                Boss()->hitPoints = 1;
                for (int frame = 0; frame < 300 && Boss()->kind == ENEMY_BOSS; frame++) {
                    Player.x = Boss()->x;
                    Player.y = Boss()->y + 120;
                    SafeFrame({KEY_Z});
                }
            }
            EXPECT_EQ(Boss()->kind, ENEMY_FREE);
            int drawn = 0;
            for (int i = 0; BossBulletPool.active && i < POOL_BULLETS; i++)
                drawn += Pool()[i].active > 0;
            EXPECT_EQ(drawn, 0);
        }
    }
}
