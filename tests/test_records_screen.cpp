// The records and practice screen through the real loop: which phases open, the cursor over the
// list and the two difficulties, the colours of the counts, a practice started from it and its
// way back, and the boss's counting of tries and captures that the screen shows.
#include "boss/boss.h"
#include "core/catalogue.h"
#include "core/save.h"
#include "core/shop_items.h"
#include "core/stages.h"
#include "enemy/enemy.h"
#include "frontend/front_assets.h"
#include "frontend/menu.h"
#include "frontend/menu_state.h"
#include "frontend/records_screen.h"
#include "player/player.h"
#include "run_fixture.h"
#include "screen_pixels.h"

class RecordsMenu : public DirectRun {
  protected:
    void TearDown() override {
        FreeMenuAssets();
        FreeImageHandle(&MenuButtonImage);
        DirectRun::TearDown();
    }
    // Enters the menu as a practice's end does, so that it opens on the records screen with this
    // choice, and waits for its fade-in to end.
    void OpenRecords(int stage, int difficulty, int row) {
        PracticeStage = stage;
        PracticeDifficulty = difficulty;
        PracticePhase = row;
        PracticeMode = 1;
        MenuFrame = MenuFade = PendingMode = MenuScreen = MenuNextScreen = 0;
        GameMode = MainMenu;
        UntilMenuRests();
        ASSERT_EQ(MenuScreen, SCREEN_RECORDS);
    }
    void UntilMenuRests() {
        for (int frames = 0; frames < 300 && (MenuFade != 0 || MenuScreen == SCREEN_ENTRY);
             frames++)
            Frame({});
    }
    void Tap(int key) {
        Frame({key});
        Frame({});
    }
    // Runs frames until the mode is reached; the frames run, or -1.
    int Until(int mode, int limit) {
        for (int frames = 0; frames < limit; frames++) {
            if (GameMode == mode) return frames;
            Frame({});
        }
        return -1;
    }
};

TEST_F(RecordsMenu, PhasesOpenByTriesKeysOrAlways) {
    struct Phase {
        int difficulty, stage, phase;
    };
    const struct {
        const char* what;
        Phase tried; // given tries before the screen runs
        int tries;
        int key;     // an owned shop entry, or -1
        Phase check; // the phase whose opening is looked at
        int open;
    } cases[] = {
        {"never tried", {1, 0, 3}, 0, -1, {1, 0, 3}, 0},
        {"tried once", {1, 0, 3}, 1, -1, {1, 0, 3}, 1},
        {"tried on the other difficulty only", {1, 0, 3}, 1, -1, {2, 0, 3}, 0},
        {"the last stage's survival row", {2, 6, 28}, 1, -1, {2, 6, 28}, 1},
        {"a stage-7 phase tried but without its key", {2, 7, 0}, 3, -1, {2, 7, 0}, 0},
        {"the first key", {2, 7, 0}, 0, SHOP_FIRST_KEY, {2, 7, 0}, 1},
        {"the first key on the other difficulty", {1, 7, 0}, 0, SHOP_FIRST_KEY, {1, 7, 0}, 0},
        {"the fourth key opens phase 3", {2, 7, 3}, 0, SHOP_FIRST_KEY + 3, {2, 7, 3}, 1},
        {"and phase 4 with it", {2, 7, 4}, 0, SHOP_FIRST_KEY + 3, {2, 7, 4}, 1},
        {"the fifth key opens phase 5", {2, 7, 5}, 0, SHOP_FIRST_KEY + 4, {2, 7, 5}, 1},
        {"but not phase 4", {2, 7, 4}, 0, SHOP_FIRST_KEY + 4, {2, 7, 4}, 0},
        {"the seventh key opens phase 7", {2, 7, 7}, 0, SHOP_FIRST_KEY + 6, {2, 7, 7}, 1},
        {"phase 8 is always open", {2, 7, 8}, 0, -1, {2, 7, 8}, 1},
        {"phase 9 is always open", {2, 7, 9}, 0, -1, {2, 7, 9}, 1},
        {"phase 7 is not", {2, 7, 7}, 0, -1, {2, 7, 7}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        memset(SaveData.spellHistory, 0, sizeof SaveData.spellHistory);
        memset(OwnedItems, 0, sizeof OwnedItems);
        SpellRecord(c.tried.difficulty, c.tried.stage, c.tried.phase)->tries = c.tries;
        if (c.key >= 0) OwnedItems[c.key] = 1;
        OpenRecords(0, 1, 0);
        EXPECT_EQ(SpellRecord(c.check.difficulty, c.check.stage, c.check.phase)->seen, c.open);
    }
}

TEST_F(RecordsMenu, CursorMovesOverRowsStagesAndBothDifficulties) {
    const struct {
        int stage, difficulty, row, key;
        int stageAfter, difficultyAfter, rowAfter;
    } cases[] = {
        {0, 1, 3, KEY_UP, 0, 1, 2},
        {0, 1, 3, KEY_DOWN, 0, 1, 4},
        {0, 1, 0, KEY_UP, 0, 2, 6}, // up from the top: the other difficulty, at its last row
        {0, 2, 0, KEY_UP, 0, 1, 6},
        {0, 2, 6, KEY_DOWN, 0, 1, 0}, // down from the last row: back, at the top
        {0, 1, 6, KEY_DOWN, 0, 2, 0},
        {6, 1, 26, KEY_DOWN, 6, 1, 27}, // the last stage's extra row
        {6, 1, 27, KEY_DOWN, 6, 2, 0},
        {6, 2, 0, KEY_UP, 6, 1, 27},
        {5, 2, 0, KEY_UP, 5, 2, 21}, // the extra stage is played on difficulty 2 only
        {7, 2, 9, KEY_DOWN, 7, 2, 0},
        {0, 1, 4, KEY_LEFT, 7, 2, 0}, // stages wrap; the row starts again at the top
        {7, 2, 5, KEY_RIGHT, 0, 2, 0},
        {4, 1, 2, KEY_RIGHT, 5, 2, 0},
        {5, 2, 7, KEY_RIGHT, 6, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " row " << c.row);
        OpenRecords(c.stage, c.difficulty, c.row);
        Tap(c.key);
        EXPECT_EQ(PracticeStage, c.stageAfter);
        EXPECT_EQ(PracticeDifficulty, c.difficultyAfter);
        EXPECT_EQ(PracticePhase, c.rowAfter);
    }
}

TEST_F(RecordsMenu, HeldDownRepeatsEveryThirdFrameFromTheFifteenth) {
    OpenRecords(4, 1, 0);
    // The row after each frame of holding, counted from the press.
    const struct {
        int heldFrames, row;
    } steps[] = {{1, 1}, {2, 1}, {14, 1}, {15, 2}, {16, 2}, {17, 2}, {18, 3}, {21, 4}, {30, 7}};
    int held = 0;
    for (const auto& s : steps) {
        for (; held < s.heldFrames; held++) Frame({KEY_DOWN});
        EXPECT_EQ(PracticePhase, s.row) << "after " << s.heldFrames << " frames";
    }
    // Let go and pressed again: one row at once, and the count starts afresh.
    Frame({});
    Frames(14, {KEY_UP});
    EXPECT_EQ(PracticePhase, 6);
    Frame({KEY_UP});
    EXPECT_EQ(PracticePhase, 5);
}

TEST_F(RecordsMenu, CancelGoesBackToTheMainItems) {
    for (int key : {KEY_X, KEY_ESCAPE}) {
        SCOPED_TRACE(key);
        OpenRecords(2, 2, 4);
        Tap(key);
        UntilMenuRests();
        EXPECT_EQ(GameMode, MainMenu);
        EXPECT_EQ(MenuScreen, SCREEN_MAIN);
        EXPECT_EQ(PendingMode, 0);
    }
}

TEST_F(RecordsMenu, ConfirmOnAClosedPhaseDoesNothing) {
    // Stage 0's phase 2 tried, phase 3 never; stage 7's phase 0 tried but without its key.
    SpellRecord(1, 0, 2)->tries = 1;
    SpellRecord(2, 7, 0)->tries = 4;
    for (const auto& choice : {std::make_pair(0, 3), std::make_pair(7, 0)}) {
        OpenRecords(choice.first, choice.first == 7 ? 2 : 1, choice.second);
        for (int key : {KEY_Z, KEY_RETURN}) Tap(key);
        Frames(100, {});
        EXPECT_EQ(GameMode, MainMenu);
        EXPECT_EQ(MenuScreen, SCREEN_RECORDS);
        EXPECT_EQ(PracticeMode, 0);
    }
}

// A phase is practised from the screen with five lives, the boss entering at that phase; the
// practice ends by Pause and the menu is back on the records with the choice kept and the try
// counted.
TEST_F(RecordsMenu, PracticeStartsAtTheChosenPhaseAndComesBack) {
    const struct {
        int stage, difficulty, row, key;
        int phase; // the boss phase practised
    } cases[] = {
        {0, 1, 1, KEY_Z, 1},      // the mid-boss's last phase
        {0, 2, 4, KEY_RETURN, 4}, // a final-boss phase
        {6, 1, 27, KEY_Z, 28},    // the survival row starts its counted phase
        {7, 2, 8, KEY_Z, 8},      // always open
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " row " << c.row);
        memset(SaveData.spellHistory, 0, sizeof SaveData.spellHistory);
        if (c.stage != BONUS_STAGE) SpellRecord(c.difficulty, c.stage, c.phase)->tries = 2;
        OpenRecords(c.stage, c.difficulty, c.row);
        Player.lives = 1;
        Tap(c.key);
        ASSERT_GE(Until(Play, 200), 0);
        EXPECT_EQ(PracticeMode, 1);
        EXPECT_EQ(CurrentStage, c.stage);
        EXPECT_EQ(Difficulty, c.difficulty);
        EXPECT_EQ(Player.lives, 5);
        for (int i = 0; i < 3; i++) Frame({});
        EXPECT_EQ(Enemies[BOSS_SLOT].kind, ENEMY_BOSS);
        EXPECT_EQ(BossPhase(), c.phase);
        EXPECT_EQ(SpellRecord(c.difficulty, c.stage, c.phase)->tries,
                  c.stage != BONUS_STAGE ? 3 : 1);
        Frame({KEY_ESCAPE});
        EXPECT_EQ(GameMode, MainMenu);
        UntilMenuRests();
        EXPECT_EQ(MenuScreen, SCREEN_RECORDS);
        EXPECT_EQ(PracticeStage, c.stage);
        EXPECT_EQ(PracticeDifficulty, c.difficulty);
        EXPECT_EQ(PracticePhase, c.row);
        EXPECT_EQ(PracticeMode, 0);
    }
}

// Pixels of the rate column that are the red of a full rate.
static int RedRatePixels(int row) {
    int red = 0;
    for (int y = 55 + 15 * row; y < 55 + 15 * row + 16; y++)
        for (int x = 570; x < 640; x++) {
            uint32_t p = ScreenPixel(x, y);
            int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            if (r > 200 && g < 60 && b < 60) red++;
        }
    return red;
}

TEST_F(RecordsMenu, AFullRateIsDrawnRed) {
    const struct { int captures, tries, red; } cases[] = {{3, 3, 1}, {2, 3, 0}, {0, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.captures << "/" << c.tries);
        PhaseRecord* record = SpellRecord(1, 0, 0);
        record->captures = c.captures;
        record->tries = c.tries;
        OpenRecords(0, 1, 3);
        int red = RedRatePixels(0);
        if (c.red)
            EXPECT_GT(red, 20);
        else
            EXPECT_LT(red, 3);
    }
}

// The boss counts a try at each phase start and a capture at each unspoiled end, except while a
// replay plays; the capture mark goes to 1 in practice and to 2 in a real run, never back.
TEST_F(RecordsMenu, TriesCapturesAndMarkOutsideReplaysOnly) {
    SetDrawingEnabled(0);
    StartAt(0, 1);
    const struct {
        int practice, replay;
        int tries, captures, mark; // the record afterwards
    } steps[] = {
        {0, 1, 0, 0, 0},                  // a replay counts nothing and marks nothing
        {1, 0, 1, 1, 1},                  // captured in practice
        {0, 1, 1, 1, 1}, {0, 0, 2, 2, 2}, // a later real capture raises the mark
        {1, 0, 3, 3, 2},                  // and practice never lowers it
    };
    PhaseRecord* record = SpellRecord(1, 0, 0);
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << "practice " << s.practice << " replay " << s.replay);
        PracticeMode = s.practice;
        ReplayPlayback = s.replay;
        *Boss() = Enemy{};
        PhaseSpoiled = 0;
        // The mid-boss enters at its frame and starts phase 0 at once.
        StageFrame = StageTimes[0].midBossFrame;
        if (s.practice) SetBossPhase(-1);
        BossStep();
        ASSERT_EQ(BossPhase(), 0);
        Boss()->mode = BOSS_ATTACK;
        Boss()->hitPoints = 0;
        BossStep();
        EXPECT_EQ(record->tries, s.tries);
        EXPECT_EQ(record->captures, s.captures);
        EXPECT_EQ(record->captureState, s.mark);
    }
    ReplayPlayback = PracticeMode = 0;
}
