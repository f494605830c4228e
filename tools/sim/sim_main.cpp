// tessivane-sim: the real game loop offscreen, for tests, benchmarks and bug reports.
#include "autoplay.h"
#include "boss/boss.h"
#include "combat/result.h"
#include "core/run.h"
#include "core/save.h"
#include "core/seed.h"
#include "core/sounds.h"
#include "frame_times.h"
#include "phase_report.h"
#include "platform/platform.h"
#include "player/player.h"
#include "replay/replay.h"
#include "shell/mainloop.h"
#include "shell/pacing.h"
#include "shell/stage_flow.h"
#include "sim_keys.h"
#include "sim_state.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ftw.h>
#include <unistd.h>

// MAX_SHOTS caps the --shot requests, so the flag that would add one more is refused. MAX_PATH
// caps every stored path, including the absolute form that AbsolutePath builds.
enum { MAX_SHOTS = 256, MAX_PATH = 512 };

// One screenshot request: after the present of the pass whose script frame equals frame, the
// screen is saved to path, which is already absolute.
struct Shot {
    int frame;
    char path[MAX_PATH];
};

// These buffers hold the absolute forms of the path flags, because main later changes into a
// scratch folder. Options points into them. An empty DataPath means the dat folder beside the
// program.
static char ReportPath[MAX_PATH], RecordPath[MAX_PATH], ReplayPath[MAX_PATH], DataPath[MAX_PATH],
    MixPath[MAX_PATH], ScratchFolder[MAX_PATH];
// MixEvents is open only with --mix, and AfterPresent logs effects only while it is non-null.
// MixFrameAtPassStart is the mix capture's frame count, read by KeepOneEffect at the start of each
// pass. Every effect logged in that pass is stamped with it.
static FILE* MixEvents;
static int64_t MixFrameAtPassStart;

struct SimOptions {
    int frames;
    int stage, difficulty; // stage -1: start as the game does
    const char* keysPath;
    // The seed is used only when seeded is set; otherwise the game keeps its own seed and the
    // autoplayer gets 1.
    int seeded;
    uint32_t seed;
    Shot shots[MAX_SHOTS];
    int shotCount;
    int printState, bench;
    int autoplay, style, bombs, continues, drawing;
    const char* reportPath;
    const char* recordPath;
    const char* replayPath;
    const char* mixPath;
    int keptEffect;    // with --mix: the one effect left audible, -1 none, -2 all
    int money;         // -1: as the save has it
    int stageFrame;    // with --stage: the stage clock to start from, -1 from its start
    int mode;          // --mode: the game mode entered once loading is done, -1 none
    int throughStages; // with --autoplay: play on through the run's next stages
    int practice;      // with --stage: the boss phase practised, -1 the whole stage
    int autoplayUntil; // with --autoplay: the frame the autoplayer lets go, -1 never
};

// The defaults follow the field order. frames is 0, so --frames is required unless --replay sets
// it. stage is -1 and difficulty is 1. The autoplayer dodges, and bombs, continues and drawing are
// on. keptEffect is -2, so every effect is audible. money, stageFrame, mode, practice and
// autoplayUntil are -1, and throughStages is 0.
static SimOptions Options = {
    0,       -1,      1,       nullptr, 0,  0,  {}, 0,  0, 0,  0, AUTOPLAY_DODGE, 1, 1, 1,
    nullptr, nullptr, nullptr, nullptr, -2, -1, -1, -1, 0, -1, -1};
static KeyScript Script;
static AutoplayState Autoplayer;
static RunReport Report;
// --replay and --mode also set this once, in BeforeFrame. ScriptFrameOf counts frames from it.
static int StageStartPass = -1; // the pass in which --stage started the stage
// Once set, this stays set. It is handed to FinishReport.
static int StageCleared;        // the stage's result was reached
// Any failed screenshot makes main exit with 1, but the run still goes on.
static int FailedShots;
static FrameTimes BenchTimes;
// BeforeFrame sets this as its last step. AfterPresent subtracts it to get the time that the
// pass's own work took.
static int64_t FrameStartMicros;

// main indexes this by Options.style, so each style value must land on its own name.
static const char* const StyleNames[] = {"dodge", "still", "random"};

// Printed to stdout for --help and to stderr after a failed parse. The default seed is filled in.
static void Usage(FILE* out) {
    fprintf(out,
            "usage: tessivane-sim --frames N [--stage S --difficulty D] [--keys FILE] [--seed N]\n"
            "                     [--shot FRAME:FILE.png]... [--state] [--bench]\n"
            "                     [--autoplay [--baseline still|random] [--no-bombs]\n"
            "                     [--no-continue]] [--no-drawing] [--report FILE.json]\n"
            "                     [--record FILE] [--data FOLDER] [--money N]\n"
            "                     [--replay FILE]\n"
            "                     [--stage-frame N] [--practice P] [--mode M]\n"
            "                     [--mix FILE.raw [--effects none|N]]\n"
            "                     [--draw-path gpu|software] [--window WxH]\n"
            "       tessivane-sim --records\n"
            "  --frames N         run N passes of the game loop (counted from the stage start\n"
            "                     when --stage is given)\n"
            "  --stage S          once loading is done, start stage S (0..7) directly\n"
            "  --difficulty D     difficulty for --stage (0..2, default 1)\n"
            "  --keys FILE        scripted input: lines 'FIRST[-LAST] KEY...', '#' comments\n"
            "  --seed N           seed of the run (default %u)\n"
            "  --shot F:FILE.png  write the screen after frame F\n"
            "  --state            print the final state as one JSON line\n"
            "  --bench            print each frame part's mean, 99th and 99.9th percentile and\n"
            "                     maximum milliseconds, and the worst frames\n"
            "  --autoplay         the dodging autoplayer plays (needs --stage); the run ends when\n"
            "                     the stage does\n"
            "  --baseline STYLE   with --autoplay: 'still' stands, 'random' walks at random\n"
            "  --no-bombs         with --autoplay: never bomb\n"
            "  --no-continue      with --autoplay: end the run at the first game over\n"
            "  --through-stages   with --autoplay: play on through the run's next stages\n"
            "  --autoplay-until F with --autoplay: the autoplayer lets go at frame F and the\n"
            "                     keys script alone plays on to --frames (menus included)\n"
            "  --no-drawing       switch drawing off for speed (no --shot)\n"
            "  --report FILE      write the per-phase report as JSON and print it as a table\n"
            "  --record FILE      write the run played (--stage 0, 5 or 6) as a replay file\n"
            "  --replay FILE      play a replay file from its first stage to its end (or to\n"
            "                     --frames), undrawn unless --shot asks; frames count from\n"
            "                     its stage start, as with --stage\n"
            "  --data FOLDER      the game's data folder (default: dat beside the program)\n"
            "  --money N          the save's money once it is read (runs start from no save)\n"
            "  --stage-frame N    with --stage: move the stage clock to N once the stage starts\n"
            "                     (as the developer keys do: 4890 meets stage 0's final boss)\n"
            "  --practice P       with --stage: practise boss phase P, as the records screen\n"
            "                     starts it (the boss enters at once; the run ends with it)\n"
            "  --mode M           once loading is done, enter a sequence directly: 20 the talk\n"
            "                     before stage 6, 21 and 22 its long and short endings, 1000\n"
            "                     the main ending (as after a run without continues), 1001 the\n"
            "                     staff roll; frames count from there\n"
            "  --mix FILE.raw     write the game's sound mix (48 kHz stereo float) and, in\n"
            "                     FILE.raw.events, each effect started: 'SAMPLE SOUND-NUMBER'\n"
            "  --effects WHICH    with --mix: 'none' silences every effect, a sound number\n"
            "                     silences all effects but that one (the music plays on)\n"
            "  --draw-path PATH   draw through the GPU renderer (a hidden window's, which needs a\n"
            "                     display: Xvfb will do) or our software path (the default)\n"
            "  --window WxH       show every frame in a window of that size, as the game does,\n"
            "                     so --bench measures the present too\n"
            "  --records          list the records table (name, bytes, role, stage start) and\n"
            "                     run nothing\n",
            (unsigned)OFFSCREEN_DEFAULT_SEED);
}

// The detail is printed after a space only when it is non-null. The return value 2 becomes the
// exit status wherever main returns what this gives.
static int Fail(const char* message, const char* detail) {
    fprintf(stderr, "tessivane-sim: %s%s%s\n", message, detail ? " " : "", detail ? detail : "");
    return 2;
}

// Succeeds with 0 only when strtol used all of a non-empty text and the value lies in [low, high].
// For example, "12x" stops at 'x' and fails, and "" leaves end at text and fails. value is written
// even on failure.
static int ParseInt(const char* text, long low, long high, long* value) {
    char* end = nullptr;
    *value = strtol(text, &end, 10);
    return end != text && *end == '\0' && *value >= low && *value <= high ? 0 : -1;
}

// The simulator runs from a folder of its own, so relative paths are fixed while parsing.
static int AbsolutePath(const char* path, char* out) {
    // The working folder must fit in half of MAX_PATH, or getcwd fails and so does this. snprintf
    // returns the full length it wanted, so a result of MAX_PATH or more means truncation. For
    // example, working folder "/w" and path "a.png" give "/w/a.png".
    char here[MAX_PATH / 2];
    int relative = path[0] != '/';
    if (relative && !getcwd(here, sizeof here)) return -1;
    return snprintf(out, MAX_PATH, "%s%s%s", relative ? here : "", relative ? "/" : "", path) <
                   MAX_PATH
               ? 0
               : -1;
}

// Each valueless flag is matched first. Any other flag that is the last argument fails there, even
// an unknown one. The cross-checks after the loop run in order, so the replay defaults are in
// place before --frames is required. Returns 0, or Fail's 2. --help and --records exit at once.
static int ParseOptions(int argc, char** argv) {
    for (int i = 1; i < argc; i++) {
        const char* flag = argv[i];
        int hasValue = i + 1 < argc;
        long value = 0;
        if (strcmp(flag, "--help") == 0) {
            Usage(stdout);
            exit(0);
        } else if (strcmp(flag, "--records") == 0) {
            PrintRecords(stdout);
            exit(0);
        } else if (strcmp(flag, "--state") == 0) {
            Options.printState = 1;
        } else if (strcmp(flag, "--bench") == 0) {
            Options.bench = 1;
        } else if (strcmp(flag, "--autoplay") == 0) {
            Options.autoplay = 1;
        } else if (strcmp(flag, "--no-bombs") == 0) {
            Options.bombs = 0;
        } else if (strcmp(flag, "--no-continue") == 0) {
            Options.continues = 0;
        } else if (strcmp(flag, "--through-stages") == 0) {
            Options.throughStages = 1;
        } else if (strcmp(flag, "--no-drawing") == 0) {
            Options.drawing = 0;
        } else if (!hasValue) {
            return Fail("missing value or unknown flag:", flag);
        } else if (strcmp(flag, "--autoplay-until") == 0) {
            if (ParseInt(argv[++i], 1, 100000000, &value))
                return Fail("bad --autoplay-until (a frame)", argv[i]);
            Options.autoplayUntil = (int)value;
        } else if (strcmp(flag, "--frames") == 0) {
            if (ParseInt(argv[++i], 1, 100000000, &value)) return Fail("bad --frames", argv[i]);
            Options.frames = (int)value;
        } else if (strcmp(flag, "--stage") == 0) {
            if (ParseInt(argv[++i], 0, 7, &value)) return Fail("bad --stage (0..7):", argv[i]);
            Options.stage = (int)value;
        } else if (strcmp(flag, "--difficulty") == 0) {
            if (ParseInt(argv[++i], 0, 2, &value)) return Fail("bad --difficulty (0..2):", argv[i]);
            Options.difficulty = (int)value;
        } else if (strcmp(flag, "--seed") == 0) {
            if (ParseInt(argv[++i], 0, 4294967295L, &value)) return Fail("bad --seed", argv[i]);
            Options.seeded = 1;
            Options.seed = (uint32_t)value;
        } else if (strcmp(flag, "--keys") == 0) {
            // This path is left relative. main reads the keys file before it changes folder.
            Options.keysPath = argv[++i];
        } else if (strcmp(flag, "--report") == 0) {
            if (AbsolutePath(argv[++i], ReportPath)) return Fail("--report path too long", "");
            Options.reportPath = ReportPath;
        } else if (strcmp(flag, "--mix") == 0) {
            if (AbsolutePath(argv[++i], MixPath)) return Fail("--mix path too long", "");
            Options.mixPath = MixPath;
        } else if (strcmp(flag, "--effects") == 0) {
            // 'none' gives -1 and a number gives that sound index. Without the flag the value
            // stays -2, meaning every effect is audible.
            const char* which = argv[++i];
            if (strcmp(which, "none") == 0)
                Options.keptEffect = -1;
            else if (ParseInt(which, 0, SOUND_COUNT - 1, &value) == 0)
                Options.keptEffect = (int)value;
            else
                return Fail("bad --effects (none or a sound number):", which);
        } else if (strcmp(flag, "--stage-frame") == 0) {
            if (ParseInt(argv[++i], 1, 20000, &value)) return Fail("bad --stage-frame", argv[i]);
            Options.stageFrame = (int)value;
        } else if (strcmp(flag, "--practice") == 0) {
            if (ParseInt(argv[++i], 0, BOSS_PHASES - 1, &value))
                return Fail("bad --practice (a boss phase)", argv[i]);
            Options.practice = (int)value;
        } else if (strcmp(flag, "--mode") == 0) {
            // The value must first lie in 0..Quit, and only then be one of the five sequences
            // named.
            if (ParseInt(argv[++i], 0, Quit, &value) ||
                (value != ExtraOpening && value != ExtraEnding && value != ExtraEndingShort &&
                 value != Ending && value != StaffRoll))
                return Fail("bad --mode (20, 21, 22, 1000 or 1001)", argv[i]);
            Options.mode = (int)value;
        } else if (strcmp(flag, "--money") == 0) {
            if (ParseInt(argv[++i], 0, 999999, &value))
                return Fail("bad --money (0..999999)", argv[i]);
            Options.money = (int)value;
        } else if (strcmp(flag, "--data") == 0) {
            // Only EnterScratchFolder reads DataPath, and nothing in Options points to it.
            if (AbsolutePath(argv[++i], DataPath)) return Fail("--data path too long", "");
        } else if (strcmp(flag, "--record") == 0) {
            if (AbsolutePath(argv[++i], RecordPath)) return Fail("--record path too long", "");
            Options.recordPath = RecordPath;
        } else if (strcmp(flag, "--replay") == 0) {
            if (AbsolutePath(argv[++i], ReplayPath)) return Fail("--replay path too long", "");
            Options.replayPath = ReplayPath;
        } else if (strcmp(flag, "--draw-path") == 0) {
            int path = DrawPathOfName(argv[++i]);
            if (path < 0) return Fail("bad --draw-path (gpu or software):", argv[i]);
            // The display settings are written here, before main calls StartUp.
            StartUpDisplay.drawPath = path;
        } else if (strcmp(flag, "--window") == 0) {
            int width = 0, height = 0;
            char extra = 0;
            // sscanf gives 2 only when nothing follows the height. Any trailing character fills
            // extra and gives 3. For example, "640x480" passes and "640x480p" fails. The smallest
            // size is half the screen in each direction.
            if (sscanf(argv[++i], "%dx%d%c", &width, &height, &extra) != 2 ||
                width < SCREEN_W / 2 || height < SCREEN_H / 2 || width > 8192 || height > 8192)
                return Fail("bad --window (WxH, from 320x240 to 8192x8192):", argv[i]);
            StartUpDisplay.shownWidth = width;
            StartUpDisplay.shownHeight = height;
        } else if (strcmp(flag, "--baseline") == 0) {
            const char* style = argv[++i];
            if (strcmp(style, "still") == 0)
                Options.style = AUTOPLAY_STILL;
            else if (strcmp(style, "random") == 0)
                Options.style = AUTOPLAY_RANDOM;
            else
                return Fail("bad --baseline (still or random):", style);
        } else if (strcmp(flag, "--shot") == 0) {
            // The frame part before the first colon must be 1 to 31 characters. The path after it
            // must be non-empty and shorter than MAX_PATH, and the table must have room. For
            // example, "120:a.png" asks for frame 120 and saves an absolute a.png.
            const char* spec = argv[++i];
            const char* colon = strchr(spec, ':');
            char frame[32];
            if (!colon || colon == spec || colon - spec >= (long)sizeof frame || !colon[1] ||
                strlen(colon + 1) >= MAX_PATH || Options.shotCount == MAX_SHOTS)
                return Fail("bad --shot (FRAME:FILE.png):", spec);
            memcpy(frame, spec, colon - spec);
            frame[colon - spec] = '\0';
            if (ParseInt(frame, 0, 100000000, &value)) return Fail("bad --shot frame:", spec);
            Shot* shot = &Options.shots[Options.shotCount++];
            shot->frame = (int)value;
            if (AbsolutePath(colon + 1, shot->path)) return Fail("--shot path too long:", spec);
        } else {
            return Fail("unknown flag:", flag);
        }
    }
    // A replay plays to its end unless told to stop sooner, as fast as it goes: undrawn unless a
    // screenshot asks for the drawing.
    if (Options.replayPath && Options.frames <= 0) Options.frames = 100000000;
    // This runs before the --no-drawing check below, so it cannot trip it.
    if (Options.replayPath && Options.shotCount == 0) Options.drawing = 0;
    // A replay has already set frames, so only the other runs need the flag.
    if (Options.frames <= 0) return Fail("--frames N is required", nullptr);
    if (Options.autoplay && Options.stage < 0) return Fail("--autoplay needs --stage", nullptr);
    if (Options.autoplayUntil > 0 && !Options.autoplay)
        return Fail("--autoplay-until needs --autoplay", nullptr);
    if (Options.reportPath && Options.stage < 0) return Fail("--report needs --stage", nullptr);
    if (!Options.drawing && Options.shotCount) return Fail("--no-drawing and --shot", "exclude");
    if (Options.keptEffect != -2 && !Options.mixPath) return Fail("--effects needs --mix", nullptr);
    if (Options.stageFrame > 0 && Options.stage < 0) return Fail("--stage-frame needs --stage", "");
    // Both start from the title by their own path in BeforeFrame and share StageStartPass, so only
    // one may be asked for.
    if (Options.mode >= 0 && Options.stage >= 0) return Fail("--mode and --stage", "exclude");
    if (Options.practice >= 0 &&
        (Options.stage < 0 || Options.stageFrame > 0 || Options.recordPath))
        return Fail("--practice needs --stage and excludes --stage-frame and --record", "");
    // A replay begins with a run: the main game's first stage or an extra stage.
    if (Options.recordPath && Options.stage != 0 && Options.stage != 5 && Options.stage != 6)
        return Fail("--record needs --stage 0, 5 or 6", nullptr);
    // A replay supplies its own stage start, so it takes none of the flags that start or shape
    // one.
    if (Options.replayPath && (Options.stage >= 0 || Options.mode >= 0 || Options.autoplay ||
                               Options.recordPath || Options.stageFrame > 0))
        return Fail("--replay excludes --stage, --mode, --autoplay and --record", nullptr);
    return 0;
}

// With --effects, every sound of the table but the kept one is silent (the music is not in the
// table). Set every pass, before the pass plays anything, in case a load set a volume again.
static void KeepOneEffect() {
    // The capture frame is read before the early return, because LogEffects needs it even when
    // nothing is silenced.
    MixFrameAtPassStart = MixCaptureFrames();
    if (Options.keptEffect == -2) return;
    // With 'none', kept is 0, so every table entry other than 0 is silenced. Entries that equal
    // the kept sound's value stay audible too.
    int kept = Options.keptEffect >= 0 ? SoundTable[Options.keptEffect] : 0;
    for (int n = 0; n < SOUND_COUNT; n++)
        if (SoundTable[n] != kept) SetSoundVolume(SoundTable[n], 0);
}

// Each effect this pass started, at the mix frame where the pass began to play.
static void LogEffects() {
    // A request of 1 is taken as an effect started this pass. Each one writes a line "SAMPLE
    // NUMBER" with the sample at the start of the pass.
    for (int n = 0; n < SOUND_COUNT; n++)
        if (SoundRequest[n] == 1)
            fprintf(MixEvents, "%lld %d\n", (long long)MixFrameAtPassStart, n);
}

// The frame number that scripts and shots use for a loop pass, or -1 before a --stage start.
static int ScriptFrameOf(int pass) {
    // Without --stage, --mode or --replay, frames are loop passes. Otherwise the start pass is
    // frame 0. For example, a start at pass 40 makes pass 45 frame 5.
    if (Options.stage < 0 && Options.mode < 0 && !Options.replayPath) return pass;
    return StageStartPass < 0 ? -1 : pass - StageStartPass;
}

// The game loop calls this hook before each pass. It sets the save's money, then starts at most
// one of stage, replay or mode at the title, then builds the keys and stamps the start time.
static void BeforeFrame(int pass) {
    // The save is read by a loader thread; once loading is over, the money is set.
    if (Options.money >= 0 && GameMode != Loading && SaveDataReady) {
        Money = Options.money;
        Options.money = -1;
    }
    // The first pass that finds the title starts the stage directly, skipping the menus. After
    // that, StageStartPass stops any restart.
    if (Options.stage >= 0 && StageStartPass < 0 && GameMode == Title) {
        CurrentStage = Options.stage;
        Difficulty = Options.difficulty;
        // Stages that do not begin a run get the values a run would have brought them.
        Player.lives = 5;
        Player.power = 0;
        MoneyDivisor = 1;
        if (Options.practice >= 0) {
            PracticeMode = 1;
            PracticeIndex = Options.practice;
        }
        GameMode = StageStart;
        StageStartPass = pass;
    }
    if (Options.replayPath && StageStartPass < 0 && GameMode == Title) {
        BeginPlayback();
        GameMode = ReplayStart;
        StageStartPass = pass;
    }
    if (Options.mode >= 0 && StageStartPass < 0 && GameMode == Title) {
        MoneyDivisor = 1;
        Difficulty = Options.difficulty;
        GameMode = Options.mode;
        StageStartPass = pass;
    }
    uint8_t keys[256];
    uint32_t pad = 0;
    int frame = ScriptFrameOf(pass);
    // Frame 1 is the pass after the one that set StageStart, so the stage has had one pass to
    // start before its clock is moved.
    if (frame == 1 && Options.stageFrame > 0) StageFrame = Options.stageFrame;
    // The extra stage's run start always makes the game hard; the sim plays the difficulty it
    // was asked for, so the easier row of that stage's bosses can be measured too.
    if (frame == 1 && Options.stage == FIRST_EXTRA_STAGE && Difficulty != Options.difficulty) {
        Difficulty = Options.difficulty;
        LoadBossHpTable();
    }
    KeysOfFrame(&Script, frame, keys, &pad);
    // Scripted keys join the autoplayer's, so a script can add a press to an autoplayed run.
    if (Options.autoplay && frame >= 0 &&
        (Options.autoplayUntil < 0 || frame < Options.autoplayUntil)) {
        uint8_t chosen[256];
        ChooseAutoplayKeys(&Autoplayer, chosen);
        for (int k = 0; k < 256; k++) keys[k] |= chosen[k];
    }
    // Volumes are cut before the scripted input is set and before the pass plays anything.
    if (Options.mixPath) KeepOneEffect();
    SetScriptedInput(keys, pad);
    // The clock starts last, so the work of this hook is not timed.
    FrameStartMicros = RealClockMicros();
}

// The hook runs after each pass's present. Every shot asking for this frame is written, so two
// requests for the same frame give two files.
static void AfterPresent(int pass) {
    int frame = ScriptFrameOf(pass);
    for (int i = 0; i < Options.shotCount; i++) {
        if (Options.shots[i].frame != frame) continue;
        if (SaveScreenshot(Options.shots[i].path) != 0) {
            fprintf(stderr, "tessivane-sim: cannot write %s\n", Options.shots[i].path);
            FailedShots++;
        }
    }
    int64_t spent = RealClockMicros() - FrameStartMicros;
    // Every pass is timed, even those before the start with frame -1.
    if (Options.bench) AddFrameTime(&BenchTimes, frame, spent);
    if (MixEvents) LogEffects();
    // The report counts only frames from the start on. Only frames in Play mode are observed and
    // timed.
    if (frame < 0 || !Options.reportPath) return;
    if (ResultTimer > 0) StageCleared = 1;
    if (GameMode == Play) {
        ObserveFrame(&Report, frame);
        AddFrameTime(&Report.times, frame, spent);
    }
}

// An autoplayed run ends with its stage: at its result, when it is lost, or at the first game
// over when continues are off.
static int AutoplayOver(int frame) {
    // main calls this after each pass. It never ends a run before frame 1, or when
    // --autoplay-until hands play to the script.
    if (!Options.autoplay || frame < 1) return 0;
    if (Options.autoplayUntil > 0) return 0;
    if (!Options.continues && ContinueTimer > 0) return 1;
    // A run played on through its stages ends only with the frames, or back at the menus.
    if (Options.throughStages) return GameMode == Title || GameMode == MainMenu;
    if (ResultTimer > 0) StageCleared = 1;
    if (StageCleared) return 1;
    // Otherwise the run ends in three cases: once the mode has left Play and StageStart, such as
    // at a game over screen; once the stage number changes; or once StageStart appears again after
    // frame 1. For example, StageStart at frame 1 goes on, and StageStart at frame 2 ends the run.
    return (GameMode != Play && GameMode != StageStart) || CurrentStage != Options.stage ||
           (GameMode == StageStart && frame > 1);
}

// Every output is tried even after one fails. Returns 1 if any write failed, else 0.
static int FinishOutputs() {
    int failed = 0;
    if (Options.reportPath) {
        FinishReport(&Report, StageCleared);
        PrintReport(stdout, &Report);
        if (WriteReportJson(&Report, Options.reportPath) != 0) {
            fprintf(stderr, "tessivane-sim: cannot write %s\n", Options.reportPath);
            failed = 1;
        }
    }
    // The run as the game recorded it, up to its first continue.
    if (Options.recordPath && WriteReplayFile(Options.recordPath) != 0) {
        fprintf(stderr, "tessivane-sim: cannot write %s\n", Options.recordPath);
        failed = 1;
    }
    if (Options.bench) PrintFrameTimes(stdout, &BenchTimes, 10);
    return failed;
}

// Every run starts from no save, settings or key configuration, so the same flags give the same
// run: the game runs in a scratch folder that links to the data and is removed after.
static int EnterScratchFolder() {
    // The +8 gives room for "/dat" after a folder of up to MAX_PATH.
    char data[MAX_PATH], link[MAX_PATH + 8];
    if (DataPath[0]) {
        strcpy(data, DataPath);
    } else {
        // main calls this after ChangeToProgramFolder, so the default data is the dat folder
        // beside the program. The 8 bytes held back leave room for "/dat".
        if (!getcwd(data, sizeof data - 8)) return -1;
        strcat(data, "/dat");
    }
    const char* tmp = getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp. mkdtemp fills in the XXXXXX, or returns null
    // when it cannot make the folder.
    if (snprintf(ScratchFolder, MAX_PATH, "%s/tessivane-sim-XXXXXX", tmp && *tmp ? tmp : "/tmp") >=
            MAX_PATH ||
        !mkdtemp(ScratchFolder))
        return -1;
    snprintf(link, sizeof link, "%s/dat", ScratchFolder);
    // The link named dat lets the game's relative data path reach the real data. Saves and
    // settings are written into the scratch folder.
    return symlink(data, link) == 0 && chdir(ScratchFolder) == 0 ? 0 : -1;
}

// This is the nftw callback. remove deletes both files and empty folders, and a non-zero return
// stops the walk.
static int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) {
    return remove(path);
}

static void LeaveScratchFolder() {
    // FTW_DEPTH visits the contents before their folder, so each folder is empty when it is
    // removed. FTW_PHYS removes the dat link itself and does not walk into the data.
    if (ScratchFolder[0]) nftw(ScratchFolder, RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// The keys are read, the scratch folder is entered, the hooks are installed and the platform
// starts. Then the replay and the mix capture are opened and the loop runs. Last, the outputs are
// written and everything is torn down.
int main(int argc, char** argv) {
    int bad = ParseOptions(argc, argv);
    if (bad) {
        Usage(stderr);
        return bad;
    }
    char error[1024];
    if (Options.keysPath && ReadKeyScript(Options.keysPath, &Script, error, sizeof error) != 0)
        return Fail(error, nullptr);
    // The keys file has already been read by now, so a relative --keys path still refers to the
    // folder the program was started from.
    ChangeToProgramFolder();
    if (EnterScratchFolder() != 0) {
        LeaveScratchFolder();
        return Fail("cannot make a scratch folder", nullptr);
    }
    if (Options.seeded) OffscreenSeed = Options.seed;
    // Without --seed, the autoplayer is seeded with 1, so the same flags give the same autoplayed
    // run.
    StartAutoplay(&Autoplayer, Options.style, Options.bombs, Options.seeded ? Options.seed : 1);
    const char* player = Options.autoplay ? StyleNames[Options.style] : "keys";
    StartReport(&Report, Options.stage, Options.difficulty, player);
    // The hooks are installed before the platform starts.
    BeforeFrameHook = BeforeFrame;
    AfterPresentHook = AfterPresent;
    // Profiler timing is switched on only when --bench or --report will use it.
    ProfilerTiming = Options.bench || Options.reportPath;
    if (StartUp(1) != 0) {
        LeaveScratchFolder();
        return Fail("the platform could not start", nullptr);
    }
    if (!Options.drawing) SetDrawingEnabled(0);
    // The replay is loaded after startup. Each failure from here on shuts the platform down before
    // it removes the scratch folder.
    if (Options.replayPath && LoadReplayFile(Options.replayPath) != 0) {
        ShutDown();
        LeaveScratchFolder();
        return Fail("not a whole replay file:", Options.replayPath);
    }
    // The events file is named by adding ".events" to the mix path.
    if (Options.mixPath) {
        char events[MAX_PATH + 8];
        snprintf(events, sizeof events, "%s.events", Options.mixPath);
        MixEvents = fopen(events, "w");
        if (!MixEvents || StartMixCapture(Options.mixPath) != 0) {
            ShutDown();
            LeaveScratchFolder();
            return Fail("cannot write", Options.mixPath);
        }
    }
    // Each RunFrame is one pass. Before the start, the frame is -1, so the --frames limit does not
    // stop the run yet.
    while (1) {
        int ended = RunFrame();
        int frame = ScriptFrameOf(LoopPass);
        if (ended || frame >= Options.frames || AutoplayOver(frame)) break;
        // A replay counts as over once playback stops after its stage has begun.
        if (Options.replayPath && frame >= 1 && !ReplayPlayback) break; // the replay is over
    }
    if (Options.printState) PrintState(stdout, ScriptFrameOf(LoopPass));
    int failedOutputs = FinishOutputs();
    if (MixEvents && fclose(MixEvents) != 0) failedOutputs = 1;
    ShutDown();
    LeaveScratchFolder();
    // Exits with 1 when a shot or an output failed. Parse and startup failures have already
    // returned 2.
    return FailedShots || failedOutputs ? 1 : 0;
}
