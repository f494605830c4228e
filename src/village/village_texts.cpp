// The village's text files. assetgen has already converted and checked them, but the reader
// checks every line again: a damaged file must fail whole, never write past a slot or draw off
// the screen.
#include "village/village_texts.h"

#include "platform/platform.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

char PrologueLines[PROLOGUE_LINES][TEXT_SLOT_BYTES];
char TalkTable[VILLAGE_PERSONS][TALK_SETS][TALK_PAGES][TEXT_SLOT_BYTES];

static const char ProloguePath[] = "dat/village/prologue.txt";
static const char TalkPath[] = "dat/village/talk.txt";

enum { END_OF_FILE = -1 };

// A file being read: its handle, its name for messages and the number of the last line read.
struct TextFileReader {
    int file;
    const char* path;
    int line;
};

static void ClearVillageTexts() {
    memset(PrologueLines, 0, sizeof PrologueLines);
    memset(TalkTable, 0, sizeof TalkTable);
}

// Reads the next line without its line end into text, storing at most TEXT_SLOT_BYTES - 1
// bytes but counting them all, so that an over-long line is seen whole. Returns the line's full
// length, or END_OF_FILE when no line is left.
static int ReadTextLine(TextFileReader* reader, char* text) {
    int length = 0, last = 0, c;
    while ((c = ReadDatByte(reader->file)) >= 0 && c != '\n') {
        if (length < TEXT_SLOT_BYTES - 1) text[length] = (char)c;
        length++;
        last = c;
    }
    if (c < 0 && length == 0) return END_OF_FILE;
    reader->line++;
    if (last == '\r') length--;
    text[length < TEXT_SLOT_BYTES - 1 ? length : TEXT_SLOT_BYTES - 1] = '\0';
    return length;
}

__attribute__((format(printf, 2, 3))) static int Refuse(const TextFileReader* reader,
                                                        const char* format, ...) {
    fprintf(stderr, "tessivane: %s line %d: ", reader->path, reader->line);
    va_list arguments;
    va_start(arguments, format);
    vfprintf(stderr, format, arguments);
    va_end(arguments);
    fputc('\n', stderr);
    return -1;
}

// A line the table can take whole: within its limit, and with no zero byte that would cut it.
static int CheckLine(const TextFileReader* reader, const char* text, int length, int limit) {
    if (length > limit)
        return Refuse(reader, "%d bytes, more than the %d a line may hold", length, limit);
    if ((int)strlen(text) != length) return Refuse(reader, "a zero byte inside the line");
    return 0;
}

static int ReadPrologue(TextFileReader* reader) {
    char text[TEXT_SLOT_BYTES];
    int index = 0, length;
    while ((length = ReadTextLine(reader, text)) != END_OF_FILE) {
        if (text[0] == '#') continue;
        if (index == PROLOGUE_LINES) return Refuse(reader, "more than %d lines", PROLOGUE_LINES);
        if (CheckLine(reader, text, length, PROLOGUE_LINE_BYTES) != 0) return -1;
        memcpy(PrologueLines[index++], text, (size_t)length + 1);
    }
    return 0;
}

static int ReadTalk(TextFileReader* reader) {
    char text[TEXT_SLOT_BYTES];
    unsigned char given[VILLAGE_PERSONS][TALK_SETS] = {};
    int person = -1, set = -1, page = 0, length;
    while ((length = ReadTextLine(reader, text)) != END_OF_FILE) {
        if (length == 0 || text[0] == '#') continue;
        if (CheckLine(reader, text, length, TALK_PAGE_BYTES) != 0) return -1;
        if (text[0] == '@') {
            if (ParseVillageTalkHeader(text, &person, &set) != 0)
                return Refuse(reader, "\"%s\" is not a header \"@person P set S\"", text);
            if (person >= VILLAGE_PERSONS)
                return Refuse(reader, "person %d is outside 0..%d", person, VILLAGE_PERSONS - 1);
            if (set >= TALK_SETS)
                return Refuse(reader, "set %d is outside 0..%d", set, TALK_SETS - 1);
            if (given[person][set])
                return Refuse(reader, "person %d set %d is given twice", person, set);
            given[person][set] = 1;
            page = 0;
            continue;
        }
        if (person < 0) return Refuse(reader, "a page before the first @person header");
        if (page == TALK_PAGES)
            return Refuse(reader, "page %d of person %d set %d is outside 0..%d", page, person, set,
                          TALK_PAGES - 1);
        memcpy(TalkTable[person][set][page++], text, (size_t)length + 1);
    }
    return 0;
}

static int ReadTextFile(const char* path, int (*read)(TextFileReader*)) {
    int file = OpenDatFile(path);
    if (!file) {
        fprintf(stderr, "tessivane: cannot open %s\n", path);
        return -1;
    }
    TextFileReader reader = {file, path, 0};
    int result = read(&reader);
    CloseDatFile(file);
    return result;
}

int LoadVillageTexts() {
    ClearVillageTexts();
    if (ReadTextFile(ProloguePath, ReadPrologue) == 0 && ReadTextFile(TalkPath, ReadTalk) == 0)
        return 0;
    ClearVillageTexts();
    return -1;
}
