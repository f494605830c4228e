// The authored talk texts under content/talk/, read and checked once, for dat/talk/ and for
// the voices that speak their lines.
#pragma once
#include "draw/talk_texts.h"

enum TalkKind { STAGE_TALK_KIND, BOSS_TALK_KIND, TALK_KINDS };
enum {
    TALK_SOURCE_BYTES = 512, // an authored UTF-8 line, digits included
    TALK_BOX_BYTES = 76,     // 38 full-width characters: what one line of the text box holds
};

struct AuthoredTalk {
    const char* name;      // the file's name under content/talk/ and dat/talk/
    int slots;             // per stage
    int digits;            // before the text: 1 (portrait set) or 2 (speaker, portrait set)
    int used[STAGE_COUNT]; // slots given in the file, empty ones included
    int lineOf[STAGE_COUNT][BOSS_TALK_SLOTS]; // where each given slot is in the file
    char utf8[STAGE_COUNT][BOSS_TALK_SLOTS][TALK_SOURCE_BYTES]; // "" for an empty slot
    char cp932[STAGE_COUNT][BOSS_TALK_SLOTS][TALK_SLOT_BYTES];
};

// The talk of that kind, read from contentFolder/talk/ on the first call. nullptr when the file
// is missing or has a fault; every fault is reported once, as file:line.
const AuthoredTalk* AuthoredTalkOf(const char* contentFolder, TalkKind kind);
