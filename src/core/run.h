// The run's records: the game mode, the clocks, the stage and difficulty, and the run's flags and
// timers. Every subsystem reads them; the loop and the stage flow own their changes.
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

enum { DIFFICULTIES = 3 };
extern int32_t CurrentStage;  // 0..4 main game, 5 and 6 extra stages, 7 practice-only
extern int32_t Difficulty;    // 0..2; 1 and 2 are played
extern int32_t PracticeMode;  // a single boss phase is being practised
extern int32_t PracticeIndex; // the practised phase, 1-based
extern int32_t MoneyDivisor;  // money items are taken on every Nth frame; doubles per continue

extern int32_t DebugMode;
extern int32_t ReplayPlayback;
extern int32_t LowSpecMode;
extern int32_t VibrationOff;

// Both freeze play while non-zero: the pause screen's frames from 1, and the continue screen's,
// which starts at 1 when the last life is lost.
extern int32_t PauseTimer;
extern int32_t ContinueTimer;

// The timed screen effect that barrages start and the drawing reads.
struct TimedScreenEffect {
    int32_t active;
    int32_t elapsed;
    int32_t duration;
};
extern TimedScreenEffect ScreenEffect;
