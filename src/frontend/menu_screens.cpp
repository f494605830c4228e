// The menu's screens: the main items, the two difficulty choices, the extra stages, and the
// screens run by others (records, replays, key configuration).
#include "core/run.h"
#include "core/sounds.h"
#include "core/stages.h"
#include "frontend/front_assets.h"
#include "frontend/front_input.h"
#include "frontend/key_config_screen.h"
#include "frontend/menu_internal.h"
#include "frontend/menu_state.h"
#include "frontend/records_screen.h"
#include "frontend/replay_list.h"
#include "platform/platform.h"

enum {
    FAINT = 96,
    SELECTED_SHIFT = 10,    // the chosen plate stands out to the left
    REFUSED_DIFFICULTY = 0, // shown, but not played
    EXTRA_DIFFICULTY = 2,
    LIGHT_EXTRA_DIFFICULTY = 1,
};

// Where each main item leads.
static const int ItemScreens[MAIN_ITEMS] = {SCREEN_STORY,   SCREEN_DIRECT,  SCREEN_EXTRA,
                                            SCREEN_REPLAYS, SCREEN_RECORDS, SCREEN_KEYS,
                                            SCREEN_QUIT};

// A choice fades the screen out towards the next one, with the button sound.
static void ChooseScreen(int screen) {
    MenuNextScreen = screen;
    MenuFade = -1;
    SoundRequest[SOUND_BUTTON] = 1;
}

// The same, and the game mode is entered once the fade-out has ended.
static void ChooseMode(int mode) {
    PracticeMode = 0;
    PendingMode = mode;
    ChooseScreen(mode);
}

void CancelToMainItems() {
    MenuNextScreen = SCREEN_MAIN;
    MenuFade = -1;
}

static void DrawPlaced(double x, double y, int image, int centred) {
    if (centred)
        DrawImageCentred(x, y, 1, 0, image, 1, 0);
    else
        DrawImage(x, y, image, 1);
}

// An entry at full strength when chosen, faint otherwise, with the choice's flash over it.
static void DrawEntry(double x, double y, int image, int flashImage, int chosen, int centred) {
    if (!chosen) SetBlend(BLEND_ALPHA, FAINT);
    DrawPlaced(x, y, image, centred);
    int flash = chosen ? MenuSelectionFlash() : 0;
    if (flash > 0) {
        SetBlend(BLEND_ALPHA, flash);
        DrawPlaced(x, y, flashImage, centred);
    }
    SetBlend(BLEND_NONE, 0);
}

static void EntryScreen(int fading) {
    DrawMainBackdrop();
    if (!fading) MenuScreen = MenuNextScreen = SCREEN_MAIN;
}

static void MainItemsScreen(int fading) {
    if (!fading) {
        ItemCursor = MoveCursor(ItemCursor, MAIN_ITEMS);
        if (ConfirmPressed()) ChooseScreen(ItemScreens[ItemCursor]);
    }
    DrawMainBackdrop();
    double slide = MenuSlideOffset();
    for (int i = 0; i < MAIN_ITEMS; i++) {
        int chosen = i == ItemCursor;
        double x = 50 + 12 * i + slide - (chosen ? SELECTED_SHIFT : 0);
        // The first plate shimmers when chosen.
        if (chosen && i == 0) SetBlend(BLEND_ALPHA, 220 + VisualRandom(35));
        DrawEntry(x, 200 + 35 * i, MenuPlates[i], MenuImages[MENU_FLASH_PLATE], chosen, 0);
    }
    SetBlend(BLEND_ALPHA, 196);
    DrawImage(390, 360, MenuImages[MENU_INTRO_CARD], 1);
    SetBlend(BLEND_NONE, 0);
}

// Screens 2 and 5: a story run through the village, or a run that starts the first stage.
static void DifficultyScreen(int fading, int mode) {
    if (!fading) {
        Difficulty = MoveCursor(Difficulty, DIFFICULTIES);
        if (ConfirmPressed()) {
            if (Difficulty == REFUSED_DIFFICULTY) {
                SoundRequest[SOUND_BOO] = 1;
            } else {
                CurrentStage = 0;
                ChooseMode(mode);
            }
        } else if (CancelPressed()) {
            CancelToMainItems();
        }
    }
    DrawSelectionBackground();
    double slide = MenuSlideOffset();
    for (int i = 0; i < DIFFICULTIES; i++)
        DrawEntry(slide + 95, 16 + 116 * i, MenuImages[MENU_DIFFICULTY_0 + i],
                  MenuImages[MENU_FLASH_DIFFICULTY], i == Difficulty, 0);
    DrawCharacterVeil();
}

static const struct {
    double x, y;
    int difficulty, stage, mode;
} ExtraChoices[EXTRA_CHOICES] = {
    {320, 120, EXTRA_DIFFICULTY, FIRST_EXTRA_STAGE, StageStart},
    {320, 240, EXTRA_DIFFICULTY, LAST_STAGE, ExtraOpening},
    {370, 346, LIGHT_EXTRA_DIFFICULTY, LAST_STAGE, ExtraOpening},
};

static void ExtraScreen(int fading) {
    if (!fading) {
        ExtraCursor = MoveCursor(ExtraCursor, EXTRA_CHOICES);
        if (ConfirmPressed()) {
            Difficulty = ExtraChoices[ExtraCursor].difficulty;
            CurrentStage = ExtraChoices[ExtraCursor].stage;
            ChooseMode(ExtraChoices[ExtraCursor].mode);
        } else if (CancelPressed()) {
            CancelToMainItems();
        }
    }
    DrawSelectionBackground();
    for (int i = 0; i < EXTRA_CHOICES; i++) {
        int flash = i == EXTRA_CHOICES - 1 ? MENU_FLASH_EXTRA_2 : MENU_FLASH_EXTRA;
        DrawEntry(ExtraChoices[i].x, ExtraChoices[i].y, MenuImages[MENU_EXTRA_0 + i],
                  MenuImages[flash], i == ExtraCursor, 1);
    }
    DrawCharacterVeil();
}

void RunMenuScreen(int fading) {
    switch (MenuScreen) {
    case SCREEN_ENTRY:
        EntryScreen(fading);
        break;
    case SCREEN_MAIN:
        MainItemsScreen(fading);
        break;
    case SCREEN_STORY:
        DifficultyScreen(fading, VillageLoad);
        break;
    case SCREEN_DIRECT:
        DifficultyScreen(fading, StageStart);
        break;
    case SCREEN_EXTRA:
        ExtraScreen(fading);
        break;
    case SCREEN_RECORDS:
        RecordsScreen(fading);
        break;
    case SCREEN_REPLAYS:
        ReplayListScreen(fading);
        break;
    case SCREEN_KEYS:
        DrawSelectionBackground();
        KeyConfigScreen();
        break;
    case SCREEN_QUIT:
        GameMode = Quit;
        break;
    }
}
