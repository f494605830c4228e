// The talk files: '#' comments and empty lines are skipped, "@stage S" starts a stage, every
// other line fills the stage's next slot, a lone '-' being an empty one. A file that does not
// fit the tables is refused whole: a cut line or a talk that runs off its stage's slots would
// show the wrong words, and a bad digit would pick a portrait that does not exist.
#include "draw/talk_texts.h"

#include "platform/platform.h"

#include <cstdio>
#include <cstring>

char StageTalk[STAGE_COUNT][STAGE_TALK_SLOTS][TALK_SLOT_BYTES];
char BossTalk[STAGE_COUNT][BOSS_TALK_SLOTS][TALK_SLOT_BYTES];
char EpilogueLines[EPILOGUES][EPILOGUE_SLOTS][SEQUENCE_SLOT_BYTES];

enum { PORTRAIT_SETS = 6, LINE_READ = 1, LINE_END_OF_FILE = 0, LINE_TOO_LONG = -1 };

// One of the two files and the table it fills.
struct TalkFile {
    const char* path;
    int slots;       // per stage
    int bossSpeaks;  // 1 when lines name their speaker before the portrait set
    char* firstSlot; // [STAGE_COUNT][slots][TALK_SLOT_BYTES]
};

// Where the reading has got to.
struct TalkCursor {
    int stage; // -1 before the first header
    int slot;
    int seen[STAGE_COUNT];
};

// Reads one line, without its end ("\n" or "\r\n"), into text, which has room for a slot and a
// carriage return; a line that would not leave room for the slot's terminating zero is too long.
static int ReadTalkLine(int file, char* text, int* length) {
    int c = ReadDatByte(file);
    if (c < 0) return LINE_END_OF_FILE;
    *length = 0;
    while (c >= 0 && c != '\n') {
        if (*length == TALK_SLOT_BYTES) return LINE_TOO_LONG;
        text[(*length)++] = (char)c;
        c = ReadDatByte(file);
    }
    if (*length > 0 && text[*length - 1] == '\r') (*length)--;
    if (*length > TALK_SLOT_BYTES - 1) return LINE_TOO_LONG;
    text[*length] = '\0';
    return LINE_READ;
}

static int IsDigitBelow(char c, int limit) {
    return c >= '0' && c < '0' + limit;
}

static const char* DigitProblem(const TalkFile* talk, const char* text) {
    if (!talk->bossSpeaks)
        return IsDigitBelow(text[0], PORTRAIT_SETS) ? nullptr : "the portrait set is not 0..5";
    if (!IsDigitBelow(text[0], 2)) return "the speaker is neither 0 nor 1";
    if (!IsDigitBelow(text[1], PORTRAIT_SETS)) return "the portrait set is not 0..5";
    if (text[0] == '0' && text[1] != '0') return "the boss's line has a portrait set";
    return nullptr;
}

// Takes one line into the table; returns what is wrong with it, or nullptr.
static const char* TakeTalkLine(const TalkFile* talk, TalkCursor* cursor, const char* text,
                                int length) {
    if (length == 0 || text[0] == '#') return nullptr;
    if ((int)strlen(text) != length) return "the line holds a zero byte";
    if (text[0] == '@') {
        if (length != 8 || strncmp(text, "@stage ", 7) != 0 || !IsDigitBelow(text[7], STAGE_COUNT))
            return "a header must be \"@stage S\" with S 0..7";
        int stage = text[7] - '0';
        if (cursor->seen[stage]) return "the stage was given before";
        cursor->seen[stage] = 1;
        cursor->stage = stage;
        cursor->slot = 0;
        return nullptr;
    }
    if (cursor->stage < 0) return "a line before the first \"@stage\" header";
    if (strcmp(text, "-") == 0) {
        if (cursor->slot >= talk->slots) return "more slots than the stage has";
        cursor->slot++;
        return nullptr;
    }
    // The stage's last slot stays empty, so every talk ends within its stage.
    if (cursor->slot >= talk->slots - 1) return "the talk runs past the stage's last slot";
    if (length < 1 + talk->bossSpeaks) return "the line is too short";
    const char* problem = DigitProblem(talk, text);
    if (problem) return problem;
    size_t at = ((size_t)cursor->stage * talk->slots + cursor->slot) * TALK_SLOT_BYTES;
    memcpy(talk->firstSlot + at, text, (size_t)length + 1);
    cursor->slot++;
    return nullptr;
}

static int ReadTalkFile(const TalkFile* talk) {
    int file = OpenDatFile(talk->path);
    if (!file) {
        fprintf(stderr, "tessivane: %s: cannot open the talk file\n", talk->path);
        return -1;
    }
    TalkCursor cursor = {-1, 0, {}};
    char text[TALK_SLOT_BYTES + 1];
    int failed = 0, length = 0;
    for (int line = 1; !failed; line++) {
        int got = ReadTalkLine(file, text, &length);
        if (got == LINE_END_OF_FILE) break;
        const char* problem = got == LINE_TOO_LONG ? "the line is longer than a slot"
                                                   : TakeTalkLine(talk, &cursor, text, length);
        if (problem) {
            fprintf(stderr, "tessivane: %s line %d: %s\n", talk->path, line, problem);
            failed = 1;
        }
    }
    CloseDatFile(file);
    return failed ? -1 : 0;
}

int LoadTalkTexts() {
    const TalkFile files[] = {
        {"dat/talk/stage_talk.txt", STAGE_TALK_SLOTS, 0, &StageTalk[0][0][0]},
        {"dat/talk/boss_talk.txt", BOSS_TALK_SLOTS, 1, &BossTalk[0][0][0]},
    };
    memset(StageTalk, 0, sizeof StageTalk);
    memset(BossTalk, 0, sizeof BossTalk);
    for (const TalkFile& talk : files) {
        if (ReadTalkFile(&talk) != 0) {
            memset(StageTalk, 0, sizeof StageTalk);
            memset(BossTalk, 0, sizeof BossTalk);
            return -1;
        }
    }
    return 0;
}
