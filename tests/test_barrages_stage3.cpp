#include "barrage_fixture.h"
#include "boss/stage3/festival_dragon.h"
#include "core/sounds.h"

#include <cmath>
#include <set>

namespace {

enum { STAGE = 3, LAST_PHASE = 14, FIREWORKS = 5, HARVEST = 8, ROWS = 9, RAINBOW = 14 };

class Stage3Barrages : public BarrageFight {
  protected:
    void StartPhase(int difficulty, int phase) {
        BarrageFight::StartPhase(STAGE, difficulty, phase);
    }
    static int Count(int kind) {
        int n = 0;
        for (int i = 0; i < POOL_BULLETS; i++) n += Pool()[i].active > 0 && Pool()[i].kind == kind;
        return n;
    }
    // Bullets of the kind the routine made in the frame just run: one pool step has aged them.
    static int NewOfKind(int kind) {
        int n = 0;
        for (int i = 0; i < POOL_BULLETS; i++)
            n += Pool()[i].active > 0 && Pool()[i].kind == kind && Pool()[i].age == 1;
        return n;
    }
    static void ClearPool() {
        for (int i = 0; i < POOL_BULLETS; i++) Pool()[i] = Bullet{};
    }
    static Bullet* PlaceShell(int i, double x, double y, double speed) {
        Bullet* b = &Pool()[i];
        *b = Bullet{};
        b->active = 1;
        b->kind = FIREWORK_KIND;
        b->colour = SHELL_COLOUR;
        b->grazeable = 1;
        b->x = x;
        b->y = y;
        b->angle = -Pi / 2;
        b->speed = speed;
        return b;
    }
};

// The harvest rain: every 45 frames thirty drops on a circle of radius 30 about a point above the
// field, falling at 2.5 +- 0.4, and one big bullet rising from y 520; nothing on other frames.
TEST_F(Stage3Barrages, HarvestRainFallsInRoundCloudsEveryFortyFiveFrames) {
    StartPhase(1, HARVEST);
    for (int frame = 0; frame < 100; frame++) {
        int t = PhaseTime() - 1;
        SCOPED_TRACE(testing::Message() << "t " << t);
        int volley = t % 45 == 0;
        ASSERT_EQ(NewOfKind(0), volley ? 30 : 0);
        ASSERT_EQ(NewOfKind(15), volley ? 1 : 0);
        if (volley) {
            double sumX = 0;
            for (int i = 0; i < POOL_BULLETS; i++)
                if (Pool()[i].active > 0 && Pool()[i].kind == 0 && Pool()[i].age == 1)
                    sumX += Pool()[i].x;
            double centre = sumX / 30; // the cosines cancel round the circle
            EXPECT_NEAR(centre - 20, std::round(centre - 20), 1e-6);
            EXPECT_GE(centre, 20 - 1e-6);
            EXPECT_LE(centre, 420 + 1e-6);
            std::set<long> bearings;
            for (int i = 0; i < POOL_BULLETS; i++) {
                const Bullet& b = Pool()[i];
                if (b.active <= 0 || b.age != 1) continue;
                if (b.kind == 0) {
                    EXPECT_EQ(b.angle, Pi / 2);
                    EXPECT_GE(b.speed, 2.1);
                    EXPECT_LE(b.speed, 2.9);
                    // One pool step has carried it straight down by its speed.
                    double dx = b.x - centre, dy = b.y - b.speed + 40;
                    EXPECT_NEAR(dx * dx + dy * dy, 900, 1e-6);
                    bearings.insert(std::lround(atan2(dy, dx) / (2 * Pi / 30)));
                }
                if (b.kind == 15) {
                    EXPECT_EQ(b.tag, 1);
                    EXPECT_LE(b.colour, 4);
                    EXPECT_GE(b.x, 20);
                    EXPECT_LE(b.x, 420);
                    // Its start speed lay in -0.2..0.2; it has had one speed-up.
                    EXPECT_NEAR(b.y, 520 - b.speed, 1e-9);
                    EXPECT_GE(b.speed, -0.2 + 0.028 - 1e-9);
                    EXPECT_LE(b.speed, 0.2 + 0.028 + 1e-9);
                }
            }
            EXPECT_EQ(bearings.size(), 30u);
        }
        SafeFrame();
    }
}

// The rising bullet gains 0.028 a frame while its age is below 120 and keeps its speed after;
// a falling drop never speeds up.
TEST_F(Stage3Barrages, RisingBulletSpeedsUpUntilAgeOneHundredTwenty) {
    StartPhase(1, HARVEST);
    int riser = -1, drop = -1;
    for (int i = 0; i < POOL_BULLETS; i++) {
        if (Pool()[i].active > 0 && Pool()[i].kind == 15 && riser < 0) riser = i;
        if (Pool()[i].active > 0 && Pool()[i].kind == 0 && drop < 0) drop = i;
    }
    ASSERT_GE(riser, 0);
    ASSERT_GE(drop, 0);
    double start = Pool()[riser].speed - 0.028, dropSpeed = Pool()[drop].speed;
    for (int frame = 0; frame < 180; frame++) {
        SafeFrame();
        const Bullet& b = Pool()[riser];
        ASSERT_EQ(b.kind, 15);
        ASSERT_GT(b.active, 0);
        int age = b.age;
        EXPECT_NEAR(b.speed, start + 0.028 * (age < 120 ? age : 120), 1e-9) << "age " << age;
        if (Pool()[drop].active > 0 && Pool()[drop].kind == 0) {
            EXPECT_EQ(Pool()[drop].speed, dropSpeed);
        }
    }
}

// Two shells slow past 0.8 on the same frame: only the one in the higher slot bursts then, the
// other on the next frame; each burst is four rings of ten sparks in one colour, the shell goes
// and the burst sound is asked for.
TEST_F(Stage3Barrages, ShellsBurstOneAFrameHighestSlotFirst) {
    StartPhase(1, FIREWORKS);
    EXPECT_EQ(SoundRequest[SOUND_FIREWORK_LAUNCH], 1);
    ClearPool();
    Bullet* low = PlaceShell(100, 120, 200, 0.81);
    Bullet* high = PlaceShell(200, 300, 180, 0.81);
    SafeFrame();
    EXPECT_EQ(high->active, 0);
    EXPECT_EQ(low->active, 1);
    EXPECT_EQ(low->kind, FIREWORK_KIND);
    EXPECT_EQ(low->colour, SHELL_COLOUR);
    EXPECT_EQ(SoundRequest[SOUND_FIREWORK_BURST], 1);
    struct Ring {
        int count = 0;
        std::set<int> sectors;
    } rings[4];
    std::set<int> colours;
    int sparks = 0;
    for (int i = 0; i < POOL_BULLETS; i++) {
        const Bullet& b = Pool()[i];
        if (b.active <= 0 || i == 100) continue;
        sparks++;
        ASSERT_EQ(b.kind, FIREWORK_KIND);
        colours.insert(b.colour);
        // Born at the shell's place; the first speed-down has already come.
        int r = (int)std::lround(b.speed / (2.6 * 0.95));
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 4);
        EXPECT_NEAR(b.speed, 2.6 * r * 0.95, 1e-9);
        EXPECT_NEAR(b.x, 300 + cos(b.angle) * b.speed, 1e-6);
        EXPECT_NEAR(b.y, 180 + sin(b.angle) * b.speed, 1e-6);
        rings[r].count++;
        rings[r].sectors.insert((int)floor(b.angle / (Pi / 5)));
    }
    EXPECT_EQ(sparks, 40);
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_LE(*colours.begin(), 6);
    for (const Ring& ring : rings) {
        EXPECT_EQ(ring.count, 10);
        EXPECT_EQ(ring.sectors.size(), 10u); // one spark in each tenth of the turn
    }
    SafeFrame();
    EXPECT_EQ(low->active, 0);
    EXPECT_EQ(SoundRequest[SOUND_FIREWORK_BURST], 1);
    int kindSix = 0;
    for (int i = 0; i < POOL_BULLETS; i++) kindSix += Pool()[i].active > 0;
    EXPECT_EQ(kindSix, 80);
}

// A spark slows by 0.95 a frame; past age 90 it falls as an ordinary bullet within 18 degrees of
// straight down, grazeable again though it was grazed.
TEST_F(Stage3Barrages, SparksSlowThenFallAsOrdinaryBullets) {
    StartPhase(1, FIREWORKS);
    ClearPool();
    PlaceShell(50, 224, 200, 0.81);
    SafeFrame();
    int spark = -1;
    for (int i = 0; i < POOL_BULLETS && spark < 0; i++)
        if (Pool()[i].active > 0 && Pool()[i].speed > 7) spark = i;
    ASSERT_GE(spark, 0);
    Bullet* b = &Pool()[spark];
    b->grazeable = 0;
    while (b->age < 91) {
        double before = b->speed;
        SafeFrame();
        ASSERT_EQ(b->active, 1);
        ASSERT_EQ(b->kind, FIREWORK_KIND) << "age " << b->age;
        EXPECT_NEAR(b->speed, before * 0.95, 1e-12);
    }
    SafeFrame();
    EXPECT_EQ(b->age, 92);
    EXPECT_EQ(b->kind, 1);
    EXPECT_EQ(b->grazeable, 1);
    EXPECT_GE(b->speed, 1);
    EXPECT_LT(b->speed, 1.5);
    EXPECT_NEAR(b->angle, Pi / 2, 18 * Degree + 1e-6);
    double falling = b->speed;
    SafeFrame();
    EXPECT_EQ(b->speed, falling); // changed once, then left alone
}

// A survival phase lasts its own length whatever the player's shot hits; the boss is hidden, and
// the rainbow's music starts with its phase and is stopped as it ends.
TEST_F(Stage3Barrages, SurvivalPhasesEndByTheirTimerNotByDamage) {
    struct {
        int difficulty, phase, length;
    } Cases[] = {{1, ROWS, 1680}, {2, ROWS, 1680}, {1, RAINBOW, 3510}, {2, RAINBOW, 3510}};
    for (const auto& c : Cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " phase " << c.phase);
        StartPhase(c.difficulty, c.phase);
        if (c.phase == RAINBOW) {
            EXPECT_EQ(SoundRequest[SOUND_RAINBOW_MUSIC], 1);
            EXPECT_EQ(SoundRequest[SOUND_RAINBOW], 1);
        }
        int startHp = Boss()->hitPoints, frames = 1, stopped = 0;
        for (; frames < 4000 && Boss()->kind == ENEMY_BOSS && Boss()->mode == BOSS_ATTACK;
             frames++) {
            Player.x = Boss()->x;
            Player.y = 420;
            SafeFrame({KEY_Z});
            if (Boss()->mode == BOSS_ATTACK) {
                ASSERT_EQ(Boss()->hitPoints, startHp) << "frame " << frames;
                ASSERT_EQ(Boss()->blinkMode, BLINK_HIDDEN);
            }
            stopped |= SoundRequest[SOUND_RAINBOW_MUSIC] == -1;
        }
        EXPECT_NEAR(frames, c.length, 2);
        EXPECT_EQ(stopped, c.phase == RAINBOW);
    }
}

// In slow motion t rests on each value for six frames, and the harvest's volley keyed to t = 45
// fires on each of them.
TEST_F(Stage3Barrages, SlowMotionRepeatsAVolleyOnEveryFrameTRestsOn) {
    StartPhase(1, HARVEST);
    RunUntil(40);
    SlowMode = 1;
    RunUntil(45);
    int drops = Count(0), risers = Count(15), frames = 0;
    while (PhaseTime() == 45) {
        SafeFrame();
        frames++;
    }
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(Count(0) - drops, 6 * 30);
    EXPECT_EQ(Count(15) - risers, 6);
}

struct PhaseCase {
    int phase, cycle; // frames of one full cycle of the routine (at most 1200)
};

const PhaseCase Phases[] = {{0, 200},  {1, 200},  {2, 180},  {3, 440},  {4, 190},
                            {5, 300},  {6, 700},  {7, 120},  {8, 135},  {9, 600},
                            {10, 780}, {11, 120}, {12, 800}, {13, 400}, {14, 1150}};

// Phases whose harder routine is its own (the rest share their routine with other numbers).
bool ReworkedWhenHarder(int phase) {
    return phase == 1 || phase == HARVEST || phase == 12 || phase == RAINBOW;
}

// With every slot taken (never culled, out of sight) each routine keeps attacking and harms none
// of the taken slots; once slots come free it fires again within a cycle.
TEST_F(Stage3Barrages, AFullPoolCutsVolleysShortWithoutHarm) {
    for (int difficulty = 1; difficulty <= 2; difficulty++)
        for (const PhaseCase& c : Phases)
            if (difficulty == 1 || ReworkedWhenHarder(c.phase))
                CheckFullPoolCutsVolleysShortWithoutHarm(STAGE, difficulty, c.phase, c.cycle + 10);
}

// Every phase on both difficulties, for one full cycle of its routine: it fires, every bullet can
// be drawn, and none outlives the phase.
TEST_F(Stage3Barrages, EveryPhaseFiresDrawableBulletsAndClearsThemAtItsEnd) {
    for (int difficulty = 1; difficulty <= 2; difficulty++)
        for (const PhaseCase& c : Phases)
            CheckPhaseFiresDrawableBulletsAndEndsClean(STAGE, difficulty, c.phase, c.cycle,
                                                       c.phase == ROWS || c.phase == RAINBOW);
}

} // namespace
