/*
 * Holds what both talks share: the line advance, the animated portraits, the voice and the text
 * box. DrawTalkFaces is called each drawn frame of a talk, so each call advances both faces' blink
 * and mouth animation once. The mouth moves only for the speaker, and only while a voice plays.
 * The listener is drawn first at the layout's dim brightness, then full brightness is restored and
 * the speaker is drawn over it. Portrait sets are loaded when first drawn and all released
 * together by FreeTalkPortraits; ResetTalkAnimation is meant to come before a talk.
 */
#include "draw/talk_kit.h"

#include "boss/boss.h"
#include "core/catalogue.h"
#include "core/config.h"
#include "core/image_catalogue.h"
#include "core/run.h"
#include "core/stages.h"
#include "draw/dialogue.h"
#include "input/input.h"
#include "platform/platform.h"

#include <cstdio>

enum { BOX_ALPHA = 180, TEXT_ALPHA = 220, LISTENER_BRIGHTNESS = 155 };
// Riria's overlays, from her picture's top-left corner.
enum { BOSS_BLINK_X = 237, BOSS_BLINK_Y = 97, BOSS_MOUTH_X = 247, BOSS_MOUTH_Y = 118 };

// Heroine at (-90, 100), the other face at (80, 50), listener at brightness 155 of 255.
const TalkLayout PlayTalkLayout = {-90, 100, 80, 50, LISTENER_BRIGHTNESS};
enum { BODY = 0, BLINK = 1, MOUTH = 2, SINGLE_PICTURE_SET = 5 };

// blinkFrames is how long a blink lasts, blinkChance the range of the roll that must come up 0 to
// start one, and mouthFrames the frames the mouth must hold before it may flip.
struct FaceTiming {
    int blinkFrames, blinkChance, mouthFrames;
};
static const FaceTiming HeroineTiming = {4, 70, 4}, BossTiming = {12, 110, 7};

// Where the blink and mouth overlays sit on the heroine's sets 0..4.
static const struct {
    int blinkX, blinkY, mouthX, mouthY;
} HeroineOverlays[SINGLE_PICTURE_SET] = {
    {182, 52, 199, 85}, {181, 50, 198, 80}, {179, 71, 196, 99},
    {216, 67, 231, 96}, {179, 64, 190, 90},
};

int LineAdvancePressed() {
    return ButtonPressed(Shot) || ButtonHeld(Skip);
}

void ResetTalkAnimation() {
    // A positive mouthPhase makes MouthOpen true as soon as a face starts speaking.
    TalkAnimation.heroine = TalkFace{0, 0, 0, 1};
    TalkAnimation.boss = TalkFace{0, 0, 0, 1};
}

// With blinkFrames 4, a blink sets blink to 1 and later calls raise it to 2, 3 and 4. The fifth
// call finds 5 > 4 and clears it, so the closed-eye overlay shows on 4 calls.
static void Animate(TalkFace* face, const FaceTiming* timing, int speaking) {
    if (face->blink != 0) {
        if (++face->blink > timing->blinkFrames) face->blink = 0;
    } else if (VisualRandom(timing->blinkChance) == 0) {
        face->blink = 1;
    }
    if (!speaking) {
        face->mouthMoving = face->mouthCounter = 0;
        return;
    }
    face->mouthMoving = 1;
    // The counter keeps growing past mouthFrames until a roll of VisualRandom(5) comes up 0, so
    // flaps come at irregular gaps. Silence clears the counter but keeps the phase's sign.
    if (++face->mouthCounter > timing->mouthFrames && VisualRandom(5) == 0) {
        face->mouthPhase = -face->mouthPhase;
        face->mouthCounter = 0;
    }
}

static int MouthOpen(const TalkFace* face) {
    return face->mouthMoving && face->mouthPhase > 0;
}

static void DrawHeroine(const TalkLayout* layout, int set) {
    int x = layout->heroineX, y = layout->heroineY;
    // Sets 0..5 are drawn; anything else draws nothing.
    if (set < 0 || set > SINGLE_PICTURE_SET) return;
    LoadPortraitSet(set);
    const int32_t* pictures = PortraitImages[set];
    DrawImage(x, y, pictures[BODY], 1);
    // Set 5 is a single picture, and HeroineOverlays has entries only for sets 0..4, so this
    // return must come before it is indexed.
    if (set == SINGLE_PICTURE_SET) return;
    const TalkFace* face = &TalkAnimation.heroine;
    if (face->blink)
        DrawImage(HeroineOverlays[set].blinkX + x, HeroineOverlays[set].blinkY + y, pictures[BLINK],
                  0);
    if (MouthOpen(face))
        DrawImage(HeroineOverlays[set].mouthX + x, HeroineOverlays[set].mouthY + y, pictures[MOUTH],
                  0);
}

static void DrawBossFace(const TalkLayout* layout) {
    int x = layout->otherX, y = layout->otherY;
    LoadPortraitSet(OPENING_PORTRAIT_SET);
    DrawImage(x, y, OpeningPortraitImages[BODY], 1);
    if (TalkAnimation.boss.blink)
        DrawImage(x + BOSS_BLINK_X, y + BOSS_BLINK_Y, OpeningPortraitImages[BLINK], 0);
    if (MouthOpen(&TalkAnimation.boss))
        DrawImage(x + BOSS_MOUTH_X, y + BOSS_MOUTH_Y, OpeningPortraitImages[MOUTH], 0);
}

// The speaker is drawn last, so it covers the listener where the two pictures overlap.
void DrawTalkFaces(const TalkLayout* layout, int bossSpeaks, int heroineSet, int withBoss) {
    int voice = VoicePlaying();
    Animate(&TalkAnimation.heroine, &HeroineTiming, voice && !bossSpeaks);
    Animate(&TalkAnimation.boss, &BossTiming, voice && bossSpeaks);
    int listener = layout->listenerBrightness;
    SetBrightness(listener, listener, listener);
    if (bossSpeaks) DrawHeroine(layout, heroineSet);
    if (!bossSpeaks && withBoss) DrawBossFace(layout);
    SetBrightness(255, 255, 255);
    if (bossSpeaks && withBoss) DrawBossFace(layout);
    if (!bossSpeaks) DrawHeroine(layout, heroineSet);
}

void DrawTalkPortraits(int bossSpeaks, int heroineSet, int withBoss) {
    // This is the same phase test StageTalkStep uses before resetting the animation.
    if (BossPhase() > StageTimes[CurrentStage].finalBossLastPhase) return;
    DrawTalkFaces(&PlayTalkLayout, bossSpeaks, heroineSet, withBoss);
}

void FreeTalkPortraits() {
    FreeAllPortraits();
}

void PlayTalkVoice(const char* folder, int index, int volume) {
    if (ConfigData[CONFIG_NO_VOICES]) return;
    char path[48];
    // A folder name too long for the 48-byte buffer is cut short by snprintf rather than
    // overrunning it.
    snprintf(path, sizeof path, "dat/voice/%s/%d.wav", folder, index);
    SetVoiceVolume(volume);
    PlayVoiceFile(path);
}

void DrawTalkBox(const char* name, int nameX, int nameY, const char* text, int textX, int textY) {
    SetBlend(BLEND_ALPHA, BOX_ALPHA);
    DrawImage(45, 390, ImageHandles[IMG_STRING_BACK], 1);
    SetBlend(BLEND_ALPHA, TEXT_ALPHA);
    uint32_t white = Colours[COLOUR_WHITE];
    int font = FontHandles[FONT_14_2];
    if (name) DrawText(nameX, nameY, name, white, font, 0);
    DrawText(textX, textY, text, white, font, 0);
    // Blending is switched off so that later drawing is not left translucent.
    SetBlend(BLEND_NONE, 0);
}
