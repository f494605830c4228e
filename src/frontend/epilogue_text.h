// What the two endings after stage 6 share: their lines fade in and out one at a time, by 14 a
// frame, drawn in grey with a flicker.
#pragma once
#include <cstdint>

enum {
    EPILOGUE_ALPHA_STEP = 14,
    EPILOGUE_REST_FRAMES = 50,
    EPILOGUE_FADE_OUT_FRAMES = 255 / EPILOGUE_ALPHA_STEP + 1, // from full to below 0
};

struct EpilogueText {
    int32_t taken;   // lines taken so far; the shown one is taken - 1
    int32_t alpha;   // below 0 once the shown line has faded out
    int32_t quiet;   // frames since the line's voice ended (since it was taken, without one)
    int32_t leaving; // 1 while it fades out
};
extern EpilogueText EpilogueShown;

void ResetEpilogueText();
// 1 when the shown line has faded out (or none was shown yet) and the next one is due.
int EpilogueLineDue();
// 1 when the next line of the epilogue exists.
int EpilogueLineLeft(int epilogue);
// Takes the next line and, with a voice folder, plays its voice. 0 when no line is left.
int TakeEpilogueLine(int epilogue, const char* voiceFolder);
// One frame of fading: in up to 255, or out once leave has been asked for.
void FadeEpilogueLine(int leave);
// Once a frame: 1 when the line should fade out so that the next one comes 50 frames after
// its voice ended.
int EpilogueVoiceRested();
// The shown line at (100, 100) and the one before it at (100, 120).
void DrawEpilogueText(int epilogue);
// "start key:skip" and the like at the top left, at alpha 160.
void DrawSkipHint(const char* text);
