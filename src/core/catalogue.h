// The global handle tables: fonts and colours, and the loading screen's progress.
#pragma once
#include <atomic>
#include <cstdint>

enum { FONT_COUNT = 12, COLOUR_COUNT = 10, LOAD_STEPS_FULL = 40 };

// Fonts in load order, named by pixel size and thickness.
enum {
    FONT_40_3,
    FONT_20_3,
    FONT_30_3,
    FONT_20_3B,
    FONT_60_3,
    FONT_16_3,
    FONT_13_2,
    FONT_16_2,
    FONT_14_2,
    FONT_11_2,
    FONT_25_2,
    FONT_18_2,
};
enum {
    COLOUR_WHITE,
    COLOUR_YELLOW,
    COLOUR_CYAN,
    COLOUR_GREY,
    COLOUR_BLACK,
    COLOUR_RED,
    COLOUR_GREEN,
    COLOUR_BLUE,
    COLOUR_PINK,
    COLOUR_LIGHT_BLUE,
};

extern int32_t FontHandles[FONT_COUNT];
extern uint32_t Colours[COLOUR_COUNT];
extern std::atomic<int32_t> LoadProgress;
extern int32_t LogoImage; // shown while loading and while a stage loads

void LoadingScreen(); // the Loading mode handler
// Waits for the loader threads, if any still run, and releases them.
void JoinLoaderThreads();
// Waits until the pictures play turns by the dozen are turned (a stage starts only then).
void WaitForTurnedPictures();
