#include "boss/boss.h"
#include "draw/backgrounds.h"
#include "enemy/enemy.h"
#include "run_fixture.h"
#include "screen_pixels.h"

class Backgrounds : public DirectRun {
  protected:
    uint32_t FieldPixelAt(int t) {
        StageFrame = t;
        ClearDrawTarget();
        DrawBackground();
        return ScreenPixel(224, 300);
    }
    // The summed colour of a grid of field pixels: how bright the background is drawn.
    long FieldLightAt(int t) {
        StageFrame = t;
        ClearDrawTarget();
        DrawBackground();
        long sum = 0;
        for (int y = 20; y < 460; y += 20)
            for (int x = 36; x < 412; x += 20) {
                uint32_t p = ScreenPixel(x, y);
                sum += (p >> 16 & 255) + (p >> 8 & 255) + (p & 255);
            }
        return sum;
    }
};

TEST_F(Backgrounds, LowSpecLeavesTheFieldBlackInASpellPhase) {
    StartAt(2, 1);
    Enemy* boss = &Enemies[BOSS_SLOT];
    boss->kind = ENEMY_BOSS;
    boss->sizeClass = 1; // a spell phase of stage 2
    LowSpecMode = 0;
    EXPECT_NE(FieldPixelAt(500), 0u);
    LowSpecMode = 1;
    EXPECT_EQ(FieldPixelAt(500), 0u);
    LowSpecMode = 0;
    boss->sizeClass = 0; // a plain phase: the normal background again
    EXPECT_NE(FieldPixelAt(500), 0u);
    boss->kind = ENEMY_FREE;
}

// With low-spec drawing only the dusk layer remains, so its brightness shows directly.
TEST_F(Backgrounds, SecondStageDarkensFrom2401ToHalfAt2656) {
    StartAt(1, 1);
    LowSpecMode = 1;
    FrameCounter = 0;
    long day = FieldLightAt(2400);
    ASSERT_GT(day, 0);
    EXPECT_EQ(FieldLightAt(2401), day); // (2401 - 2400) / 2 is still 0
    EXPECT_LT(FieldLightAt(2500), day);
    long dusk = FieldLightAt(2656);
    EXPECT_NEAR((double)dusk / day, 128.0 / 255, 0.02);
    EXPECT_EQ(FieldLightAt(3000), dusk);
}

// Each step moves one unit from one colour to the next, so the total never changes, and every
// colour takes its turn at the top.
TEST_F(Backgrounds, ColourCyclesHandTheLightRound) {
    int topped[3] = {0, 0, 0};
    CycleColour first = NextColourCycleA();
    for (int i = 0; i < 1000; i++) {
        CycleColour c = NextColourCycleA();
        ASSERT_EQ(c.r + c.g + c.b, first.r + first.g + first.b);
        topped[0] |= c.r == 150;
        topped[1] |= c.g == 150;
        topped[2] |= c.b == 150;
    }
    EXPECT_TRUE(topped[0] && topped[1] && topped[2]);
}

TEST_F(Backgrounds, CorridorSpeedsUpTo5Point5AndWrapsItsStrips) {
    StartAt(6, 2);
    EXPECT_EQ(CorridorSpeed(), 1);
    for (int t = 6000; t < 6220; t++) {
        StageFrame = t;
        DrawCorridor();
    }
    EXPECT_EQ(CorridorSpeed(), 1);
    for (int t = 6220; t <= 6319; t++) {
        StageFrame = t;
        DrawCorridor();
    }
    EXPECT_NEAR(CorridorSpeed(), 5.5, 1e-9);
    // Strips stay within their span, farthest first after each draw, 100 apart.
    for (int t = 6320; t < 6500; t++) {
        StageFrame = t;
        DrawCorridor();
        for (int i = 0; i < 9; i++) {
            ASSERT_GE(CorridorStripDepth(i), -450 - 11);
            ASSERT_LE(CorridorStripDepth(i), 450);
            if (i > 0) {
                ASSERT_GT(CorridorStripDepth(i - 1), CorridorStripDepth(i));
            }
        }
    }
}
