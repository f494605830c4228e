#include "core/catalogue.h"
#include "core/config.h"
#include "core/run.h"
#include "core/save.h"
#include "core/sounds.h"
#include "file_fixture.h"
#include "fixtures.h"
#include "input/input.h"
#include "platform/internal.h"
#include "shell/mainloop.h"
#include "shell/modes.h"
#include "shell/stage_flow.h"
#include "wav_fixture.h"

#include <cstring>
#include <sys/stat.h>

static uint8_t HeldKeys[256];
static int Presents;

static void CountPresent(int) {
    Presents++;
}

// The program from start-up, offscreen, in a fresh folder.
class MainLoop : public InTempFolder {
  protected:
    void SetUp() override {
        InTempFolder::SetUp();
        memset(HeldKeys, 0, sizeof HeldKeys);
        Presents = 0;
        AfterPresentHook = CountPresent;
        ASSERT_EQ(StartUp(1), 0);
        running = 1;
    }
    void TearDown() override {
        if (running) ShutDown();
        AfterPresentHook = nullptr;
        InTempFolder::TearDown();
    }
    int Frame() {
        SetScriptedInput(HeldKeys, 0);
        return RunFrame();
    }
    void ReachTitle() {
        for (int i = 0; i < 10 && GameMode == Loading; i++) ASSERT_EQ(Frame(), 0);
        ASSERT_EQ(GameMode, Title);
    }
    void End() {
        ShutDown();
        running = 0;
    }
    int running = 0;
};

static long FileSize(const char* path) {
    struct stat info;
    return stat(path, &info) == 0 ? (long)info.st_size : -1;
}

TEST_F(MainLoop, LoadingReachesTitleInTheSecondFrame) {
    ASSERT_EQ(Frame(), 0);
    EXPECT_EQ(GameMode, Loading);
    ASSERT_EQ(Frame(), 0);
    EXPECT_EQ(GameMode, Title);
}

TEST_F(MainLoop, QuitKeysEndTheLoopFromAnyModeAndTheSaveIsWritten) {
    HeldKeys[KEY_F10] = 1;
    EXPECT_EQ(Frame(), 1); // still loading
    End();
    EXPECT_EQ(FileSize(SaveFilePath), 50504);
}

TEST_F(MainLoop, AltF4EndsButF4AloneDoesNot) {
    ReachTitle();
    HeldKeys[KEY_F4] = 1;
    EXPECT_EQ(Frame(), 0);
    HeldKeys[KEY_RALT] = 1;
    EXPECT_EQ(Frame(), 1);
}

TEST_F(MainLoop, CloseRequestEndsTheLoop) {
    ReachTitle();
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    int before = Presents;
    EXPECT_EQ(Frame(), 1);
    EXPECT_EQ(Presents, before); // the frame does not run once the close was asked for
}

static void QuitWithTooMuchMoney() {
    Money = 1200000;
    GameMode = Quit;
}

// A handler that quits still has the rest of its frame: clamp, present, counters.
TEST_F(MainLoop, QuitEndsAfterTheRestOfTheFrame) {
    ReachTitle();
    ModeHandler title = ReplaceModeHandler(Title, QuitWithTooMuchMoney);
    int presents = Presents, frames = FrameCounter;
    EXPECT_EQ(Frame(), 1);
    ReplaceModeHandler(Title, title);
    EXPECT_EQ(Money, 999999);
    EXPECT_EQ(Presents, presents + 1);
    EXPECT_EQ(FrameCounter, frames + 1);
}

TEST_F(MainLoop, StageStartHandsOverToPlayInTheSameFrame) {
    ReachTitle();
    GameMode = StageStart;
    ASSERT_EQ(Frame(), 0);
    EXPECT_EQ(GameMode, Play);
    EXPECT_EQ(FrameCounter, 1); // zeroed by the stage start, then counted
    GameMode = ReplayStart;
    ASSERT_EQ(Frame(), 0);
    EXPECT_EQ(GameMode, ReplayPlay);
    GameMode = VillageLoad;
    ASSERT_EQ(Frame(), 0);
    EXPECT_EQ(GameMode, Village);
}

TEST_F(MainLoop, DeveloperKeysAppliedInTableOrder) {
    const struct {
        std::vector<int> keys;
        int32_t stageFrame;
        int32_t money;
    } cases[] = {
        {{KEY_A}, 4199, 0},        {{KEY_D}, 3931, 0},        {{KEY_E}, 5920, 0},
        {{KEY_B}, 9139, 0},        {{KEY_H}, 4000, 0},        {{KEY_C}, 50, 10000},
        {{KEY_F}, 250, 0},         {{KEY_A, KEY_H}, 4000, 0}, // the later row wins
        {{KEY_E, KEY_F}, 6120, 0},
    };
    ReachTitle();
    DebugMode = 1;
    for (const auto& c : cases) {
        StageFrame = 50;
        Money = 0;
        memset(HeldKeys, 0, sizeof HeldKeys);
        ASSERT_EQ(Frame(), 0); // nothing pressed: releases the previous keys
        for (int key : c.keys) HeldKeys[key] = 1;
        ASSERT_EQ(Frame(), 0);
        EXPECT_EQ(StageFrame, c.stageFrame) << c.keys[0];
        EXPECT_EQ(Money, c.money) << c.keys[0];
        // Held on, the keys are no longer pressed and change nothing more.
        StageFrame = 50;
        ASSERT_EQ(Frame(), 0);
        EXPECT_EQ(StageFrame, 50);
    }
    DebugMode = 0;
    memset(HeldKeys, 0, sizeof HeldKeys);
    ASSERT_EQ(Frame(), 0);
    HeldKeys[KEY_A] = 1;
    StageFrame = 50;
    ASSERT_EQ(Frame(), 0);
    EXPECT_EQ(StageFrame, 50);
}

TEST_F(MainLoop, HeldDigitKeysPickTheStageInDebugModeOnly) {
    ReachTitle();
    HeldKeys[KEY_2] = 1;
    HeldKeys[KEY_5] = 1;
    CurrentStage = 0;
    GameMode = StageStart;
    ASSERT_EQ(Frame(), 0);
    EXPECT_EQ(CurrentStage, 0);
    DebugMode = 1;
    GameMode = StageStart;
    ASSERT_EQ(Frame(), 0); // held, not freshly pressed: held is enough
    EXPECT_EQ(CurrentStage, 5);
}

TEST_F(MainLoop, UnknownModeRunsNoHandlerButTheFrameGoesOn) {
    ReachTitle();
    GameMode = 12345;
    int presents = Presents;
    EXPECT_EQ(Frame(), 0);
    EXPECT_EQ(GameMode, 12345);
    EXPECT_EQ(Presents, presents + 1);
}

TEST_F(MainLoop, UnwritableSaveFolderLetsTheGameGoOn) {
    ASSERT_EQ(mkdir(SaveFilePath, 0755), 0); // a folder where the file should be
    ReachTitle();
    EXPECT_EQ(Frame(), 0);
    End();
    struct stat info;
    ASSERT_EQ(stat(SaveFilePath, &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
}

static const int Beep = SOUND_PLAYER_DEATH; // any entry the loader fills serves
static int RequestsThisFrame;
static void RequestTheBeep() {
    for (int i = 0; i < RequestsThisFrame; i++) SoundRequest[Beep] = 1;
}

// Requests made by the handler are carried out in the same frame, once, from the start.
TEST_F(MainLoop, SoundRequestsAreCarriedOutAfterTheHandler) {
    ReachTitle();
    Bytes wav = WavBytes(48000, 1, 16, 48000, [](int64_t, int) { return 1000; });
    const int32_t loaded = SoundTable[Beep];
    SoundTable[Beep] = LoadSound(WriteFixtureFile("beep.wav", wav).c_str());
    ASSERT_NE(SoundTable[Beep], 0);
    ModeHandler title = ReplaceModeHandler(Title, RequestTheBeep);
    RequestsThisFrame = 2;
    ASSERT_EQ(Frame(), 0);
    EXPECT_TRUE(SoundPlaying(SoundTable[Beep]));
    int64_t started = SoundVoicePosition(SoundTable[Beep], 0);
    EXPECT_GT(started, 0);
    EXPECT_LT(started, 1000);                               // one frame of sound has played
    EXPECT_EQ(SoundVoicePosition(SoundTable[Beep], 1), -1); // twice in a frame plays once
    RequestsThisFrame = 0;
    ASSERT_EQ(Frame(), 0); // the requests were cleared: the sound plays on
    EXPECT_GT(SoundVoicePosition(SoundTable[Beep], 0), started);
    RequestsThisFrame = 1;
    ASSERT_EQ(Frame(), 0); // a request on a playing sound restarts it
    EXPECT_EQ(SoundVoicePosition(SoundTable[Beep], 0), started);
    EXPECT_EQ(SoundVoicePosition(SoundTable[Beep], 1), -1);
    ReplaceModeHandler(Title, title);
    FreeSound(SoundTable[Beep]);
    SoundTable[Beep] = loaded;
}

// The loading bar's last reading: 39 of 40 with sound effects, 30 when they are off (not even
// loaded); the title comes either way.
TEST_F(InTempFolder, LoadingBarEndsAt39OrAt30WithoutSoundEffects) {
    for (int effectVolume : {0, 2}) {
        int32_t settings[12] = {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, effectVolume};
        WriteFixtureFile(ConfigFilePath, settings, sizeof settings);
        ASSERT_EQ(StartUp(1), 0);
        for (int i = 0; i < 10 && GameMode == Loading; i++) ASSERT_EQ(RunFrame(), 0);
        EXPECT_EQ(GameMode, Title);
        EXPECT_EQ(LoadProgress, effectVolume == 0 ? 39 : 30);
        ShutDown();
    }
}
