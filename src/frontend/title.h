// The title splash, shown once after loading and after every run that ends at the title.
#pragma once
#include <cstdint>

extern int32_t TitleCounter;         // frames since the splash started; 0 marks the first frame
extern int32_t TitleBrightness;      // fades in by 2 a frame, and out again when leaving
extern int32_t TitleLeaving;         // set by a confirm or by the wait: the splash fades out
extern int32_t TitleDrawnBrightness; // what the fade set last; held while the fade rests

// The Title mode handler.
void TitleScreen();
// The title's pictures and sounds, unless loaded: thread-safe, so a start-up loader loads them
// and the title's first frame costs nothing.
void LoadTitleFiles();
