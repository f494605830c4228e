// Enemy shot patterns, driven as the game drives them: an enemy in a slot opens a group, and the
// enemy shot step calls the pattern, moves the bullets and advances the frame.
#include "bullet/bullet.h"
#include "bullet/shot_patterns.h"
#include "core/catalogue.h"
#include "core/maths.h"
#include "core/run.h"
#include "core/sounds.h"
#include "enemy/enemy.h"
#include "fixtures.h"
#include "platform/platform.h"
#include "player/player.h"
#include "shell/mainloop.h"
#include "shell/stage_flow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <vector>

// The difference between two angles, folded into [-pi, pi].
static double AngleGap(double a, double b) {
    return remainder(a - b, 2 * Pi);
}

// Tiles (colours) in each bullet kind's image.
static const int KindColours[BULLET_KIND_COUNT] = {
    9, 10, 3, 2, 5, 10, 8, 3, 3, 2, 2, 2, 4, 2, 10, 6, 6, 5, 5, 5, 7, 8, 10, 10, 10, 10, 10, 10, 4};

class ShotPatternTest : public FreshRecords {
  protected:
    void SetUp() override {
        FreshRecords::SetUp();
        Reset(1);
    }
    void TearDown() override {
        ClearSoundRequests();
        FreshRecords::TearDown();
    }

  public:
    // A fresh stage with wide culling and the player straight below the default enemy spot.
    void Reset(int difficulty) {
        ResetRunRecords();
        SetShotPatternTable();
        ClearSoundRequests();
        Difficulty = difficulty;
        CurrentStage = 2;
        FrameCounter = 0;
        SeedRandom(7);
        Player.x = 224;
        Player.y = 400;
    }
    // Places an enemy in the first free slot and opens its group, as the spawner does.
    int Open(int pattern, double x = 224, double y = 120, int kind = 0, int colour = 0) {
        for (int slot = 1; slot < ENEMY_SLOTS; slot++) {
            Enemy* e = &Enemies[slot];
            if (e->kind != ENEMY_FREE) continue;
            e->kind = ENEMY_ORDINARY;
            e->x = x;
            e->y = y;
            e->bulletKind = kind;
            e->bulletColour = colour;
            e->shotPattern = pattern;
            return OpenShotGroup(slot, pattern, colour);
        }
        return -1;
    }
    void Kill(int group) { Enemies[ShotGroups[group].owner].kind = ENEMY_FREE; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; i++) {
            ClearSoundRequests();
            EnemyShotStep();
            FrameCounter++;
        }
    }
    // Bullets that made their first move in the last step.
    static std::vector<const Bullet*> Fresh(int group) {
        std::vector<const Bullet*> out;
        for (const Bullet& b : ShotGroups[group].bullets)
            if (b.active && b.age == 1) out.push_back(&b);
        return out;
    }
    static std::vector<Bullet*> Live(int group) {
        std::vector<Bullet*> out;
        for (Bullet& b : ShotGroups[group].bullets)
            if (b.active) out.push_back(&b);
        return out;
    }
};

// Every entry of both played tables exists, fires, and fires only bullets that can be drawn;
// once the enemy is gone, nothing new appears.
TEST_F(ShotPatternTest, EveryEntryFiresDrawableBulletsOnlyWhileItsEnemyLives) {
    for (int pattern = 0; pattern < 100; pattern++)
        EXPECT_EQ(ShotPatternTable[pattern], nullptr) << "difficulty 0 has no patterns";
    for (int difficulty = 1; difficulty <= 2; difficulty++) {
        for (int pattern = 0; pattern < 100; pattern++)
            EXPECT_EQ(ShotPatternTable[difficulty * 100 + pattern] != nullptr,
                      pattern < SHOT_PATTERNS);
        for (int pattern = 0; pattern < SHOT_PATTERNS; pattern++) {
            SCOPED_TRACE(testing::Message()
                         << "difficulty " << difficulty << " pattern " << pattern);
            Reset(difficulty);
            int group = Open(pattern);
            int fired = 0;
            for (int frame = 0; frame < 300; frame++) {
                Step();
                for (const Bullet* b : Fresh(group)) {
                    fired++;
                    ASSERT_GE(b->kind, 0);
                    ASSERT_LT(b->kind, BULLET_KIND_COUNT);
                    ASSERT_GE(b->colour, 0);
                    ASSERT_LT(b->colour, KindColours[b->kind]);
                    ASSERT_EQ(b->grazeable, 1);
                    ASSERT_TRUE(std::isfinite(b->x + b->y + b->angle + b->speed));
                }
            }
            EXPECT_GT(fired, 0);
            Kill(group);
            Step(); // spray emitters may lay one more bullet before the group learns of it
            for (int frame = 0; frame < 300; frame++) {
                Step();
                ASSERT_TRUE(Fresh(group).empty()) << "after death, frame " << frame;
            }
        }
    }
}

// Cadence and volley size of the patterns that fire plain volleys, and one firing sound per
// volley frame. A volley comes at the frames first <= f <= last with f mod cycle < window and
// (f mod cycle) mod interval = 0.
TEST_F(ShotPatternTest, VolleysComeOnTheirFramesWithTheirSizes) {
    const struct {
        int pattern, difficulty, first, last, cycle, window, interval, perVolley, sound;
    } cases[] = {
        {3, 1, 0, 999, 80, 40, 2, 1, SOUND_ENEMY_SHOT},
        {4, 2, 0, 239, 999, 999, 1, 1, SOUND_ENEMY_SHOT},
        {5, 1, 0, 239, 120, 89, 8, 1, SOUND_ENEMY_SHOT},
        {7, 1, 0, 599, 999, 999, 5, 10, SOUND_ENEMY_SHOT},
        {9, 1, 0, 360, 999, 999, 60, 10, SOUND_ENEMY_SHOT},
        {10, 1, 0, 399, 100, 40, 3, 1, SOUND_ENEMY_SHOT},
        {12, 2, 0, 360, 999, 999, 60, 4, SOUND_ENEMY_SHOT},
        {13, 1, 0, 360, 999, 999, 60, 30, SOUND_ENEMY_SHOT},
        {14, 1, 0, 100, 999, 999, 15, 1, SOUND_ENEMY_SHOT},
        {15, 1, 0, 300, 999, 999, 30, 5, SOUND_ENEMY_SHOT},
        {16, 2, 0, 300, 120, 41, 20, 15, SOUND_ENEMY_SHOT},
        {17, 1, 0, 359, 120, 100, 5, 1, SOUND_ENEMY_SHOT},
        {18, 2, 0, 359, 120, 100, 5, 1, SOUND_ENEMY_SHOT},
        {19, 1, 0, 359, 24, 24, 2, 9, SOUND_ENEMY_SHOT},
        {20, 1, 0, 299, 999, 999, 30, 3, SOUND_ENEMY_SHOT},
        {23, 1, 0, 39, 999, 999, 6, 3, SOUND_ENEMY_SHOT},
        {23, 2, 0, 39, 999, 999, 9, 3, SOUND_ENEMY_SHOT},
        {25, 1, 0, 240, 999, 999, 60, 8, SOUND_ENEMY_SHOT},
        {26, 1, 60, 60, 999, 999, 1, 30, SOUND_ENEMY_SHOT},
        {27, 1, 0, 180, 999, 999, 30, 20, SOUND_ENEMY_SHOT},
        {27, 2, 0, 180, 999, 999, 15, 20, SOUND_ENEMY_SHOT},
        {30, 1, 0, 359, 180, 60, 2, 8, SOUND_ENEMY_SHOT},
        {31, 1, 0, 359, 100, 60, 10, 8, SOUND_ENEMY_SHOT},
        {32, 1, 0, 119, 999, 999, 15, 1, SOUND_ENEMY_SHOT},
        {33, 1, 0, 359, 999, 999, 4, 1, SOUND_ENEMY_SHOT},
        {34, 1, 0, 99, 999, 999, 1, 4, SOUND_ENEMY_SHOT},
        {35, 1, 0, 19, 999, 999, 10, 3, SOUND_ENEMY_SHOT},
        {35, 2, 0, 79, 999, 999, 10, 3, SOUND_ENEMY_SHOT},
        {36, 1, 0, 79, 999, 999, 8, 1, SOUND_ENEMY_SHOT},
        {37, 1, 0, 359, 999, 999, 20, 1, SOUND_ENEMY_SHOT},
        {37, 2, 0, 359, 999, 999, 8, 1, SOUND_ENEMY_SHOT},
        {40, 1, 0, 359, 120, 70, 10, 30, SOUND_ENEMY_SHOT},
        {41, 1, 0, 359, 100, 50, 7, 36, SOUND_ENEMY_SHOT},
        {42, 2, 0, 359, 50, 1, 1, 30, SOUND_ENEMY_SHOT},
        {43, 1, 0, 39, 999, 999, 1, 5, SOUND_ENEMY_SHOT},
        {46, 1, 0, 139, 999, 999, 20, 15, SOUND_ENEMY_SHOT},
        {47, 1, 0, 359, 999, 999, 1, 4, SOUND_ENEMY_SHOT},
        {56, 1, 0, 179, 999, 999, 1, 1, SOUND_ENEMY_SHOT},
        {60, 1, 0, 999, 999, 999, 20, 1, SOUND_ENEMY_SHOT},
        {60, 2, 0, 999, 999, 999, 10, 1, SOUND_ENEMY_SHOT},
        {64, 1, 0, 179, 999, 999, 10, 0, SOUND_LASER}, // streams: their bullets come later
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "pattern " << c.pattern << " difficulty " << c.difficulty);
        Reset(c.difficulty);
        int group = Open(c.pattern);
        for (int f = 0; f < 420; f++) {
            // Slow rings can fill the group's 1000 bullets; a full group skips bullets.
            int room = GROUP_BULLETS - (int)Live(group).size() >= c.perVolley;
            Step();
            int inCycle = f % c.cycle;
            int volley =
                f >= c.first && f <= c.last && inCycle < c.window && inCycle % c.interval == 0;
            ASSERT_EQ(SoundRequest[c.sound], volley) << "frame " << f;
            if (c.perVolley == 0 || !room) continue;
            ASSERT_EQ((int)Fresh(group).size(), volley ? c.perVolley : 0) << "frame " << f;
        }
    }
}

// Fans centred on the aim: the player is straight below, so the aim is 90 degrees.
TEST_F(ShotPatternTest, FansSpreadEvenlyAboutTheAim) {
    const struct {
        int pattern;
        std::vector<double> degrees;
    } cases[] = {
        {15, {50, 70, 90, 110, 130}}, {20, {88, 90, 92}},  {21, {85.5, 90, 94.5}},
        {22, {72, 90, 108}},          {23, {45, 90, 135}}, {35, {81, 90, 99}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern);
        Reset(1);
        int group = Open(c.pattern);
        Step();
        std::vector<const Bullet*> fan = Fresh(group);
        ASSERT_EQ(fan.size(), c.degrees.size());
        for (size_t i = 0; i < fan.size(); i++) EXPECT_NEAR(fan[i]->angle, Deg(c.degrees[i]), 1e-9);
    }
}

// Patterns 0 to 2 write fixed slots; the mover reaches one more slot a frame, so a volley's
// later bullets set off a frame after each other; all brake at ages 6..15.
TEST_F(ShotPatternTest, FixedSlotShotsSetOffInTurnAndBrake) {
    const struct {
        int pattern, difficulty;
        double gap, speed, braked;
    } cases[] = {
        {0, 1, 0, 6, 2}, {1, 1, Pi / 50, 6.4, 2.4}, {1, 2, Pi / 10, 6.0, 2.0}, {2, 2, 0, 9, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "pattern " << c.pattern << " difficulty " << c.difficulty);
        Reset(c.difficulty);
        int group = Open(c.pattern);
        const Bullet* slots = ShotGroups[group].bullets;
        Step();
        EXPECT_EQ(slots[0].age, 1);
        EXPECT_NEAR(slots[0].angle, Pi / 2 - (c.pattern == 1 ? c.gap : 0), 1e-12);
        EXPECT_EQ(slots[0].speed, c.speed);
        if (c.pattern == 1) {
            EXPECT_EQ(slots[1].active, 1);
            EXPECT_EQ(slots[1].age, 0);
            EXPECT_EQ(slots[1].y, 120); // waiting at the enemy
            EXPECT_NEAR(slots[2].angle, Pi / 2 + c.gap, 1e-12);
            Step();
            EXPECT_EQ(slots[1].age, 1);
            EXPECT_EQ(slots[2].age, 0);
            Step();
            EXPECT_EQ(slots[2].age, 1);
        }
        Step(20 - ShotGroups[group].frame);
        EXPECT_NEAR(slots[0].speed, c.braked, 1e-9);
    }
}

TEST_F(ShotPatternTest, FixedSlotVolleysFillTheirOwnSlots) {
    int group = Open(1);
    std::set<int> volleyFrames;
    for (int f = 0; f < 300; f++) {
        Step();
        for (int slot = 0; slot < 45; slot++)
            if (ShotGroups[group].bullets[slot].active &&
                ShotGroups[group].bullets[slot].age == 1 && slot % 3 == 0)
                volleyFrames.insert(f);
    }
    std::set<int> expected = {0, 10, 20, 60, 70, 80, 120, 130, 140, 180, 190, 200, 240, 250, 260};
    EXPECT_EQ(volleyFrames, expected);
    Reset(1);
    group = Open(2);
    Step(51);
    for (int slot = 0; slot < 3; slot++) EXPECT_EQ(ShotGroups[group].bullets[slot].active, 1);
    EXPECT_EQ(ShotGroups[group].bullets[2].age, 1); // fired at f = 50
}

TEST_F(ShotPatternTest, DeadEnemyStopsFiringAtOnceButItsBulletsSteerOn) {
    int group = Open(33); // a shot every 4 frames
    Step(4);
    Kill(group);
    Step(); // f = 4 would have fired
    EXPECT_TRUE(Fresh(group).empty());
    EXPECT_EQ(ShotGroups[group].state, GROUP_ORPHANED);

    Reset(1);
    group = Open(16); // lines held still, let go from f = 60
    Step(50);
    ASSERT_EQ(Live(group).size(), 45u);
    for (Bullet* b : Live(group)) EXPECT_EQ(b->speed, 0);
    Kill(group);
    Step(70);
    ASSERT_EQ(Live(group).size(), 45u);
    for (Bullet* b : Live(group)) EXPECT_EQ(b->speed, 4);

    Reset(1);
    group = Open(32); // straight drops that speed up to 3.5
    Step(2);
    Kill(group);
    Step(10);
    ASSERT_EQ(Live(group).size(), 1u);
    EXPECT_NEAR(Live(group)[0]->speed, 2.2, 1e-9);
}

// Pattern 16's lines stand across the line of fire, 10 pixels between bullets, until let go
// one bullet of each line every fourth frame.
TEST_F(ShotPatternTest, LinesStandAcrossTheLineOfFireUntilLetGo) {
    int group = Open(16);
    Step();
    std::vector<Bullet*> line = Live(group);
    ASSERT_EQ(line.size(), 15u);
    double heading = Pi / 2 - Deg(20);
    for (size_t i = 0; i < line.size(); i++) {
        EXPECT_NEAR(line[i]->angle, heading, 1e-12);
        EXPECT_EQ(line[i]->tag, (int)i);
        EXPECT_NEAR(line[i]->x, 224 + 10.0 * ((int)i - 7) * cos(heading + Pi / 2), 1e-9);
    }
    Step(60); // f = 60: tag 0 of each line goes
    int moving = 0;
    for (Bullet* b : Live(group)) moving += b->speed == 4 ? 1 : 0;
    EXPECT_EQ(moving, 3);
    Step(4 * 14);
    for (Bullet* b : Live(group)) EXPECT_EQ(b->speed, 4);
}

// The cross of pattern 24 flies along the aim taken by whichever group of the pattern started
// last; the rings turn against each other for 200 frames.
TEST_F(ShotPatternTest, CrossFollowsTheAimOfTheLastGroupToStart) {
    int first = Open(24, 224, 120); // player below: aim 90 degrees
    Step(3);
    Player.x = 424;
    Player.y = 220; // straight to the right of the second enemy, down-right of the first
    Open(24, 124, 220);
    Step(2); // the first group runs before the second, so its cross turns a frame later
    std::vector<const Bullet*> cross = Fresh(first);
    ASSERT_EQ(cross.size(), 4u);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(cross[i]->tag, -1);
        EXPECT_NEAR(AngleGap(cross[i]->angle, Deg(90 * i)), 0, 1e-9);
    }

    Reset(1);
    int group = Open(24);
    Step(11);
    int left = 0, right = 0;
    for (Bullet* b : Live(group)) {
        if (b->tag == 1) left++;
        if (b->tag == 2) right++;
    }
    EXPECT_EQ(left, 17);
    EXPECT_EQ(right, 15);
    // Ring bullets 0 of each ring started at the aim; ten frames later they parted by 6 degrees.
    double leftAngle = 0, rightAngle = 0;
    for (Bullet* b : Live(group)) {
        if (b->tag == 1 && std::fabs(AngleGap(b->angle, Pi / 2)) < Deg(5)) leftAngle = b->angle;
        if (b->tag == 2 && std::fabs(AngleGap(b->angle, Pi / 2)) < Deg(5)) rightAngle = b->angle;
    }
    EXPECT_NEAR(leftAngle, Pi / 2 - Deg(0.3) * 11, 1e-9);
    EXPECT_NEAR(rightAngle, Pi / 2 + Deg(0.3) * 11, 1e-9);
}

// Patterns 64 to 67 share one swing angle per pattern among all their groups.
TEST_F(ShotPatternTest, SwingAngleIsSharedBetweenGroups) {
    const struct {
        int pattern;
        double start, low, high;
    } swings[] = {{64, 0, -90, 0}, {65, 180, 180, 270}, {66, 0, 0, 90}, {67, 180, 90, 180}};
    for (const auto& s : swings) {
        SCOPED_TRACE(testing::Message() << "pattern " << s.pattern);
        Reset(1);
        Open(s.pattern);
        std::vector<double> streams;
        for (int f = 0; f < 180; f++) {
            Step();
            for (const SprayEmitter& e : SprayEmitters)
                if (e.active && e.frame == 0) streams.push_back(e.angle);
        }
        ASSERT_EQ(streams.size(), 18u);
        EXPECT_NEAR(streams[0], Deg(s.start), 1e-12);
        EXPECT_NEAR(streams[1], Deg(s.start + (s.start == s.high ? -20 : 20)), 1e-12);
        for (double angle : streams) {
            EXPECT_GE(angle, Deg(s.low - 2) - 1e-12);
            EXPECT_LE(angle, Deg(s.high + 2) + 1e-12);
        }
    }
    // Two groups of 64 move the one angle twice as fast: from 0 at the second group's start,
    // -2 after its call and -4 a frame for four frames, the first group's stream at its frame
    // 10 goes at -18 degrees rather than the -20 it would take alone.
    Reset(1);
    int first = Open(64);
    Step(5);
    Open(64);
    Step(6);
    double angle = 99;
    for (const SprayEmitter& e : SprayEmitters)
        if (e.active && e.group == first && e.frame == 0) angle = e.angle;
    EXPECT_NEAR(angle, Deg(-18), 1e-12);
}

// Spray streams lay their bullets 40 pixels apart along and against the stored aim.
TEST_F(ShotPatternTest, StreamPairsLayBulletsFortyPixelsApart) {
    int group = Open(59);
    Step(10);
    std::vector<Bullet*> bullets = Live(group);
    ASSERT_EQ(bullets.size(), 4u); // two streams of two
    for (Bullet* b : bullets) EXPECT_EQ(b->speed, 5);
    int along = 0;
    for (Bullet* b : bullets) {
        if (std::fabs(AngleGap(b->angle, Pi / 2)) < 1e-12)
            along++;
        else
            EXPECT_NEAR(std::fabs(AngleGap(b->angle, -Pi / 2)), 0, 1e-12);
    }
    EXPECT_EQ(along, 2);
    // Each stream's second bullet came 8 frames after its first.
    int pairs = 0;
    for (Bullet* a : bullets)
        for (Bullet* b : bullets)
            if (a < b && a->angle == b->angle) {
                EXPECT_NEAR(std::hypot(a->x - b->x, a->y - b->y), 40, 1e-9);
                pairs++;
            }
    EXPECT_EQ(pairs, 2);
}

// Pattern 62's volley count is shared by its groups and set back when any of them starts.
TEST_F(ShotPatternTest, PaletteCountRestartsWhenAnotherGroupStarts) {
    int first = Open(62);
    // The colours of the streams started in the last step.
    auto streamColours = [](int group) {
        std::vector<int> colours;
        for (const SprayEmitter& e : SprayEmitters)
            if (e.active && e.group == group && e.frame == 0) colours.push_back(e.colour);
        return colours;
    };
    Step(21);
    EXPECT_EQ(streamColours(first), (std::vector<int>{2, 6})); // third volley: v = 2
    Step(9);
    int second = Open(62);
    Step(); // the first group fires with v = 3, then the second starts and sets it back
    EXPECT_EQ(streamColours(first), (std::vector<int>{3, 7}));
    EXPECT_EQ(streamColours(second), (std::vector<int>{0, 4}));
    int leaves = 0;
    for (const Bullet* b : Fresh(second)) leaves += b->kind == 22 && b->colour == 4 ? 1 : 0;
    EXPECT_EQ(leaves, 4);
    Step(10);
    EXPECT_EQ(streamColours(first), (std::vector<int>{1, 5}));
    EXPECT_EQ(streamColours(second), (std::vector<int>{2, 6}));
}

// Patterns 48 to 51 fire on every fifth frame of the global counter, so enemies that opened
// fire on different frames fire together.
TEST_F(ShotPatternTest, FrameCounterPatternsFireInStep) {
    const struct {
        int pattern, perVolley, lastFrame;
    } cases[] = {{48, 1, 149}, {49, 3, 149}, {50, 20, 199}, {51, 70, 199}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern);
        Reset(2);
        FrameCounter = 3;
        int first = Open(c.pattern, 120, 120);
        Step(4);
        int second = Open(c.pattern, 320, 120);
        for (int i = 0; i < 150; i++) {
            int counter = FrameCounter;
            int secondFrame = ShotGroups[second].frame;
            Step();
            int due = counter % 5 == 0;
            EXPECT_EQ((int)Fresh(first).size(),
                      due && counter - 3 <= c.lastFrame ? c.perVolley : 0);
            EXPECT_EQ((int)Fresh(second).size(),
                      due && secondFrame <= c.lastFrame ? c.perVolley : 0);
        }
    }
}

// Bursts fired all at once at f = 0, and how the harder twin grows them.
TEST_F(ShotPatternTest, BurstSizesByDifficulty) {
    const struct {
        int pattern, easy, hard;
    } cases[] = {{8, 60, 100}, {11, 50, 100}, {28, 28, 40}, {29, 20, 20},
                 {38, 90, 90}, {55, 15, 15},  {57, 6, 15},  {58, 6, 15}};
    for (const auto& c : cases) {
        for (int difficulty = 1; difficulty <= 2; difficulty++) {
            SCOPED_TRACE(testing::Message()
                         << "pattern " << c.pattern << " difficulty " << difficulty);
            Reset(difficulty);
            int group = Open(c.pattern);
            Step();
            EXPECT_EQ((int)Live(group).size(), difficulty == 1 ? c.easy : c.hard);
            Step(30);
            EXPECT_TRUE(Fresh(group).empty());
        }
    }
}

// Pattern 7 places each resting bullet 5000 k out along its direction, k its own acceleration,
// and lets it go after 20 frames.
TEST_F(ShotPatternTest, ShowerBulletsRestThenGainTheirOwnAcceleration) {
    int group = Open(7);
    Step();
    std::vector<Bullet*> shower = Live(group);
    ASSERT_EQ(shower.size(), 10u);
    for (Bullet* b : shower) {
        double k = b->param[2];
        EXPECT_GE(k, 0.011 - 1e-12);
        EXPECT_LE(k, 0.019 + 1e-12);
        EXPECT_NEAR(std::hypot(b->x - 224, b->y - 120), 5000 * k, 1e-9);
        EXPECT_LE(std::fabs(AngleGap(b->angle, Pi / 2)), 0.10833 + 1e-12);
    }
    Step(20);
    for (Bullet* b : shower) EXPECT_EQ(b->speed, 0);
    Step(10);
    for (Bullet* b : shower) EXPECT_NEAR(b->speed, 10 * b->param[2], 1e-12);
}

// Pattern 25's ring brakes, then swings round to fall; a bullet heading above 270 degrees goes
// on round through 360 rather than back.
TEST_F(ShotPatternTest, BrakedRingSwingsRoundToFall) {
    Player.x = 224 + 76;
    Player.y = 300 - 150; // aim about -63 degrees
    int group = Open(25, 224, 300);
    Step();
    const Bullet* upRight = &ShotGroups[group].bullets[0];
    double start = upRight->angle + 2 * Pi;
    ASSERT_GT(start, Deg(270));
    Step(99); // braked over frames 0..13, turning on 14..99
    EXPECT_GT(upRight->angle, 0);
    EXPECT_LT(upRight->angle, Deg(84));
    EXPECT_NEAR(upRight->angle + 2 * Pi - start, Deg(86), 1e-9);
    Step(140);
    for (const Bullet& b : ShotGroups[group].bullets) {
        if (!b.active || b.age <= 200) continue;
        EXPECT_LT(std::fabs(b.angle - Pi / 2), Deg(6));
    }
}

// Patterns 39 to 41 turn each ring sideways at age 100 and send it on at its new speed.
TEST_F(ShotPatternTest, RingsTurnSidewaysAtAgeHundred) {
    const struct {
        int pattern, difficulty, tag;
        double turnDegrees, speed;
    } cases[] = {{39, 1, 0, 90, 2.4},  {39, 1, 1, -90, 2.4}, {39, 2, 2, 93.6, 2},
                 {39, 2, 3, -93.6, 2}, {40, 1, 1, -90, 2.4}, {41, 2, 2, 93.6, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " tag " << c.tag);
        Reset(c.difficulty);
        int group = Open(c.pattern);
        Step(8);
        const Bullet* watched = nullptr;
        for (const Bullet& b : ShotGroups[group].bullets)
            if (b.active && b.tag == c.tag && !watched) watched = &b;
        ASSERT_NE(watched, nullptr);
        Step(100 - watched->age);
        ASSERT_EQ(watched->age, 100);
        double before = watched->angle;
        EXPECT_LE(watched->speed, 0); // braked until not above 0
        EXPECT_GT(watched->speed, -0.1 - 1e-9);
        Step();
        EXPECT_NEAR(watched->angle - before, Deg(c.turnDegrees), 1e-12);
        EXPECT_EQ(watched->speed, c.speed);
    }
}

// Pattern 42's two rings start together and curl apart by half a degree a frame.
TEST_F(ShotPatternTest, CurlingRingsOpenOut) {
    int group = Open(42);
    Step();
    const Bullet* bullets = ShotGroups[group].bullets;
    ASSERT_EQ(bullets[0].tag, 4);
    ASSERT_EQ(bullets[15].tag, 5);
    Step(10);
    EXPECT_NEAR(bullets[0].angle - bullets[15].angle, Deg(0.5) * 11, 1e-9);
    EXPECT_EQ(bullets[0].speed, 2);
}

// Patterns 28 and 29: the two rings coincide until age 60, then fall at speed 1 (about 1.1)
// swaying in opposite directions.
TEST_F(ShotPatternTest, TwinRingsSwayApartAfterStopping) {
    for (int pattern : {28, 29}) {
        SCOPED_TRACE(testing::Message() << "pattern " << pattern);
        Reset(1);
        int group = Open(pattern);
        Step(61);
        const Bullet* bullets = ShotGroups[group].bullets;
        int ring = pattern == 28 ? 14 : 10;
        double settledX = bullets[0].x;
        EXPECT_EQ(bullets[0].x, bullets[ring].x);
        EXPECT_EQ(bullets[0].angle, Pi / 2);
        EXPECT_NEAR(bullets[0].speed, pattern == 28 ? 1 : 1.1, pattern == 28 ? 0 : 0.2);
        EXPECT_EQ(bullets[0].speed, bullets[ring].speed);
        Step(30);
        EXPECT_GT(bullets[0].x - settledX, 20);
        EXPECT_NEAR(bullets[0].x - settledX, settledX - bullets[ring].x, 1e-9);
    }
}

// Patterns 55, 57 and 58 stop, then drift: 55 and 58 fall faster and faster, 57 rises.
TEST_F(ShotPatternTest, StoppedBurstsDriftAwayVertically) {
    const struct { int pattern, sign; } cases[] = {{55, 1}, {57, -1}, {58, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern);
        Reset(1);
        int group = Open(c.pattern, 224, 240);
        Step(61);
        std::vector<Bullet*> burst = Live(group);
        for (Bullet* b : burst) {
            EXPECT_LE(b->speed, 0);
            EXPECT_EQ(b->tag, 0);
        }
        Step();
        for (Bullet* b : burst) ASSERT_EQ(b->tag, 1);
        double y0 = burst[0]->y;
        Step(10);
        double y1 = burst[0]->y;
        Step(10);
        double y2 = burst[0]->y;
        EXPECT_GT(c.sign * (y1 - y0), 0);
        EXPECT_GT(c.sign * (y2 - y1), c.sign * (y1 - y0)); // accelerating
    }
}

// Pattern 11 slows almost to rest, sets off again at age 80 and bends towards straight down.
TEST_F(ShotPatternTest, BurstBendsRoundToFall) {
    int group = Open(11);
    Step(81);
    for (Bullet* b : Live(group)) {
        EXPECT_GE(b->speed, 1.6 - 1e-9);
        EXPECT_LE(b->speed, 2.8 + 1e-9);
    }
    int turning = 0;
    std::vector<Bullet*> burst = Live(group);
    std::vector<double> gaps;
    for (Bullet* b : burst) gaps.push_back(std::fabs(AngleGap(b->angle, Pi / 2)));
    Step(10);
    for (size_t i = 0; i < burst.size(); i++) {
        if (!burst[i]->active || gaps[i] < 0.1) continue;
        EXPECT_NEAR(gaps[i] - std::fabs(AngleGap(burst[i]->angle, Pi / 2)), 10 * 0.0060415, 1e-9);
        turning++;
    }
    EXPECT_GT(turning, 40);
}

// ---- The scan bound of fixed-slot patterns ------------------------------------------------------

// A bullet that was placed is moved on the frame it was placed or a frame per slot after, however
// many of the group's bullets are already gone: here each is taken away (as a hit on the player
// would) the moment it has moved, so the group is empty before every volley. The group is freed
// once its enemy is gone too.
TEST_F(ShotPatternTest, FixedSlotBulletsAllMoveInAGroupThatKeepsEmptying) {
    struct FixedPattern {
        int pattern, frames, bullets;
    };
    for (const FixedPattern& p :
         {FixedPattern{0, 40, 1}, FixedPattern{1, 300, 45}, FixedPattern{2, 90, 3}}) {
        SCOPED_TRACE(testing::Message() << "pattern " << p.pattern);
        Reset(1);
        int group = Open(p.pattern);
        int moved = 0;
        for (int frame = 0; frame < p.frames; frame++) {
            Step();
            for (Bullet* b : Live(group)) {
                ASSERT_LE(b->age, 1) << "a bullet waited past its frame";
                if (b->age == 1) {
                    moved++;
                    b->active = 0;
                }
            }
        }
        EXPECT_EQ(moved, p.bullets);
        EXPECT_TRUE(Live(group).empty());
        Kill(group);
        Step();
        EXPECT_EQ(ShotGroups[group].state, GROUP_FREE);
    }
}

// After a move in which nothing moved, the bound still covers slot 0.
TEST_F(ShotPatternTest, AnEmptyMoveLeavesTheBoundAtOne) {
    int group = Open(2);
    Step();
    for (Bullet* b : Live(group)) b->active = 0;
    Step();
    EXPECT_EQ(ShotGroups[group].used, 1);
}
