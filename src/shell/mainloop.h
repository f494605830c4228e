// The frame loop and its game modes.
#pragma once
#include <cstdint>

enum GameModeValue {
    Loading = -1,
    Title = 0,
    MainMenu = 1,
    VillageLoad = 10,
    Village = 11,
    ExtraOpening = 20,
    ExtraEnding = 21,
    ExtraEndingShort = 22,
    ReplayStart = 50,
    ReplayPlay = 51,
    StageStart = 99,
    Play = 100,
    StageInterlude = 101,
    Ending = 1000,
    StaffRoll = 1001,
    Quit = 10000,
};

extern int32_t GameMode;
extern int32_t FrameCounter; // every loop pass; 0 at stage start
extern int32_t StageFrame;   // the stage clock
extern int32_t ReplayFrame;

// Flags read by the loop; owned here until their subsystems claim them.
extern int32_t DebugMode;
extern int32_t ReplayPlayback;
extern int32_t LowSpecMode;
extern int32_t VibrationOff;

// The timed screen effect that barrages start and the drawing reads.
struct TimedScreenEffect {
    int32_t active;
    int32_t elapsed;
    int32_t duration;
};
extern TimedScreenEffect ScreenEffect;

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
