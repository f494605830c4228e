// What the menu's files share: its backdrops, the slide and flash of its fades, its screens.
#pragma once
#include <cstdint>

enum { MENU_LEAVES = 3 };

extern int32_t MenuBrightness; // what the fade set last; held while the menu is idle

struct RoamingPictureRecord {
    int32_t index; // which of the seven pictures
    double x, y;
    int32_t direction; // +1 rightwards, -1 leftwards
    int32_t counter;   // frames since the last restart
};
extern RoamingPictureRecord RoamingPicture;
// The leaves keep falling from where they were on the last visit.
extern double MenuLeafX[MENU_LEAVES], MenuLeafY[MENU_LEAVES];

// The roaming picture restarts at the left edge; its picture stays the one last shown.
void ResetRoamingPicture();
void StepRoamingPicture();

// Items slide in from the left while the screen fades in and out to the right while it fades out.
double MenuSlideOffset();
// Two short flashes on the chosen entry while the screen fades out towards a choice.
int MenuSelectionFlash();

void DrawMainBackdrop();        // screens 0 and 1 without their plates
void DrawSelectionBackground(); // behind every other screen
void DrawCharacterVeil();       // the character picture faintly over the choices
void CancelToMainItems();       // back to the main items, fading

// Draws the current screen and, when not fading, takes its input.
void RunMenuScreen(int fading);
