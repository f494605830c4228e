/*
 * Runs the prologue off VillageFrame alone: the cue, the stage step and the lines step each act at
 * fixed frame values. The prologue ends when VillageFrame is set to PROLOGUE_END, either on Pause
 * or at PROLOGUE_OVER. After that, VillageHandler's increments keep PrologueRunning false.
 */
#include "village/prologue.h"

#include "core/catalogue.h"
#include "input/input.h"
#include "platform/platform.h"
#include "village/village_state.h"

enum {
    PROLOGUE_MUSIC_FROM = 90,
    LINE_EVERY = 150,
    LINE_START_Y = 367,
    LINE_LIFE = 510,
    LINE_X = 25,
    FADE_SLOW_UNTIL = 8249,
    FADE_FAST_FROM = 8210,
    PROLOGUE_MUSIC_STOPS = 8250,
    PROLOGUE_OVER = 8465,
    HINT_FROM = 300,
};
constexpr double SLOW_FADE_STEP = 0.0266667, LINE_RISE = 0.5;

int PrologueRunning() {
    return VillageFrame < PROLOGUE_END;
}

static void StopPrologueMusic() {
    if (SoundPlaying(VillageHandles.prologueMusic)) StopSound(VillageHandles.prologueMusic);
}

// The free village begins: its music, and the prologue's is let go.
static void EndPrologue() {
    StopPrologueMusic();
    VillageFrame = PROLOGUE_END;
    PlaySound(VillageHandles.music, PLAY_LOOP, 1);
}

void PrologueMusicCue() {
    if (VillageFrame == PROLOGUE_MUSIC_FROM) PlaySound(VillageHandles.prologueMusic, PLAY_LOOP, 1);
}

int PrologueStageStep() {
    int n = VillageFrame;
    // Pause is ignored while the tree event's timer runs.
    if (n < PROLOGUE_END && TreeCutTimer == 0 && ButtonPressed(Pause)) {
        EndPrologue();
    } else if (n == PROLOGUE_MUSIC_STOPS) {
        StopPrologueMusic();
    } else if (n == PROLOGUE_OVER) {
        EndPrologue();
    }
    n = VillageFrame;
    // Frees the prologue music once, on the frame VillageFrame equals PROLOGUE_END. Zeroing the
    // handle keeps it from being freed twice.
    if (n == PROLOGUE_END && VillageHandles.prologueMusic) {
        FreeSound(VillageHandles.prologueMusic);
        VillageHandles.prologueMusic = 0;
    }
    if (n > HINT_FROM && n < PROLOGUE_END)
        DrawText(520, 462, "start key:OP skip", Colours[COLOUR_WHITE], FontHandles[FONT_14_2], 0);
    if (n >= PROLOGUE_END) return 255;
    if (n < PROLOGUE_FADE_FROM) return 0;
    if (n <= FADE_SLOW_UNTIL) return (int)(SLOW_FADE_STEP * (n - PROLOGUE_FADE_FROM));
    // The fast ramp reaches exactly 255 at PROLOGUE_OVER, since 8465 − 8210 = 255.
    return n - FADE_FAST_FROM;
}

void PrologueLinesStep() {
    if (!PrologueRunning()) return;
    // A new line tries to start on frames 149, 299 and so on. If every slot is busy, the same line
    // waits for the next such frame.
    if (VillageFrame % LINE_EVERY == LINE_EVERY - 1 && NextPrologueLine < PROLOGUE_LINES) {
        for (PrologueSlot& slot : PrologueSlots) {
            if (slot.line >= 0) continue;
            slot = PrologueSlot{NextPrologueLine++, 0, LINE_START_Y};
            break;
        }
    }
    for (PrologueSlot& slot : PrologueSlots) {
        if (slot.line < 0) continue;
        slot.y -= LINE_RISE;
        slot.counter++;
        if (slot.counter >= LINE_LIFE) {
            slot.line = -1;
            continue;
        }
        // Fades in by 1 a frame up to 255, then out: counter 300 gives 210 and counter 509 gives
        // 1. Over its 510 frames a line rises 255 pixels from y 367.
        int alpha = slot.counter <= 255 ? slot.counter : LINE_LIFE - slot.counter;
        SetBlend(BLEND_ALPHA, alpha);
        DrawText(LINE_X, (int)slot.y, PrologueLines[slot.line], Colours[COLOUR_WHITE],
                 FontHandles[FONT_20_3], 0);
        SetBlend(BLEND_NONE, 0);
    }
}
