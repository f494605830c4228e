// Start-up, the frame loop and shutdown.
#include "shell/mainloop.h"
#include "core/run.h"

#include "boss/barrage.h"
#include "boss/boss.h"
#include "bullet/shot_patterns.h"
#include "core/catalogue.h"
#include "core/config.h"
#include "core/save.h"
#include "core/seed.h"
#include "core/sounds.h"
#include "draw/talk_texts.h"
#include "enemy/schedule.h"
#include "frontend/front_assets.h"
#include "input/input.h"
#include "input/key_config.h"
#include "platform/platform.h"
#include "replay/replay.h"
#include "shell/data_check.h"
#include "shell/devkeys.h"
#include "shell/modes.h"
#include "shell/pacing.h"
#include "shell/stage_flow.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

FrameHook BeforeFrameHook;
FrameHook AfterPresentHook;
DisplayRequest StartUpDisplay;
int32_t LoopPass;

static const int32_t MoneyLimit = 999999;
static const int VoiceVolumeAtStart = 128;
static const int DefaultTextSize = 12;

// Settings 0, 1 and 2 give full, a quarter and no volume; anything else leaves the divisor 0.
static int32_t VolumeDivisorOf(int32_t setting) {
    static const int32_t Divisors[3] = {1, 4, 0};
    return setting >= 0 && setting <= 2 ? Divisors[setting] : 0;
}

// The simulator's request, else the environment's switch; a value it does not know is said and
// left to the machine's choice.
static int ChooseDrawPath() {
    // The switch that forces a draw path in the game: TESSIVANE_DRAWING=gpu or software.
    static const char* const DrawPathVariable = "TESSIVANE_DRAWING";
    if (StartUpDisplay.drawPath != DRAW_PATH_CHOSEN) return StartUpDisplay.drawPath;
    const char* asked = getenv(DrawPathVariable);
    if (!asked || !*asked) return DRAW_PATH_CHOSEN;
    int path = DrawPathOfName(asked);
    if (path >= 0) return path;
    fprintf(stderr, "tessivane: %s=%s is neither gpu nor software; the machine chooses\n",
            DrawPathVariable, asked);
    return DRAW_PATH_CHOSEN;
}

static int ChooseWindowed(int offscreen) {
    if (offscreen) return 1;
    if (ConfigData[CONFIG_SCREEN] == 0)
        return !AskYesNo("About Screen", "FullScreen?\n\nWe recommend [Yes]\n");
    return ConfigData[CONFIG_SCREEN] == 2;
}

int StartUp(int offscreen) {
    // The folders the game writes into are made at once, so no later write fails for want of one.
    mkdir("save_dat", 0755);
    mkdir("replay_dat", 0755);
    ReadConfigData(ConfigFilePath);
    PlatformSettings settings = {};
    settings.offscreen = offscreen;
    settings.windowed = ChooseWindowed(offscreen);
    settings.colourBits = ConfigData[CONFIG_COLOUR_DEPTH] == 1 ? 16 : 32;
    settings.caption = "Tessivane";
    settings.drawPath = ChooseDrawPath();
    settings.shownWidth = StartUpDisplay.shownWidth;
    settings.shownHeight = StartUpDisplay.shownHeight;
    LowSpecMode = ConfigData[CONFIG_LOW_SPEC] == 1;
    VibrationOff = ConfigData[CONFIG_VIBRATION_OFF] == 1;
    SoundVolumeDivisor = VolumeDivisorOf(ConfigData[CONFIG_EFFECT_VOLUME]);
    MusicVolumeDivisor = VolumeDivisorOf(ConfigData[CONFIG_MUSIC_VOLUME]);
    // Nothing of the save is read yet, and nothing about it told.
    SaveDataReady = SaveWarningShown = 0;
    if (PlatStart(&settings) != 0) return -1;
    // Said once, at start-up; the game goes on without what is missing.
    ReportDataFaults();
    LoadTalkTexts();
    SeedRandom(CalendarSeed());
    ReadKeyConfig();
    ResetInput();
    SetStageTables();
    SetShotPatternTable();
    SetBarrageTable();
    DebugMode = 0;
    Difficulty = 2;
    SetDefaultTextSize(DefaultTextSize);
    StageFrame = 1;
    SetVoiceVolume(VoiceVolumeAtStart);
    GameMode = Loading;
    LoopPass = 0;
    SetViewport3D(210, 240, SCREEN_W, SCREEN_H);
    return 0;
}

static void RunModeHandler() {
    ModeHandler handler = HandlerOfMode(GameMode);
    if (handler) handler();
}

int RunFrame() {
    if (BeforeFrameHook) BeforeFrameHook(LoopPass);
    if (PlatPumpMessages()) return 1;
    if (ClearDrawTarget() != 0 || ReadKeyboard(KeyState) != 0) return 1;
    ProfilerIndex = 0;
    ClearSoundRequests();
    Checkpoint();
    UpdateInput();
    RunModeHandler();
    if (DebugMode) ApplyDeveloperKeys();
    if (Money > MoneyLimit) Money = MoneyLimit;
    CarryOutSoundRequests();
    PaceFrame();
    MeterStep();
    if (ProfilerOn) DrawProfilerTable();
    PresentScreen();
    if (AfterPresentHook) AfterPresentHook(LoopPass);
    FrameCounter++;
    if (ReplayFrame > 0) ReplayFrame++;
    LoopPass++;
    int altDown = KeyState[KEY_LALT] > 0 || KeyState[KEY_RALT] > 0;
    return GameMode == Quit || KeyState[KEY_F10] > 0 || (KeyState[KEY_F4] > 0 && altDown);
}

void ShutDown() {
    // The loader threads go first: one of them may still be reading the save.
    JoinLoaderThreads();
    FinishLoadingMenuAssets();
    // A replay still playing gives the player's own money, items and best score back first.
    if (ReplayPlayback) EndReplay(REPLAY_END_KEEP_MODE);
    WriteSaveData();
    PlatShutdown();
}

int GameMain(int offscreen, int maxFrames) {
    if (StartUp(offscreen) != 0) return -1;
    while (!RunFrame() && (maxFrames <= 0 || LoopPass < maxFrames)) {}
    ShutDown();
    return 0;
}
