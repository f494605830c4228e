// The talk in space before the last stage: the heroine meets Riria over a star field, then the
// last stage starts.
#pragma once
#include <cstdint>

struct OpeningRecord {
    int32_t frame;       // frames since the talk started; 0 marks the first frame
    int32_t line;        // the slot shown
    int32_t shownBefore; // the slot shown before it, or -1
    int32_t textAlpha;   // below 0 once a line has faded out
    int32_t fading;      // Shot has hurried the line: it fades out
    int32_t faceSet;     // the heroine's portrait set on the line shown
};
extern OpeningRecord Opening;
extern int32_t OpeningMusic; // dat/music/fant_op.ogg while the talk runs

// The ExtraOpening mode handler.
void ExtraOpeningScreen();
