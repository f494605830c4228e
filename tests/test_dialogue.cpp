// The talks through the real loop: the stage talk holding the clock, Shot and Skip, stage 4's
// timed lines with the boss gliding in, and stage 6's closing lines ending the last boss.
#include "run_fixture.h"

#include "boss/boss.h"
#include "combat/result.h"
#include "core/config.h"
#include "core/stages.h"
#include "core/talk.h"
#include "draw/dialogue.h"
#include "draw/shake.h"
#include "draw/talk_texts.h"
#include "enemy/enemy.h"
#include "player/player.h"

#include <cstring>

namespace {

class Talks : public DirectRun {
  protected:
    void SetUp() override {
        DirectRun::SetUp();
        SetDrawingEnabled(0);
    }
    // A frame in which nothing can hurt the player, so only the talk moves.
    void SafeFrame(std::initializer_list<int> keys = {}) {
        Player.invincible = 1;
        Player.state = PlayerNormal;
        Frame(keys);
    }
    void ToStageTalk(int stage) {
        StartAt(stage, 1);
        StageFrame = StageTalkFrame() - 1;
        SafeFrame();
        ASSERT_EQ(StageFrame, StageTalkFrame());
    }
};

int StageTalkLines(int stage) {
    int lines = 0;
    while (lines < STAGE_TALK_SLOTS && StageTalk[stage][lines][0] != '\0') lines++;
    return lines;
}

TEST_F(Talks, TheStageTalkHoldsTheClockUntilItsLastLine) {
    ToStageTalk(0);
    int lines = StageTalkLines(0);
    ASSERT_GT(lines, 2);
    for (int i = 0; i < 300; i++) SafeFrame();
    EXPECT_EQ(StageFrame, TALK_STAGE_FRAME);
    EXPECT_TRUE(StageTalkRunning());
    EXPECT_EQ(StageTalkLine, 0);
    // Shot held advances once; each further press, once more.
    SafeFrame({KEY_Z});
    SafeFrame({KEY_Z});
    SafeFrame({KEY_Z});
    EXPECT_EQ(StageTalkLine, 1);
    SafeFrame();
    SafeFrame({KEY_Z});
    EXPECT_EQ(StageTalkLine, 2);
    EXPECT_EQ(StageFrame, TALK_STAGE_FRAME);
    // Skip held runs a line a frame to the end, and the clock moves on.
    for (int i = 2; i < lines; i++) SafeFrame({KEY_LCONTROL});
    EXPECT_FALSE(StageTalkRunning());
    EXPECT_EQ(StageTalkState, 2);
    EXPECT_EQ(StageFrame, TALK_STAGE_FRAME + 1);
}

TEST_F(Talks, TheLastStagesTalkComesLater) {
    ToStageTalk(LAST_STAGE);
    EXPECT_EQ(StageFrame, LAST_STAGE_TALK_FRAME);
    for (int i = 0; i < 50; i++) SafeFrame();
    EXPECT_EQ(StageFrame, LAST_STAGE_TALK_FRAME);
    EXPECT_TRUE(StageTalkRunning());
}

TEST_F(Talks, ATalkWithAnEmptyFirstSlotEndsAtOnce) {
    char first[TALK_SLOT_BYTES];
    memcpy(first, StageTalk[0][0], sizeof first);
    StageTalk[0][0][0] = '\0';
    ToStageTalk(0);
    SafeFrame();
    memcpy(StageTalk[0][0], first, sizeof first);
    EXPECT_EQ(StageTalkState, 2);
    EXPECT_EQ(StageFrame, TALK_STAGE_FRAME + 1);
}

TEST_F(Talks, StageFoursTalkKeepsItsOwnTimeWhileTheBossGlidesIn) {
    StartAt(4, 1);
    StageFrame = StageTimes[4].finalBossFrame - 1;
    for (int i = 0; i < 2000 && TalkState == 0; i++) SafeFrame();
    ASSERT_NE(TalkState, 0);
    int first = TalkLine;
    // Neither Skip nor Shot hurries it: 190 frames a line up to line 5.
    for (int i = 0; i < 100; i++) SafeFrame({KEY_LCONTROL, i % 2 ? KEY_Z : 0});
    EXPECT_EQ(TalkLine, first);
    while (TalkLine == first) SafeFrame();
    EXPECT_EQ(TalkCounter, 190);
    while (TalkLine < 7) SafeFrame();
    double start = Boss()->targetY;
    int counter = TalkCounter;
    while (TalkLine == 7) SafeFrame();
    EXPECT_EQ(TalkCounter - counter, 150); // from line 6, 150 frames a line
    EXPECT_GT(Boss()->targetY, start);     // and the boss comes down
    for (int i = 0; i < 3000 && TalkState != 0; i++) SafeFrame();
    EXPECT_EQ(TalkState, 0);
    EXPECT_GT(Boss()->targetY, 100);
}

TEST_F(Talks, StageSixsClosingLinesEndTheLastBoss) {
    StartAt(LAST_STAGE, 1);
    int last = StageTimes[LAST_STAGE].finalBossLastPhase;
    Enemy* boss = Boss();
    boss->kind = ENEMY_BOSS;
    boss->mode = BOSS_APPROACH;
    boss->wait = 1;
    SetBossPhase(last + 1);
    TalkState = 2;
    TalkLine = 10;
    TalkCounter = 0;
    StageFrame =
        StageTimes[LAST_STAGE].finalBossFrame + 1; // past the entry: the boss is set up here
    const struct {
        int line, frames, pose;
    } steps[] = {{10, 60, POSE_STILL},
                 {11, 150, POSE_STILL},
                 {12, 270, POSE_SHAKEN},
                 {13, 180, POSE_SHAKEN}};
    SafeFrame();
    ASSERT_EQ(BossPhase(), last + 1);
    for (const auto& step : steps) {
        ASSERT_EQ(TalkLine, step.line);
        int frames = 0;
        while (TalkLine == step.line && frames < 1000) {
            SafeFrame({KEY_LCONTROL}); // Skip does not hurry these lines
            frames++;
        }
        EXPECT_EQ(frames, step.frames) << step.line;
        EXPECT_EQ(BossPose, step.pose) << step.line;
    }
    ASSERT_EQ(TalkLine, 14);
    for (int i = 0; i < 40 && TalkLine == 14; i++) SafeFrame();
    EXPECT_EQ(BossPhase(), last + 2);
    EXPECT_EQ(BossPose, POSE_STRUCK);
    EXPECT_GT(ShakeTimer, 0);
    EXPECT_EQ(TalkState, 0);
    EXPECT_EQ(TalkLine, 16); // the closing talk starts after the empty slot
}

// Stage 1's talk after the fight ends at slot 14, where only the last boss's dying line waits on
// a timer: it must end, and the result board come up, as any other.
TEST_F(Talks, ATalkEndingAtTheLastBossesDyingSlotStillEnds) {
    StartAt(1, 1);
    int after = 0;
    while (after < BOSS_TALK_SLOTS && BossTalk[1][after][0] != '\0') after++;
    ASSERT_LT(after, BOSS_TALK_SLOTS);
    StageFrame = StageTimes[1].finalBossFrame + 1;
    SetBossPhase(StageTimes[1].finalBossLastPhase);
    ResultTimer = 1;
    TalkState = 1;
    TalkLine = after + 1; // the talk after the fight
    for (int i = 0; i < BOSS_TALK_SLOTS && TalkState != 0; i++) SafeFrame({KEY_LCONTROL});
    EXPECT_EQ(TalkState, 0);
    SafeFrame();
    EXPECT_GT(ResultTimer, 1);
}

// Stage 6's talk before the fight is voiced, line by line, unless voices are switched off.
TEST_F(Talks, TheLastBossTalkIsVoicedUnlessVoicesAreOff) {
    for (int voicesOff : {0, 1}) {
        SCOPED_TRACE(voicesOff);
        ConfigData[CONFIG_NO_VOICES] = voicesOff;
        StartAt(LAST_STAGE, 1);
        StageFrame = StageTimes[LAST_STAGE].finalBossFrame - 1;
        for (int i = 0; i < 2000 && TalkState == 0; i++) SafeFrame();
        ASSERT_NE(TalkState, 0);
        SafeFrame();
        EXPECT_EQ(VoicePlaying(), !voicesOff);
        StopVoice();
        SafeFrame({KEY_Z});
        EXPECT_EQ(TalkLine, 1);
        EXPECT_EQ(VoicePlaying(), !voicesOff); // the next line's voice
        StopVoice();
    }
    ConfigData[CONFIG_NO_VOICES] = 0;
}

} // namespace
