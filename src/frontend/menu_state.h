// The main menu's screen and fade state, shared with the screens it runs.
#pragma once
#include <cstdint>

extern int32_t MenuScreen;     // the current screen
extern int32_t MenuNextScreen; // the screen to switch to after the fade-out
extern int32_t MenuFade;       // > 0 fading in, < 0 fading out, 0 idle
