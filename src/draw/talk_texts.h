// The talk texts: the heroine's stage talks, the boss talks of every stage and the texts of the
// sequences (the opening talk before the last stage, its epilogues and the credits), CP932 lines
// in fixed slots, read from dat/talk/ at start-up.
#pragma once
#include "core/data_files.h"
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

enum {
    OPENING_TALK_SLOTS = 100,
    EPILOGUES = 2,
    EPILOGUE_SLOTS = 100,
    CREDIT_PAIRS = 19,
    SEQUENCE_SLOT_BYTES = 128, // zero-terminated; a slot whose first byte is 0 is empty
};

// Which of the two epilogues after the last stage.
enum { EPILOGUE_LONG = 0, EPILOGUE_SHORT = 1 };

// The talk in space before the last stage: byte 0 the speaker ('0' the heroine, '1' Riria), byte 1
// the heroine's portrait set '0'..'4', the text from byte 2; the talk runs to the first empty slot.
extern char OpeningTalk[OPENING_TALK_SLOTS][SEQUENCE_SLOT_BYTES];
// Plain lines of text; each epilogue runs to its first empty slot.
extern char EpilogueLines[EPILOGUES][EPILOGUE_SLOTS][SEQUENCE_SLOT_BYTES];
// The staff roll: [pair][0] the role, [pair][1] the name.
extern char CreditLines[CREDIT_PAIRS][2][SEQUENCE_SLOT_BYTES];

// Clears all tables and reads dat/talk/stage_talk.txt, boss_talk.txt, opening_talk.txt,
// epilogue.txt and credits.txt. A missing file, a bad line or a line that does not fit its slot
// leaves every table empty: returns -1
// with a message on stderr naming the file and line. 0 on success.
int LoadTalkTexts();
// Every talk text file.
void VisitTalkFiles(DataFileVisit visit, void* context);
