// The authored talk texts under content/talk/, read and checked once, for dat/talk/ and for
// the voices that speak their lines.
#pragma once
#include "draw/talk_texts.h"

enum TalkKind {
    STAGE_TALK_KIND,
    BOSS_TALK_KIND,
    OPENING_TALK_KIND,
    EPILOGUE_KIND,
    CREDITS_KIND,
    TALK_KINDS
};
enum {
    TALK_SOURCE_BYTES = 512, // an authored UTF-8 line, digits included
    TALK_BOX_BYTES = 76,     // 38 full-width characters: what one line of the text box holds
    MOST_SECTIONS = STAGE_COUNT,
    MOST_SLOTS = OPENING_TALK_SLOTS,
};

struct AuthoredTalk {
    const char* name;   // the file's name under content/talk/ and dat/talk/
    const char* header; // "stage" or "epilogue" before a section's number; nullptr: no sections
    int sections;
    int slots;     // per section
    int slotBytes; // in the game's table, the terminating zero included
    int digits;    // before the text: 0, 1 (portrait set) or 2 (speaker, portrait set)
    TalkKind kind;
    int used[MOST_SECTIONS];               // slots given in the file, empty ones included
    int lineOf[MOST_SECTIONS][MOST_SLOTS]; // where each given slot is in the file
    char utf8[MOST_SECTIONS][MOST_SLOTS][TALK_SOURCE_BYTES]; // "" for an empty slot
    char cp932[MOST_SECTIONS][MOST_SLOTS][TALK_SLOT_BYTES];
};

// The talk of that kind (the sequences' texts too), read from contentFolder/talk/ on the first
// call. nullptr when the file is missing or has a fault; every fault is reported once, as
// file:line.
const AuthoredTalk* AuthoredTalkOf(const char* contentFolder, TalkKind kind);
