// The movement patterns of ordinary enemies, flown frame by frame the way the spawner runs them.
#include "enemy/enemy.h"
#include "enemy/movement.h"
#include "fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Every flight uses this slot. Place resets it fully, so only the leftover values Place writes on
// purpose carry over from the last flight.
const int Slot = 7;
// A twin's launch x is 2 * 224 - x, so 150 becomes 298.
const double MirrorAxis = 224; // the play field's horizontal centre
// The per-frame braking factor. After 100 braking frames a speed of 6 is 6 * 0.96^100, the settled
// speed in the wait-then-rise cases.
const double Deceleration = 0.96;
// Equal to 1 / 0.96, so each rising frame undoes one braking frame.
const double Acceleration = 1.0416666666666667;

// The aggregate order is pattern, x, y, parameter, wait, sizeClass. For example, {17, 200, 300, 0,
// 40} is pattern 17 from (200, 300) with a wait of 40.
struct Launch {
    int pattern;
    double x, y;
    double parameter = 0;
    int wait = 0;
    int sizeClass = 0;
};

// The state right after one movement call. alive is false only in the last sample, when that call
// removed the enemy.
struct Sample {
    double x, y;
    int facing;
    bool alive;
};

// Fills the slot as the spawner does. The velocity and heading are left over from an earlier
// occupant, as they are in play, so a pattern that forgets to set them shows it.
void Place(const Launch& launch) {
    Enemy& e = Enemies[Slot];
    e = Enemy{};
    e.vx = e.vy = 123;
    e.heading = 2;
    e.kind = ENEMY_ORDINARY;
    e.movementPattern = launch.pattern;
    e.sizeClass = launch.sizeClass;
    e.x = launch.x;
    e.y = launch.y;
    e.movementParameter = launch.parameter;
    e.waitTime = launch.wait;
    // A pattern that never sets facing keeps FACING_LEFT, as the loop test shows.
    e.facing = FACING_LEFT;
    e.phaseTimer = 99;
    // Class 0 is 32 x 32 and class 1 is 62 x 51. Removal edges use these sizes: pattern 3 with
    // class 1 leaves once x passes -62.
    e.width = launch.sizeClass == 0 ? 32 : launch.sizeClass == 1 ? 62 : 0;
    e.height = launch.sizeClass == 0 ? 32 : launch.sizeClass == 1 ? 51 : 0;
}

// One sample after each movement call, indexed by the age at the call; stops at removal.
std::vector<Sample> Fly(const Launch& launch, int frames) {
    Place(launch);
    Enemy& e = Enemies[Slot];
    std::vector<Sample> trace;
    // The loop stops after the call that removes the enemy, so that call's sample is last. Age is
    // incremented after each call, so sample i comes from the call made at age i.
    for (int age = 0; age < frames && e.kind == ENEMY_ORDINARY; age++) {
        MovementPatterns[launch.pattern](Slot);
        trace.push_back({e.x, e.y, e.facing, e.kind == ENEMY_ORDINARY});
        e.age++;
    }
    return trace;
}

// The removing call's age is the last sample's index. A removal on the 501st call gives 500. The
// result is -1 when the enemy survived every frame.
int RemovalAge(const std::vector<Sample>& trace) {
    return !trace.empty() && !trace.back().alive ? int(trace.size()) - 1 : -1;
}

// The step the call at this age made; the first call steps from the launch point.
double StepX(const std::vector<Sample>& trace, const Launch& launch, int age) {
    // For the glide, the first sample's x of 100 + 1.92 gives a first step of 1.92.
    return trace[age].x - (age == 0 ? launch.x : trace[age - 1].x);
}

double StepY(const std::vector<Sample>& trace, const Launch& launch, int age) {
    return trace[age].y - (age == 0 ? launch.y : trace[age - 1].y);
}

// Returns ratio^firstPower through ratio^(firstPower + count - 1). With (0.96, 1, 100) this is the
// glide's distance per unit of starting speed.
double GeometricSum(double ratio, int firstPower, int count) {
    double sum = 0;
    for (int k = 0; k < count; k++) sum += pow(ratio, firstPower + k);
    return sum;
}

class Movement : public FreshRecords {};

TEST_F(Movement, GlideBrakesHoversThenLeavesAndGoesAtFiveHundred) {
    const Launch launch{0, 100, 50};
    std::vector<Sample> trace = Fly(launch, 600);
    ASSERT_EQ(RemovalAge(trace), 500);

    // The starting speeds 2 and 6 are braked once before the first move.
    EXPECT_DOUBLE_EQ(trace[0].x, 100 + 2 * 0.96);
    EXPECT_DOUBLE_EQ(trace[0].y, 50 + 6 * 0.96);
    double glide = GeometricSum(Deceleration, 1, 100);
    EXPECT_NEAR(trace[99].x, 100 + 2 * glide, 1e-9);
    EXPECT_NEAR(trace[99].y, 50 + 6 * glide, 1e-9);
    for (int age = 0; age < 100; age++) EXPECT_EQ(trace[age].facing, FACING_RIGHT) << age;

    for (int age = 100; age < 400; age++) {
        EXPECT_EQ(trace[age].x, trace[99].x) << age;
        EXPECT_EQ(trace[age].y, trace[99].y) << age;
        EXPECT_EQ(trace[age].facing, FACING_FRONT) << age;
    }

    // Leaving replays the braking speeds backwards, upwards.
    for (int age = 400; age < 500; age++) {
        EXPECT_EQ(trace[age].facing, FACING_RIGHT) << age;
        EXPECT_LT(StepY(trace, launch, age), 0) << age;
    }
    EXPECT_GT(StepX(trace, launch, 499), StepX(trace, launch, 400));
    // The leave's speeds are 0.96^0 through 0.96^99. X keeps moving right, so the leave sum adds
    // to the glide. Y now moves up, so the leave sum subtracts.
    double leave = GeometricSum(Deceleration, 0, 100);
    EXPECT_NEAR(trace[499].x, 100 + 2 * (glide + leave), 1e-9);
    EXPECT_NEAR(trace[499].y, 50 + 6 * (glide - leave), 1e-9);
}

TEST_F(Movement, DropThenCurveLevelsOutSideways) {
    const Launch launch{2, 100, 50};
    std::vector<Sample> trace = Fly(launch, 120);
    ASSERT_EQ(trace.size(), 120u);
    for (int age = 0; age < 30; age++) {
        EXPECT_EQ(StepX(trace, launch, age), 0) << age;
        EXPECT_EQ(StepY(trace, launch, age), 4) << age;
        EXPECT_EQ(trace[age].facing, FACING_FRONT) << age;
    }
    // Each curving frame turns 1/15 of a pixel from falling to sideways, so the 60 frames from age
    // 30 to 89 turn all 4.
    EXPECT_NEAR(StepX(trace, launch, 30), 1.0 / 15, 1e-9);
    EXPECT_NEAR(StepY(trace, launch, 30), 4 - 1.0 / 15, 1e-9);
    EXPECT_NEAR(StepX(trace, launch, 89), 4, 1e-9);
    EXPECT_NEAR(StepY(trace, launch, 89), 0, 1e-9);
    for (int age = 30; age < 120; age++) EXPECT_EQ(trace[age].facing, FACING_RIGHT) << age;
    for (int age = 90; age < 120; age++) {
        EXPECT_NEAR(StepX(trace, launch, age), 4, 1e-9) << age;
        EXPECT_EQ(StepY(trace, launch, age), 0) << age;
    }
}

TEST_F(Movement, SwoopFliesItsLegsWithPausesBetween) {
    const Launch launch{4, 150, 200, 1};
    // This pattern's own braking factor.
    const double f = 0.94;
    std::vector<Sample> trace = Fly(launch, 400);
    ASSERT_EQ(trace.size(), 400u);
    const struct {
        int from, to;
        int signX, signY, facing;
    } legs[] = {
        {0, 60, 1, 1, FACING_RIGHT},     {60, 120, 0, 0, FACING_RIGHT},
        {120, 180, -1, -1, FACING_LEFT}, {180, 240, 0, 0, FACING_LEFT},
        {240, 300, 1, 1, FACING_RIGHT},  {300, 360, 0, 0, FACING_RIGHT},
        {360, 400, -1, -1, FACING_LEFT},
    };
    for (const auto& leg : legs) {
        for (int age = leg.from; age < leg.to; age++) {
            double dx = StepX(trace, launch, age), dy = StepY(trace, launch, age);
            // (d > 0) - (d < 0) gives -1, 0 or 1. During a pause both steps must be exactly zero.
            EXPECT_EQ((dx > 0) - (dx < 0), leg.signX) << age;
            EXPECT_EQ((dy > 0) - (dy < 0), leg.signY) << age;
            EXPECT_EQ(trace[age].facing, leg.facing) << age;
        }
    }
    EXPECT_NEAR(StepX(trace, launch, 0), 2 * f, 1e-12);
    EXPECT_NEAR(StepY(trace, launch, 0), 9 * f, 1e-12);
    // Boosting divides by f: the speed kept from the first leg grows back by one factor.
    EXPECT_NEAR(StepX(trace, launch, 120), -1.3 * 2 * pow(f, 59), 1e-12);
    EXPECT_NEAR(StepY(trace, launch, 120), -0.8 * 9 * pow(f, 59), 1e-12);
    EXPECT_NEAR(StepX(trace, launch, 240), 1.8 * 2 * pow(f, 59), 1e-12);
    EXPECT_NEAR(StepY(trace, launch, 240), 0.2 * 9 * pow(f, 59), 1e-12);
    EXPECT_DOUBLE_EQ(StepX(trace, launch, 399), -1);
    EXPECT_DOUBLE_EQ(StepY(trace, launch, 399), -1);
}

TEST_F(Movement, DescentBrakesOverTheParameterThenHoversForty) {
    for (double brakeFrames : {20.0, 30.0}) {
        SCOPED_TRACE(brakeFrames);
        const Launch launch{6, 100, 50, brakeFrames};
        // With 20 braking frames, braking ends at age 100, the hover ends at 140, and the flight
        // is 150 frames long.
        int brakeEnd = 80 + int(brakeFrames), leave = brakeEnd + 40;
        std::vector<Sample> trace = Fly(launch, leave + 10);
        ASSERT_EQ(int(trace.size()), leave + 10);
        for (int age = 0; age < 80; age++) EXPECT_EQ(StepY(trace, launch, age), 2) << age;
        EXPECT_NEAR(StepY(trace, launch, 80), 2 - 2 / brakeFrames, 1e-12);
        // With 20 frames this is 2 * 0.95^20 ≈ 0.717 per frame just before the hover.
        EXPECT_NEAR(StepY(trace, launch, brakeEnd - 1), 2 * pow(1 - 1 / brakeFrames, brakeFrames),
                    1e-12);
        for (int age = 0; age < leave; age++) {
            EXPECT_EQ(StepX(trace, launch, age), 0) << age;
            EXPECT_EQ(trace[age].facing, FACING_FRONT) << age;
        }
        for (int age = brakeEnd; age < leave; age++) EXPECT_EQ(StepY(trace, launch, age), 0);
        for (int age = leave; age < leave + 10; age++) {
            EXPECT_EQ(StepX(trace, launch, age), 1.5) << age;
            EXPECT_EQ(StepY(trace, launch, age), 1.5) << age;
            EXPECT_EQ(trace[age].facing, FACING_RIGHT) << age;
        }
    }
}

TEST_F(Movement, WaitThenRiseStartsAtTheWaitTime) {
    const double settled = 6 * pow(Deceleration, 100);
    const struct {
        Launch launch;
        int waitFrom, riseAt;
        double driftX, driftY;
        double firstRise;
    } cases[] = {
        {{8, 200, 300, 0, 50}, 100, 150, 0, 0, settled * Acceleration},
        {{17, 200, 300, 0, 40}, 0, 40, -1, -0.1, Acceleration},
        {{19, 200, 300, 0, 40}, 0, 40, 0, 0, Acceleration},
        {{20, 200, 300, 0, 40}, 0, 40, 0, 0, 0.1 * Acceleration},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.launch.pattern);
        // The flight runs two frames past the rise, so the first two rise steps can be compared.
        std::vector<Sample> trace = Fly(c.launch, c.riseAt + 2);
        ASSERT_EQ(int(trace.size()), c.riseAt + 2);
        for (int age = c.waitFrom; age < c.riseAt; age++) {
            EXPECT_DOUBLE_EQ(StepX(trace, c.launch, age), c.driftX) << age;
            EXPECT_NEAR(StepY(trace, c.launch, age), c.driftY, 1e-12) << age;
        }
        // The rise is straight up: its first step is the starting speed scaled once by
        // Acceleration, and the next step is scaled again.
        EXPECT_EQ(StepX(trace, c.launch, c.riseAt), 0);
        EXPECT_NEAR(StepY(trace, c.launch, c.riseAt), -c.firstRise, 1e-12);
        EXPECT_NEAR(StepY(trace, c.launch, c.riseAt + 1), -c.firstRise * Acceleration, 1e-12);
        EXPECT_EQ(trace[c.riseAt].facing, FACING_FRONT);
    }
    // Drifting shows the drift's side.
    EXPECT_EQ(Fly({17, 200, 300, 0, 40}, 1)[0].facing, FACING_LEFT);
}

TEST_F(Movement, SteppedRiseClimbsOnePixelFasterEveryTenFrames) {
    const Launch launch{16, 200, 300, 0, 30};
    std::vector<Sample> trace = Fly(launch, 61);
    ASSERT_EQ(trace.size(), 61u);
    // Even with a wait of 30, y holds at 300 through age 39 and only then climbs 1, 2, 3 pixels
    // per frame in blocks of ten.
    for (int age = 0; age < 40; age++) EXPECT_EQ(trace[age].y, 300) << age;
    for (int age = 40; age < 50; age++) EXPECT_EQ(StepY(trace, launch, age), -1) << age;
    for (int age = 50; age < 60; age++) EXPECT_EQ(StepY(trace, launch, age), -2) << age;
    EXPECT_EQ(StepY(trace, launch, 60), -3);
    EXPECT_EQ(trace[0].facing, FACING_FRONT);
}

TEST_F(Movement, SteadyPatternsMoveByTheParameter) {
    const struct {
        int pattern;
        double parameter;
        double dx, dy;
        int facing;
    } cases[] = {
        {9, 2.5, 2.5, 3, FACING_RIGHT}, {10, 2.5, -2.5, 3, FACING_LEFT},
        {13, 2.5, 0, 3, FACING_LEFT},   {9, 0, 0, 0, FACING_RIGHT},
        {10, 0, 0, 0, FACING_LEFT},     {13, 0, 0, 0, FACING_LEFT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pattern << " at " << c.parameter);
        const Launch launch{c.pattern, 200, 100, c.parameter};
        std::vector<Sample> trace = Fly(launch, 20);
        ASSERT_EQ(trace.size(), 20u);
        for (int age = 0; age < 20; age++) {
            EXPECT_NEAR(StepX(trace, launch, age), c.dx, 1e-12) << age;
            EXPECT_NEAR(StepY(trace, launch, age), c.dy, 1e-12) << age;
            EXPECT_EQ(trace[age].facing, c.facing) << age;
        }
    }
}

TEST_F(Movement, LoopTurnsDownFirstAndClosesInAHundredFrames) {
    const double speed = 3;
    const Launch launch{11, 300, 100, speed};
    std::vector<Sample> trace = Fly(launch, 160);
    ASSERT_EQ(trace.size(), 160u);
    // The enemy moves left at full speed before the loop (age 50) and after it (ages 151 on).
    for (int age : {0, 50, 151, 159}) {
        EXPECT_NEAR(StepX(trace, launch, age), -speed, 1e-6) << age;
        EXPECT_NEAR(StepY(trace, launch, age), 0, 1e-6) << age;
    }
    EXPECT_NEAR(StepX(trace, launch, 100), speed, 1e-6); // half way round
    double lowest = trace[50].y, highest = trace[50].y;
    for (int age = 51; age <= 150; age++) {
        lowest = std::max(lowest, trace[age].y);
        highest = std::min(highest, trace[age].y);
    }
    // A 100-sided loop of side 3 is about 95.5 across.
    EXPECT_NEAR(lowest - trace[50].y, speed / sin(std::numbers::pi / 100), 0.1);
    // The loop turns down first, so it never rises above its entry height.
    EXPECT_GT(highest, trace[50].y - 1e-6);
    EXPECT_NEAR(trace[150].x, trace[50].x, 1e-4);
    EXPECT_NEAR(trace[150].y, trace[50].y, 1e-4);
    EXPECT_EQ(trace[159].facing, FACING_LEFT); // never set
}

// Each twin flown from the mirrored launch point: the same heights, mirrored x, swapped facing.
TEST_F(Movement, MirrorTwinsMirrorEachOther) {
    const struct {
        Launch original;
        int twin;
        int framesToCompare;
        // This is false for the loop pair, whose patterns never set facing.
        bool facingSwaps;
    } pairs[] = {
        {{0, 150, 50}, 1, 500, true},      {{2, 150, 50}, 3, 120, true},
        {{4, 150, 200, 1}, 5, 500, true},  {{6, 150, 50, 20}, 7, 200, true},
        {{9, 150, 0, 2}, 10, 140, true},   {{11, 300, 200, 3}, 12, 190, false},
        {{14, 150, 50, 5}, 15, 120, true}, {{17, 150, 300, 0, 40}, 18, 60, true},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.original.pattern);
        Launch mirrored = pair.original;
        mirrored.pattern = pair.twin;
        mirrored.x = 2 * MirrorAxis - pair.original.x;
        std::vector<Sample> a = Fly(pair.original, pair.framesToCompare);
        std::vector<Sample> b = Fly(mirrored, pair.framesToCompare);
        ASSERT_EQ(int(a.size()), pair.framesToCompare);
        ASSERT_EQ(int(b.size()), pair.framesToCompare);
        double widest = 0;
        for (int age = 0; age < pair.framesToCompare; age++) {
            EXPECT_NEAR(b[age].x, 2 * MirrorAxis - a[age].x, 1e-9) << age;
            EXPECT_NEAR(b[age].y, a[age].y, 1e-9) << age;
            if (pair.facingSwaps) {
                EXPECT_EQ(b[age].facing, 2 - a[age].facing) << age;
            }
            // The widest sideways distance the original reaches from its launch point.
            widest = std::max(widest, fabs(a[age].x - pair.original.x));
        }
        EXPECT_GT(widest, 10); // the pair really moves sideways
    }
}

TEST_F(Movement, EachPatternRemovesItsEnemyAtItsOwnEdge) {
    const struct {
        Launch launch;
        int removedAt; // age of the call that frees the slot; -1: still there after 800 frames
    } cases[] = {
        {{0, 150, 50}, 500},
        {{1, 298, 50}, 500},
        {{2, 99.5, 50}, 145},           // x past 445
        {{3, 347.5, 50, 0, 0, 1}, 161}, // x past -62
        {{4, 150, 200, 1}, 576},        // x past -32
        {{5, 298, 200, 1}, 706},        // y past -32
        {{6, 100, 50, 20}, -1},         // leaves down-right; only the spawner's bounds take it
        {{7, 100, 50, 20}, 228},        // x at -32 for one frame, then -33.5
        {{8, 200, 100, 0, 50}, 264},    // y past -32
        {{9, 100, 0, 2, 0, 1}, 188},    // x past 62 + 415
        {{9, 0, 100, 2, 0, 1}, 179},    // y past 51 + 480
        {{10, 348, 0, 2}, 190},         // x at -32 for one frame, then -34
        {{11, 301, 100, 3}, 200},       // x past 0
        {{12, 148, 100, 3}, 210},       // x past 480
        {{13, 100, 1, 2}, 199},         // y past 480
        {{13, -33, 1, 2}, 0},           // x already past -32
        {{14, 300, 100, 5}, 140},       // x at 500 for one frame, then 505
        {{15, 150, 100, 5}, 140},       // x at -50 for one frame, then -55
        {{16, 200, 100, 0, 30}, 90},    // y at -50 for one frame, then -56
        {{17, 200, 100, 0, 40}, 84},    // y past -32
        {{18, 200, 100, 0, 40}, 84},
        {{19, 200, 100, 0, 40}, 85},
        {{20, 200, 100, 0, 40, 1}, 140}, // y past -51
    };
    // Fly calls through this table without a check, so every entry must be filled.
    for (int pattern = 0; pattern < MOVEMENT_PATTERNS; pattern++)
        ASSERT_NE(MovementPatterns[pattern], nullptr) << pattern;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.launch.pattern << " from " << c.launch.x << ", " << c.launch.y);
        // 800 frames is longer than the largest expected age (706), so -1 means the pattern never
        // removes its enemy by itself.
        EXPECT_EQ(RemovalAge(Fly(c.launch, 800)), c.removedAt);
    }
}

} // namespace
