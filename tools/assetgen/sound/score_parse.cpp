// Reads the score notation: header lines, track declarations, section markers, and per-track
// lines of note commands in the manner of the classic music macro languages.
#include "score.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Lines are copied into a buffer of this size with a terminator, so at most 2047 bytes of text fit
// on one line.
constexpr int MAX_LINE = 2048;
constexpr int MAX_REPEAT_DEPTH = 4;
constexpr int MAX_REPEAT_COUNT = 64;
constexpr int MAX_CHORD_NOTES = 8;
// A whole note is 1920 ticks. Allowed length divisions are the divisors of this up to 64, so l8 is
// 240 ticks and l7 is refused.
constexpr int WHOLE_NOTE = 4 * TICKS_PER_QUARTER;
// Gate q is in eighths of the written length. With q7, a quarter of 480 ticks sounds for 480*7/8 =
// 420 ticks, and the cursor still moves on by the full 480.
constexpr int FULL_GATE = 8;
constexpr int EXPRESSION_CONTROLLER = 11;

namespace {
// Per-track writing state. It is reset when the track is declared, and only tick is zeroed at each
// section boundary, so octave, length, velocity and the rest carry over into the next section.
struct TrackCursor {
    int64_t tick; // within the current section
    int octave, velocity, gate, transpose;
    int64_t defaultLength;
    // An index into score->notes. ExtendLast uses it with lastCount to lengthen the same group of
    // notes that a tie follows.
    size_t lastNote;     // first note of the last note or chord
    size_t lastCount;    // how many notes it had (0 after a rest)
    int64_t lastLength;  // its written length, before the gate
    uint32_t noteSerial; // drives the small velocity variation
};

struct Parser {
    Score* score;
    TrackCursor cursors[MAX_TRACKS];
    // Section indexes only rise, which is how ParseSectionMarker keeps [intro] before [body].
    int section;          // -1 before the first marker
    // The absolute start tick of the current section, grown by CloseSection. Events are stamped
    // with sectionStart plus the cursor's in-section tick.
    int64_t sectionStart; // tick
    int lineNumber;
    char* error;
    size_t errorSize;
};
} // namespace

// Always returns -1, so callers can write "return Fail(...)". Lines get a "line N: " prefix.
// CheckWhole and the size check run with lineNumber 0, so their messages carry no prefix. If the
// prefix alone fills the buffer, the message body is dropped.
static int Fail(Parser* parser, const char* format, ...) {
    int used = parser->lineNumber > 0
                   ? snprintf(parser->error, parser->errorSize, "line %d: ", parser->lineNumber)
                   : 0;
    if (used < 0 || (size_t)used >= parser->errorSize) return -1;
    va_list args;
    va_start(args, format);
    vsnprintf(parser->error + used, parser->errorSize - (size_t)used, format, args);
    va_end(args);
    return -1;
}

// For example, 3/4 gives 3*1920/4 = 1440 ticks, and 6/8 gives 6*1920/8 = 1440. ParseHeader limits
// beatUnit to 2, 4 or 8, so the division is exact.
int64_t TicksPerBar(const Score* score) {
    return (int64_t)score->beatsPerBar * WHOLE_NOTE / score->beatUnit;
}

// Sections are scanned intro first, then tracks in declaration order, and the first match wins.
int FindShortTrack(const Score* score, int* section) {
    int64_t bar = TicksPerBar(score);
    for (int s = 0; s < SCORE_SECTIONS; s++)
        for (int i = 0; i < score->trackCount; i++) {
            int64_t ticks = score->trackTicks[s][i];
            // A track with 0 ticks was silent in the section and is not reported. In a 4-bar 4/4
            // section of 7680 ticks, a track ending at 5760 or earlier is short, while one ending
            // at 5761 is not.
            if (ticks > 0 && ticks <= score->sectionTicks[s] - bar) {
                *section = s;
                return i;
            }
        }
    return -1;
}

// ---- numbers -----------------------------------------------------------------------------------

// An integer at *at (optionally signed); advances past it. 0 when there is none.
static int ReadInteger(const char** at, const char* end, long* value) {
    const char* p = *at;
    int negative = 0;
    // A lone sign with no digit after it returns 0 without moving *at.
    if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    if (p >= end || !isdigit((unsigned char)*p)) return 0;
    long result = 0;
    // Accumulation stops once the value reaches 1,000,000 so a long cannot overflow. Any digits
    // past that point are left unread for the caller.
    while (p < end && isdigit((unsigned char)*p) && result < 1000000)
        result = result * 10 + (*p++ - '0');
    *value = negative ? -result : result;
    *at = p;
    return 1;
}

// A note length: 1/n of a whole note and dots; the default when no number is written.
static int ReadLength(Parser* parser, const char** at, const char* end, int64_t fallback,
                      int64_t* length) {
    long divisor;
    int64_t base = fallback;
    // A signed number is never taken as a length. The sign stays in the text and the fallback
    // length is used.
    if (*at < end && **at != '-' && **at != '+' && ReadInteger(at, end, &divisor)) {
        // The divisor must divide 1920 evenly so the length is a whole number of ticks. For
        // example, 3 gives 640 and 64 gives 30.
        if (divisor < 1 || divisor > 64 || WHOLE_NOTE % divisor != 0)
            return Fail(parser, "note length %ld is not one of the allowed divisions", divisor);
        base = WHOLE_NOTE / divisor;
    }
    int64_t add = base;
    *length = base;
    // Each dot adds half of the previous addition. A dotted quarter is 480+240 = 720, and a
    // double-dotted quarter adds 120 more for 840. The halving truncates for short notes.
    while (*at < end && **at == '.') {
        add /= 2;
        *length += add;
        (*at)++;
    }
    return 0;
}

static int ReadBounded(Parser* parser, const char** at, const char* end, long low, long high,
                       const char* what, long* value) {
    if (!ReadInteger(at, end, value)) return Fail(parser, "%s needs a number", what);
    if (*value < low || *value > high)
        return Fail(parser, "%s %ld is outside %ld..%ld", what, *value, low, high);
    return 0;
}

// ---- events ------------------------------------------------------------------------------------

static int CheckRoom(Parser* parser) {
    Score* score = parser->score;
    // Notes and controls share the one limit. The check runs before each push, so the total can
    // reach MAX_SCORE_EVENTS but not exceed it.
    if (score->notes.size() + score->controls.size() >= MAX_SCORE_EVENTS)
        return Fail(parser, "more than %d events", MAX_SCORE_EVENTS);
    return 0;
}

static int AddControl(Parser* parser, int track, int controller, int value) {
    if (CheckRoom(parser) != 0) return -1;
    // A control sits at the cursor's absolute tick and does not move the cursor, so it applies
    // from the next note on.
    ScoreControl control = {parser->sectionStart + parser->cursors[track].tick,
                            parser->score->tracks[track].channel, (uint8_t)controller,
                            (uint8_t)value};
    parser->score->controls.push_back(control);
    return 0;
}

// Sounds the given keys together for length ticks at the cursor, then moves the cursor on.
static int AddNotes(Parser* parser, int track, const int* keys, int count, int64_t length) {
    TrackCursor* cursor = &parser->cursors[track];
    Score* score = parser->score;
    // The chord or note group starts here. The index is recorded before any push so a following
    // tie reaches exactly these notes.
    cursor->lastNote = score->notes.size();
    cursor->lastCount = 0;
    for (int i = 0; i < count; i++) {
        // The transpose is applied before the MIDI range check. A key pushed out of 0..127 by k,
        // or by a chord's own octave changes, is rejected here.
        int key = keys[i] + cursor->transpose;
        if (key < 0 || key > 127) return Fail(parser, "note outside the MIDI range");
        if (CheckRoom(parser) != 0) return -1;
        // A small, repeatable variation keeps repeated notes from sounding stamped out.
        uint32_t mix = (cursor->noteSerial++ + 1u) * 2654435761u + (uint32_t)track * 40503u;
        // This adds an offset of -3..+3, so v96 plays as 93..99.
        int velocity = cursor->velocity + (int)((mix >> 16) % 7) - 3;
        // The clamp keeps velocity at least 1, since a MIDI note-on with velocity 0 means note
        // off.
        velocity = velocity < 1 ? 1 : (velocity > 127 ? 127 : velocity);
        ScoreNote note = {parser->sectionStart + cursor->tick, length * cursor->gate / FULL_GATE,
                          score->tracks[track].channel, (uint8_t)key, (uint8_t)velocity};
        score->notes.push_back(note);
        cursor->lastCount++;
    }
    // The written length, not the gated one, is kept so a tie can recompute the gate on the total.
    cursor->lastLength = length;
    cursor->tick += length;
    return 0;
}

// A tie adds to the written length and reapplies the gate to the sum. For example, c4^8 at q7
// sounds (480+240)*7/8 = 630 ticks, not 420+210.
static int ExtendLast(Parser* parser, int track, int64_t length) {
    TrackCursor* cursor = &parser->cursors[track];
    cursor->tick += length;
    if (cursor->lastCount == 0) return 0; // a tie after a rest lengthens the rest
    cursor->lastLength += length;
    for (size_t i = 0; i < cursor->lastCount; i++)
        parser->score->notes[cursor->lastNote + i].length =
            cursor->lastLength * cursor->gate / FULL_GATE;
    return 0;
}

// ---- note commands -----------------------------------------------------------------------------

static const int NoteSemitones[7] = {9, 11, 0, 2, 4, 5, 7}; // a b c d e f g

// A note letter with its accidentals, as a MIDI key in the given octave (o4 c = middle C).
static int ReadPitch(const char** at, const char* end, int octave) {
    // The caller guarantees a letter a..g. In o4, c is (4+1)*12+0 = 60 and a is 69. Accidentals
    // stack, so c++ is 62. Keys above 127, such as o9 g+, are caught in AddNotes.
    int key = (octave + 1) * 12 + NoteSemitones[tolower((unsigned char)**at) - 'a'];
    (*at)++;
    while (*at < end && (**at == '+' || **at == '#' || **at == '-')) {
        key += **at == '-' ? -1 : 1;
        (*at)++;
    }
    return key;
}

// Octave changes inside brackets only affect this chord's pitches, because the track cursor's
// octave is left as it was. The shared length follows the ']', so [ceg]2 lasts 960 ticks.
static int ParseChord(Parser* parser, int track, const char** at, const char* end) {
    int keys[MAX_CHORD_NOTES];
    int count = 0, octave = parser->cursors[track].octave;
    (*at)++;
    while (*at < end && **at != ']') {
        char c = (char)tolower((unsigned char)**at);
        if (c >= 'a' && c <= 'g') {
            if (count == MAX_CHORD_NOTES)
                return Fail(parser, "more than %d notes in a chord", MAX_CHORD_NOTES);
            keys[count++] = ReadPitch(at, end, octave);
        } else if (c == '>' || c == '<') {
            octave += c == '>' ? 1 : -1;
            (*at)++;
        } else if (c == 'o') {
            long value;
            (*at)++;
            if (ReadBounded(parser, at, end, 0, 9, "octave", &value) != 0) return -1;
            octave = (int)value;
        } else if (isspace((unsigned char)c)) {
            (*at)++;
        } else {
            return Fail(parser, "'%c' inside a chord", **at);
        }
    }
    // This runs only when the loop ran off the end without finding ']'.
    if (*at >= end) return Fail(parser, "chord without ']'");
    (*at)++;
    if (count == 0) return Fail(parser, "empty chord");
    int64_t length;
    if (ReadLength(parser, at, end, parser->cursors[track].defaultLength, &length) != 0) return -1;
    return AddNotes(parser, track, keys, count, length);
}

static int ParseCommands(Parser* parser, int track, const char* at, const char* end, int depth);

// "( ... )n": the inner commands n times.
static int ParseRepeat(Parser* parser, int track, const char** at, const char* end, int depth) {
    // depth counts enclosing repeats, so at most four levels of "(" may be open at once.
    if (depth >= MAX_REPEAT_DEPTH)
        return Fail(parser, "repeats nested deeper than %d", MAX_REPEAT_DEPTH);
    const char* inner = *at + 1;
    const char* p = inner;
    int nesting = 1;
    // This scans for the ')' that matches, counting nested pairs. It stops just past the matching
    // ')'.
    while (p < end && nesting > 0) {
        if (*p == '(') nesting++;
        if (*p == ')') nesting--;
        p++;
    }
    if (nesting > 0) return Fail(parser, "'(' without ')'");
    // Points at the matching ')', which is excluded from the inner text.
    const char* innerEnd = p - 1;
    long times;
    // The count must follow ')' directly. "(cd)" with no number fails, and the limit is 1..64.
    if (ReadBounded(parser, &p, end, 1, MAX_REPEAT_COUNT, "repeat count", &times) != 0) return -1;
    // The inner text is parsed afresh on each pass, so settings changed inside carry into the next
    // pass. "(c>)2" plays o4 c, then o5 c, and leaves the octave at 6.
    for (long i = 0; i < times; i++)
        if (ParseCommands(parser, track, inner, innerEnd, depth + 1) != 0) return -1;
    *at = p;
    return 0;
}

// The command letter has already been consumed. Only the seven letters listed in ParseCommands
// reach here, so the default branch handles '@'.
static int ParseSetting(Parser* parser, int track, char command, const char** at, const char* end) {
    TrackCursor* cursor = &parser->cursors[track];
    long value;
    switch (command) {
    case 'o':
        if (ReadBounded(parser, at, end, 0, 9, "octave", &value) != 0) return -1;
        cursor->octave = (int)value;
        return 0;
    case 'l':
        // "l" with no number keeps the current default and adds any dots to it, so "l." after l4
        // makes the default 720.
        return ReadLength(parser, at, end, cursor->defaultLength, &cursor->defaultLength);
    case 'v':
        if (ReadBounded(parser, at, end, 1, 127, "velocity", &value) != 0) return -1;
        cursor->velocity = (int)value;
        return 0;
    case 'q':
        if (ReadBounded(parser, at, end, 1, FULL_GATE, "gate", &value) != 0) return -1;
        cursor->gate = (int)value;
        return 0;
    // The transpose shifts letter notes and chords. n keys are adjusted back in ParseCommands.
    case 'k':
        if (ReadBounded(parser, at, end, -36, 36, "transpose", &value) != 0) return -1;
        cursor->transpose = (int)value;
        return 0;
    case 'x':
        if (ReadBounded(parser, at, end, 0, 127, "expression", &value) != 0) return -1;
        return AddControl(parser, track, EXPRESSION_CONTROLLER, (int)value);
    default: // '@'
        if (ReadBounded(parser, at, end, 0, 127, "program", &value) != 0) return -1;
        return AddControl(parser, track, SCORE_PROGRAM_CHANGE, (int)value);
    }
}

static int ParseCommands(Parser* parser, int track, const char* at, const char* end, int depth) {
    TrackCursor* cursor = &parser->cursors[track];
    while (at < end) {
        // Commands are case-insensitive.
        char c = (char)tolower((unsigned char)*at);
        int64_t length;
        if (isspace((unsigned char)c)) {
            at++;
        } else if (c >= 'a' && c <= 'g') {
            int key = ReadPitch(&at, end, cursor->octave);
            if (ReadLength(parser, &at, end, cursor->defaultLength, &length) != 0) return -1;
            if (AddNotes(parser, track, &key, 1, length) != 0) return -1;
        } else if (c == 'n') {
            long key;
            at++;
            if (ReadBounded(parser, &at, end, 0, 127, "key", &key) != 0) return -1;
            // The length is optional and follows a comma, as in n60,8. Without it, the default
            // length is used.
            length = cursor->defaultLength;
            if (at < end && *at == ',') {
                at++;
                if (ReadLength(parser, &at, end, cursor->defaultLength, &length) != 0) return -1;
            }
            // AddNotes adds the transpose back, so n60 sounds key 60 whatever k is set to.
            int note = (int)key - cursor->transpose; // n gives the sounding key
            if (AddNotes(parser, track, &note, 1, length) != 0) return -1;
        } else if (c == 'r') {
            at++;
            if (ReadLength(parser, &at, end, cursor->defaultLength, &length) != 0) return -1;
            cursor->tick += length;
            // Clearing lastCount makes a following '^' lengthen the rest instead of the notes
            // before it.
            cursor->lastCount = 0;
        } else if (c == '^') {
            at++;
            if (ReadLength(parser, &at, end, cursor->defaultLength, &length) != 0) return -1;
            if (ExtendLast(parser, track, length) != 0) return -1;
        } else if (c == '>' || c == '<') {
            cursor->octave += c == '>' ? 1 : -1;
            // Unlike inside a chord, relative octave steps on the track are range-checked at once.
            if (cursor->octave < 0 || cursor->octave > 9)
                return Fail(parser, "octave out of range");
            at++;
        } else if (c == 'o' || c == 'l' || c == 'v' || c == 'q' || c == 'k' || c == 'x' ||
                   c == '@') {
            at++;
            if (ParseSetting(parser, track, c, &at, end) != 0) return -1;
        } else if (c == '[') {
            if (ParseChord(parser, track, &at, end) != 0) return -1;
        } else if (c == '(') {
            if (ParseRepeat(parser, track, &at, end, depth) != 0) return -1;
        } else if (c == '|') {
            // The bar line checks the track's position within the section. In 4/4, a cursor at
            // 2400 is 480 ticks past a bar, reported as 480*4/1920 = 1 beat in the meter's unit.
            int64_t bar = TicksPerBar(parser->score);
            if (cursor->tick % bar != 0)
                return Fail(parser, "track %s is %g beats into a bar at '|'",
                            parser->score->tracks[track].name,
                            (double)(cursor->tick % bar) * parser->score->beatUnit / WHOLE_NOTE);
            at++;
        } else {
            return Fail(parser, "unknown command '%c'", *at);
        }
    }
    return 0;
}

// ---- lines -------------------------------------------------------------------------------------

static int FindTrack(const Score* score, const char* name, size_t length) {
    // The lengths are compared because the name passed in may not be terminated at length when it
    // comes straight from a "name: ..." line.
    for (int i = 0; i < score->trackCount; i++)
        if (strlen(score->tracks[i].name) == length &&
            strncmp(score->tracks[i].name, name, length) == 0)
            return i;
    return -1;
}

// "key=value" options of a track declaration.
static int ParseTrackOption(Parser* parser, ScoreTrack* track, const char* word, int* drums) {
    // A table of fields reached through member pointers, each with the range written in the score.
    // Pan is written -64..63.
    static const struct {
        const char* name;
        long low, high;
        uint8_t ScoreTrack::*field;
    } Options[] = {
        {"program=", 0, 127, &ScoreTrack::program}, {"volume=", 0, 127, &ScoreTrack::volume},
        {"pan=", -64, 63, &ScoreTrack::pan},        {"reverb=", 0, 127, &ScoreTrack::reverb},
        {"chorus=", 0, 127, &ScoreTrack::chorus},
    };
    if (strcmp(word, "drums") == 0) {
        *drums = 1;
        return 0;
    }
    for (const auto& option : Options) {
        size_t length = strlen(option.name);
        // Options match on their "name=" prefix. The rest of the word must be a bare integer, so
        // "volume=" fails for want of a number and "volume=100x" fails on junk.
        if (strncmp(word, option.name, length) != 0) continue;
        const char* at = word + length;
        long value;
        if (ReadBounded(parser, &at, at + strlen(at), option.low, option.high, option.name,
                        &value) != 0)
            return -1;
        if (*at) return Fail(parser, "junk after %s", option.name);
        // For example, pan=-64 is stored as 0 and pan=0 as 64.
        if (option.field == &ScoreTrack::pan) value += 64; // MIDI pan: 64 is the centre
        track->*option.field = (uint8_t)value;
        return 0;
    }
    return Fail(parser, "unknown track option '%s'", word);
}

// rest is split in place by strtok_r. Program and chorus default to 0 through the zeroed track.
static int ParseTrackDeclaration(Parser* parser, char* rest) {
    Score* score = parser->score;
    if (parser->section >= 0) return Fail(parser, "tracks must be declared before the sections");
    if (score->trackCount == MAX_TRACKS) return Fail(parser, "more than %d tracks", MAX_TRACKS);
    ScoreTrack track = {};
    track.volume = 100;
    track.pan = 64;
    track.reverb = 40;
    char* save = nullptr;
    char* name = strtok_r(rest, " \t", &save);
    // The name must fit 23 characters plus the terminator.
    if (!name || strlen(name) >= sizeof track.name) return Fail(parser, "track needs a short name");
    if (FindTrack(score, name, strlen(name)) >= 0) return Fail(parser, "track %s twice", name);
    snprintf(track.name, sizeof track.name, "%s", name);
    int drums = 0;
    for (char* word = strtok_r(nullptr, " \t", &save); word; word = strtok_r(nullptr, " \t", &save))
        if (ParseTrackOption(parser, &track, word, &drums) != 0) return -1;
    int melodic = 0, hasDrums = 0;
    for (int i = 0; i < score->trackCount; i++) {
        if (score->tracks[i].channel == DRUM_CHANNEL)
            hasDrums = 1;
        else
            melodic++;
    }
    if (drums && hasDrums) return Fail(parser, "only one drum track");
    if (!drums && melodic == 15) return Fail(parser, "more than 15 melodic tracks");
    track.channel =
        (uint8_t)(drums ? DRUM_CHANNEL : (melodic < DRUM_CHANNEL ? melodic : melodic + 1));
    // Cursor and track share an index, so ParseCommands can use the track number for both.
    TrackCursor* cursor = &parser->cursors[score->trackCount];
    *cursor = {};
    cursor->octave = 4;
    cursor->velocity = 96;
    cursor->gate = 7;
    cursor->defaultLength = TICKS_PER_QUARTER;
    score->tracks[score->trackCount++] = track;
    return 0;
}

// Closes the current section: its length is the longest track, rounded up to a whole bar.
static void CloseSection(Parser* parser) {
    if (parser->section < 0) return;
    int64_t longest = 0, bar = TicksPerBar(parser->score);
    for (int i = 0; i < parser->score->trackCount; i++) {
        // The per-track end ticks are kept for FindShortTrack before the cursors are zeroed.
        parser->score->trackTicks[parser->section][i] = parser->cursors[i].tick;
        if (parser->cursors[i].tick > longest) longest = parser->cursors[i].tick;
    }
    // In 4/4, a longest track of 7000 ticks becomes (7000+1919)/1920*1920 = 7680. If every track
    // is empty, the section stays 0 ticks, which CheckWhole treats as a missing [body].
    longest = (longest + bar - 1) / bar * bar;
    parser->score->sectionTicks[parser->section] = longest;
    parser->sectionStart += longest;
    for (int i = 0; i < parser->score->trackCount; i++) parser->cursors[i].tick = 0;
}

static int ParseSectionMarker(Parser* parser, const char* line) {
    // The line is already trimmed, so only the exact markers match.
    int section = strcmp(line, "[intro]") == 0  ? SCORE_INTRO
                  : strcmp(line, "[body]") == 0 ? SCORE_BODY
                                                : -1;
    if (section < 0) return Fail(parser, "unknown section %s", line);
    // This refuses [body] before [intro] and any repeated marker. A score may start at [body],
    // leaving the intro at 0 ticks.
    if (section <= parser->section) return Fail(parser, "sections must be [intro] then [body]");
    if (parser->score->trackCount == 0) return Fail(parser, "no tracks declared");
    CloseSection(parser);
    parser->section = section;
    return 0;
}

static int ParseHeader(Parser* parser, const char* key, const char* value) {
    Score* score = parser->score;
    if (parser->section >= 0) return Fail(parser, "'%s' after the sections began", key);
    char* end = nullptr;
    if (strcmp(key, "form") == 0) {
        if (strcmp(value, "once") == 0)
            score->form = SCORE_ONCE;
        else if (strcmp(value, "loop") == 0)
            score->form = SCORE_LOOP;
        else
            return Fail(parser, "form is once or loop");
        return 0;
    }
    if (strcmp(key, "meter") == 0) {
        int beats, unit;
        if (sscanf(value, "%d/%d", &beats, &unit) != 2 || beats < 1 || beats > 16 ||
            (unit != 2 && unit != 4 && unit != 8))
            return Fail(parser, "meter is beats/unit, as in 3/4");
        score->beatsPerBar = beats;
        score->beatUnit = unit;
        return 0;
    }
    // Every other key needs a number that uses up the whole value. Unknown keys and out-of-range
    // values share one message.
    double number = strtod(value, &end);
    if (end == value || *end) return Fail(parser, "%s needs a number", key);
    if (strcmp(key, "tempo") == 0 && number >= 20 && number <= 300)
        score->tempo = number;
    else if (strcmp(key, "loop-at") == 0 && number >= 1 && number <= 120000)
        score->loopAtMs = (int)number;
    else if (strcmp(key, "tail") == 0 && number >= 0 && number <= 10)
        score->tailSeconds = number;
    else if (strcmp(key, "level") == 0 && number >= -40 && number <= 20)
        score->levelDb = number;
    else if (strcmp(key, "room") == 0 && number >= 0 && number <= 1)
        score->room = number;
    else
        return Fail(parser, "unknown setting or value out of range: %s %s", key, value);
    return 0;
}

static int ParseLine(Parser* parser, char* line) {
    // '#' ends the line's text.
    char* hash = strchr(line, '#');
    if (hash) *hash = '\0';
    while (*line && isspace((unsigned char)*line)) line++;
    size_t length = strlen(line);
    while (length > 0 && isspace((unsigned char)line[length - 1])) line[--length] = '\0';
    if (length == 0) return 0;
    if (line[0] == '[') return ParseSectionMarker(parser, line);
    char* colon = strchr(line, ':');
    size_t word = strcspn(line, " \t:");
    // A line holds notes only when its first word ends right at the colon. "bass: c d" is a track
    // line, while "bass : c d" is read as a header named bass and is refused.
    if (colon && (size_t)(colon - line) == word) {
        int track = FindTrack(parser->score, line, word);
        if (track < 0) return Fail(parser, "undeclared track %.*s", (int)word, line);
        if (parser->section < 0) return Fail(parser, "notes before a section marker");
        return ParseCommands(parser, track, colon + 1, line + length, 0);
    }
    char* value = line + word;
    // This splits the key from the value at the first space, tab or colon, then skips the spaces
    // before the value, so "tempo 140" gives key "tempo" and value "140".
    if (*value) *value++ = '\0';
    while (*value && isspace((unsigned char)*value)) value++;
    if (strcmp(line, "track") == 0) return ParseTrackDeclaration(parser, value);
    return ParseHeader(parser, line, value);
}

static int CheckWhole(Parser* parser) {
    Score* score = parser->score;
    // Whole-score errors name no line.
    parser->lineNumber = 0;
    if (parser->section < 0 || score->sectionTicks[SCORE_BODY] == 0)
        return Fail(parser, "the score has no [body]");
    int hasIntro = score->sectionTicks[SCORE_INTRO] > 0;
    if (score->form == SCORE_ONCE && (hasIntro || score->loopAtMs))
        return Fail(parser, "a piece played once has only a [body]");
    if (score->form == SCORE_LOOP && hasIntro != (score->loopAtMs > 0))
        return Fail(parser, "a loop with an [intro] needs loop-at, and loop-at needs an [intro]");
    if (score->loopAtMs) { // the intro's tempo is tuned to the loop point: say how far off
        // This is the tempo at which the intro lasts exactly loopAtMs. An intro of 7680 ticks with
        // loop-at 8000 gives 7680*60000/(480*8000) = 120. With loop-at 8100 it gives about 113.8,
        // more than 3% below 120, and fails.
        double tuned = score->sectionTicks[SCORE_INTRO] * 60000.0 /
                       ((double)TICKS_PER_QUARTER * score->loopAtMs);
        if (tuned < score->tempo * 0.97 || tuned > score->tempo * 1.03)
            return Fail(parser, "loop-at %d ms asks for tempo %.2f, far from %g", score->loopAtMs,
                        tuned, score->tempo);
        // The tuned tempo replaces the written one for the whole piece, intro and body.
        score->tempo = tuned;
    }
    // The tail is not counted. At 120 bpm the 240 s limit is 230400 ticks.
    double seconds = (double)(score->sectionTicks[SCORE_INTRO] + score->sectionTicks[SCORE_BODY]) *
                     60.0 / (score->tempo * TICKS_PER_QUARTER);
    if (seconds > MAX_SCORE_SECONDS) return Fail(parser, "longer than %d s", MAX_SCORE_SECONDS);
    return 0;
}

int ParseScore(const char* text, size_t size, Score* score, char* error, size_t errorSize) {
    *score = {};
    score->tempo = 120.0;
    score->beatsPerBar = 4;
    score->beatUnit = 4;
    // -1 marks the tail as unset. It is resolved after parsing once the form is known.
    score->tailSeconds = -1.0;
    score->room = 0.6;
    Parser parser = {};
    parser.score = score;
    parser.section = -1;
    parser.error = error;
    parser.errorSize = errorSize;
    // Checked before any line is read, so lineNumber is still 0 and the message has no prefix.
    if (size > MAX_SCORE_BYTES) return Fail(&parser, "score larger than %d bytes", MAX_SCORE_BYTES);
    size_t start = 0;
    while (start < size) {
        size_t end = start;
        while (end < size && text[end] != '\n') end++;
        parser.lineNumber++;
        if (end - start >= MAX_LINE)
            return Fail(&parser, "line longer than %d bytes", MAX_LINE - 1);
        // ParseLine writes into the line while cutting comments and splitting words, so each line
        // is copied into a writable buffer first.
        char line[MAX_LINE];
        memcpy(line, text + start, end - start);
        line[end - start] = '\0';
        if (ParseLine(&parser, line) != 0) return -1;
        start = end + 1;
    }
    // The last section is closed here because no marker follows it. CheckWhole reads the section
    // lengths this sets.
    CloseSection(&parser);
    // The default ring-out is 3 s for a loop and 2 s for a piece played once.
    if (score->tailSeconds < 0.0) score->tailSeconds = score->form == SCORE_LOOP ? 3.0 : 2.0;
    return CheckWhole(&parser);
}
