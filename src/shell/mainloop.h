// The frame loop and its game modes.
#pragma once
#include <cstdint>

// Start-up steps 1 to 10; 0 on success, -1 when the platform cannot start.
// offscreen = 1 runs without a window, sound device or real clock (simulator and tests).
int StartUp(int offscreen);
// One pass of the loop; returns 1 when the loop must end after it.
int RunFrame();
void ShutDown();
// The whole program: start-up, the loop until it ends, shutdown. Returns 0 or -1.
int GameMain(int offscreen, int maxFrames);

// Hooks for the simulator: called at the start of every pass (before the input snapshot) and
// after the present. Null in the game.
typedef void (*FrameHook)(int pass);
extern FrameHook BeforeFrameHook;
extern FrameHook AfterPresentHook;
extern int32_t LoopPass; // passes run since start-up

// The display the simulator asks for before start-up: a forced draw path and, offscreen, a
// shown window (0 for none). Zero in the game, which takes its draw path from the environment.
struct DisplayRequest {
    int32_t drawPath; // a DRAW_PATH_ value
    int32_t shownWidth, shownHeight;
};
extern DisplayRequest StartUpDisplay;
