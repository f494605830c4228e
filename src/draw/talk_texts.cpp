// The talk files: '#' comments and empty lines are skipped, a header such as "@stage S" starts a
// section (files of one section have none), every other line fills the section's next slot, a
// lone '-' being an empty one. A file that does not fit the tables is refused whole: a cut line
// or a talk that runs off its section's slots would show the wrong words, and a bad digit would
// pick a portrait that does not exist.
#include "draw/talk_texts.h"

#include "platform/platform.h"

#include <cstdio>
#include <cstring>

char StageTalk[STAGE_COUNT][STAGE_TALK_SLOTS][TALK_SLOT_BYTES];
char BossTalk[STAGE_COUNT][BOSS_TALK_SLOTS][TALK_SLOT_BYTES];
char OpeningTalk[OPENING_TALK_SLOTS][SEQUENCE_SLOT_BYTES];
char EpilogueLines[EPILOGUES][EPILOGUE_SLOTS][SEQUENCE_SLOT_BYTES];
char CreditLines[CREDIT_PAIRS][2][SEQUENCE_SLOT_BYTES];

enum { LINE_READ = 1, LINE_END_OF_FILE = 0, LINE_TOO_LONG = -1, LONGEST_SLOT = TALK_SLOT_BYTES };

// What the digits before a line's text say.
enum LineDigits {
    NO_DIGITS,           // plain text
    PORTRAIT_DIGIT,      // the heroine's set 0..5
    BOSS_SPEAKER_DIGITS, // speaker 0 the boss (set 0) or 1 the heroine (set 0..5)
    OPENING_DIGITS,      // speaker 0 the heroine or 1 Riria, then the heroine's set 0..4
};

// One of the files and the table it fills.
struct TalkFile {
    const char* path;
    const char* header; // "@stage " or "@epilogue ", followed by one digit; nullptr: no sections
    int sections;
    int slots; // per section
    int slotBytes;
    LineDigits digits;
    int lastSlotEmpty; // the section's last slot stays empty, so every talk ends within it
    char* firstSlot;   // [sections][slots][slotBytes]
    size_t tableBytes;
};

// Where the reading has got to.
struct TalkCursor {
    int section; // -1 before the first header
    int slot;
    int seen[STAGE_COUNT];
};

// Reads one line, without its end ("\n" or "\r\n"), into text, which has room for a slot and a
// carriage return; a line that would not leave room for the slot's terminating zero is too long.
static int ReadTalkLine(int file, int slotBytes, char* text, int* length) {
    int c = ReadDatByte(file);
    if (c < 0) return LINE_END_OF_FILE;
    *length = 0;
    while (c >= 0 && c != '\n') {
        if (*length == slotBytes) return LINE_TOO_LONG;
        text[(*length)++] = (char)c;
        c = ReadDatByte(file);
    }
    if (*length > 0 && text[*length - 1] == '\r') (*length)--;
    if (*length > slotBytes - 1) return LINE_TOO_LONG;
    text[*length] = '\0';
    return LINE_READ;
}

static int IsDigitBelow(char c, int limit) {
    return c >= '0' && c < '0' + limit;
}

static int DigitCount(LineDigits digits) {
    return digits == NO_DIGITS ? 0 : digits == PORTRAIT_DIGIT ? 1 : 2;
}

static const char* DigitProblem(LineDigits digits, const char* text) {
    switch (digits) {
    case NO_DIGITS:
        return nullptr;
    case PORTRAIT_DIGIT:
        return IsDigitBelow(text[0], 6) ? nullptr : "the portrait set is not 0..5";
    case BOSS_SPEAKER_DIGITS:
        if (!IsDigitBelow(text[0], 2)) return "the speaker is neither 0 nor 1";
        if (!IsDigitBelow(text[1], 6)) return "the portrait set is not 0..5";
        if (text[0] == '0' && text[1] != '0') return "the boss's line has a portrait set";
        return nullptr;
    case OPENING_DIGITS:
        if (!IsDigitBelow(text[0], 2)) return "the speaker is neither 0 nor 1";
        return IsDigitBelow(text[1], 5) ? nullptr : "the portrait set is not 0..4";
    }
    return nullptr;
}

static const char* TakeHeader(const TalkFile* talk, TalkCursor* cursor, const char* text,
                              int length) {
    if (!talk->header) return "this file has no headers";
    int headerLength = (int)strlen(talk->header);
    if (length != headerLength + 1 || strncmp(text, talk->header, (size_t)headerLength) != 0 ||
        !IsDigitBelow(text[headerLength], talk->sections))
        return "a header with a wrong name or number";
    int section = text[headerLength] - '0';
    if (cursor->seen[section]) return "the section was given before";
    cursor->seen[section] = 1;
    cursor->section = section;
    cursor->slot = 0;
    return nullptr;
}

// Takes one line into the table; returns what is wrong with it, or nullptr.
static const char* TakeTalkLine(const TalkFile* talk, TalkCursor* cursor, const char* text,
                                int length) {
    if (length == 0 || text[0] == '#') return nullptr;
    if ((int)strlen(text) != length) return "the line holds a zero byte";
    if (text[0] == '@') return TakeHeader(talk, cursor, text, length);
    if (cursor->section < 0) return "a line before the first header";
    if (strcmp(text, "-") == 0) {
        if (cursor->slot >= talk->slots) return "more slots than the section has";
        cursor->slot++;
        return nullptr;
    }
    if (cursor->slot >= talk->slots - (talk->lastSlotEmpty ? 1 : 0))
        return "the text runs past the section's last slot";
    if (length < 1 + DigitCount(talk->digits)) return "the line is too short";
    const char* problem = DigitProblem(talk->digits, text);
    if (problem) return problem;
    size_t at = ((size_t)cursor->section * talk->slots + cursor->slot) * talk->slotBytes;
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
    TalkCursor cursor = {talk->header ? -1 : 0, 0, {}};
    char text[LONGEST_SLOT + 1];
    int failed = 0, length = 0;
    for (int line = 1; !failed; line++) {
        int got = ReadTalkLine(file, talk->slotBytes, text, &length);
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

static const TalkFile TalkFiles[] = {
    {"dat/talk/stage_talk.txt", "@stage ", STAGE_COUNT, STAGE_TALK_SLOTS, TALK_SLOT_BYTES,
     PORTRAIT_DIGIT, 1, &StageTalk[0][0][0], sizeof StageTalk},
    {"dat/talk/boss_talk.txt", "@stage ", STAGE_COUNT, BOSS_TALK_SLOTS, TALK_SLOT_BYTES,
     BOSS_SPEAKER_DIGITS, 1, &BossTalk[0][0][0], sizeof BossTalk},
    {"dat/talk/opening_talk.txt", nullptr, 1, OPENING_TALK_SLOTS, SEQUENCE_SLOT_BYTES,
     OPENING_DIGITS, 1, &OpeningTalk[0][0], sizeof OpeningTalk},
    {"dat/talk/epilogue.txt", "@epilogue ", EPILOGUES, EPILOGUE_SLOTS, SEQUENCE_SLOT_BYTES,
     NO_DIGITS, 1, &EpilogueLines[0][0][0], sizeof EpilogueLines},
    // Role and name in turn: the pairs are the table's slots in order.
    {"dat/talk/credits.txt", nullptr, 1, CREDIT_PAIRS * 2, SEQUENCE_SLOT_BYTES, NO_DIGITS, 0,
     &CreditLines[0][0][0], sizeof CreditLines},
};

void VisitTalkFiles(DataFileVisit visit, void* context) {
    for (const TalkFile& talk : TalkFiles) visit(talk.path, context);
}

static void ClearTalkTables() {
    for (const TalkFile& talk : TalkFiles) memset(talk.firstSlot, 0, talk.tableBytes);
}

int LoadTalkTexts() {
    ClearTalkTables();
    for (const TalkFile& talk : TalkFiles) {
        if (ReadTalkFile(&talk) != 0) {
            ClearTalkTables();
            return -1;
        }
    }
    return 0;
}
