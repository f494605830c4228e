/*
 * Reads a key script with one span per line: a frame range followed by key names and PAD:n bits,
 * where # starts a comment. ReadKeyScript parses each line through ParseFrames and ParseKey into a
 * KeyScript. KeysOfFrame then turns the spans that cover a given frame into a 256-entry key array
 * and a pad bit mask.
 */
#include "sim_keys.h"

#include "platform/platform.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static const struct {
    const char* name;
    int key;
} KeyNames[] = {
    {"LEFT", KEY_LEFT},      {"UP", KEY_UP},          {"RIGHT", KEY_RIGHT},
    {"DOWN", KEY_DOWN},      {"LSHIFT", KEY_LSHIFT},  {"RSHIFT", KEY_RSHIFT},
    {"LCTRL", KEY_LCONTROL}, {"RCTRL", KEY_RCONTROL}, {"LALT", KEY_LALT},
    {"RALT", KEY_RALT},      {"ESC", KEY_ESCAPE},     {"ENTER", KEY_RETURN},
    {"SPACE", KEY_SPACE},    {"TAB", KEY_TAB},        {"BACKSPACE", KEY_BACK},
    {"F1", KEY_F1},          {"F2", KEY_F2},          {"F3", KEY_F3},
    {"F4", KEY_F4},          {"F5", KEY_F5},          {"F6", KEY_F6},
    {"F7", KEY_F7},          {"F8", KEY_F8},          {"F9", KEY_F9},
    {"F10", KEY_F10},        {"F11", KEY_F11},        {"F12", KEY_F12},
};
static const uint8_t LetterKeys[26] = {
    KEY_A, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I, KEY_J, KEY_K, KEY_L, KEY_M,
    KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R, KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y, KEY_Z};
static const uint8_t DigitKeys[10] = {KEY_0, KEY_1, KEY_2, KEY_3, KEY_4,
                                      KEY_5, KEY_6, KEY_7, KEY_8, KEY_9};

// The key number of a name, or -1.
static int KeyOfName(const char* name) {
    for (const auto& entry : KeyNames)
        if (strcmp(entry.name, name) == 0) return entry.key;
    // Single letters must be upper case and are indexed from 'A', and digits from '0': Q maps
    // through LetterKeys[16], while q is unknown.
    if (strlen(name) == 1 && isupper((unsigned char)name[0])) return LetterKeys[name[0] - 'A'];
    if (strlen(name) == 1 && isdigit((unsigned char)name[0])) return DigitKeys[name[0] - '0'];
    return -1;
}

static int ParseFrames(const char* text, int* first, int* last) {
    char* end = nullptr;
    long a = strtol(text, &end, 10);
    long b = a;
    // At least one digit is needed and the value cannot be below zero, so "-5" and an empty word
    // fail.
    if (end == text || a < 0) return -1;
    if (*end == '-') {
        const char* second = end + 1;
        b = strtol(second, &end, 10);
        if (end == second || b < a) return -1;
    }
    // Whatever follows the number must be the end of the word: "120-180" gives frames 120 to 180
    // inclusive, "50" gives frame 50 alone, and both "5-" and "12x" fail.
    if (*end != '\0' || b > 100000000) return -1;
    *first = (int)a;
    *last = (int)b;
    return 0;
}

static int ParseKey(const char* word, KeySpan* span) {
    if (strncmp(word, "PAD:", 4) == 0) {
        char* end = nullptr;
        long bit = strtol(word + 4, &end, 10);
        if (end == word + 4 || *end != '\0' || bit < 0 || bit > 31) return -1;
        // PAD:3 sets bit 3, a value of 8; repeating a bit changes nothing.
        span->pad |= 1u << bit;
        return 0;
    }
    int key = KeyOfName(word);
    // A repeated key name takes another of the span's SPAN_KEYS places.
    if (key < 0 || span->keyCount == SPAN_KEYS) return -1;
    span->keys[span->keyCount++] = (uint8_t)key;
    return 0;
}

int ReadKeyScript(const char* path, KeyScript* script, char* error, int errorSize) {
    // The count is emptied first, so a failed read leaves only the spans parsed before the bad
    // line.
    script->count = 0;
    FILE* f = fopen(path, "r");
    if (!f) {
        snprintf(error, errorSize, "cannot read key script %s", path);
        return -1;
    }
    char line[1024];
    int lineNumber = 0, failed = 0;
    while (!failed && fgets(line, sizeof line, f)) {
        lineNumber++;
        char* comment = strchr(line, '#');
        // Text from # on is dropped before the line is split into words; a line with no words adds
        // no span.
        if (comment) *comment = '\0';
        char* save = nullptr;
        char* word = strtok_r(line, " \t\r\n", &save);
        if (!word) continue;
        if (script->count == MAX_KEY_SPANS) {
            snprintf(error, errorSize, "%s:%d: more than %d spans", path, lineNumber,
                     MAX_KEY_SPANS);
            failed = 1;
            break;
        }
        KeySpan* span = &script->spans[script->count];
        memset(span, 0, sizeof *span);
        if (ParseFrames(word, &span->first, &span->last) != 0) {
            snprintf(error, errorSize, "%s:%d: bad frame range '%s'", path, lineNumber, word);
            failed = 1;
            break;
        }
        while ((word = strtok_r(nullptr, " \t\r\n", &save))) {
            if (ParseKey(word, span) != 0) {
                snprintf(error, errorSize, "%s:%d: unknown key '%s'", path, lineNumber, word);
                failed = 1;
                break;
            }
        }
        // This is reached after a bad key as well, so the partly parsed span is counted before -1
        // is returned.
        script->count++;
    }
    fclose(f);
    return failed ? -1 : 0;
}

void KeysOfFrame(const KeyScript* script, int frame, uint8_t* keys, uint32_t* pad) {
    // The caller's array must hold 256 entries, one per key number.
    memset(keys, 0, 256);
    *pad = 0;
    for (int i = 0; i < script->count; i++) {
        const KeySpan* span = &script->spans[i];
        // Spans may overlap: a frame gets the union of the keys and pad bits of every span that
        // covers it, and each range includes both of its ends.
        if (frame < span->first || frame > span->last) continue;
        for (int k = 0; k < span->keyCount; k++) keys[span->keys[k]] = 1;
        *pad |= span->pad;
    }
}
