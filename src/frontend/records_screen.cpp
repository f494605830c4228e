// The records and practice screen: one stage and difficulty at a time, each boss phase with its
// captures, tries and rate; Shot starts a practice of an opened phase, Bomb goes back.
#include "frontend/records_screen.h"

#include "boss/boss.h"
#include "core/catalogue.h"
#include "core/maths.h"
#include "core/run.h"
#include "core/save.h"
#include "core/sounds.h"
#include "core/stages.h"
#include "frontend/front_assets.h"
#include "frontend/front_input.h"
#include "frontend/menu_internal.h"
#include "frontend/menu_state.h"
#include "platform/platform.h"
#include "player/player.h"
#include "replay/replay.h"

#include <cmath>

enum {
    PRACTICE_STAGES = STAGE_COUNT,
    PRACTICE_LIVES = 5,
    HOLD_DELAY = 15, // frames Up or Down is held before it repeats
    HOLD_REPEAT = 3, // then one step every this many frames
    ROW_HEIGHT = 15,
    FIRST_ROW_Y = 55,
    NAME_X = 50,
    COUNTS_X = 450,
    RATE_X = 570,
    CLEAR_MARK_X = 380,
    CLEAR_MARK_DROP = 8, // the mark sits this far below its row's top
    CURSOR_X = 35,
    CURSOR_Y = 65,
    CURSOR_SWAY_FRAMES = 100,
    CURSOR_TURN_FRAMES = 60,
    ROCK_FRAMES = 80, // the clear mark rocks once in this many frames
    ROCK_OUT = 9,     // frames it tips over, then as many back
    ROCK_ROW_LAG = 2, // each row rocks this many frames after the one above
    MARK_PRACTICE = 1,
    MARK_REAL_RUN = 2,
};
constexpr double CURSOR_SWAY = 5;
constexpr double ROCK_STEP = 0.0314159265; // radians a frame
constexpr double FULL_RATE_TENTHS = 1000;  // 100.0 as the rate is shown

static const char* const DifficultyNames[SPELL_SETS] = {"Beginner mode", "Easy mode", "Hard mode"};
static const char* const LastStageDifficultyNames[SPELL_SETS] = {"", "PhantasmLight", "Phantasm"};
static const char* const StageNames[PRACTICE_STAGES] = {
    "First", "Second", "Third", "Forth", "Final", "side story", "strange story", "extras"};

// The stages played on one difficulty only.
static int SingleDifficultyStage(int stage) {
    return stage == FIRST_EXTRA_STAGE || stage == BONUS_STAGE;
}

static PhaseRecord* RowRecord(int row) {
    return SpellRecord(PracticeDifficulty, PracticeStage, PracticeRowPhase(PracticeStage, row));
}

// Pressed this frame, or held for HOLD_DELAY frames and more, then every HOLD_REPEAT frames.
static int UpDownTaken(int button, int32_t* held) {
    if (!ButtonHeld(button)) {
        *held = 0;
        return 0;
    }
    (*held)++;
    // Held on and on, the count cycles through the repeating frames instead of growing.
    if (*held >= HOLD_DELAY + HOLD_REPEAT) *held -= HOLD_REPEAT;
    return ButtonPressed(button) || (*held >= HOLD_DELAY && *held % HOLD_REPEAT == 0);
}

static int OtherDifficulty(int difficulty) {
    return difficulty == 2 ? 1 : 2;
}

static void StartPracticeRun() {
    PracticeMode = 1;
    Difficulty = PracticeDifficulty;
    CurrentStage = PracticeStage;
    Player.lives = PRACTICE_LIVES;
    PracticeIndex = PracticeRowPhase(PracticeStage, PracticePhase);
    ClearReplayFrames();
    SoundRequest[SOUND_BUTTON] = 1;
    PendingMode = StageStart;
    MenuFade = -1;
}

static void RecordsInput() {
    int lastRow = PracticeLastRow(PracticeStage);
    if (ButtonPressed(Left) || ButtonPressed(Right)) {
        int step = ButtonPressed(Left) ? PRACTICE_STAGES - 1 : 1;
        PracticeStage = (PracticeStage + step) % PRACTICE_STAGES;
        PracticePhase = 0;
        lastRow = PracticeLastRow(PracticeStage);
    }
    if (UpDownTaken(Up, &HeldUpDown.up)) {
        if (PracticePhase == 0) {
            PracticeDifficulty = OtherDifficulty(PracticeDifficulty);
            PracticePhase = lastRow;
        } else {
            PracticePhase--;
        }
    }
    if (UpDownTaken(Down, &HeldUpDown.down)) {
        if (PracticePhase >= lastRow) {
            PracticeDifficulty = OtherDifficulty(PracticeDifficulty);
            PracticePhase = 0;
        } else {
            PracticePhase++;
        }
    }
    if (SingleDifficultyStage(PracticeStage)) PracticeDifficulty = 2;
    if (ConfirmPressed()) {
        if (RowRecord(PracticePhase)->seen) StartPracticeRun();
    } else if (CancelPressed()) {
        CancelToMainItems();
    }
}

static void DrawTitles(int font, uint32_t white) {
    const char* difficulty = PracticeStage == LAST_STAGE
                                 ? LastStageDifficultyNames[PracticeDifficulty]
                                 : DifficultyNames[PracticeDifficulty];
    int big = FontHandles[FONT_20_3];
    if (!SingleDifficultyStage(PracticeStage)) DrawTextF(50, 15, white, big, "%15s - ", difficulty);
    DrawTextF(50, 15, white, big, "                  %s", StageNames[PracticeStage]);
    DrawTextF(45, 37, white, font, "numb　　　name");
    DrawTextF(390, 37, white, font, "clear/try/rate");
}

// The clear mark tips over and back once every ROCK_FRAMES frames, each row a little later.
static double ClearMarkAngle(int row) {
    int r = (FrameCounter + ROCK_ROW_LAG * row) % ROCK_FRAMES;
    if (r < ROCK_OUT) return ROCK_STEP * r;
    if (r < 2 * ROCK_OUT) return ROCK_STEP * (2 * ROCK_OUT - r);
    return 0;
}

static void DrawRow(int row, int font) {
    int y = FIRST_ROW_Y + ROW_HEIGHT * row;
    uint32_t white = Colours[COLOUR_WHITE];
    const PhaseRecord* record = RowRecord(row);
    if (!record->seen) {
        DrawTextF(NAME_X, y, white, font, "%2d : ---------- ----------", row + 1);
        DrawTextF(COUNTS_X, y, white, font, "---/---");
        return;
    }
    int phase = PracticeRowPhase(PracticeStage, row);
    DrawTextF(NAME_X, y, white, font, "%2d : %s", row + 1, PhaseNames[PracticeStage][phase]);
    uint32_t markColour = record->captureState == MARK_REAL_RUN   ? Colours[COLOUR_RED]
                          : record->captureState == MARK_PRACTICE ? Colours[COLOUR_YELLOW]
                                                                  : white;
    DrawTextF(COUNTS_X, y, markColour, font, "%3d/%3d", record->captures, record->tries);
    if (record->tries > 0) {
        double rate = 100.0 * record->captures / record->tries;
        // Red exactly when the text reads 100.0.
        uint32_t rateColour = round(rate * 10) >= FULL_RATE_TENTHS ? Colours[COLOUR_RED] : white;
        DrawTextF(RATE_X, y, rateColour, font, "%5.1f%%", rate);
    }
    if (record->captures > 0)
        DrawImageCentred(CLEAR_MARK_X, y + CLEAR_MARK_DROP, 1, ClearMarkAngle(row),
                         MenuImages[MENU_CLEAR_MARK], 1, 0);
}

static void DrawCursor() {
    double sway =
        CURSOR_SWAY * sin(FullTurn * (FrameCounter % CURSOR_SWAY_FRAMES) / (int)CURSOR_SWAY_FRAMES);
    double angle = FullTurn * (FrameCounter % CURSOR_TURN_FRAMES) / (int)CURSOR_TURN_FRAMES;
    DrawImageCentred(CURSOR_X, CURSOR_Y + ROW_HEIGHT * PracticePhase + sway, 1, angle,
                     MenuButtonImage, 1, 0);
}

void RecordsScreen(int fading) {
    OpenPracticePhases();
    // A choice from an older visit that no longer fits the list starts at its top.
    if (PracticeStage < 0 || PracticeStage >= PRACTICE_STAGES) PracticeStage = 0;
    if (PracticePhase < 0 || PracticePhase > PracticeLastRow(PracticeStage)) PracticePhase = 0;
    if (PracticeDifficulty != 1 && PracticeDifficulty != 2) PracticeDifficulty = 1;
    if (!fading) RecordsInput();
    DrawSelectionBackground();
    int font = FontHandles[FONT_16_3];
    DrawTitles(font, Colours[COLOUR_WHITE]);
    for (int row = 0; row <= PracticeLastRow(PracticeStage); row++) DrawRow(row, font);
    DrawCursor();
}
