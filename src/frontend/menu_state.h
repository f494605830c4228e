// The main menu's state, shared by the screens it runs (its own, the records and replay lists,
// the key configuration).
#pragma once
#include <cstdint>

// The values of MenuScreen.
enum MenuScreenValue {
    SCREEN_ENTRY = 0,    // the background without plates for a frame, then the main items
    SCREEN_MAIN = 1,     // the seven main items
    SCREEN_STORY = 2,    // difficulty of a run through the village
    SCREEN_EXTRA = 3,    // the extra stages
    SCREEN_RECORDS = 4,  // records and practice
    SCREEN_DIRECT = 5,   // difficulty of a run that starts the first stage at once
    SCREEN_REPLAYS = 6,  // the replay list
    SCREEN_KEYS = 100,   // key configuration
    SCREEN_QUIT = 10000, // ends the program
};

enum { MAIN_ITEMS = 7, EXTRA_CHOICES = 3 };

extern int32_t MenuFrame;      // frames since the menu was entered; 0 = first frame
extern int32_t MenuScreen;     // the current screen
extern int32_t MenuNextScreen; // the screen to switch to after the fade-out
extern int32_t MenuFade;       // > 0 fading in, < 0 fading out, 0 idle
extern int32_t PendingMode;    // GameMode entered after the fade-out; 0 = none
extern int32_t ItemCursor;     // 0..6, kept between visits
extern int32_t ExtraCursor;    // 0..2
extern int32_t ReplayCursor;   // the replay list's row

// The practice choice of the records screen; kept when the player comes back from a practice.
extern int32_t PracticeStage;      // 0..7
extern int32_t PracticeDifficulty; // 1 or 2
extern int32_t PracticePhase;      // row of the phase list

// Frames Up and Down have been held on the records screen, for their repetition.
struct HeldUpDownRecord {
    int32_t up, down;
};
extern HeldUpDownRecord HeldUpDown;
