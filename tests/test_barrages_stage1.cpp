#include "barrage_fixture.h"

#include <cmath>

enum { STAGE = 1, SURVIVAL_PHASE = 10, LAST_PHASE = 10 };

// The second stage's boss phases.
class Stage1Barrages : public BarrageFight {
  protected:
    void StartPhase(int difficulty, int phase) {
        BarrageFight::StartPhase(STAGE, difficulty, phase);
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
    for (int difficulty = 1; difficulty <= 2; difficulty++)
        for (int phase = 0; phase <= LAST_PHASE; phase++)
            CheckPhaseFiresDrawableBulletsAndEndsClean(STAGE, difficulty, phase, 1200,
                                                       phase == SURVIVAL_PHASE);
}
