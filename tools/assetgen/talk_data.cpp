// Talk texts: content/talk/stage_talk.txt and boss_talk.txt, and the sequences' opening_talk.txt,
// epilogue.txt and credits.txt, written in UTF-8, checked line by line and converted to CP932
// for dat/talk/, in the same format. Anything the game would show wrongly or not at all is a
// build error naming the file and line, never a silent cut: a character CP932 lacks, a line
// wider than where it is drawn, a bad digit, a talk that runs off its section's slots, a talk the
// fight never raises, stage 6's fixed slots out of place, or a credit pair missing.
#include "talk_data.h"

#include "assetgen.h"
#include "output.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iconv.h>
#include <string>

enum { PORTRAIT_SETS = 6, OPENING_PORTRAIT_SETS = 5, READ_BYTES = TALK_SOURCE_BYTES + 2 };
// The credits: a role in the 20-pixel font from x = 120, a name in the 60-pixel font from x = 140,
// on a 640-pixel screen.
enum { CREDIT_ROLE_BYTES = 50, CREDIT_NAME_BYTES = 14 };

// The talks the fight raises in each stage: the one before the final boss, one after it is
// beaten in stages 0..5 except 3 (whose boss end lowers the flag again), stage 6's two timed
// ones, and none after the bosses of practice-only stage 7.
static const int BossTalksByStage[STAGE_COUNT] = {2, 2, 2, 1, 2, 2, 3, 1};

// Stage 6's boss talk, as its post-fight timers and voices read it: runs of lines (a speaker of
// 0 means either) with one empty slot after each.
struct FixedRun {
    int first, last;
    char speaker;
};
static const FixedRun LastStageRuns[] = {{0, 8, 0}, {10, 14, '0'}, {16, 18, '1'}};
enum { LAST_STAGE_SLOTS_USED = 20 };

static AuthoredTalk Talks[TALK_KINDS];
static int TalkRead[TALK_KINDS]; // 0 not yet, 1 read and sound, -1 faulty

// A file being read.
struct TalkSource {
    AuthoredTalk* talk;
    std::string path;
    int line;
    int stage; // the section; -1 before the first header
    int slot;
    int ended;         // a one-talk section has had its empty slot: nothing may follow
    int strayReported; // lines outside any section are reported once
    int headerLine[MOST_SECTIONS];
    iconv_t toCp932;
    int faults;
};

__attribute__((format(printf, 3, 4))) static void Fault(TalkSource* source, int line,
                                                        const char* format, ...) {
    va_list args;
    va_start(args, format);
    fprintf(stderr, "%s:%d: ", source->path.c_str(), line);
    vfprintf(stderr, format, args);
    fputc('\n', stderr);
    va_end(args);
    source->faults++;
}

static int IsDigitBelow(char c, int limit) {
    return c >= '0' && c < '0' + limit;
}

// Every talk but the boss talk is one talk a section: its first empty slot ends it.
static int OneTalkASection(const AuthoredTalk* talk) {
    return talk->kind != BOSS_TALK_KIND;
}

static void TakeHeader(TalkSource* source, const char* text) {
    const AuthoredTalk* talk = source->talk;
    if (!talk->header) {
        Fault(source, source->line, "%s has no headers", talk->name);
        source->stage = -1;
        return;
    }
    size_t name = strlen(talk->header);
    if (strlen(text) != name + 3 || strncmp(text + 1, talk->header, name) != 0 ||
        text[name + 1] != ' ' || !IsDigitBelow(text[name + 2], talk->sections)) {
        Fault(source, source->line, "a header must be \"@%s N\" with N 0..%d", talk->header,
              talk->sections - 1);
        source->stage = -1;
        return;
    }
    int stage = text[name + 2] - '0';
    if (source->headerLine[stage]) {
        Fault(source, source->line, "%s %d was given on line %d already", talk->header, stage,
              source->headerLine[stage]);
        source->stage = -1;
        return;
    }
    source->headerLine[stage] = source->line;
    source->stage = stage;
    source->slot = 0;
    source->ended = 0;
}

static void TakeEmptySlot(TalkSource* source) {
    AuthoredTalk* talk = source->talk;
    if (talk->kind == CREDITS_KIND) {
        Fault(source, source->line, "every role and every name needs its line: no empty slots");
        return;
    }
    if (source->slot >= talk->slots) {
        Fault(source, source->line, "section %d has only %d slots", source->stage, talk->slots);
        return;
    }
    if (source->slot == 0 || talk->utf8[source->stage][source->slot - 1][0] == '\0')
        Fault(source, source->line, "an empty talk: an empty slot with no line before it");
    talk->lineOf[source->stage][source->slot] = source->line;
    source->slot++;
    talk->used[source->stage] = source->slot;
    source->ended = 1;
}

static const char* DigitProblem(const AuthoredTalk* talk, const char* text) {
    if (talk->digits == 0) return nullptr;
    if (talk->kind == OPENING_TALK_KIND) {
        if (!IsDigitBelow(text[0], 2)) return "the speaker (byte 0) is neither 0 nor 1";
        if (!IsDigitBelow(text[1], OPENING_PORTRAIT_SETS))
            return "the portrait set (byte 1) is not 0..4";
        return nullptr;
    }
    if (talk->digits == 1)
        return IsDigitBelow(text[0], PORTRAIT_SETS) ? nullptr
                                                    : "the portrait set (byte 0) is not 0..5";
    if (!IsDigitBelow(text[0], 2)) return "the speaker (byte 0) is neither 0 nor 1";
    if (!IsDigitBelow(text[1], PORTRAIT_SETS)) return "the portrait set (byte 1) is not 0..5";
    if (text[0] == '0' && text[1] != '0') return "a line of the boss must have portrait set 0";
    return nullptr;
}

// The line in CP932, into out (with its terminating zero); its length, -1 when a character has
// no CP932 form, -2 when it does not fit.
static int ToCp932(iconv_t toCp932, const char* utf8, char* out, size_t outBytes) {
    iconv(toCp932, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(utf8);
    size_t inLeft = strlen(utf8), outLeft = outBytes - 1;
    char* to = out;
    if (iconv(toCp932, &in, &inLeft, &to, &outLeft) == (size_t)-1) return errno == E2BIG ? -2 : -1;
    *to = '\0';
    return (int)(to - out);
}

static void TakeTextLine(TalkSource* source, const char* text) {
    AuthoredTalk* talk = source->talk;
    int line = source->line;
    if (OneTalkASection(talk) && source->ended) {
        Fault(source, line, "the talk ended at its empty slot: this line is never shown");
        return;
    }
    // The credits are read by count, not to an empty slot.
    int room = talk->kind == CREDITS_KIND ? talk->slots : talk->slots - 1;
    if (source->slot >= room) {
        Fault(source, line, "the text runs past section %d's %d slots%s", source->stage,
              talk->slots, room < talk->slots ? " (the last stays empty)" : "");
        return;
    }
    if ((int)strlen(text) <= talk->digits) {
        Fault(source, line, "a line needs %d digit(s) and then its text", talk->digits);
        return;
    }
    const char* problem = DigitProblem(talk, text);
    if (problem) {
        Fault(source, line, "%s", problem);
        return;
    }
    char* cp932 = talk->cp932[source->stage][source->slot];
    int length = ToCp932(source->toCp932, text, cp932, (size_t)talk->slotBytes);
    if (length == -1) {
        Fault(source, line, "a character of this line does not exist in CP932");
        return;
    }
    if (length == -2) {
        Fault(source, line, "the line does not fit a slot of %d bytes", talk->slotBytes);
        return;
    }
    int widest = TALK_BOX_BYTES;
    const char* where = "one line of the text box";
    if (talk->kind == CREDITS_KIND) {
        int isName = source->slot % 2;
        widest = isName ? CREDIT_NAME_BYTES : CREDIT_ROLE_BYTES;
        where = isName ? "a name line of the credits" : "a role line of the credits";
    }
    if (length - talk->digits > widest) {
        Fault(source, line, "the text is %d CP932 bytes; %s holds %d", length - talk->digits, where,
              widest);
        return;
    }
    snprintf(talk->utf8[source->stage][source->slot], TALK_SOURCE_BYTES, "%s", text);
    talk->lineOf[source->stage][source->slot] = line;
    source->slot++;
    talk->used[source->stage] = source->slot;
}

static void TakeLine(TalkSource* source, const char* text) {
    if (text[0] == '\0' || text[0] == '#') return;
    if (text[0] == '@') {
        TakeHeader(source, text);
    } else if (source->stage < 0) {
        // Lines before any header, or under a faulty one, are reported once.
        if (!source->strayReported) Fault(source, source->line, "a line outside any \"@stage S\"");
        source->strayReported = 1;
    } else if (strcmp(text, "-") == 0) {
        TakeEmptySlot(source);
    } else {
        TakeTextLine(source, text);
    }
}

// The talks of a stage: each ends at an empty slot, the last one at the first unwritten slot.
static int TalksIn(const AuthoredTalk* talk, int stage) {
    int talks = 0;
    for (int slot = 0; slot < talk->used[stage]; slot++)
        if (talk->utf8[stage][slot][0] == '\0') talks++;
    int used = talk->used[stage];
    if (used > 0 && talk->utf8[stage][used - 1][0] != '\0') talks++;
    return talks;
}

// The file's line of a stage 6 slot, or its header's when the slot was not given.
static int LastStageLine(const TalkSource* source, int slot) {
    int line = source->talk->lineOf[LAST_STAGE][slot];
    return line ? line : source->headerLine[LAST_STAGE];
}

static void CheckLastStageLayout(TalkSource* source) {
    const AuthoredTalk* talk = source->talk;
    int stage = LAST_STAGE;
    if (talk->used[stage] > LAST_STAGE_SLOTS_USED)
        Fault(source, LastStageLine(source, LAST_STAGE_SLOTS_USED),
              "stage 6's boss talk uses slots past 19");
    for (const FixedRun& run : LastStageRuns) {
        for (int slot = run.first; slot <= run.last; slot++) {
            const char* text = talk->utf8[stage][slot];
            if (text[0] == '\0')
                Fault(source, LastStageLine(source, slot),
                      "stage 6's boss talk needs a line in slot %d (%d..%d)", slot, run.first,
                      run.last);
            else if (run.speaker && text[0] != run.speaker)
                Fault(source, LastStageLine(source, slot),
                      "slot %d of stage 6's boss talk belongs to %s", slot,
                      run.speaker == '0' ? "the boss" : "the heroine");
        }
        int gap = run.last + 1;
        if (talk->utf8[stage][gap][0] != '\0')
            Fault(source, LastStageLine(source, gap),
                  "slot %d of stage 6's boss talk must be empty", gap);
    }
}

static void CheckStages(TalkSource* source) {
    const AuthoredTalk* talk = source->talk;
    if (talk->kind == CREDITS_KIND && talk->used[0] != talk->slots) {
        Fault(source, source->line, "the credits need %d lines, a role and a name for each of %d",
              talk->slots, talk->slots / 2);
        return;
    }
    for (int stage = 0; stage < talk->sections; stage++) {
        // A file without headers is one section from its first line.
        int line = talk->header ? source->headerLine[stage] : 1;
        if (line == 0) {
            Fault(source, source->line, "the file has no \"@%s %d\"", talk->header, stage);
            continue;
        }
        if (talk->used[stage] == 0 || talk->utf8[stage][0][0] == '\0')
            Fault(source, line, "section %d has no text", stage);
        if (talk->kind != BOSS_TALK_KIND) continue;
        int talks = TalksIn(talk, stage);
        if (talks != BossTalksByStage[stage])
            Fault(source, line, "stage %d holds %d talks, but its fight raises %d", stage, talks,
                  BossTalksByStage[stage]);
    }
    if (talk->kind == BOSS_TALK_KIND && source->headerLine[LAST_STAGE])
        CheckLastStageLayout(source);
}

static int ReadTalk(const char* contentFolder, AuthoredTalk* talk) {
    TalkSource source = {};
    source.talk = talk;
    source.path = std::string(contentFolder) + "/talk/" + talk->name;
    source.stage = talk->header ? -1 : 0;
    FILE* file = fopen(source.path.c_str(), "rb");
    if (!file) {
        fprintf(stderr, "%s: cannot open the talk file\n", source.path.c_str());
        return -1;
    }
    source.toCp932 = iconv_open("CP932", "UTF-8");
    if (source.toCp932 == (iconv_t)-1) {
        fprintf(stderr, "assetgen: iconv has no UTF-8 to CP932 conversion\n");
        fclose(file);
        return -1;
    }
    char text[READ_BYTES];
    while (fgets(text, sizeof text, file)) {
        source.line++;
        size_t length = strlen(text);
        if (length > 0 && text[length - 1] == '\n') {
            text[--length] = '\0';
        } else if (!feof(file)) {
            Fault(&source, source.line, "the line is longer than %d bytes", TALK_SOURCE_BYTES);
            int c;
            while ((c = fgetc(file)) != EOF && c != '\n') {}
            continue;
        }
        if (length > 0 && text[length - 1] == '\r') text[--length] = '\0';
        TakeLine(&source, text);
    }
    fclose(file);
    iconv_close(source.toCp932);
    CheckStages(&source);
    return source.faults == 0 ? 0 : -1;
}

const AuthoredTalk* AuthoredTalkOf(const char* contentFolder, TalkKind kind) {
    struct TalkShape {
        const char* name;
        const char* header;
        int sections, slots, slotBytes, digits;
    };
    static const TalkShape Shapes[TALK_KINDS] = {
        {"stage_talk.txt", "stage", STAGE_COUNT, STAGE_TALK_SLOTS, TALK_SLOT_BYTES, 1},
        {"boss_talk.txt", "stage", STAGE_COUNT, BOSS_TALK_SLOTS, TALK_SLOT_BYTES, 2},
        {"opening_talk.txt", nullptr, 1, OPENING_TALK_SLOTS, SEQUENCE_SLOT_BYTES, 2},
        {"epilogue.txt", "epilogue", EPILOGUES, EPILOGUE_SLOTS, SEQUENCE_SLOT_BYTES, 0},
        {"credits.txt", nullptr, 1, CREDIT_PAIRS * 2, SEQUENCE_SLOT_BYTES, 0},
    };
    if (TalkRead[kind] == 0) {
        AuthoredTalk* talk = &Talks[kind];
        memset(talk, 0, sizeof *talk);
        talk->name = Shapes[kind].name;
        talk->header = Shapes[kind].header;
        talk->sections = Shapes[kind].sections;
        talk->slots = Shapes[kind].slots;
        talk->slotBytes = Shapes[kind].slotBytes;
        talk->digits = Shapes[kind].digits;
        talk->kind = kind;
        TalkRead[kind] = ReadTalk(contentFolder, talk) == 0 ? 1 : -1;
    }
    return TalkRead[kind] == 1 ? &Talks[kind] : nullptr;
}

static int WriteTalk(const AssetgenOptions* options, const AuthoredTalk* talk) {
    std::string text = std::string("# Made by assetgen from content/talk/") + talk->name +
                       " (UTF-8 there): edit that file, not this one.\n";
    for (int stage = 0; stage < talk->sections; stage++) {
        if (talk->header)
            text += std::string("@") + talk->header + " " + std::to_string(stage) + "\n";
        for (int slot = 0; slot < talk->used[stage]; slot++) {
            const char* line = talk->cp932[stage][slot];
            text += line[0] ? line : "-";
            text += "\n";
        }
    }
    std::string path = std::string(options->out) + "/talk/" + talk->name;
    return WriteIfChanged(path.c_str(), text.data(), text.size());
}

int GenerateTalkData(const AssetgenOptions* options) {
    int failed = 0;
    for (int kind = 0; kind < TALK_KINDS; kind++) {
        const AuthoredTalk* talk = AuthoredTalkOf(options->content, (TalkKind)kind);
        if (!talk || WriteTalk(options, talk) != 0) failed = 1;
    }
    return failed;
}
