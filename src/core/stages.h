// The stages by number, and the frames every stage shares.
#pragma once

enum StageId {
    FIRST_STAGE = 0,
    LAST_MAIN_STAGE = 4,   // the main game is stages 0..4 in one run
    FIRST_EXTRA_STAGE = 5, // the extra stages are single-stage runs
    LAST_STAGE = 6,
    BONUS_STAGE = 7, // practice only
    STAGE_COUNT = 8
};

// The stage clock's frame at which the stage talk opens.
enum { TALK_STAGE_FRAME = 701, LAST_STAGE_TALK_FRAME = 951 }; // the stage talk holds the clock here

// 1 while an extra stage is played.
int InExtraStage();
