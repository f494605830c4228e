// The talk texts: the heroine's stage talks and the boss talks of every stage, CP932 lines in
// fixed slots, read from dat/talk/ at start-up.
#pragma once
#include "core/stages.h"

enum {
    STAGE_TALK_SLOTS = 20,
    BOSS_TALK_SLOTS = 25,
    TALK_SLOT_BYTES = 256, // zero-terminated; a slot whose first byte is 0 is empty
};

// Byte 0 the heroine's portrait set '0'..'5', the text from byte 1; a talk runs to the first
// empty slot.
extern char StageTalk[STAGE_COUNT][STAGE_TALK_SLOTS][TALK_SLOT_BYTES];
// Byte 0 the speaker ('0' the boss, '1' the heroine), byte 1 the heroine's portrait set ('0'
// on the boss's lines), the text from byte 2; each talk ends with an empty slot.
extern char BossTalk[STAGE_COUNT][BOSS_TALK_SLOTS][TALK_SLOT_BYTES];

// The closing words after stage 6: the long epilogue and the short one, plain CP932 lines; an
// empty slot ends each.
enum {
    EPILOGUES = 2,
    EPILOGUE_SLOTS = 100,
    SEQUENCE_SLOT_BYTES = 128,
    EPILOGUE_LONG = 0,
    EPILOGUE_SHORT = 1
};
extern char EpilogueLines[EPILOGUES][EPILOGUE_SLOTS][SEQUENCE_SLOT_BYTES];

// Clears both tables and reads dat/talk/stage_talk.txt and dat/talk/boss_talk.txt. A missing
// file, a bad line or a line that does not fit its slot leaves both tables empty: returns -1
// with a message on stderr naming the file and line. 0 on success.
int LoadTalkTexts();
