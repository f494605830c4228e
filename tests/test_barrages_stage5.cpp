#include "barrage_fixture.h"
#include "boss/stage5/nameless_corpse.h"
#include "draw/background_routines.h"

#include <cmath>
#include <utility>

namespace {

enum { STAGE = 5, LAST_PHASE = 21, SURVIVAL_PHASE = 20, STREAM_PHASE = 6 };

class Stage5Barrages : public BarrageFight {
  protected:
    void StartPhase(int difficulty, int phase) {
        BarrageFight::StartPhase(STAGE, difficulty, phase);
    }
    // Bullets the routine fired in the frame just run (one pool step has aged them to 1).
    static int FiredLastFrame(int kind, int colour) {
        int n = 0;
        for (const Bullet& b : BossBulletPool.bullets)
            if (b.active > 0 && b.age == 1 && b.kind == kind && (colour < 0 || b.colour == colour))
                n++;
        return n;
    }
    static int Count(int kind) {
        int n = 0;
        for (const Bullet& b : BossBulletPool.bullets) n += b.active > 0 && b.kind == kind;
        return n;
    }
};

static double Wrapped(double a) {
    return remainder(a, 2 * Pi);
}

// The four streams: each stream i is one kind-1 bullet of colour i at speed 1.5, aimed at the
// player, turned i quarter turns and 2*pi*s/200 round; a stream of period m pauses one frame
// in m. The periods are drawn at s = 0 and then set here so that 4 and 12 are both seen.
TEST_F(Stage5Barrages, KaleidoscopeStreamsPauseOneFrameInTheirPeriod) {
    for (int difficulty = 1; difficulty <= 2; difficulty++) {
        SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
        StartPhase(difficulty, STREAM_PHASE);
        for (int i = 0; i < KALEIDOSCOPE_STREAMS; i++) {
            EXPECT_GE(NamelessCorpse.streamPeriod[i], 4);
            EXPECT_LE(NamelessCorpse.streamPeriod[i], 12);
            EXPECT_EQ(FiredLastFrame(1, i), 1) << "every stream fires at s = 0";
        }
        const int Periods[KALEIDOSCOPE_STREAMS] = {4, 12, 5, 7};
        for (int i = 0; i < KALEIDOSCOPE_STREAMS; i++) NamelessCorpse.streamPeriod[i] = Periods[i];
        int shots[KALEIDOSCOPE_STREAMS] = {};
        for (int s = 1; s <= 84; s++) {
            double aim = AimAngle();
            SafeFrame();
            ASSERT_EQ(PhaseTime(), s + 1);
            for (int i = 0; i < KALEIDOSCOPE_STREAMS; i++) {
                int expected = s % Periods[i] < Periods[i] - 1;
                int fired = 0;
                for (const Bullet& b : BossBulletPool.bullets) {
                    if (b.active <= 0 || b.age != 1 || b.colour != i) continue;
                    fired++;
                    EXPECT_EQ(b.kind, 1);
                    EXPECT_DOUBLE_EQ(b.speed, 1.5);
                    EXPECT_NEAR(Wrapped(b.angle - (aim + i * Pi / 2 + 2 * Pi * s / 200)), 0, 1e-9)
                        << "stream " << i << " s " << s;
                }
                ASSERT_EQ(fired, expected) << "stream " << i << " s " << s;
                shots[i] += fired;
            }
        }
        EXPECT_EQ(shots[0], 63); // three frames in four
        EXPECT_EQ(shots[1], 77); // eleven in twelve
        // Two free slots: the first two streams get them and the routine stops there.
        RunUntil(200);
        FillPoolOutOfSight(2);
        SafeFrame();
        EXPECT_EQ(BossBulletPool.bullets[0].colour, 0);
        EXPECT_EQ(BossBulletPool.bullets[1].colour, 1);
        EXPECT_EQ(BossBulletPool.bullets[0].active, 1);
        EXPECT_EQ(BossBulletPool.bullets[1].active, 1);
        EXPECT_EQ(Boss()->mode, BOSS_ATTACK);
    }
}

// The harder row differs in phase 5 alone, and that difference is what each row fires first:
// the easier row an aimed fan of kind 8, the harder a lone kind-15 seed.
TEST_F(Stage5Barrages, OnlyPhaseFiveHasARoutineOfItsOwnOnTheHarderRow) {
    for (int phase = 0; phase <= LAST_PHASE; phase++) {
        ASSERT_NE(BarrageTable[1][STAGE][phase], nullptr) << phase;
        ASSERT_NE(BarrageTable[2][STAGE][phase], nullptr) << phase;
        EXPECT_EQ(BarrageTable[1][STAGE][phase] == BarrageTable[2][STAGE][phase], phase != 5)
            << phase;
    }
    EXPECT_EQ(BarrageTable[1][STAGE][LAST_PHASE + 1], nullptr);
    EXPECT_EQ(BarrageTable[2][STAGE][LAST_PHASE + 1], nullptr);
    StartPhase(1, 5);
    EXPECT_EQ(FiredLastFrame(8, -1), 5);
    EXPECT_EQ(Count(15), 0);
    StartPhase(2, 5);
    EXPECT_EQ(FiredLastFrame(15, -1), 1);
    EXPECT_EQ(Count(8), 0);
}

// The survival phase lasts its own 3960 frames whatever hits the boss, and each 600-frame wave
// puts one more bullet in every fan, from two up to seven.
TEST_F(Stage5Barrages, SurvivalPhaseEndsByItsTimerAndItsWavesGrow) {
    for (int difficulty = 1; difficulty <= 2; difficulty++) {
        SCOPED_TRACE(testing::Message() << "difficulty " << difficulty);
        StartPhase(difficulty, SURVIVAL_PHASE);
        int startHp = Boss()->hitPoints, frames = 1, lastWidth = 0;
        for (; frames < 5000 && Boss()->kind == ENEMY_BOSS && Boss()->mode == BOSS_ATTACK;
             frames++) {
            int t = PhaseTime();
            Player.x = Boss()->x;
            Player.y = 420;
            SafeFrame({KEY_Z});
            if (Boss()->mode != BOSS_ATTACK) break;
            if (t < 3900) {
                ASSERT_EQ(Boss()->hitPoints, startHp) << "t " << t;
            }
            ASSERT_EQ(Boss()->blinkMode, BLINK_HIDDEN);
            int width = 0;
            for (const Bullet& b : BossBulletPool.bullets)
                width += b.active > 0 && b.age == 1 && b.tag == TAG_SURVIVAL_WAVE;
            if (width == 0) continue;
            int wave = 2 + t / 600;
            ASSERT_EQ(width, wave < 7 ? wave : 7) << "t " << t;
            lastWidth = width;
        }
        EXPECT_EQ(lastWidth, 7);
        EXPECT_NEAR(frames, 3960, 2);
    }
}

// In slow motion t rests on each value for six frames; the rising fans keyed to t mod 40 fire
// on every one of them.
TEST_F(Stage5Barrages, SlowMotionRepeatsAFanOnEveryFrameTRestsOn) {
    StartPhase(1, 3);
    ASSERT_EQ(Count(8), 5);
    SlowMode = 1;
    int framesOnThree = 0, framesOnSix = 0;
    while (PhaseTime() <= 6) {
        framesOnThree += PhaseTime() == 3;
        framesOnSix += PhaseTime() == 6;
        SafeFrame();
    }
    EXPECT_EQ(framesOnSix, 6);
    EXPECT_EQ(Count(8), 5 + 5 * (framesOnThree + framesOnSix));
}

// The rain spell raises three pillars inside the field at its start; its rings point straight
// down until the boss falls below half its hit points, and then shift by 22.5 degrees.
TEST_F(Stage5Barrages, RainPillarsAndRingsShiftingAtHalfStrength) {
    StartPhase(2, 16);
    EXPECT_EQ(RainPillars.raised, 1);
    for (int i = 0; i < RAIN_PILLARS; i++) {
        EXPECT_GE(RainPillars.x[i], 32);
        EXPECT_LE(RainPillars.x[i], 416);
    }
    auto ringBearings = [&](int at) {
        RunUntil(at);
        SafeFrame();
        int straightDown = 0, shifted = 0;
        for (const Bullet& b : BossBulletPool.bullets) {
            if (b.active <= 0 || b.age != 1 || b.kind != 7) continue;
            straightDown += fabs(Wrapped(b.angle - Pi / 2)) < 1e-9;
            shifted += fabs(Wrapped(b.angle - Pi / 2 - 22.5 * Degree)) < 1e-9;
        }
        return std::make_pair(straightDown, shifted);
    };
    EXPECT_EQ(ringBearings(40), std::make_pair(2, 0));
    Boss()->hitPoints = Boss()->phaseMaxHp[16] / 2 - 1;
    EXPECT_EQ(ringBearings(80), std::make_pair(0, 2));
}

// With every slot taken each phase keeps attacking, harms none of the taken slots, and fires
// again once slots come free.
TEST_F(Stage5Barrages, FullPoolCutsVolleysShortWithoutHarm) {
    for (int phase = 0; phase <= LAST_PHASE; phase++)
        CheckFullPoolCutsVolleysShortWithoutHarm(STAGE, 2, phase, 300);
    for (int phase : {4, 5, 20}) CheckFullPoolCutsVolleysShortWithoutHarm(STAGE, 1, phase, 300);
}

struct PhaseCase {
    int phase, cycle; // frames of one full cycle of the routine (at most 1200)
};

const PhaseCase Phases[] = {{0, 60},   {1, 300},   {2, 240},  {3, 40},   {4, 120},  {5, 900},
                            {6, 200},  {7, 96},    {8, 300},  {9, 90},   {10, 300}, {11, 60},
                            {12, 500}, {13, 168},  {14, 120}, {15, 360}, {16, 240}, {17, 120},
                            {18, 240}, {19, 1200}, {20, 600}, {21, 240}};

// Every phase on both difficulties, for one full cycle of its routine.
TEST_F(Stage5Barrages, EveryPhaseFiresDrawableBulletsAndClearsThemAtItsEnd) {
    for (int difficulty = 1; difficulty <= 2; difficulty++)
        for (const PhaseCase& c : Phases)
            CheckPhaseFiresDrawableBulletsAndEndsClean(STAGE, difficulty, c.phase, c.cycle,
                                                       c.phase == SURVIVAL_PHASE);
}

} // namespace
