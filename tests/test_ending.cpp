// The main ending through the real loop: the skip, the wait for Shot, the closing words and
// that it lets go of all it loaded.
#include "handle_counts.h"
#include "run_fixture.h"
#include "screen_pixels.h"

#include "core/catalogue.h"
#include "core/image_catalogue.h"
#include "core/save.h"
#include "core/shop_items.h"
#include "draw/talk_texts.h"
#include "frontend/ending.h"
#include "input/input.h"
#include "platform/audio_state.h"
#include "platform/image_table.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The rightmost lit column in the rows y .. y + height - 1, or -1 when the rows are black.
int RightmostLit(int y, int height) {
    FlushSprites();
    // The band is static and holds 32 rows of the screen's width, so height must be 32 or less.
    static uint32_t band[SCREEN_W * 32];
    SDL_Rect rect = {0, y, SCREEN_W, height};
    // The pitch is SCREEN_W * 4 because ARGB8888 has four bytes per pixel.
    SDL_RenderReadPixels(MainRenderer, &rect, SDL_PIXELFORMAT_ARGB8888, band, SCREEN_W * 4);
    int right = -1;
    for (int row = 0; row < height; row++)
        for (int x = 0; x < SCREEN_W; x++)
            if ((band[row * SCREEN_W + x] & 0xFFFFFF) != 0 && x > right) right = x;
    return right;
}

// SetUp saves the credit lines, the money divisor, the axe and the live image and sound counts,
// and TearDown puts them back. Tests can then change them freely, and ExpectAllLetGo has counts to
// compare against.
class EndingRun : public DirectRun {
  protected:
    char savedCredits[CREDIT_PAIRS][2][SEQUENCE_SLOT_BYTES];
    int32_t savedDivisor = 0, savedAxe = 0;
    int imagesBefore = 0, soundsBefore = 0;

    void SetUp() override {
        DirectRun::SetUp();
        memcpy(savedCredits, CreditLines, sizeof CreditLines);
        // Known text replaces the credits so that slots can be matched by string; for example,
        // pair 18's name reads "Name 18".
        for (int i = 0; i < CREDIT_PAIRS; i++) {
            snprintf(CreditLines[i][0], SEQUENCE_SLOT_BYTES, "Role %d", i);
            snprintf(CreditLines[i][1], SEQUENCE_SLOT_BYTES, "Name %d", i);
        }
        savedDivisor = MoneyDivisor;
        savedAxe = OwnedItems[SHOP_AXE];
        imagesBefore = LiveImages();
        soundsBefore = LiveSounds();
    }
    void TearDown() override {
        // Drawing is switched back on here in case a failed assertion returned while it was off.
        SetDrawingEnabled(1);
        ResetEnding();
        memcpy(CreditLines, savedCredits, sizeof CreditLines);
        MoneyDivisor = savedDivisor;
        OwnedItems[SHOP_AXE] = savedAxe;
        DirectRun::TearDown();
    }
    // An ending cut short holds its handles, and they die with the platform: let them go.
    void ResetEnding() {
        // Everything is freed and zeroed, and the mode goes back to Title, so the next Enter in a
        // looped test loads the ending afresh.
        FreeEndingAssets();
        EndingFrame = EndingCreditsShown = EndingPicturesShown = 0;
        memset(EndingSlots, 0, sizeof EndingSlots);
        memset(&EndingPicture, 0, sizeof EndingPicture);
        GameMode = Title;
    }
    void Enter() {
        GameMode = Ending;
        // The single frame in Ending mode runs the ending's first frame, so EndingFrame reads 1
        // afterwards.
        Frame({});
        ASSERT_EQ(GameMode, Ending);
        ASSERT_EQ(EndingFrame, 1);
    }
    // Runs with no key held until the frame about to run is t, drawing switched off on the way.
    void RunTo(int t) {
        SetDrawingEnabled(0);
        // The 9000 cap and the mode check stop a stalled or departed ending from looping forever;
        // the assertion then reports where it stopped.
        for (int i = 0; i < 9000 && GameMode == Ending && EndingFrame < t; i++) Frame({});
        SetDrawingEnabled(1);
        ASSERT_EQ(EndingFrame, t);
    }
    void PressPause() { Frame({KEY_ESCAPE}); }
    int SlotsInUse() {
        int used = 0;
        // A slot whose type is 0 is free.
        for (const EndingSlot& slot : EndingSlots) used += slot.type != 0;
        return used;
    }
    void ExpectAllLetGo() {
        for (int32_t picture : EndingHandles.pictures) EXPECT_EQ(picture, 0);
        EXPECT_EQ(EndingHandles.thankYou, 0);
        EXPECT_EQ(EndingHandles.endMark, 0);
        EXPECT_EQ(EndingHandles.music, 0);
        EXPECT_EQ(EndingHandles.endSound, 0);
        for (int32_t face : EndingFaceImages) EXPECT_EQ(face, 0);
        // Comparing the live counts with those taken in SetUp catches anything loaded that the
        // handle fields do not hold.
        EXPECT_EQ(LiveImages(), imagesBefore);
        EXPECT_EQ(LiveSounds(), soundsBefore);
    }
};

TEST_F(EndingRun, StageFoursInterludeLeadsIntoTheEnding) {
    StartAt(4, 1);
    GameMode = StageInterlude;
    InterludeCounter = 0;
    // Stage 4's interlude is given 171 empty frames, and then Shot leaves it for the ending. The
    // frame after that loads the first picture and starts the music.
    Frames(171, {});
    Frame({KEY_Z});
    ASSERT_EQ(GameMode, Ending);
    Frame({});
    EXPECT_EQ(GameMode, Ending);
    EXPECT_EQ(EndingFrame, 1);
    EXPECT_NE(EndingHandles.pictures[0], 0);
    EXPECT_TRUE(SoundPlaying(EndingHandles.music));
}

TEST_F(EndingRun, PauseSkipsToTheClosingLinesOnlyFromFrame201) {
    const struct {
        int at;
        int skips;
    } Cases[] = {{150, 0}, {200, 0}, {201, 1}, {300, 1}, {7471, 1}};
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.at);
        Enter();
        ASSERT_NE(EndingHandles.music, 0);
        EXPECT_TRUE(SoundPlaying(EndingHandles.music));
        RunTo(c.at);
        int slotsBefore = SlotsInUse();
        PressPause();
        if (c.skips) {
            // The closing frame itself ran: its sound started, then the clock moved on.
            EXPECT_EQ(EndingFrame, ENDING_CLOSING_FROM + 1);
            EXPECT_FALSE(SoundPlaying(EndingHandles.music));
            EXPECT_TRUE(SoundPlaying(EndingHandles.endSound));
            EXPECT_EQ(SlotsInUse(), 0);
            EXPECT_EQ(EndingPicture.active, 0);
        } else {
            EXPECT_EQ(EndingFrame, c.at + 1);
            EXPECT_TRUE(SoundPlaying(EndingHandles.music));
            // Without a skip, no credit slot is cleared, so the number in use never falls.
            EXPECT_GE(SlotsInUse(), slotsBefore);
        }
        // Pause does nothing more once the closing lines are up.
        if (c.skips) {
            PressPause();
            // Pressed again after the skip, pause only moves the clock on by one frame.
            EXPECT_EQ(EndingFrame, ENDING_CLOSING_FROM + 2);
        }
        ResetEnding();
    }
}

TEST_F(EndingRun, TheLastWordsStayUntilShotThenTheTitleComesWithNothingLeftLoaded) {
    // A divisor of 1 stands for no continue, which here gives a non-empty first closing line.
    MoneyDivisor = 1;
    Enter();
    RunTo(301);
    PressPause();
    RunTo(ENDING_WAIT_FOR_SHOT);
    // The 1000 frames run undrawn for speed, and one drawn frame follows so there are pixels to
    // read.
    SetDrawingEnabled(0);
    Frames(1000, {});
    SetDrawingEnabled(1);
    Frame({});
    EXPECT_EQ(EndingFrame, ENDING_WAIT_FOR_SHOT);
    EXPECT_EQ(GameMode, Ending);
    // Lines start at x 50, so light right of 50 in rows 290 to 309 shows the first line is still
    // on screen.
    EXPECT_GT(RightmostLit(290, 20), 50) << "the first line is no longer drawn";
    // Bomb and Pause are no answer; Shot is.
    Frame({KEY_X});
    Frame({KEY_ESCAPE});
    EXPECT_EQ(EndingFrame, ENDING_WAIT_FOR_SHOT);
    Frame({KEY_Z});
    EXPECT_EQ(EndingFrame, ENDING_WAIT_FOR_SHOT + 1);
    RunTo(ENDING_LAST_FRAME);
    // The frame after the last returns to the title with the clock at 0 and every handle released.
    Frame({});
    EXPECT_EQ(GameMode, Title);
    EXPECT_EQ(EndingFrame, 0);
    ExpectAllLetGo();
}

TEST_F(EndingRun, TheClosingLinesFollowTheContinuesAndTheAxe) {
    const struct {
        const char* name;
        int divisor, axe;
        const char *first, *second;
    } Cases[] = {
        {"no continue", 1, 0, "You can buy an ax.", "Challenge the extra stage..."},
        {"no continue, axe owned", 1, 1, "You can buy an ax.", "Challenge the extra stage..."},
        {"continued, axe owned", 2, 1, "", "...."},
        {"continued twice, no axe", 4, 0, "Go clear without continue.", ""},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.name);
        MoneyDivisor = c.divisor;
        OwnedItems[SHOP_AXE] = c.axe;
        Enter();
        RunTo(400);
        PressPause();
        RunTo(ENDING_WAIT_FOR_SHOT);
        Frame({});
        const char* lines[2] = {c.first, c.second};
        const int tops[2] = {290, 320};
        for (int i = 0; i < 2; i++) {
            int right = RightmostLit(tops[i], 24);
            if (lines[i][0] == 0) {
                EXPECT_EQ(right, -1) << "line " << i << " should be empty";
            } else {
                // Ends where the text's advance ends, less the last glyph's spacing.
                int end = 50 + TextWidth(lines[i], FontHandles[FONT_16_3]);
                // The rightmost lit pixel must lie between 8 pixels short of 50 plus the text's
                // advance width and that point itself.
                EXPECT_LE(right, end) << "line " << i << ": " << lines[i];
                EXPECT_GE(right, end - 8) << "line " << i << ": " << lines[i];
            }
        }
        ResetEnding();
    }
}

TEST_F(EndingRun, CreditsPicturesAndFacesRunInOrderAndASecondEndingLoadsAfresh) {
    // Running twice checks that faces and pictures load again after the first ending freed them.
    for (int run = 0; run < 2; run++) {
        SCOPED_TRACE(run);
        Enter();
        for (int32_t face : EndingFaceImages) EXPECT_NE(face, 0);
        RunTo(151);
        // The first pair has started: its role and name, where they belong, one frame risen.
        ASSERT_EQ(SlotsInUse(), 2);
        EXPECT_STREQ(EndingSlots[0].text, "Role 0");
        // At frame 151 the role starts at y 510 and the name at 580, each raised by one pixel.
        EXPECT_EQ(EndingSlots[0].y, 510 - 1);
        EXPECT_STREQ(EndingSlots[1].text, "Name 0");
        EXPECT_EQ(EndingSlots[1].y, 580 - 1);
        RunTo(302);
        ASSERT_EQ(EndingPicture.active, 1);
        EXPECT_EQ(EndingPicture.number, 0);
        EXPECT_GE(EndingPicture.x, 380);
        EXPECT_LE(EndingPicture.x, 430);
        // By 5587 every pair has shown, and the last pair's name sits in exactly one slot.
        RunTo(5587);
        EXPECT_EQ(EndingCreditsShown, CREDIT_PAIRS);
        int lastSeen = 0;
        for (const EndingSlot& slot : EndingSlots)
            lastSeen += slot.type == ENDING_SLOT_TEXT && strcmp(slot.text, "Name 18") == 0;
        EXPECT_EQ(lastSeen, 1);
        RunTo(6213);
        int thankYou = 0;
        // The thank-you picture occupies exactly one picture slot.
        for (const EndingSlot& slot : EndingSlots) thankYou += slot.type == ENDING_SLOT_PICTURE;
        EXPECT_EQ(thankYou, 1);
        RunTo(6342);
        EXPECT_EQ(EndingPicturesShown, ENDING_PICTURES);
        EXPECT_EQ(EndingPicture.number, ENDING_PICTURES - 1);
        RunTo(ENDING_WAIT_FOR_SHOT);
        Frame({KEY_Z});
        RunTo(ENDING_LAST_FRAME);
        Frame({});
        ASSERT_EQ(GameMode, Title);
        ExpectAllLetGo();
    }
}

} // namespace

namespace {

// The music fades from its own level to nothing as the end mark goes: never louder on the way.
TEST_F(EndingRun, TheMusicOnlyFadesDown) {
    Enter();
    ASSERT_NE(EndingHandles.music, 0);
    // The clock is set straight to 7000, skipping the credits, to watch only the fade.
    EndingFrame = 7000;
    float before = Sounds[EndingHandles.music].gain, last = before;
    while (EndingFrame < 7350) {
        Frame({});
        float gain = Sounds[EndingHandles.music].gain;
        // The 1e-6 allowance absorbs float rounding, so only a real rise fails the check.
        EXPECT_LE(gain, last + 1e-6f) << EndingFrame;
        last = gain;
    }
    EXPECT_GT(before, 0.0f);
    // By 7350 the gain must be below a tenth of where it began.
    EXPECT_LT(last, before * 0.1f);
}

} // namespace
