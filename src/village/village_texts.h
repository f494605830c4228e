// The village's texts: the prologue that rises up the screen and what its people say, read from
// dat/village/prologue.txt and dat/village/talk.txt (CP932, written by assetgen from
// content/village/, whose files describe the format).
#pragma once

enum { PROLOGUE_LINES = 52, VILLAGE_PERSONS = 8, TALK_SETS = 9, TALK_PAGES = 8 };
enum { TEXT_SLOT_BYTES = 256 };
// The longest line in CP932 bytes, so that it stays on screen: a prologue line is drawn in the
// 20-pixel font from x = 25 across the 640-pixel screen (28 full-width characters), a talk page
// in the 14-pixel font from x = 45 inside the 600-pixel speech box (38 full-width characters).
enum { PROLOGUE_LINE_BYTES = 56, TALK_PAGE_BYTES = 76 };

// Zero-terminated lines; an empty line is a pause in the prologue and ends a talk.
extern char PrologueLines[PROLOGUE_LINES][TEXT_SLOT_BYTES];
extern char TalkTable[VILLAGE_PERSONS][TALK_SETS][TALK_PAGES][TEXT_SLOT_BYTES];

// Clears both tables and reads the two files into them. 0 on success; -1, with a message on
// stderr naming the file and line, when a file is missing or a line is too long, names a
// person, set or page out of range, or is a malformed header. After a failure both tables are
// left empty: nothing is ever cut to fit.
int LoadVillageTexts();

// "@person P set S" exactly, P and S of one to three digits: 0 with them, -1 when the line has
// another form. Shared by the generator's check and the game's reader, so both read one format.
inline int ParseVillageTalkHeader(const char* text, int* person, int* set) {
    static const char PersonWord[] = "@person ", SetWord[] = " set ";
    enum { MOST_DIGITS = 3 };
    auto number = [](const char* p, int* value) -> const char* {
        int digits = 0;
        *value = 0;
        while (*p >= '0' && *p <= '9' && digits < MOST_DIGITS) {
            *value = *value * 10 + (*p++ - '0');
            digits++;
        }
        return digits > 0 && !(*p >= '0' && *p <= '9') ? p : nullptr;
    };
    for (int i = 0; PersonWord[i]; i++)
        if (text[i] != PersonWord[i]) return -1;
    const char* p = number(text + sizeof PersonWord - 1, person);
    for (int i = 0; p && SetWord[i]; i++)
        if (p[i] != SetWord[i]) return -1;
    p = p ? number(p + sizeof SetWord - 1, set) : nullptr;
    return p && *p == '\0' ? 0 : -1;
}
