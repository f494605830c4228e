// The main menu's frame: entry, the fade between screens, and the hand-over to a game mode.
#include "frontend/menu.h"

#include "core/run.h"
#include "frontend/front_assets.h"
#include "frontend/menu_internal.h"
#include "frontend/menu_state.h"
#include "frontend/replay_list.h"
#include "platform/platform.h"

enum {
    FADE_FRAMES = 60,
    DARK_BELOW = 10,    // a screen that ended this dark fades the next one in
    LAST_MENU_MODE = 9, // leaving for a mode above this frees the menu's assets
    PRACTICE_DEFAULT_DIFFICULTY = 1,
};
constexpr double FADE_STEP = 4.25; // 255 / 60

int32_t MenuBrightness;

static void EnterMenu() {
    ResetRoamingPicture();
    MenuFade = 1;
    MenuScreen = SCREEN_MAIN;
    ExtraCursor = 1;
    ReplayCursor = 0;
    ReplayListCache.valid = 0;
    LoadMenuAssets();
    if (PracticeMode) {
        MenuScreen = MenuNextScreen = SCREEN_RECORDS;
    } else {
        PracticeStage = 0;
        PracticeDifficulty = PRACTICE_DEFAULT_DIFFICULTY;
        PracticePhase = 0;
    }
    PracticeMode = 0;
}

// Returns 1 when the menu fades during this frame, including the frame a fade ends.
static int StepMenuFade() {
    int k = MenuFade;
    if (k > 0) {
        MenuBrightness = (int)(FADE_STEP * k);
        MenuFade = k + 1 == FADE_FRAMES ? 0 : k + 1;
    } else if (k < 0) {
        MenuBrightness = (int)(255 + FADE_STEP * k);
        MenuFade = k - 1 == -FADE_FRAMES ? 0 : k - 1;
    }
    return k != 0;
}

static void HandOverToPendingMode() {
    GameMode = PendingMode;
    if (PendingMode > LAST_MENU_MODE) FreeMenuAssets();
    PendingMode = MenuFrame = MenuScreen = MenuNextScreen = 0;
}

void MainMenuScreen() {
    if (MenuFrame == 0) EnterMenu();
    int fading = StepMenuFade();
    StepRoamingPicture();
    if (MenuFade == 0) {
        if (PendingMode != 0) {
            HandOverToPendingMode();
            return;
        }
        MenuScreen = MenuNextScreen;
        if (MenuBrightness < DARK_BELOW) MenuFade = 1;
    }
    SetBrightness(MenuBrightness, MenuBrightness, MenuBrightness);
    RunMenuScreen(fading);
    SetBrightness(255, 255, 255);
    MenuFrame++;
}
