// The main ending after stage 4: credits rising over drifting pictures and the cast's faces, a
// thank-you, the end mark, then two closing lines that depend on how the run went. Pause skips
// straight to the closing lines.
#pragma once
#include "draw/talk_texts.h"

#include <cstdint>

enum {
    ENDING_SLOTS = 16, // rising credits and the thank-you; about eight are ever up at once
    ENDING_PICTURES = 11,
    ENDING_SKIP_FROM = 201,      // Pause before this frame does nothing
    ENDING_CLOSING_FROM = 7472,  // the closing lines; Pause jumps here
    ENDING_WAIT_FOR_SHOT = 7672, // the closing lines stay until Shot
    ENDING_LAST_FRAME = 7799,
};

enum { ENDING_SLOT_TEXT = 1, ENDING_SLOT_PICTURE = -1 };

// Something rising up the screen: a credit line or the thank-you picture; type 0 is free.
struct EndingSlot {
    int32_t type;
    double x, y;
    int32_t colour; // a COLOUR_ number
    int32_t font;   // a FONT_ number
    char text[SEQUENCE_SLOT_BYTES];
};

// One of the ending pictures, drifting down while it turns, grows and fades.
struct EndingPictureRecord {
    int32_t active;
    int32_t number;
    int32_t age;
    double x, y, scale, angle;
};

struct EndingHandleRecord {
    int32_t pictures[ENDING_PICTURES];
    int32_t thankYou, endMark;
    int32_t music, endSound;
};

extern int32_t EndingFrame;         // 0..7799; 0 marks the first frame
extern int32_t EndingCreditsShown;  // credit pairs started so far
extern int32_t EndingPicturesShown; // pictures started so far
extern EndingSlot EndingSlots[ENDING_SLOTS];
extern EndingPictureRecord EndingPicture;
extern EndingHandleRecord EndingHandles;

// The Ending mode handler.
void EndingScreen();
// Stops the music and lets every image and sound of the ending go, faces included.
void FreeEndingAssets();
