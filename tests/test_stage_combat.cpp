// A played stretch of the first stage with a plain script: sweep left and right shooting, never
// dodging. It has to shoot enemies, collect items, graze, and lose lives, by the rules.
#include "player/player.h"
#include "run_fixture.h"
#include "shell/digest.h"

struct RunOutcome {
    int32_t score, power, graze, lives, timesHit, points;
    uint64_t digest;
};

static RunOutcome PlayScript(DirectRun* run) {
    SetDrawingEnabled(0); // thousands of frames: the same code runs, only faster
    run->StartAt(0, 1);
    int32_t lowestLives = Player.lives;
    for (int frame = 0; frame < 2400; frame++) {
        int sweep = (frame / 90) % 2;
        // Lives only go down by hits here; TimesHit counts each one.
        run->Frame({KEY_Z, sweep ? KEY_LEFT : KEY_RIGHT});
        if (Player.lives < lowestLives) lowestLives = Player.lives;
        if (Player.lives < 0) break;
    }
    return RunOutcome{Player.score, Player.power,  Player.graze,    Player.lives,
                      TimesHit,     Player.points, GameplayDigest()};
}

TEST_F(DirectRun, ScriptedStretchOfTheFirstStageFollowsTheRules) {
    RunOutcome first = PlayScript(this);
    EXPECT_GT(first.graze, 0);
    EXPECT_GT(first.timesHit, 0);
    EXPECT_GT(first.power, 0);
    EXPECT_GT(first.points, 0);
    // Every life lost was a hit; no extend is reachable this early.
    EXPECT_EQ(first.lives, 5 - first.timesHit);
    // Grazes alone are worth 100 each; kills, hits and pickups only add to that.
    EXPECT_GT(first.score, 100 * first.graze);
    EXPECT_LE(first.power, 500);
    // The same input from the same start gives the same run, to the last byte.
    RunOutcome second = PlayScript(this);
    EXPECT_EQ(second.score, first.score);
    EXPECT_EQ(second.graze, first.graze);
    EXPECT_EQ(second.digest, first.digest);
}
