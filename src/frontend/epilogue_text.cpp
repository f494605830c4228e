// The fading lines of the endings after stage 6.
#include "frontend/epilogue_text.h"

#include "core/catalogue.h"
#include "draw/talk_kit.h"
#include "draw/talk_texts.h"
#include "platform/platform.h"

#include <cstring>

// Keeps one shared record of the epilogue line on screen and drives its fade. Each frame a caller
// asks EpilogueLineDue, takes the next line with TakeEpilogueLine when it is due, and otherwise
// feeds FadeEpilogueLine with EpilogueVoiceRested's answer; DrawEpilogueText reads the same
// record. ResetEpilogueText must run before an ending starts, since taken indexes the line table.
EpilogueText EpilogueShown;

enum { TEXT_X = 100, SHOWN_Y = 100, EARLIER_Y = 120, FLICKER_BASE = 215, FLICKER = 40 };
enum { EPILOGUE_VOICE_VOLUME = 100, GREY = 128, SKIP_HINT_ALPHA = 160 };

void ResetEpilogueText() {
    memset(&EpilogueShown, 0, sizeof EpilogueShown);
    // Alpha -1, not 0, makes the first line due at once; at 0 FadeEpilogueLine would return early
    // on taken 0, so no line would ever come.
    EpilogueShown.alpha = -1;
}

int EpilogueLineDue() {
    return EpilogueShown.alpha < 0;
}

int EpilogueLineLeft(int epilogue) {
    int next = EpilogueShown.taken;
    // The table's slot count bounds the walk, and an empty first character ends the lines before
    // that.
    return next < EPILOGUE_SLOTS && EpilogueLines[epilogue][next][0] != 0;
}

int TakeEpilogueLine(int epilogue, const char* voiceFolder) {
    if (!EpilogueLineLeft(epilogue)) return 0;
    // The voice number is the line's slot before the increment, so slot 0 plays voice 0.
    if (voiceFolder) PlayTalkVoice(voiceFolder, EpilogueShown.taken, EPILOGUE_VOICE_VOLUME);
    EpilogueShown.taken++;
    EpilogueShown.alpha = 0;
    EpilogueShown.quiet = EpilogueShown.leaving = 0;
    return 1;
}

void FadeEpilogueLine(int leave) {
    if (EpilogueShown.taken == 0) return;
    if (leave) EpilogueShown.leaving = 1;
    // Leaving stays set until the next line is taken, so alpha keeps falling past 0 and
    // EpilogueLineDue turns true.
    if (EpilogueShown.leaving) {
        EpilogueShown.alpha -= EPILOGUE_ALPHA_STEP;
        return;
    }
    EpilogueShown.alpha += EPILOGUE_ALPHA_STEP;
    if (EpilogueShown.alpha > 255) EpilogueShown.alpha = 255;
}

// The fade-out is timed back from the next line, so that it comes 50 frames after the voice.
int EpilogueVoiceRested() {
    if (VoicePlaying())
        EpilogueShown.quiet = 0;
    else
        EpilogueShown.quiet++;
    // EPILOGUE_FADE_OUT_FRAMES is 255 / 14 + 1 = 19, so fading starts after 31 quiet frames; 19
    // steps of 14 take 255 to -11, making the next line due 50 frames after the voice.
    return EpilogueShown.quiet >= EPILOGUE_REST_FRAMES - EPILOGUE_FADE_OUT_FRAMES;
}

void DrawEpilogueText(int epilogue) {
    int shown = EpilogueShown.taken - 1;
    if (shown < 0 || EpilogueShown.alpha <= 0) return;
    int light = EpilogueShown.alpha;
    uint32_t grey = PackColour(GREY, GREY, GREY);
    // Brightness follows alpha, darkening the grey as it fades, while the blend flickers randomly
    // above 215.
    SetBrightness(light, light, light);
    SetBlend(BLEND_ALPHA, FLICKER_BASE + VisualRandom(FLICKER));
    DrawText(TEXT_X, SHOWN_Y, EpilogueLines[epilogue][shown], grey, FontHandles[FONT_18_2], 0);
    if (shown > 0)
        DrawText(TEXT_X, EARLIER_Y, EpilogueLines[epilogue][shown - 1], grey,
                 FontHandles[FONT_18_2], 0);
    // Restored so later drawing is unaffected.
    SetBlend(BLEND_NONE, 255);
    SetBrightness(255, 255, 255);
}

void DrawSkipHint(const char* text) {
    SetBlend(BLEND_ALPHA, SKIP_HINT_ALPHA);
    DrawText(0, 0, text, PackColour(255, 255, 255), FontHandles[FONT_11_2], 0);
    SetBlend(BLEND_NONE, 255);
}
