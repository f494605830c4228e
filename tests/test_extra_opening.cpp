// The talk in space before the last stage, through the real loop: how it ends, how Shot hurries
// its lines, and that it leaves nothing loaded behind.
#include "core/image_catalogue.h"
#include "draw/star_field.h"
#include "draw/talk_texts.h"
#include "frontend/extra_opening.h"
#include "platform/platform.h"
#include "run_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr int LINES_FROM = 575;

class OpeningRun : public DirectRun {
  protected:
    void Enter() {
        GameMode = ExtraOpening;
        CurrentStage = 0;
    }
    // Frames with nothing held until the talk has run c frames; false if it ended before.
    bool RunTo(int c) {
        while (GameMode == ExtraOpening && Opening.frame < c) Frame({});
        return GameMode == ExtraOpening;
    }
    static bool NothingLoaded() {
        for (int32_t image : StarImages)
            if (image != 0) return false;
        for (const auto& set : PortraitImages)
            for (int32_t image : set)
                if (image != 0) return false;
        for (int32_t image : OpeningPortraitImages)
            if (image != 0) return false;
        return OpeningMusic == 0 && !VoicePlaying();
    }
};

} // namespace

TEST_F(OpeningRun, EmptyTalkEndsIntoTheLastStage) {
    char first = OpeningTalk[0][0];
    OpeningTalk[0][0] = '\0';
    Enter();
    int frames = 0;
    while (GameMode == ExtraOpening && frames < 200) {
        Frame({});
        frames++;
    }
    OpeningTalk[0][0] = first;
    EXPECT_EQ(GameMode, StageStart);
    EXPECT_LE(frames, 1) << "a talk with nothing to say ends at once";
    EXPECT_EQ(CurrentStage, LAST_STAGE);
    EXPECT_TRUE(NothingLoaded());
    Frame({});
    EXPECT_EQ(GameMode, Play);
    EXPECT_EQ(CurrentStage, LAST_STAGE);
}

TEST_F(OpeningRun, PauseEndsTheTalkOnlyAfterItsFirstSecond) {
    Enter();
    ASSERT_TRUE(RunTo(30));
    Frame({KEY_ESCAPE});
    Frame({});
    EXPECT_EQ(GameMode, ExtraOpening) << "Pause at frame 30 is ignored";
    ASSERT_TRUE(RunTo(61));
    Frame({KEY_ESCAPE});
    EXPECT_EQ(GameMode, StageStart);
    EXPECT_EQ(CurrentStage, LAST_STAGE);
    EXPECT_TRUE(NothingLoaded());
}

// A line fades in by 14 a frame; Shot held fades it out only once it is above 200, and the next
// line comes when it has faded below 0.
TEST_F(OpeningRun, ShotHurriesALineOnlyOnceItIsClear) {
    Enter();
    ASSERT_TRUE(RunTo(LINES_FROM));
    int highest = 0, fadedFrom = -1;
    for (int i = 0; i < 60 && Opening.line == 0; i++) {
        int before = Opening.textAlpha;
        Frame({KEY_Z});
        if (Opening.textAlpha > highest) highest = Opening.textAlpha;
        if (fadedFrom < 0 && Opening.textAlpha < before) fadedFrom = before;
    }
    EXPECT_GT(fadedFrom, 200) << "Shot faded the line before it was clear";
    EXPECT_LE(fadedFrom, 200 + 14);
    EXPECT_EQ(Opening.line, 1);
    EXPECT_EQ(Opening.shownBefore, 0);
    // Without Shot a line stays.
    Frames(120, {});
    EXPECT_EQ(Opening.line, 1);
    EXPECT_EQ(Opening.textAlpha, 255);
}

TEST_F(OpeningRun, RunsTwiceAndLeavesNothingLoaded) {
    for (int run = 0; run < 2; run++) {
        SCOPED_TRACE(run);
        Enter();
        ASSERT_TRUE(RunTo(LINES_FROM + 5));
        EXPECT_NE(StarImages[0], 0);
        EXPECT_NE(OpeningPortraitImages[0], 0);
        Frame({KEY_ESCAPE});
        ASSERT_EQ(GameMode, StageStart);
        EXPECT_TRUE(NothingLoaded());
        EXPECT_EQ(Opening.frame, 0);
    }
}

// Every line of the talk is reached by Shot, and the talk ends into the last stage.
TEST_F(OpeningRun, ShotRunsThroughEveryLine) {
    Enter();
    ASSERT_TRUE(RunTo(LINES_FROM));
    int frames = 0;
    while (GameMode == ExtraOpening && frames < 65 * 60) {
        Frame({KEY_Z});
        frames++;
    }
    EXPECT_EQ(GameMode, StageStart);
    EXPECT_TRUE(NothingLoaded());
}
