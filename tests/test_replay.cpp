// Replays through the real loop: a recorded run played back frame for frame, the slots, the
// files a load refuses, and what the player gets back when a playback ends.
#include "core/run.h"
#include "core/save.h"
#include "core/shop_items.h"
#include "core/sounds.h"
#include "core/stages.h"
#include "file_fixture.h"
#include "frontend/menu_state.h"
#include "frontend/pause.h"
#include "frontend/replay_list.h"
#include "input/input.h"
#include "player/player.h"
#include "replay/replay.h"
#include "replay/replay_data.h"
#include "run_fixture.h"
#include "shell/digest.h"
#include "shell/play_frame.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

enum { RUN_FRAMES = 900, CHECK_EVERY = 30 };

// The keys of a scripted run's frame: flying about and shooting, two pauses (one left through
// the pause menu, one by Escape again) and two presses of S.
static std::vector<int> ScriptedKeys(int frame) {
    std::vector<int> keys = {KEY_Z};
    keys.push_back(frame / 90 % 2 ? KEY_LEFT : KEY_RIGHT);
    if (frame % 200 < 60) keys.push_back(KEY_UP);
    if (frame == 60 || frame == 500) keys.push_back(KEY_S);
    if (frame == 120 || frame == 400 || frame == 430) keys.push_back(KEY_ESCAPE);
    if (frame == 165) keys.push_back(KEY_DOWN); // the menu's cursor down and back up
    if (frame == 170) keys.push_back(KEY_UP);
    if (frame >= 180 && frame < 182) keys = {}; // Z let go, then pressed on "resume"
    return keys;
}

class ReplayRun : public DirectRun {
  protected:
    void SetUp() override {
        DirectRun::SetUp();
        SetDrawingEnabled(0);
    }
    void TearDown() override {
        SetDrawingEnabled(1);
        DirectRun::TearDown();
    }
    int FrameHolding(const std::vector<int>& held) {
        uint8_t keys[256] = {};
        for (int key : held) keys[key] = 1;
        SetScriptedInput(keys, 0);
        return RunFrame();
    }
    // A recorded run of stage 0: the digest every CHECK_EVERY frames, and what was seen of the
    // pauses and the S toggles.
    std::vector<uint64_t> RecordScriptedRun(int* pausedFrames, int* lowSpecFlips) {
        StartAt(0, 2);
        std::vector<uint64_t> digests;
        int lowSpec = LowSpecMode;
        for (int frame = 1; frame <= RUN_FRAMES; frame++) {
            FrameHolding(ScriptedKeys(frame));
            *pausedFrames += PauseTimer > 0;
            *lowSpecFlips += LowSpecMode != lowSpec;
            lowSpec = LowSpecMode;
            if (frame % CHECK_EVERY == 0) digests.push_back(GameplayDigest());
        }
        return digests;
    }
    void StartPlayback() {
        BeginPlayback();
        GameMode = ReplayStart;
        Frame({});
    }
    std::vector<uint64_t> PlayBack(int* pausedFrames, int* lowSpecFlips) {
        StartPlayback();
        std::vector<uint64_t> digests;
        int lowSpec = LowSpecMode;
        for (int frame = 1; frame <= RUN_FRAMES; frame++) {
            Frame({});
            *pausedFrames += PauseTimer > 0;
            *lowSpecFlips += LowSpecMode != lowSpec;
            lowSpec = LowSpecMode;
            if (frame % CHECK_EVERY == 0) digests.push_back(GameplayDigest());
        }
        return digests;
    }
};

TEST_F(ReplayRun, RecordedRunWithPausesAndTogglesPlaysBackToTheSameDigests) {
    int paused = 0, flips = 0;
    std::vector<uint64_t> recorded = RecordScriptedRun(&paused, &flips);
    ASSERT_GT(paused, 30) << "the script's pauses did not happen";
    ASSERT_EQ(flips, 2);
    ASSERT_GT(Player.score, 0);
    int score = Player.score;
    ASSERT_EQ(SaveReplay(), 0);
    ASSERT_EQ(LoadReplaySlot(0), 0);
    int playedPause = 0, playedFlips = 0;
    std::vector<uint64_t> played = PlayBack(&playedPause, &playedFlips);
    EXPECT_EQ(GameMode, ReplayPlay);
    EXPECT_EQ(playedPause, paused);
    EXPECT_EQ(playedFlips, flips);
    EXPECT_EQ(Player.score, score);
    for (size_t i = 0; i < recorded.size(); i++)
        ASSERT_EQ(played[i], recorded[i]) << "first differs at frame " << (i + 1) * CHECK_EVERY;
}

// The same replay file played in this process, after another run, and by a fresh simulator.
TEST_F(ReplayRun, PlaybackAfterAnotherRunEqualsAPlaybackInAFreshProcess) {
    int paused = 0, flips = 0;
    RecordScriptedRun(&paused, &flips);
    ASSERT_EQ(WriteReplayFile("run.dat"), 0);
    // Another run in between leaves its traces: a different seed, stage and score.
    Player.score = 777;
    StartAt(0, 1);
    Frames(300, {KEY_Z, KEY_LEFT});
    ASSERT_EQ(LoadReplayFile("run.dat"), 0);
    std::vector<uint64_t> played = PlayBack(&paused, &flips);
    {
        FILE* f = fopen("/tmp/rp_test.txt", "w");
        fclose(f);
    }
    // The simulator's frames count the stage start's pass as the first.
    char digest[32];
    snprintf(digest, sizeof digest, "%016llx", (unsigned long long)played.back());
    std::string command = std::string(TESSIVANE_BINARY_DIR) +
                          "/tessivane-sim --replay run.dat --state --frames " +
                          std::to_string(RUN_FRAMES + 1) + " >fresh.state";
    int status = system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    FILE* state = fopen("fresh.state", "r");
    ASSERT_NE(state, nullptr);
    char line[1024] = {};
    ASSERT_NE(fgets(line, sizeof line, state), nullptr);
    fclose(state);
    EXPECT_NE(strstr(line, (std::string("\"digest\":\"") + digest).c_str()), nullptr)
        << line << " in this process: " << digest;
}

// A run that loses every life and takes the continue: its recording stops at the continue, and
// its playback ends at the game over where the continue was offered, giving the player's own
// values back.
TEST_F(ReplayRun, RunWithAContinueRecordsUpToItAndItsPlaybackEndsAtTheGameOver) {
    Money = 300;
    OwnedItems[SHOP_FIRST_JEWEL] = 1;
    StartAt(0, 1);
    int lostAt = 0;
    // Straight up into everything, Ctrl skipping the talk.
    while (ContinueTimer == 0 && lostAt < 8000) Frame({KEY_UP, KEY_LCONTROL}), lostAt++;
    ASSERT_GT(ContinueTimer, 0) << "the heroine never lost her last life";
    while (ContinueTimer > 0 && ContinueTimer < 120) Frame({});
    Frame({KEY_Z}); // yes: continue
    ASSERT_EQ(MoneyDivisor, 2);
    int afterContinue = ReplayFrame;
    Frames(200, {KEY_UP, KEY_Z});
    // The press that continued is the last frame on the tape.
    EXPECT_EQ(ReplayData.frames[afterContinue - 1][Shot], 2);
    for (int n = afterContinue; n <= ReplayFrame; n++)
        for (int b = 0; b < REPLAY_FRAME_BYTES; b++)
            ASSERT_EQ(ReplayData.frames[n][b], 0) << "record " << n;
    ASSERT_EQ(SaveReplay(), 0);
    // The player's own values, unlike the run's, are what must come back.
    Money = 4321;
    OwnedItems[SHOP_FIRST_JEWEL] = 0;
    SaveData.bestScore = 99;
    ASSERT_EQ(LoadReplaySlot(0), 0);
    StartPlayback();
    EXPECT_EQ(Money, 300);
    EXPECT_EQ(OwnedItems[SHOP_FIRST_JEWEL], 1);
    int played = 1;
    while (ReplayPlayback && played < 8000) Frame({}), played++;
    EXPECT_EQ(played, lostAt + 1) << "the playback did not end where the last life went";
    EXPECT_EQ(ReplayPlayback, 0);
    EXPECT_EQ(GameMode, MainMenu);
    EXPECT_EQ(Money, 4321);
    EXPECT_EQ(OwnedItems[SHOP_FIRST_JEWEL], 0);
    EXPECT_EQ(SaveData.bestScore, 99);
    EXPECT_EQ(Player.score, 0);
}

TEST_F(ReplayRun, F1EndsPlaybackAndThePlayersOwnValuesComeBack) {
    Money = 500;
    OwnedItems[SHOP_FIRST_RING] = 1;
    StartAt(0, 2);
    Frames(300, {KEY_Z, KEY_LEFT});
    int score = Player.score;
    ASSERT_GT(score, 0);
    ASSERT_EQ(SaveReplay(), 0);
    Money = 1234;
    OwnedItems[SHOP_FIRST_RING] = 0;
    OwnedItems[SHOP_DRESS] = 1;
    SaveData.bestScore = 42;
    ASSERT_EQ(LoadReplaySlot(0), 0);
    StartPlayback();
    Frames(300, {});
    ASSERT_EQ(ReplayPlayback, 1);
    EXPECT_EQ(Player.score, score);
    EXPECT_EQ(Money, 500);
    EXPECT_EQ(OwnedItems[SHOP_FIRST_RING], 1);
    EXPECT_EQ(OwnedItems[SHOP_DRESS], 0);
    // Live keys still work while watching; F1 ends it.
    Frame({KEY_H});
    EXPECT_EQ(HelpShown, 1);
    Frame({KEY_F1});
    EXPECT_EQ(ReplayPlayback, 0);
    EXPECT_EQ(GameMode, MainMenu);
    EXPECT_EQ(Money, 1234);
    EXPECT_EQ(OwnedItems[SHOP_FIRST_RING], 0);
    EXPECT_EQ(OwnedItems[SHOP_DRESS], 1);
    EXPECT_EQ(SaveData.bestScore, 42);
    EXPECT_EQ(Player.score, 0);
}

static std::string SlotPath(int slot) {
    char path[64];
    ReplaySlotPath(slot, path, sizeof path);
    return path;
}

static void WriteBytes(const std::string& path, const void* bytes, size_t size) {
    FILE* file = fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(fwrite(bytes, 1, size, file), size);
    fclose(file);
}

// Which slot a save goes to: the first free one, or slot 19 when all 20 exist.
TEST_F(ReplayRun, SavingTakesTheFirstFreeSlotOrOverwritesSlot19) {
    struct Case {
        int missing; // the slot left free, -1 none
        int savedTo;
    } cases[] = {{-1, 19}, {0, 0}, {7, 7}, {19, 19}};
    for (const Case& c : cases) {
        const char old[] = "old";
        for (int slot = 0; slot < REPLAY_SLOTS; slot++) {
            remove(SlotPath(slot).c_str());
            if (slot != c.missing) WriteBytes(SlotPath(slot), old, sizeof old);
        }
        ReplayData.seed = 1000 + c.savedTo;
        ASSERT_EQ(SaveReplay(), 0);
        for (int slot = 0; slot < REPLAY_SLOTS; slot++) {
            struct stat info;
            ASSERT_EQ(stat(SlotPath(slot).c_str(), &info), 0) << "slot " << slot;
            off_t expected = slot == c.savedTo ? (off_t)REPLAY_FILE_BYTES : (off_t)sizeof old;
            EXPECT_EQ(info.st_size, expected)
                << "slot " << slot << " with slot " << c.missing << " free";
        }
        // The write leaves nothing beside the slot.
        EXPECT_NE(access((SlotPath(c.savedTo) + ".tmp").c_str(), F_OK), 0);
    }
    ReplayData.seed = 0;
    ASSERT_EQ(LoadReplaySlot(19), 0);
    EXPECT_EQ(ReplayData.seed, 1019u);
}

// Files a load must refuse, each leaving ReplayData as it was.
TEST_F(ReplayRun, LoadRefusesMissingShortAndOutOfRangeFilesAndChangesNothing) {
    StartAt(0, 2);
    Frames(60, {KEY_Z});
    ASSERT_EQ(WriteReplayFile("good.dat"), 0);
    std::vector<uint8_t> good(REPLAY_FILE_BYTES);
    memcpy(good.data(), &ReplayData, REPLAY_FILE_BYTES);
    struct Case {
        const char* what;
        size_t size;   // bytes of the good file kept
        size_t offset; // a header field set to value
        int32_t value;
    } cases[] = {
        {"a short file", 20, 0, 0},
        {"a truncated file", REPLAY_FILE_BYTES - 1, 0, 0},
        {"stage 3", REPLAY_FILE_BYTES, offsetof(ReplayImage, startStage), 3},
        {"month 12", REPLAY_FILE_BYTES, offsetof(ReplayImage, month), 12},
        {"day 0", REPLAY_FILE_BYTES, offsetof(ReplayImage, day), 0},
        {"hour 24", REPLAY_FILE_BYTES, offsetof(ReplayImage, hour), 24},
        {"minute -1", REPLAY_FILE_BYTES, offsetof(ReplayImage, minute), -1},
        {"difficulty 3", REPLAY_FILE_BYTES, offsetof(ReplayImage, difficulty), 3},
    };
    // What is in memory is another replay: none of the bad files may mix into it.
    std::vector<uint8_t> held(good);
    held[40] ^= 0xFF;
    held[REPLAY_FILE_BYTES - 1] ^= 0xFF;
    for (const Case& c : cases) {
        std::vector<uint8_t> bad(good.begin(), good.begin() + c.size);
        if (c.size == REPLAY_FILE_BYTES) memcpy(bad.data() + c.offset, &c.value, sizeof c.value);
        WriteBytes("bad.dat", bad.data(), bad.size());
        memcpy(&ReplayData, held.data(), REPLAY_FILE_BYTES);
        EXPECT_EQ(LoadReplayFile("bad.dat"), -1) << c.what;
        EXPECT_EQ(memcmp(&ReplayData, held.data(), REPLAY_FILE_BYTES), 0) << c.what;
    }
    remove(SlotPath(4).c_str());
    EXPECT_EQ(LoadReplaySlot(4), -1);
    EXPECT_EQ(memcmp(&ReplayData, held.data(), REPLAY_FILE_BYTES), 0) << "a missing file";
    EXPECT_EQ(LoadReplayFile("good.dat"), 0);
    EXPECT_EQ(memcmp(&ReplayData, good.data(), REPLAY_FILE_BYTES), 0);
}

// At the game over, "Save replay?" yes writes the run into the first slot; no writes nothing.
TEST_F(ReplayRun, TheGameOverSavesTheReplayOnlyWhenAskedTo) {
    for (int yes : {0, 1}) {
        SCOPED_TRACE(yes);
        char path[64];
        ReplaySlotPath(0, path, sizeof path);
        remove(path);
        ContinueCursor = 0; // as a fresh screen shows it: on yes
        StartAt(0, 1);
        Player.lives = 0;
        for (int i = 0; ContinueTimer == 0 && i < 8000; i++) Frame({KEY_UP, KEY_LCONTROL});
        ASSERT_GT(ContinueTimer, 0);
        while (ContinueTimer > 0 && ContinueTimer < 120) Frame({});
        Frame({KEY_DOWN});
        Frame({});
        Frame({KEY_Z}); // no continue: the replay question
        Frame({});
        if (yes) {
            Frame({KEY_UP});
            Frame({});
        }
        Frame({KEY_Z});
        EXPECT_EQ(GameMode, Title);
        struct stat file;
        EXPECT_EQ(stat(path, &file) == 0, yes == 1);
        if (yes) {
            EXPECT_EQ(file.st_size, (off_t)sizeof ReplayData);
            EXPECT_EQ(LoadReplaySlot(0), 0);
        }
        remove(path);
    }
}

// The menu's replay list: saved, empty and damaged slots; a saved one plays, a damaged one is
// refused.
TEST_F(ReplayRun, TheListShowsEachSlotAndPlaysOnlyWholeReplays) {
    ASSERT_EQ(mkdir("replay_dat", 0755) == 0 || errno == EEXIST, true);
    StartAt(0, 2);
    Frames(100, {KEY_Z});
    char path[64];
    ReplaySlotPath(0, path, sizeof path);
    ASSERT_EQ(WriteReplayFile(path), 0);
    ReplayData.startStage = FIRST_EXTRA_STAGE;
    ReplaySlotPath(3, path, sizeof path);
    ASSERT_EQ(WriteReplayFile(path), 0);
    ReplaySlotPath(1, path, sizeof path);
    WriteFixtureFile(path, std::string(100, 'x'));
    GameMode = MainMenu;
    MenuFrame = MenuFade = PendingMode = 0;
    ItemCursor = 3;
    Frames(150, {});
    Frame({KEY_Z});
    Frames(150, {});
    ASSERT_EQ(MenuScreen, SCREEN_REPLAYS);
    EXPECT_EQ(ReplayListCache.state[0], REPLAY_SLOT_READY);
    EXPECT_EQ(ReplayListCache.state[1], REPLAY_SLOT_UNREADABLE);
    EXPECT_EQ(ReplayListCache.state[2], REPLAY_SLOT_EMPTY);
    EXPECT_EQ(ReplayListCache.state[3], REPLAY_SLOT_READY);
    EXPECT_STREQ(ReplayStageLabel(ReplayListCache.headers[3].startStage), "EX Stage");
    EXPECT_STREQ(ReplayDifficultyLabel(&ReplayListCache.headers[0]), "HARD");
    // The damaged one refuses; the first plays.
    Frame({KEY_DOWN});
    Frame({});
    Frame({KEY_Z});
    EXPECT_EQ(SoundRequest[SOUND_BOO], 1);
    Frames(30, {});
    EXPECT_EQ(GameMode, MainMenu);
    Frame({KEY_UP});
    Frame({});
    Frame({KEY_Z});
    for (int i = 0; i < 200 && GameMode == MainMenu; i++) Frame({});
    EXPECT_EQ(ReplayPlayback, 1);
    Frame({});
    EXPECT_EQ(GameMode, ReplayPlay);
    EXPECT_EQ(CurrentStage, FIRST_STAGE);
    EndReplay(REPLAY_END_TO_MENU);
}
