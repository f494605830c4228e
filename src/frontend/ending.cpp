// The main ending: one pass per frame over EndingFrame, everything timed from it.
#include "frontend/ending.h"

#include "core/catalogue.h"
#include "core/image_catalogue.h"
#include "core/maths.h"
#include "core/run.h"
#include "core/save.h"
#include "core/shop_items.h"
#include "core/sounds.h"
#include "frontend/front_assets.h"
#include "input/input.h"
#include "platform/platform.h"

#include <cstdio>
#include <cstring>

// Frame of the ending, counted from 0. A 0 on entry makes EndingScreen call StartEnding, and
// LeaveEnding sets it back to 0 for the next ending.
int32_t EndingFrame;
// Credit pairs started so far. StartCredit stops at CREDIT_PAIRS, so each pair is shown once.
int32_t EndingCreditsShown;
int32_t EndingPicturesShown;
// Slots of rising text and the thank-you picture. Type 0 marks a free slot, and ClearSlots zeroes
// every one.
EndingSlot EndingSlots[ENDING_SLOTS];
// One tilted picture at a time. Each starts at frame 301 of a 604-frame period and lives 600
// frames, so it is gone four frames before the next begins.
EndingPictureRecord EndingPicture;
EndingHandleRecord EndingHandles;

enum {
    ENDING_VOLUME = 80, // music and closing sound, over their divisors
    CREDIT_EVERY = 302,
    CREDIT_AT = 150, // within each period
    ROLE_X = 120,
    ROLE_Y = 510,
    NAME_X = 140,
    NAME_Y = 580,
    TEXT_GONE_ABOVE = -60,
    PICTURE_EVERY = 604,
    PICTURE_AT = 301,
    PICTURE_LIFE = 600,
    PICTURE_X = 380,
    PICTURE_X_SPREAD = 50,
    PICTURE_Y_SPREAD = 150,
    PICTURE_SETTLING = 128, // frames of the opening turn and fade-in
    PICTURE_FADE_AFTER = 472,
    FACE_FROM = 301,
    FACE_LIFE = 906,
    FACE_FADE_IN = 255,
    FACE_FADE_OUT_AFTER = 651,
    THANK_YOU_FRAME = 6212,
    THANK_YOU_X = 95,
    THANK_YOU_Y = 480,
    PICTURE_GONE_ABOVE = -150,
    END_MARK_FROM = 6823,
    END_MARK_UNTIL = 7350, // also where the music has faded to nothing
    END_MARK_FADE_IN_UNTIL = 6949,
    END_MARK_FADE_OUT_FROM = 7223,
    MUSIC_FADE_FROM = 7096,
    END_MARK_X = 170,
    END_MARK_Y = 190,
    CLOSING_FADE_OUT_FROM = 7673,
    CLOSING_X = 50,
    CLOSING_Y = 290,
    CLOSING_Y2 = 320,
};
constexpr double PICTURE_START_SCALE = 0.5, PICTURE_SETTLE_GROWTH = 0.00234375,
                 PICTURE_SETTLE_TURN = 0.0040906154, PICTURE_GROWTH = 0.00078125,
                 PICTURE_TURN = 0.000818123, PICTURE_FALL = 0.5, FACE_X = -120, FACE_Y = 200,
                 FACE_RISE = 0.3, SLOT_RISE = 1;

// Faces come in this order, one after another.
static const int FaceOrder[ENDING_FACES] = {0, 5, 2, 4, 3, 1};

static int Clamp255(int alpha) {
    return alpha < 0 ? 0 : alpha > 255 ? 255 : alpha;
}

static void LoadEndingSound(int32_t* handle, const char* path, int divisor) {
    // A divisor of 0 leaves the sound unloaded, and a handle already held is kept, so a repeated
    // call never loads twice. The volume is integer: a divisor of 3 gives 80 / 3 = 26.
    if (divisor == 0 || *handle != 0) return;
    *handle = LoadSound(path);
    SetSoundVolume(*handle, ENDING_VOLUME / divisor);
}

static void FreeSoundHandle(int32_t* handle) {
    // A zero handle is skipped. Zeroing it afterwards lets LoadEndingSound load it again for a
    // later ending.
    if (*handle == 0) return;
    StopSound(*handle);
    FreeSound(*handle);
    *handle = 0;
}

static void LoadEndingAssets() {
    EndingHandleRecord* h = &EndingHandles;
    char path[32];
    for (int k = 0; k < ENDING_PICTURES; k++) {
        snprintf(path, sizeof path, "dat/img/ending/%d.png", k);
        LoadImageOnce(&h->pictures[k], path);
    }
    LoadImageOnce(&h->thankYou, "dat/img/menu/thankyou.png");
    LoadImageOnce(&h->endMark, "dat/img/menu/end.png");
    // The faces may still be held from an earlier ending that did not finish.
    FreeEndingFaces();
    LoadEndingFaces();
    LoadEndingSound(&h->music, "dat/music/ending.ogg", MusicVolumeDivisor);
    LoadEndingSound(&h->endSound, "dat/se/end.wav", SoundVolumeDivisor);
}

void FreeEndingAssets() {
    EndingHandleRecord* h = &EndingHandles;
    for (int32_t& picture : h->pictures) FreeImageHandle(&picture);
    FreeImageHandle(&h->thankYou);
    FreeImageHandle(&h->endMark);
    FreeEndingFaces();
    FreeSoundHandle(&h->music);
    FreeSoundHandle(&h->endSound);
}

static void ClearSlots() {
    memset(EndingSlots, 0, sizeof EndingSlots);
}

static EndingSlot* FreeSlot() {
    for (EndingSlot& slot : EndingSlots)
        if (slot.type == 0) return &slot;
    return nullptr;
}

static void StartTextSlot(double x, double y, int colour, int font, const char* text) {
    EndingSlot* slot = FreeSlot();
    // With every slot taken, the line is simply not shown. The snprintf cuts a text longer than
    // the slot holds.
    if (!slot) return;
    *slot = EndingSlot{ENDING_SLOT_TEXT, x, y, colour, font, {}};
    snprintf(slot->text, sizeof slot->text, "%s", text);
}

static void StartEnding() {
    ClearSlots();
    EndingPicture = EndingPictureRecord{};
    EndingCreditsShown = 0;
    EndingPicturesShown = 0;
    LoadEndingAssets();
    PlaySound(EndingHandles.music, PLAY_ONCE, 1);
}

static void StartCredit(int t) {
    // Credits start at frames 150, 452, 754 and so on. The role at y 510 rises one pixel a frame
    // until above -60, living 571 frames, so several pairs are on screen together.
    if (t % CREDIT_EVERY != CREDIT_AT || EndingCreditsShown >= CREDIT_PAIRS) return;
    const char(*pair)[SEQUENCE_SLOT_BYTES] = CreditLines[EndingCreditsShown++];
    StartTextSlot(ROLE_X, ROLE_Y, COLOUR_YELLOW, FONT_20_3, pair[0]);
    StartTextSlot(NAME_X, NAME_Y, COLOUR_WHITE, FONT_60_3, pair[1]);
}

static void StartPicture(int t) {
    if (t % PICTURE_EVERY != PICTURE_AT || EndingPicturesShown >= ENDING_PICTURES) return;
    int k = EndingPicturesShown++;
    EndingPictureRecord* p = &EndingPicture;
    *p = EndingPictureRecord{1, k, 0, 0, 0, PICTURE_START_SCALE, 0};
    // The picture falls 0.5 a frame, 300 pixels over its life.
    p->x = PICTURE_X + VisualRandom(PICTURE_X_SPREAD);
    p->y = VisualRandom(PICTURE_Y_SPREAD);
    // Even pictures lean left and odd ones right; both straighten, then turn on a little.
    p->angle = k % 2 == 0 ? -Pi / 4 : Pi / 4;
}

static void PictureStep() {
    EndingPictureRecord* p = &EndingPicture;
    if (!p->active) return;
    int a = p->age;
    double towardsZero = p->number % 2 == 0 ? 1 : -1;
    int alpha = 255;
    // Over the first 128 frames, alpha goes 0, 2 ... 254 and scale grows 0.003125 a frame in all,
    // to 0.9. The combined turn is about 0.63 radians, leaving about 0.16 of the 0.785 lean. The
    // slower turn then carries the picture past upright.
    if (a < PICTURE_SETTLING) {
        p->scale += PICTURE_SETTLE_GROWTH;
        p->angle += towardsZero * PICTURE_SETTLE_TURN;
        alpha = 2 * a;
    }
    // From age 473 this overrides the full alpha: 253, 251 ... down to 1 at age 599. The scale
    // ends at 0.5 + 0.3 + 0.46875 = 1.26875.
    if (a > PICTURE_FADE_AFTER) alpha = 2 * PICTURE_LIFE - 1 - 2 * a;
    p->scale += PICTURE_GROWTH;
    p->angle += towardsZero * PICTURE_TURN;
    SetBlend(BLEND_ALPHA, Clamp255(alpha));
    DrawImageCentred(p->x, p->y, p->scale, p->angle, EndingHandles.pictures[p->number], 1, 0);
    SetBlend(BLEND_NONE, 0);
    p->y += PICTURE_FALL;
    // The age counts up after drawing, so the last frame drawn is at age 599.
    if (++p->age >= PICTURE_LIFE) p->active = 0;
}

// One face at a time, each rising slowly while it fades in, holds and fades out.
static void DrawFace(int t) {
    if (t < FACE_FROM) return;
    // Example: t = 1207 gives k = 1 and n = 0, so face FaceOrder[1] = 5 begins. From frame 5737
    // all six are done and nothing is drawn.
    int k = (t - FACE_FROM) / FACE_LIFE, n = (t - FACE_FROM) % FACE_LIFE;
    if (k >= ENDING_FACES) return;
    // Alpha climbs as n / 2 to 127, holds at 128 through n = 651, then falls from 126 to 0 at n =
    // 905. The face rises 0.3 pixels a frame, 271.5 over its life.
    int alpha = n < FACE_FADE_IN ? n / 2 : n <= FACE_FADE_OUT_AFTER ? 128 : (FACE_LIFE - 1 - n) / 2;
    SetBlend(BLEND_ALPHA, alpha);
    DrawImage(FACE_X, FACE_Y - FACE_RISE * n, EndingFaceImages[FaceOrder[k]], 1);
    SetBlend(BLEND_NONE, 0);
}

static void SlotsStep() {
    for (EndingSlot& slot : EndingSlots) {
        if (slot.type == ENDING_SLOT_TEXT)
            DrawText((int)slot.x, (int)slot.y, slot.text, Colours[slot.colour],
                     FontHandles[slot.font], 0);
        if (slot.type == ENDING_SLOT_PICTURE) DrawImage(slot.x, slot.y, EndingHandles.thankYou, 1);
        // Slots are drawn before they rise, so a new one first shows at its start point. Text is
        // freed above -60, the thank-you picture above -150, which is 630 frames from y 480.
        if (slot.type == 0) continue;
        slot.y -= SLOT_RISE;
        double goneAbove = slot.type == ENDING_SLOT_TEXT ? TEXT_GONE_ABOVE : PICTURE_GONE_ABOVE;
        if (slot.y < goneAbove) slot.type = 0;
    }
}

static void EndMarkStep(int t) {
    // The music fades from its own volume to nothing over these frames; the frames left alone
    // would count down from 254, first making the music three times louder.
    if (t >= MUSIC_FADE_FROM && t <= END_MARK_UNTIL && MusicVolumeDivisor != 0)
        SetSoundVolume(EndingHandles.music, ENDING_VOLUME * (END_MARK_UNTIL - t) /
                                                (END_MARK_UNTIL - MUSIC_FADE_FROM) /
                                                MusicVolumeDivisor);
    if (t < END_MARK_FROM || t >= END_MARK_UNTIL) return;
    int alpha = 255;
    // Alpha runs from 2 at frame 6823 up to 254 at 6949, stays 255, then from 7223 drops 253, 251
    // ... to 1 at 7349.
    if (t <= END_MARK_FADE_IN_UNTIL) alpha = 2 * t - 2 * END_MARK_FROM + 2;
    if (t >= END_MARK_FADE_OUT_FROM) alpha = 2 * END_MARK_UNTIL - 1 - 2 * t;
    SetBlend(BLEND_ALPHA, Clamp255(alpha));
    DrawImage(END_MARK_X, END_MARK_Y, EndingHandles.endMark, 1);
    SetBlend(BLEND_NONE, 0);
}

// The closing words: a hint at the extra stage for a run without continues, else a nudge
// towards one, or only dots once the axe is bought anyway.
static void ClosingLines(const char** first, const char** second) {
    // ContinueRun doubles MoneyDivisor and GameOver sets it back to 1, so 1 here means the run
    // used no continue.
    if (MoneyDivisor == 1) {
        *first = "You can buy an ax.";
        *second = "Challenge the extra stage...";
    } else if (OwnedItems[SHOP_AXE]) {
        *first = "";
        *second = "....";
    } else {
        *first = "Go clear without continue.";
        *second = "";
    }
}

static void ClosingStep(int t) {
    // A skip jumps straight to this frame, so the closing sound plays whether or not the ending
    // was skipped.
    if (t == ENDING_CLOSING_FROM) PlaySound(EndingHandles.endSound, PLAY_ONCE, 1);
    // Alpha ramps up by 2 a frame and down by 2 a frame towards the last frame. Clamp255 caps it
    // whatever the span.
    int alpha = t < CLOSING_FADE_OUT_FROM ? 2 * (t - ENDING_CLOSING_FROM)
                                          : 2 * ENDING_LAST_FRAME + 1 - 2 * t;
    const char *first, *second;
    ClosingLines(&first, &second);
    SetBlend(BLEND_ALPHA, Clamp255(alpha));
    DrawText(CLOSING_X, CLOSING_Y, first, Colours[COLOUR_YELLOW], FontHandles[FONT_16_3], 0);
    DrawText(CLOSING_X, CLOSING_Y2, second, Colours[COLOUR_YELLOW], FontHandles[FONT_16_3], 0);
    SetBlend(BLEND_NONE, 0);
}

static void SkipToClosing() {
    // Only the music needs stopping. The credits, pictures and faces are started only before the
    // closing frame, so they never return.
    StopSound(EndingHandles.music);
    ClearSlots();
    EndingPicture.active = 0;
    EndingFrame = ENDING_CLOSING_FROM;
}

static void LeaveEnding() {
    FreeEndingAssets();
    ClearSlots();
    EndingPicture = EndingPictureRecord{};
    EndingCreditsShown = 0;
    EndingPicturesShown = 0;
    EndingFrame = 0;
    // Every counter and slot is reset so the next ending runs StartEnding from frame 0 with fresh
    // state.
    GameMode = Title;
}

void EndingScreen() {
    if (EndingFrame == 0) StartEnding();
    // Pause skips only inside this window; in the closing part, it does nothing.
    if (EndingFrame >= ENDING_SKIP_FROM && EndingFrame < ENDING_CLOSING_FROM &&
        ButtonPressed(Pause))
        SkipToClosing();
    int t = EndingFrame;
    if (t < ENDING_CLOSING_FROM) {
        StartCredit(t);
        StartPicture(t);
        if (t == THANK_YOU_FRAME)
            if (EndingSlot* slot = FreeSlot())
                *slot = EndingSlot{ENDING_SLOT_PICTURE, THANK_YOU_X, THANK_YOU_Y, 0, 0, {}};
        PictureStep();
        DrawFace(t);
        SlotsStep();
        EndMarkStep(t);
    } else {
        ClosingStep(t);
    }
    DrawText(0, 0, "Start Key:Skip", Colours[COLOUR_WHITE], FontHandles[FONT_11_2], 0);
    // At ENDING_WAIT_FOR_SHOT the frame holds until Shot is pressed; every other frame advances by
    // one per call.
    if (t != ENDING_WAIT_FOR_SHOT || ButtonPressed(Shot)) EndingFrame = t + 1;
    if (EndingFrame > ENDING_LAST_FRAME) LeaveEnding();
}
