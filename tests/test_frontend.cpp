// The title splash, the main menu, and the pause and continue screens, through the real loop.
#include "core/catalogue.h"
#include "core/sounds.h"
#include "frontend/front_assets.h"
#include "frontend/menu.h"
#include "frontend/menu_state.h"
#include "frontend/pause.h"
#include "frontend/title.h"
#include "platform/text_internal.h"
#include "player/player.h"
#include "run_fixture.h"
#include "screen_pixels.h"
#include "shell/modes.h"

#include <sys/stat.h>

class FrontEnd : public DirectRun {
  protected:
    void SetUp() override {
        previousTitle = ReplaceModeHandler(Title, TitleScreen);
        previousMenu = ReplaceModeHandler(MainMenu, MainMenuScreen);
        // The screens keep their state between runs of the program's loop, so each test starts
        // them afresh.
        TitleCounter = 0;
        MenuFrame = MenuFade = PendingMode = MenuScreen = MenuNextScreen = 0;
        ItemCursor = 0;
        PauseCursor = ContinueCursor = 0;
        ContinueQuestion = QUESTION_CONTINUE;
        DirectRun::SetUp();
    }
    void TearDown() override {
        FreeMenuAssets();
        FreeImageHandle(&MenuButtonImage);
        DirectRun::TearDown();
        ReplaceModeHandler(Title, previousTitle);
        ReplaceModeHandler(MainMenu, previousMenu);
    }
    // Runs frames without input until the menu rests on a screen; returns the frames run.
    int UntilMenuRests() {
        int frames = 0;
        do {
            Frame({});
            frames++;
        } while ((MenuFade != 0 || MenuScreen == SCREEN_ENTRY) && frames < 300);
        return frames;
    }
    // Enters the menu and waits for its main items.
    void OpenMenu() {
        GameMode = MainMenu;
        UntilMenuRests();
        ASSERT_EQ(MenuScreen, SCREEN_MAIN);
    }
    // A key pressed for one frame, then released for one.
    void Tap(int key) {
        Frame({key});
        Frame({});
    }
    ModeHandler previousTitle = nullptr, previousMenu = nullptr;
};

// ---- Title splash -----------------------------------------------------------------------------

TEST_F(FrontEnd, TitleTakesInputFromFrame191AndLeavesByItselfAfter360) {
    // The fade-out after leaving takes 127 frames; the title counts from frame 0.
    const int FadeOut = 127;
    const struct {
        int key, frame; // the key pressed once, at that title frame
        int leavesAt;   // the title frame from which it fades out
    } cases[] = {
        {KEY_Z, 190, 361},      {KEY_Z, 191, 191}, {KEY_RETURN, 200, 200},
        {KEY_ESCAPE, 250, 250}, {KEY_X, 250, 361}, // Bomb does not confirm
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        TitleCounter = 0;
        GameMode = Title;
        int frames = 0, soundAt = -1;
        while (GameMode == Title && frames < 1000) {
            Frame(frames == c.frame ? std::initializer_list<int>{c.key}
                                    : std::initializer_list<int>{});
            if (SoundRequest[SOUND_BUTTON] == 1) soundAt = frames;
            frames++;
        }
        EXPECT_EQ(frames, c.leavesAt + FadeOut);
        EXPECT_EQ(soundAt, c.leavesAt == c.frame ? c.frame : -1);
        EXPECT_EQ(TitleCounter, 0); // ready for the next time
    }
}

// ---- Main menu --------------------------------------------------------------------------------

TEST_F(FrontEnd, MenuIgnoresInputWhileItFades) {
    GameMode = MainMenu;
    Frame({});
    ASSERT_GT(MenuFade, 0);
    Tap(KEY_DOWN);
    Tap(KEY_Z);
    EXPECT_EQ(ItemCursor, 0);
    EXPECT_EQ(MenuNextScreen, 0);
    EXPECT_GT(MenuFade, 0);

    UntilMenuRests();
    Frame({KEY_DOWN});
    EXPECT_EQ(ItemCursor, 1);
    Frame({});
    Frame({KEY_Z}); // confirm: towards the direct run's difficulty
    EXPECT_EQ(MenuNextScreen, SCREEN_DIRECT);
    EXPECT_EQ(SoundRequest[SOUND_BUTTON], 1);
    EXPECT_EQ(MenuFade, -1);

    Frame({});
    Frame({KEY_DOWN});
    Frame({});
    Frame({KEY_Z});
    EXPECT_EQ(ItemCursor, 1);
    EXPECT_EQ(SoundRequest[SOUND_BUTTON], 0);
    EXPECT_EQ(MenuNextScreen, SCREEN_DIRECT);
}

TEST_F(FrontEnd, DifficultyZeroIsRefusedAndAChosenRunStartsAfterTheFadeOut) {
    // The menu's own picture shows that it frees what it loaded when it hands over.
    ItemCursor = 1;
    OpenMenu();
    EXPECT_NE(MenuImages[MENU_TOP_BACK], 0);
    Frame({KEY_Z});
    UntilMenuRests();
    ASSERT_EQ(MenuScreen, SCREEN_DIRECT);

    Difficulty = 1;
    Tap(KEY_UP);
    ASSERT_EQ(Difficulty, 0);
    Frame({KEY_Z});
    EXPECT_EQ(SoundRequest[SOUND_BOO], 1);
    EXPECT_EQ(SoundRequest[SOUND_BUTTON], 0);
    EXPECT_EQ(MenuFade, 0);
    EXPECT_EQ(PendingMode, 0);
    EXPECT_EQ(MenuScreen, SCREEN_DIRECT);
    EXPECT_EQ(Difficulty, 0);

    Frame({});
    Tap(KEY_DOWN);
    CurrentStage = 3;
    Frame({KEY_Z});
    EXPECT_EQ(Difficulty, 1);
    EXPECT_EQ(PendingMode, StageStart);
    EXPECT_EQ(CurrentStage, 0);
    EXPECT_EQ(SoundRequest[SOUND_BUTTON], 1);
    // The fade-out runs from -1 to -59, then the mode is entered.
    int frames = 0;
    while (GameMode == MainMenu && frames < 100) {
        Frame({});
        frames++;
    }
    EXPECT_EQ(frames, 59);
    EXPECT_EQ(GameMode, StageStart);
    EXPECT_EQ(MenuFrame, 0);
    EXPECT_EQ(MenuImages[MENU_TOP_BACK], 0);
    Frame({});
    EXPECT_EQ(GameMode, Play);
}

TEST_F(FrontEnd, ReturnFromPracticeOpensOnThePracticeScreenWithTheChoiceKept) {
    const struct {
        int practice;
        int screen, stage, difficulty, phase;
    } cases[] = {
        {1, SCREEN_RECORDS, 3, 2, 5},
        {0, SCREEN_MAIN, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.practice);
        PracticeStage = 3;
        PracticeDifficulty = 2;
        PracticePhase = 5;
        PracticeMode = c.practice;
        MenuFrame = MenuScreen = MenuNextScreen = 0; // as every departure leaves them
        GameMode = MainMenu;
        Frame({});
        EXPECT_EQ(MenuScreen, c.screen);
        EXPECT_EQ(PracticeMode, 0);
        EXPECT_EQ(PracticeStage, c.stage);
        EXPECT_EQ(PracticeDifficulty, c.difficulty);
        EXPECT_EQ(PracticePhase, c.phase);
        UntilMenuRests();
        EXPECT_EQ(MenuScreen, c.screen);
    }
    // Cancel leads back from the practice screen to the main items.
    PracticeMode = 1;
    MenuFrame = MenuScreen = MenuNextScreen = 0;
    UntilMenuRests();
    Frame({KEY_X});
    UntilMenuRests();
    EXPECT_EQ(MenuScreen, SCREEN_MAIN);
    EXPECT_EQ(GameMode, MainMenu);
}

// ---- Pause ------------------------------------------------------------------------------------

class PauseScreen : public FrontEnd {
  protected:
    // Starts a stage and pauses it; the pressing frame is the pause's frame 1.
    void PauseAt(int stage) {
        StartAt(stage, 1);
        Frame({KEY_ESCAPE});
        ASSERT_EQ(PauseTimer, 2);
    }
    // Frames up to the given frame of the pause, the last one with the key pressed.
    void PressOnPauseFrame(int frame, int key) {
        WaitToPauseFrame(frame - 1);
        Frame({key});
    }
    void WaitToPauseFrame(int frame) {
        for (int f = 2; f <= frame; f++) Frame({});
    }
};

TEST_F(PauseScreen, SecondPressResumesFromFrame9On) {
    const struct {
        int frame;
        int timerAfter; // 0 = resumed
    } cases[] = {{3, 5}, {8, 10}, {9, 0}, {12, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        PauseAt(0);
        int stageFrame = StageFrame;
        PressOnPauseFrame(c.frame, KEY_ESCAPE);
        EXPECT_EQ(PauseTimer, c.timerAfter);
        // The stage clock stands still while paused and moves on from the frame play resumes.
        EXPECT_EQ(StageFrame, stageFrame + (c.timerAfter == 0 ? 1 : 0));
    }
}

TEST_F(PauseScreen, MenuTakesShotFromFrame30) {
    const struct {
        int frame;
        int timerAfter;
    } cases[] = {{29, 30}, {30, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        PauseAt(0);
        PressOnPauseFrame(c.frame, KEY_Z);
        EXPECT_EQ(PauseTimer, c.timerAfter);
    }
}

TEST_F(PauseScreen, RetryStartsTheRunAgainAndQuitLeavesForTheTitle) {
    const struct {
        int stage, downs;
        int mode, stageAfter;
    } cases[] = {
        {3, 1, Play, 0}, // the run again from its first stage
        {5, 1, Play, 5}, // the extra stage again
        {3, 2, Title, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage * 10 + c.downs);
        PauseAt(c.stage);
        Player.score = 12345;
        Player.lives = 1;
        WaitToPauseFrame(30);
        for (int i = 0; i < c.downs; i++) Tap(KEY_DOWN);
        Frame({KEY_Z});
        EXPECT_EQ(Player.score, 0);
        if (c.mode == Play) {
            // A retry starts the run as the menu does, through the stage start.
            EXPECT_EQ(GameMode, StageStart);
            Frame({});
        }
        EXPECT_EQ(GameMode, c.mode);
        EXPECT_EQ(CurrentStage, c.stageAfter);
        EXPECT_EQ(Player.score, 0);
        EXPECT_EQ(PauseCursor, 0);
        if (c.mode == Play) {
            EXPECT_EQ(PauseTimer, 0);
            EXPECT_EQ(Player.lives, 5);
        }
    }
}

// ---- Continue ---------------------------------------------------------------------------------

class ContinueScreen : public FrontEnd {
  protected:
    // Loses the last life in this stage and waits until the question is shown.
    void GameOverAt(int stage) {
        StartAt(stage, 1);
        ContinueTimer = 1;
        for (int i = 0; i < 61; i++) Frame({});
        ASSERT_EQ(GameMode, Play);
    }
};

static int TextWasDrawn(const char* text) {
    std::lock_guard<std::recursive_mutex> hold(PlatformLock);
    return CachedTextWidth(FontHandles[FONT_20_3], text, strlen(text)) >= 0;
}

TEST_F(ContinueScreen, MoneyFractionIsTheNextDivisorUpTo32ThenBubkes) {
    const struct {
        int divisor;
        const char *shown, *notShown;
    } cases[] = {
        {16, "money that you can get will be 1/32", "money that you can get will be bubkes"},
        {32, "money that you can get will be bubkes", "money that you can get will be 1/64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.divisor);
        StartAt(0, 1);
        MoneyDivisor = c.divisor;
        ContinueTimer = 1;
        for (int i = 0; i < 61; i++) Frame({});
        EXPECT_TRUE(TextWasDrawn(c.shown));
        EXPECT_FALSE(TextWasDrawn(c.notShown));
    }
}

TEST_F(ContinueScreen, ContinuingRefillsLivesAndHalvesTheMoneyRate) {
    GameOverAt(0);
    Player.power = 450;
    Player.points = 70;
    Player.score = 99999;
    EXPECT_EQ(ContinueQuestion, QUESTION_CONTINUE);
    Frame({KEY_Z});
    EXPECT_EQ(ContinueTimer, 0);
    EXPECT_EQ(Player.lives, 6);
    EXPECT_EQ(Player.power, 200);
    EXPECT_EQ(Player.points, 0);
    EXPECT_EQ(Player.score, 0);
    EXPECT_EQ(MoneyDivisor, 2);
    EXPECT_EQ(GameMode, Play);
}

TEST_F(ContinueScreen, DecliningEndsTheRunAtTheTitleOrRestartsTheExtraStage) {
    const struct {
        int stage;
        int firstQuestion;
        int mode;
    } cases[] = {
        {0, QUESTION_CONTINUE, Title},
        {5, QUESTION_SAVE_REPLAY, StageStart}, // no continue in the extra stages
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        GameOverAt(c.stage);
        MoneyDivisor = 4;
        EXPECT_EQ(ContinueQuestion, c.firstQuestion);
        Tap(KEY_DOWN);
        if (c.firstQuestion == QUESTION_CONTINUE) {
            Player.score = 500;
            Frame({KEY_Z});
            EXPECT_EQ(ContinueQuestion, QUESTION_SAVE_REPLAY);
            EXPECT_EQ(Player.score, 0);
            EXPECT_GT(ContinueTimer, 0);
            Frame({});
        }
        Frame({KEY_Z});
        EXPECT_EQ(GameMode, c.mode);
        EXPECT_EQ(ContinueQuestion, QUESTION_CONTINUE);
        EXPECT_EQ(MoneyDivisor, 1);
    }
}

TEST_F(ContinueScreen, GameOverInPracticeReturnsToTheMenuAtOnce) {
    PracticeMode = 1;
    PracticeIndex = 1;
    StartAt(0, 1);
    ContinueTimer = 1;
    Frame({});
    EXPECT_EQ(GameMode, MainMenu);
    EXPECT_EQ(ContinueTimer, 0);
    Frame({});
    EXPECT_EQ(MenuScreen, SCREEN_RECORDS);
}
