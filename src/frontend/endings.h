// The endings after stage 6 and the staff roll: one mode each, one frame a call; each frees
// what it loaded when it hands over, so it can run again.
#pragma once
#include <cstdint>

enum { STAFF_STRIPS = 14, EXTRA_ENDING_PICTURES = 3 };
enum ExtraEndingStage { ENDING_TEXT = 0, ENDING_FLASH = 1, ENDING_CLOSING = 2 };
enum { FLASH_LINE = 27, CLOSING_SKIPPED = 601 };

struct ExtraEndingState {
    int32_t frame;      // c
    int32_t stage;      // ExtraEndingStage
    int32_t stageFrame; // frames into the flash or the closing
    int32_t flashed;    // 1 once the flash has run
};
extern ExtraEndingState ExtraEndingRun;
extern int32_t ExtraEndingImages[EXTRA_ENDING_PICTURES]; // end.png, end2.png, end3.png
void ExtraEndingScreen();

extern int32_t ExtraEndingShortFrame;
void ExtraEndingShortScreen();

struct StaffRollState {
    int32_t frame;       // c: logic steps, following the millisecond clock
    int32_t startMillis; // the clock when the roll began
    int32_t stripsShown;
    int32_t stripSteps; // steps the running strip pair has run; -1 when none runs
    double stripX;
    int32_t logoLight; // 255 down to 0 once Shot has been pressed under the logo
    int32_t dimming;
};
extern StaffRollState StaffRollRun;
struct StaffRollHandles {
    int32_t music, logo;
    int32_t roles[STAFF_STRIPS]; // staff.png
    int32_t names[STAFF_STRIPS]; // staff2.png
};
extern StaffRollHandles StaffRollAssets;
void StaffRollScreen();
