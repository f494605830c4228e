// tessivane-sim: the real game loop offscreen, for tests, benchmarks and bug reports.
#include "core/run.h"
#include "core/seed.h"
#include "platform/platform.h"
#include "player/player.h"
#include "shell/mainloop.h"
#include "shell/pacing.h"
#include "shell/stage_flow.h"
#include "sim_keys.h"
#include "sim_state.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

enum { MAX_SHOTS = 256, MAX_PATH = 512 };

struct Shot {
    int frame;
    char path[MAX_PATH];
};

struct SimOptions {
    int frames;
    int stage, difficulty; // stage -1: start as the game does
    const char* keysPath;
    int seeded;
    uint32_t seed;
    Shot shots[MAX_SHOTS];
    int shotCount;
    int printState, bench;
};

static SimOptions Options = {0, -1, 1, nullptr, 0, 0, {}, 0, 0, 0};
static KeyScript Script;
static int StageStartPass = -1; // the pass in which --stage started the stage
static int FailedShots;

// Bench: per checkpoint interval and for the whole frame, the sum and maximum in microseconds.
static int64_t PartTotal[PROFILER_CHECKPOINTS], PartMax[PROFILER_CHECKPOINTS];
static int64_t FrameTotal, FrameMax, FrameStartMicros;
static int PartSeen[PROFILER_CHECKPOINTS], BenchFrames;

static void Usage(FILE* out) {
    fprintf(out,
            "usage: tessivane-sim --frames N [--stage S --difficulty D] [--keys FILE] [--seed N]\n"
            "                     [--shot FRAME:FILE.png]... [--state] [--bench]\n"
            "       tessivane-sim --records\n"
            "  --frames N         run N passes of the game loop (counted from the stage start\n"
            "                     when --stage is given)\n"
            "  --stage S          once loading is done, start stage S (0..7) directly\n"
            "  --difficulty D     difficulty for --stage (0..2, default 1)\n"
            "  --keys FILE        scripted input: lines 'FIRST[-LAST] KEY...', '#' comments\n"
            "  --seed N           seed of the run (default %u)\n"
            "  --shot F:FILE.png  write the screen after frame F\n"
            "  --state            print the final state as one JSON line\n"
            "  --bench            print the mean and maximum milliseconds of each frame part\n"
            "  --records          list the records table (name, bytes, role, stage start) and\n"
            "                     run nothing\n",
            (unsigned)OFFSCREEN_DEFAULT_SEED);
}

static int Fail(const char* message, const char* detail) {
    fprintf(stderr, "tessivane-sim: %s%s%s\n", message, detail ? " " : "", detail ? detail : "");
    return 2;
}

static int ParseInt(const char* text, long low, long high, long* value) {
    char* end = nullptr;
    *value = strtol(text, &end, 10);
    return end != text && *end == '\0' && *value >= low && *value <= high ? 0 : -1;
}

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
        } else if (!hasValue) {
            return Fail("missing value or unknown flag:", flag);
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
            Options.keysPath = argv[++i];
        } else if (strcmp(flag, "--shot") == 0) {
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
            // The simulator runs from its own folder, so relative paths are fixed now.
            char here[MAX_PATH / 2];
            int relative = colon[1] != '/';
            if (relative && !getcwd(here, sizeof here)) return Fail("cannot read the folder", "");
            if (snprintf(shot->path, MAX_PATH, "%s%s%s", relative ? here : "", relative ? "/" : "",
                         colon + 1) >= MAX_PATH)
                return Fail("--shot path too long:", spec);
        } else {
            return Fail("unknown flag:", flag);
        }
    }
    if (Options.frames <= 0) return Fail("--frames N is required", nullptr);
    return 0;
}

// The frame number that scripts and shots use for a loop pass, or -1 before a --stage start.
static int ScriptFrameOf(int pass) {
    if (Options.stage < 0) return pass;
    return StageStartPass < 0 ? -1 : pass - StageStartPass;
}

static void BeforeFrame(int pass) {
    if (Options.stage >= 0 && StageStartPass < 0 && GameMode == Title) {
        CurrentStage = Options.stage;
        Difficulty = Options.difficulty;
        // Stages that do not begin a run get the values a run would have brought them.
        Player.lives = 5;
        Player.power = 0;
        MoneyDivisor = 1;
        GameMode = StageStart;
        StageStartPass = pass;
    }
    uint8_t keys[256];
    uint32_t pad = 0;
    KeysOfFrame(&Script, ScriptFrameOf(pass), keys, &pad);
    SetScriptedInput(keys, pad);
    FrameStartMicros = RealClockMicros();
}

static void RecordBench() {
    int64_t spent = RealClockMicros() - FrameStartMicros;
    FrameTotal += spent;
    if (spent > FrameMax) FrameMax = spent;
    for (int i = 0; i + 1 < ProfilerIndex && i + 1 < PROFILER_CHECKPOINTS; i++) {
        int64_t part = ProfilerRealMicros[i + 1] - ProfilerRealMicros[i];
        PartTotal[i] += part;
        PartSeen[i]++;
        if (part > PartMax[i]) PartMax[i] = part;
    }
    BenchFrames++;
}

static void AfterPresent(int pass) {
    int frame = ScriptFrameOf(pass);
    for (int i = 0; i < Options.shotCount; i++) {
        if (Options.shots[i].frame != frame) continue;
        if (SaveScreenshot(Options.shots[i].path) != 0) {
            fprintf(stderr, "tessivane-sim: cannot write %s\n", Options.shots[i].path);
            FailedShots++;
        }
    }
    if (Options.bench) RecordBench();
}

static void PrintBench() {
    printf("part              mean ms   max ms\n");
    printf("whole frame     %9.3f %8.3f\n", FrameTotal / 1000.0 / (BenchFrames ? BenchFrames : 1),
           FrameMax / 1000.0);
    for (int i = 0; i < PROFILER_CHECKPOINTS; i++) {
        if (!PartSeen[i]) continue;
        printf("checkpoint %2d-%-2d %8.3f %8.3f\n", i, i + 1, PartTotal[i] / 1000.0 / PartSeen[i],
               PartMax[i] / 1000.0);
    }
}

int main(int argc, char** argv) {
    int bad = ParseOptions(argc, argv);
    if (bad) {
        Usage(stderr);
        return bad;
    }
    char error[1024];
    if (Options.keysPath && ReadKeyScript(Options.keysPath, &Script, error, sizeof error) != 0)
        return Fail(error, nullptr);
    ChangeToProgramFolder();
    if (Options.seeded) OffscreenSeed = Options.seed;
    BeforeFrameHook = BeforeFrame;
    AfterPresentHook = AfterPresent;
    ProfilerTiming = Options.bench;
    if (StartUp(1) != 0) return Fail("the platform could not start", nullptr);
    while (1) {
        int ended = RunFrame();
        int frame = ScriptFrameOf(LoopPass);
        if (ended || frame >= Options.frames) break;
    }
    if (Options.printState) PrintState(stdout, ScriptFrameOf(LoopPass));
    if (Options.bench) PrintBench();
    ShutDown();
    return FailedShots ? 1 : 0;
}
