// The village's texts: the prologue and the people's talk, authored in UTF-8 under
// content/village/, checked and converted to the CP932 the game draws, into dat/village/. Every
// fault is a build error with its file and line: a line is never cut to fit.
#include "assetgen.h"
#include "output.h"
#include "village/village_texts.h"

#include <iconv.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

enum { SOURCE_LINE_BYTES = 1024 };
// Generous for 52 prologue lines, or a header and eight pages for every talk.
enum { MAX_OUTPUT_BYTES = 1 << 18 };

// A source file being read: its name for messages, the number of the last line read, the
// converter and the file being built.
struct TextSource {
    FILE* file;
    const char* path;
    int line;
    iconv_t toCp932;
    char* output;
    size_t outputSize;
};

__attribute__((format(printf, 2, 3))) static int Fault(const TextSource* source, const char* format,
                                                       ...) {
    fprintf(stderr, "%s:%d: ", source->path, source->line);
    va_list arguments;
    va_start(arguments, format);
    vfprintf(stderr, format, arguments);
    va_end(arguments);
    fputc('\n', stderr);
    return -1;
}

// The next line without its line end: 1, 0 at the end of the file, -1 after a fault.
static int ReadSourceLine(TextSource* source, char* line) {
    if (!fgets(line, SOURCE_LINE_BYTES, source->file)) return 0;
    source->line++;
    size_t length = strlen(line);
    if (length == SOURCE_LINE_BYTES - 1 && line[length - 1] != '\n' && !feof(source->file))
        return Fault(source, "a line longer than %d bytes", SOURCE_LINE_BYTES - 2);
    line[strcspn(line, "\r\n")] = '\0';
    return 1;
}

// The bytes of the UTF-8 character at p (1 for a stray byte), never past the line's end.
static int Utf8Length(const char* p) {
    unsigned char lead = (unsigned char)*p;
    int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    int available = (int)strnlen(p, 4);
    return length < available ? length : available;
}

// The UTF-8 characters from start up to end.
static int Utf8Count(const char* start, const char* end) {
    int count = 0;
    for (const char* p = start; p < end; p++) count += ((unsigned char)*p & 0xC0) != 0x80;
    return count;
}

// Converts a line to CP932 into a text slot and checks it against its limit in bytes; the
// length, or -1 after a fault.
static int ConvertLine(TextSource* source, const char* line, char* text, int limit) {
    for (const char* p = line; *p; p++)
        if ((unsigned char)*p < ' ' || *p == 0x7F) return Fault(source, "a control character");
    char* in = const_cast<char*>(line);
    size_t inLeft = strlen(line);
    char* out = text;
    size_t outLeft = TEXT_SLOT_BYTES - 1; // the terminator's place
    iconv(source->toCp932, nullptr, nullptr, nullptr, nullptr);
    if (iconv(source->toCp932, &in, &inLeft, &out, &outLeft) == (size_t)-1) {
        if (errno == E2BIG)
            return Fault(source, "longer than the %d-byte text slot", TEXT_SLOT_BYTES - 1);
        return Fault(source, "character %d, \"%.*s\", has no CP932 form", Utf8Count(line, in) + 1,
                     Utf8Length(in), in);
    }
    *out = '\0';
    int length = (int)(out - text);
    if (length > limit)
        return Fault(source,
                     "%d CP932 bytes, more than the %d (%d full-width characters) it may hold",
                     length, limit, limit / 2);
    return length;
}

static int Append(TextSource* source, const char* text) {
    size_t length = strlen(text);
    if (source->outputSize + length + 1 > MAX_OUTPUT_BYTES)
        return Fault(source, "the converted file grows past %d bytes", MAX_OUTPUT_BYTES);
    memcpy(source->output + source->outputSize, text, length);
    source->outputSize += length;
    source->output[source->outputSize++] = '\n';
    return 0;
}

static int ConvertPrologue(TextSource* source) {
    char line[SOURCE_LINE_BYTES], text[TEXT_SLOT_BYTES];
    int index = 0, read;
    while ((read = ReadSourceLine(source, line)) > 0) {
        if (line[0] == '#') continue;
        if (index == PROLOGUE_LINES) return Fault(source, "more than %d lines", PROLOGUE_LINES);
        int length = ConvertLine(source, line, text, PROLOGUE_LINE_BYTES);
        if (length < 0) return -1;
        // The screen is still dark when line 0 would rise.
        if (index == 0 && length > 0) return Fault(source, "line 0 must stay empty");
        if (Append(source, text) != 0) return -1;
        index++;
    }
    return read;
}

static int ConvertTalk(TextSource* source) {
    char line[SOURCE_LINE_BYTES], text[TEXT_SLOT_BYTES];
    int givenAt[VILLAGE_PERSONS][TALK_SETS] = {};
    int person = -1, set = -1, page = 0, read;
    while ((read = ReadSourceLine(source, line)) > 0) {
        if (line[0] == '#' || line[0] == '\0') continue;
        if (line[0] == '@') {
            if (ParseVillageTalkHeader(line, &person, &set) != 0)
                return Fault(source, "\"%s\" is not a header \"@person P set S\"", line);
            if (person >= VILLAGE_PERSONS)
                return Fault(source, "person %d is outside 0..%d", person, VILLAGE_PERSONS - 1);
            if (set >= TALK_SETS)
                return Fault(source, "set %d is outside 0..%d", set, TALK_SETS - 1);
            if (givenAt[person][set])
                return Fault(source, "person %d set %d was already given at line %d", person, set,
                             givenAt[person][set]);
            givenAt[person][set] = source->line;
            page = 0;
            snprintf(text, sizeof text, "@person %d set %d", person, set);
            if (Append(source, text) != 0) return -1;
            continue;
        }
        if (person < 0) return Fault(source, "a page before the first @person header");
        if (page == TALK_PAGES)
            return Fault(source, "page %d of person %d set %d is outside 0..%d", page, person, set,
                         TALK_PAGES - 1);
        if (ConvertLine(source, line, text, TALK_PAGE_BYTES) < 0 || Append(source, text) != 0)
            return -1;
        page++;
    }
    return read;
}

// Converts content/village/NAME into dat/village/NAME, or writes nothing after a fault.
static int ConvertTextFile(const AssetgenOptions* options, const char* name,
                           int (*convert)(TextSource*)) {
    static char output[MAX_OUTPUT_BYTES];
    char from[1024], to[1024];
    snprintf(from, sizeof from, "%s/village/%s", options->content, name);
    snprintf(to, sizeof to, "%s/village/%s", options->out, name);
    TextSource source = {fopen(from, "r"), from, 0, iconv_open("CP932", "UTF-8"), output, 0};
    int failed = 0;
    if (!source.file)
        failed = Fault(&source, "cannot open the file");
    else if (source.toCp932 == (iconv_t)-1)
        failed = Fault(&source, "no UTF-8 to CP932 converter");
    else {
        int written = snprintf(output, MAX_OUTPUT_BYTES,
                               "# Made by assetgen from content/village/%s: CP932, without its "
                               "comments.\n",
                               name);
        source.outputSize = (size_t)written;
        failed = convert(&source) != 0;
    }
    if (source.toCp932 != (iconv_t)-1) iconv_close(source.toCp932);
    if (source.file) fclose(source.file);
    if (failed) return -1;
    if (WriteIfChanged(to, output, source.outputSize) != 0) {
        fprintf(stderr, "assetgen: cannot write %s\n", to);
        return -1;
    }
    return 0;
}

int GenerateVillageTexts(const AssetgenOptions* options) {
    int failed = ConvertTextFile(options, "prologue.txt", ConvertPrologue) != 0;
    failed |= ConvertTextFile(options, "talk.txt", ConvertTalk) != 0;
    return failed;
}
