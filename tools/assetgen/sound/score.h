// Music scores: the text notation of content/music/ (described in content/music/README) read
// into note and controller events on a tick grid.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int TICKS_PER_QUARTER = 480;
constexpr int MAX_TRACKS = 16;
constexpr int DRUM_CHANNEL = 9;
constexpr int MAX_SCORE_BYTES = 256 * 1024;
constexpr int MAX_SCORE_EVENTS = 100000;
constexpr int MAX_SCORE_SECONDS = 240;

enum ScoreSection { SCORE_INTRO, SCORE_BODY, SCORE_SECTIONS };
enum ScoreForm { SCORE_ONCE, SCORE_LOOP };

struct ScoreNote {
    int64_t tick;   // from the start of the piece
    int64_t length; // ticks sounded
    uint8_t channel, key, velocity;
};

enum { SCORE_PROGRAM_CHANGE = 255 }; // a control event that is a program change, not a controller

struct ScoreControl {
    int64_t tick;
    uint8_t channel, controller, value;
};

struct ScoreTrack {
    char name[24];
    uint8_t channel, program, volume, pan, reverb, chorus;
};

struct Score {
    double tempo; // quarter notes per minute
    int beatsPerBar, beatUnit;
    int form;
    int loopAtMs; // SCORE_LOOP with an intro: where the loop starts (0: the whole piece loops)
    double tailSeconds; // ring-out rendered after the last bar
    double levelDb;     // gain on top of the standard music level
    double room;        // reverb room size 0..1
    int trackCount;
    ScoreTrack tracks[MAX_TRACKS];
    int64_t sectionTicks[SCORE_SECTIONS];
    int64_t trackTicks[SCORE_SECTIONS][MAX_TRACKS]; // where each track's own notes end
    std::vector<ScoreNote> notes;
    std::vector<ScoreControl> controls;
};

// Reads a score; on failure returns -1 and writes a message naming the line into error.
int ParseScore(const char* text, size_t size, Score* score, char* error, size_t errorSize);

int64_t TicksPerBar(const Score* score);

// The first track that has notes in a section but stops a bar or more before its end (most
// likely a miscounted line), or -1; *section tells which section.
int FindShortTrack(const Score* score, int* section);
