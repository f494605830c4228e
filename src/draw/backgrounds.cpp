// The dispatcher, the colour cycles and the river sparkles of the stage backgrounds.
#include "draw/backgrounds.h"

#include "boss/boss.h"
#include "core/image_catalogue.h"
#include "core/maths.h"
#include "core/run.h"
#include "core/stages.h"
#include "draw/background_routines.h"
#include "draw/effects.h"
#include "draw/shake.h"
#include "enemy/enemy.h"
#include "platform/platform.h"

#include <cmath>

enum { FADE_IN_FRAMES = 64, KIND_NORMAL = 0, KIND_SPELL = 1, KIND_FIXED = 2 };

// Spell phases have the spell background; the closing spell of the last stage a fixed picture.
int PhaseBackgroundKind(int stage, int phase) {
    if (stage < 0 || stage >= STAGE_COUNT || phase < 0 || phase >= SPELL_FLAG_PHASES)
        return KIND_NORMAL;
    if (SpellPhaseFlags[stage][phase] == 2) return KIND_FIXED;
    return SpellPhaseFlags[stage][phase] == 1 ? KIND_SPELL : KIND_NORMAL;
}

static void DrawFixedPicture() {
    SetBrightness(255, 255, 255);
    SetClip(32, 16, 416, 464);
    DrawImage(32 + ShakeOffsetX, 16 + ShakeOffsetY, StageImages[STAGE_BACK_16_KOTEI1], 1);
    ResetClip();
}

void DrawBackground() {
    int t = StageFrame;
    if (t < FADE_IN_FRAMES) SetBrightness(8 * t, 8 * t, 8 * t);
    int kind = KIND_NORMAL;
    if (BossPresent()) kind = PhaseBackgroundKind(CurrentStage, BossPhase());
    int stage = CurrentStage >= 0 && CurrentStage < STAGE_COUNT ? CurrentStage : 0;
    if (kind == KIND_SPELL) {
        if (!LowSpecMode) SpellBackgrounds[stage]();
    } else if (kind == KIND_FIXED) {
        DrawFixedPicture();
    } else {
        NormalBackgrounds[stage]();
    }
    if (t < FADE_IN_FRAMES) SetBrightness(255, 255, 255);
}

// ---- Colour cycles ----------------------------------------------------------------------------

ColourCycle ColourCycleA = {0, 0, 150, 0}, ColourCycleB = {128, 128, 255, 0};

// Red rises as blue falls, then green as red falls, then blue as green falls, round and round.
// The falling colour stops at 0, so the cycle keeps its total light for ever instead of losing
// a step at every turn and fading to black over the minutes.
static void ShiftLight(int32_t* falling, int32_t* rising) {
    if (*falling > 0) (*falling)--;
    (*rising)++;
}

static CycleColour StepCycle(ColourCycle* c, int limit) {
    if (c->phase == 0) {
        ShiftLight(&c->b, &c->r);
        if (c->r > limit) {
            c->r = limit;
            c->phase = 1;
        }
    }
    if (c->phase == 1) {
        ShiftLight(&c->r, &c->g);
        if (c->g > limit) {
            c->g = limit;
            c->phase = 2;
        }
    }
    if (c->phase == 2) {
        ShiftLight(&c->g, &c->b);
        if (c->b > limit) {
            c->b = limit;
            c->phase = 0;
        }
    }
    return CycleColour{c->r, c->g, c->b};
}

CycleColour NextColourCycleA() {
    return StepCycle(&ColourCycleA, 150);
}
CycleColour NextColourCycleB() {
    return StepCycle(&ColourCycleB, 255);
}

// ---- River sparkles ---------------------------------------------------------------------------

enum { SPARKLES_RIGHTWARD = 100 };

void RiverSparkleStep() {
    for (int i = 0; i < RIVER_SPARKLES; i++) {
        RiverSparkle* s = &RiverSparkles[i];
        double drift = 0.2 + 0.2 * s->v / 1000;
        if (i < SPARKLES_RIGHTWARD) {
            s->x += drift;
            if (s->x > 410) s->x = 90;
        } else {
            s->x -= drift;
            if (s->x < 90) s->x = 410;
        }
        s->y += 0.4 + 0.4 * s->v / 1000;
        if (s->y > 550) s->y = -50;
        s->phase += 0.4 + 0.25 * s->v / 1000;
        s->alpha = (int)(50 + 25 * (1 + sin(2 * Pi * ((int)floor(s->phase) % 180) / 180)));
    }
}

void DrawRiverSparkles(int alphaNumerator, int alphaDenominator) {
    if (LowSpecMode) return;
    for (const RiverSparkle& s : RiverSparkles) {
        if (s.tile < 0 || s.tile >= RIVER_LIGHT_TILES) continue;
        SetBlend(BLEND_ADD, s.alpha * alphaNumerator / alphaDenominator);
        DrawImageCentred(s.x + ShakeOffsetX, s.y + ShakeOffsetY, 1 + s.v / 2000,
                         2 * Pi * s.v / 1000, RiverLightImages[s.tile], 1, 0);
    }
    SetBlend(BLEND_NONE, 255);
}
