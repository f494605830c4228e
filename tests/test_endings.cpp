// The endings after stage 6 and the staff roll, through the real loop.
#include "core/config.h"
#include "draw/talk_texts.h"
#include "frontend/endings.h"
#include "frontend/epilogue_text.h"
#include "handle_counts.h"
#include "platform/audio_state.h"
#include "platform/image_table.h"
#include "run_fixture.h"
#include "shell/stage_flow.h"

#include <cstdio>
#include <vector>

namespace {

// Extra virtual time each frame's work takes, and the clock and voice as the frame's handler
// sees them: the mixer moves with the clock, which stands still from here to the handler.
int64_t ExtraFrameMicros;
int32_t HandlerMillis;
int HandlerHearsVoice;
void SlowFrame(int) {
    AdvanceVirtualClock(ExtraFrameMicros);
    HandlerMillis = ClockMillis();
    HandlerHearsVoice = VoicePlaying();
}

class Endings : public DirectRun {
  protected:
    void SetUp() override {
        memcpy(savedLines, EpilogueLines, sizeof savedLines);
        memset(EpilogueLines, 0, sizeof EpilogueLines);
        for (int i = 0; i < 29; i++) snprintf(EpilogueLines[EPILOGUE_LONG][i], 128, "long %d", i);
        for (int i = 0; i < 3; i++) snprintf(EpilogueLines[EPILOGUE_SHORT][i], 128, "short %d", i);
        DirectRun::SetUp();
        ExtraFrameMicros = 0;
        BeforeFrameHook = SlowFrame;
    }
    void TearDown() override {
        BeforeFrameHook = nullptr;
        ConfigData[CONFIG_NO_VOICES] = 0;
        DirectRun::TearDown();
        memcpy(EpilogueLines, savedLines, sizeof savedLines);
    }
    // Runs empty frames while the mode stays; returns how many ran.
    int While(int mode, int limit) {
        int frames = 0;
        while (GameMode == mode && frames < limit) {
            Frame({});
            frames++;
        }
        return frames;
    }
    void Tap(int key) {
        Frame({key});
        Frame({});
    }
    char savedLines[EPILOGUES][EPILOGUE_SLOTS][SEQUENCE_SLOT_BYTES];
};

// Clearing stage 6 leaves through the interlude for the ending of the difficulty played, then
// the roll, then the title.
TEST_F(Endings, StageSixClearLeadsToItsEndingThenTheRollThenTheTitle) {
    struct Case {
        int difficulty, ending;
    } cases[] = {{2, ExtraEnding}, {1, ExtraEndingShort}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        CurrentStage = LAST_STAGE;
        Difficulty = c.difficulty;
        GameMode = StageInterlude;
        InterludeCounter = 200;
        Frame({KEY_Z});
        ASSERT_EQ(GameMode, c.ending);
        Frame({});
        Frame({KEY_ESCAPE});
        ASSERT_EQ(GameMode, StaffRoll);
        While(StaffRoll, 200);
        EXPECT_GT(StaffRollRun.frame, 180);
        Frame({KEY_ESCAPE});
        EXPECT_EQ(GameMode, Title);
    }
}

// Three lines, one every 230 frames from frame 180; the roll 211 frames after the last.
TEST_F(Endings, ShortEndingShowsItsLinesOnTimeThenRolls) {
    GameMode = ExtraEndingShort;
    std::vector<int> taken;
    int frame = 0, lines = 0;
    while (GameMode == ExtraEndingShort && frame < 2000) {
        Frame({});
        if (GameMode == ExtraEndingShort && EpilogueShown.taken != lines) {
            lines = EpilogueShown.taken;
            taken.push_back(frame);
        }
        frame++;
    }
    EXPECT_EQ(taken, (std::vector<int>{180, 410, 640}));
    EXPECT_EQ(GameMode, StaffRoll);
    EXPECT_EQ(frame - 1, 640 + 211);
    EXPECT_EQ(ExtraEndingShortFrame, 0);
}

// Voiced or not, a line follows 50 frames after the voice of the one before ended; before the
// last two lines a flash; after the last, the closing, then the roll.
TEST_F(Endings, LongEndingPacesItsLinesByTheVoicesFlashesAndCloses) {
    for (int voicesOff : {1, 0}) {
        SCOPED_TRACE(voicesOff);
        ConfigData[CONFIG_NO_VOICES] = voicesOff;
        SetDrawingEnabled(0); // only the timing is looked at
        GameMode = ExtraEnding;
        int frame = 0, lines = 0, lastVoiced = -1, flashFrames = 0, closingFrames = 0;
        std::vector<int> gaps; // from the voice's last frame (or the take) to the next take
        while (GameMode == ExtraEnding && frame < 20000) {
            int from = lastVoiced;
            Frame({});
            if (GameMode != ExtraEnding) break;
            if (HandlerHearsVoice) lastVoiced = frame;
            if (EpilogueShown.taken != lines) {
                if (lines == 0) {
                    EXPECT_EQ(frame, 420);
                }
                if (lines > 0 && lines != FLASH_LINE) gaps.push_back(frame - from);
                lines = EpilogueShown.taken;
                if (voicesOff) lastVoiced = frame;
                if (!voicesOff) {
                    EXPECT_TRUE(VoicePlaying());
                }
            }
            flashFrames += ExtraEndingRun.stage == ENDING_FLASH;
            closingFrames += ExtraEndingRun.stage == ENDING_CLOSING;
            frame++;
        }
        EXPECT_EQ(lines, 29);
        ASSERT_EQ(gaps.size(), 27u);
        for (int gap : gaps) EXPECT_EQ(gap, 50);
        EXPECT_EQ(flashFrames, 60);
        EXPECT_EQ(closingFrames, 601);
        EXPECT_EQ(GameMode, StaffRoll);
        EXPECT_EQ(ExtraEndingImages[0], 0);
        SetDrawingEnabled(1);
        GameMode = Title;
    }
}

// Pause starts the closing at its end: the roll comes at once, whatever the ending was doing.
TEST_F(Endings, LongEndingPauseGoesToTheRoll) {
    for (int at : {5, 500}) {
        SCOPED_TRACE(at);
        GameMode = ExtraEnding;
        Frames(at, {});
        ASSERT_EQ(GameMode, ExtraEnding);
        Frame({KEY_ESCAPE});
        EXPECT_EQ(GameMode, StaffRoll);
        EXPECT_EQ(ExtraEndingRun.frame, 0);
        GameMode = Title;
    }
}

// The roll's steps follow the clock: one a frame when frames keep time, several in one drawn
// frame when each takes 50 ms; never ahead of the clock.
TEST_F(Endings, StaffRollFollowsTheClockWhenFramesAreSlow) {
    for (int64_t extra : {0, 50000}) {
        SCOPED_TRACE(extra);
        ExtraFrameMicros = extra;
        GameMode = StaffRoll;
        for (int i = 0; i < 300; i++) {
            Frame({});
            double elapsed = HandlerMillis - StaffRollRun.startMillis;
            int c = StaffRollRun.frame;
            EXPECT_GE((c - 1) * 16.6666666666 + 2, elapsed) << i;
            if (c > 1) {
                EXPECT_LT((c - 2) * 16.6666666666 + 2, elapsed) << i;
            }
        }
        if (extra == 0) {
            EXPECT_NEAR(StaffRollRun.frame, 300, 2);
        }
        if (extra > 0) {
            EXPECT_GT(StaffRollRun.frame, 300 * 3 - 3);
        }
        ExtraFrameMicros = 0;
        // Leaving, once it may be left.
        while (StaffRollRun.frame <= 180) Frame({});
        Frame({KEY_ESCAPE});
        ASSERT_EQ(GameMode, Title);
    }
}

// Pause does nothing up to step 180; the strips run in turn; under the logo Shot dims the
// screen to black and that ends the roll.
TEST_F(Endings, StaffRollPauseAfter180AndTheLogoDimmingEndIt) {
    GameMode = StaffRoll;
    while (StaffRollRun.frame < 170) Frame({});
    Tap(KEY_ESCAPE);
    EXPECT_EQ(GameMode, StaffRoll);
    while (StaffRollRun.frame < 181) Frame({});
    EXPECT_EQ(StaffRollRun.stripsShown, 1);
    double x = StaffRollRun.stripX;
    Frame({});
    EXPECT_DOUBLE_EQ(StaffRollRun.stripX, x + 10);
    // Fast through the rest: 100 ms a frame.
    ExtraFrameMicros = 100000;
    while (StaffRollRun.frame <= 4816) Frame({});
    EXPECT_EQ(StaffRollRun.stripsShown, STAFF_STRIPS);
    EXPECT_EQ(StaffRollRun.logoLight, 255);
    Frame({KEY_Z});
    int frames = While(StaffRoll, 1000);
    EXPECT_EQ(GameMode, Title);
    EXPECT_GT(frames, 30);
    EXPECT_EQ(StaffRollRun.frame, 0);
}

// Each sequence, run twice in one process, leaves no image or sound behind.
TEST_F(Endings, EverySequenceFreesAllItLoaded) {
    struct Case {
        int mode, framesBeforeSkip;
    } cases[] = {{ExtraEnding, 150}, {ExtraEndingShort, 200}, {StaffRoll, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        int images = LiveImages(), sounds = LiveSounds();
        for (int run = 0; run < 2; run++) {
            GameMode = c.mode;
            Frames(c.framesBeforeSkip, {});
            ASSERT_EQ(GameMode, c.mode);
            if (c.mode == StaffRoll) {
                EXPECT_GT(LiveImages(), images + 2 * STAFF_STRIPS);
            }
            Frame({KEY_ESCAPE});
            ASSERT_NE(GameMode, c.mode);
            GameMode = Title;
            EXPECT_EQ(LiveImages(), images);
            EXPECT_EQ(LiveSounds(), sounds);
        }
    }
}

} // namespace
