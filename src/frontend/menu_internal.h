// What the menu's files share: its backdrops, the slide and flash of its fades, its screens.
#pragma once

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

// Draws the current screen and, when not fading, takes its input.
void RunMenuScreen(int fading);
