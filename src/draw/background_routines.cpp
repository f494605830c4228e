// The sixteen background routines: large pictures scrolled at fixed speeds, two copies one
// period apart where they wrap, tinted by the colour cycles on the spell backgrounds.
#include "draw/background_routines.h"

#include "boss/barrage.h"
#include "boss/boss.h"
#include "core/image_catalogue.h"
#include "core/maths.h"
#include "core/run.h"
#include "draw/backgrounds.h"
#include "draw/shake.h"
#include "platform/platform.h"

#include <cmath>

// These read the shake offsets at each call; every draw adds them, so the whole background moves
// with the screen shake.
static int Sx() {
    return ShakeOffsetX;
}
static int Sy() {
    return ShakeOffsetY;
}

// Clips drawing to the play field, 32,16 to 416,464; each routine that sets it resets it before
// returning.
static void ClipField() {
    SetClip(32, 16, 416, 464);
}

// Two copies one period apart, so a vertical scroll wraps without a seam.
static void TwoCopiesDown(double x, double y, int period, int image, int transparent) {
    DrawImage(x, y, image, transparent);
    DrawImage(x, y + period, image, transparent);
}

static void RiverTiles(int image, int offset) {
    // Seven columns by ten rows of 64-pixel tiles, started one row above the field so an offset of
    // up to 63 never opens a gap at the top.
    for (int i = 0; i <= 6; i++)
        for (int j = 0; j <= 9; j++)
            DrawImage(64 * i + Sx(), 64 * j - 64 + Sy() + offset, image, 0);
}

static void Stage0Normal() {
    int f = FrameCounter;
    ClipField();
    RiverTiles(StageImages[STAGE_BACK_0_KAWA0], (f % 128) / 2);
    DrawRiverSparkles(1, 1);
    TwoCopiesDown(Sx(), (f % 1020) - 1020 + Sy(), 1020, StageImages[STAGE_BACK_0_IWA2], 1);
    TwoCopiesDown(270 + Sx(), (f % 512) - 512 + Sy(), 512, StageImages[STAGE_BACK_0_IWA], 1);
    ResetClip();
}

static void Stage1Normal() {
    int f = FrameCounter, t = StageFrame;
    ClipField();
    if (!LowSpecMode) {
        RiverTiles(StageImages[STAGE_BACK_0_KAWA0], f % 64);
        DrawRiverSparkles(1, 1);
        // Dividing in doubles lets the rocks move by fractions: 1020 pixels over 1800 frames is
        // about 0.57 a frame.
        TwoCopiesDown(40 + Sx(), (f % 1800) * 1020.0 / 1800 - 1020 + Sy(), 1020,
                      StageImages[STAGE_BACK_1_IWA22], 1);
        TwoCopiesDown(190 + Sx(), (f % 900) * 512.0 / 900 - 512 + Sy(), 512,
                      StageImages[STAGE_BACK_1_IWA21], 1);
    }
    // Dusk falls over the river from frame 2401, down to half brightness.
    int light = 255;
    if (t > 2400) light = 255 - (t - 2400) / 2;
    // From frame 2401 to 2655 the light falls from 255 to 128; without this clamp frame 2656 would
    // give 127, since (2656-2400)/2 is 128.
    if (t >= 2656) light = 128;
    SetBrightness(light, light, light);
    // The three layers cross 480 pixels in 600, 300 and 150 frames, 0.8, 1.6 and 3.2 a frame;
    // low-spec mode keeps only the slowest one, and no river or rocks.
    DrawImage(Sx(), 480.0 * (f % 600) / 600 - 480 + Sy(), StageImages[STAGE_BACK_1_BACK0], 1);
    if (!LowSpecMode) {
        DrawImage(Sx(), 480.0 * (f % 300) / 300 - 480 + Sy(), StageImages[STAGE_BACK_1_BACK1], 1);
        DrawImage(Sx(), 480.0 * (f % 150) / 150 - 480 + Sy(), StageImages[STAGE_BACK_1_BACK2], 1);
    }
    SetBrightness(255, 255, 255);
    ResetClip();
}

static void Stage2Normal() {
    int f = FrameCounter;
    ClipField();
    TwoCopiesDown(Sx(), (f / 2 % 960) - 960 + Sy(), 960, StageImages[STAGE_BACK_2_SCROLL0], 0);
    ResetClip();
}

static void Stage3Normal() {
    int f = FrameCounter;
    ClipField();
    int far = StageImages[STAGE_BACK_4_SCROLL0], clouds = StageImages[STAGE_BACK_4_SCROLL1];
    DrawImage(Sx() - (f % 5120) / 8.0, Sy(), far, 0);
    DrawImage(Sx() - (f % 5120) / 8.0 + 1280, Sy(), far, 0);
    // Three cloud bands move at a quarter, a half and a whole pixel a frame, growing in size as
    // they speed up; their frame offsets space the copies 150, 200 and 300 pixels apart.
    for (int k = 0; k <= 3; k++)
        DrawImageCentred(Sx() - ((f + 600 * k) % 2400) / 4.0 + 500, Sy() + 440, 0.4, 0, clouds, 1,
                         0);
    for (int k = 0; k <= 2; k++)
        DrawImageCentred(Sx() - ((f + 400 * k) % 1200) / 2.0 + 500, Sy() + 410, 0.7, 0, clouds, 1,
                         0);
    for (int k = 0; k <= 1; k++)
        DrawImage(Sx() - ((f + 300 * k) % 600) + 500, Sy() + 100, clouds, 1);
    ResetClip();
}

static void Stage4Normal() {
    int f = FrameCounter;
    ClipField();
    DrawImage(Sx(), Sy(), StageImages[STAGE_BACK_3_KOTEI0], 0);
    // Additive glow whose strength swings from 0 to 254 and back every 360 frames.
    SetBlend(BLEND_ADD, (int)(127 + 127 * sin(2 * Pi * (f % 360) / 360)));
    DrawImage(Sx(), Sy(), StageImages[STAGE_BACK_3_KOTEI1], 1);
    SetBlend(BLEND_NONE, 255);
    // Blue tint for the scroll layers: the slower moves a third of a pixel a frame and reaches its
    // 800-pixel spacing just as f%2400 wraps; the faster moves one pixel a frame against a
    // 960-pixel spacing.
    SetBrightness(128, 128, 255);
    DrawImage(Sx() - (f % 2400) / 3.0, Sy(), StageImages[STAGE_BACK_3_SCROLL1], 1);
    DrawImage(Sx() - (f % 2400) / 3.0 + 800, Sy(), StageImages[STAGE_BACK_3_SCROLL1], 1);
    DrawImage(Sx() - (f % 960), Sy(), StageImages[STAGE_BACK_3_SCROLL0], 1);
    DrawImage(Sx() - (f % 960) + 960, Sy(), StageImages[STAGE_BACK_3_SCROLL0], 1);
    SetBrightness(255, 255, 255);
    ResetClip();
}

// The extra stage's river races by; this routine alone draws without a clip of its own.
static void Stage5Normal() {
    int f = FrameCounter;
    // Two columns 214 apart and three rows 240 apart; 2*(f%120) runs 0..238, so the tiles travel
    // two pixels a frame and wrap every 240.
    for (int i = 0; i <= 1; i++)
        for (int j = -1; j <= 1; j++)
            DrawImage(214 * i + Sx(), 2 * (f % 120) + 240 * j + Sy(),
                      StageImages[STAGE_BACK_5_KAWA6], 0);
    // Sparkles draw here at three fifths of their alpha; the rocks below move four pixels a frame,
    // 4*(f%255)-1020 running from -1020 to -4.
    DrawRiverSparkles(3, 5);
    TwoCopiesDown(Sx(), 4 * (f % 255) - 1020 + Sy(), 1020, StageImages[STAGE_BACK_5_EXTRA_IWA2], 1);
    TwoCopiesDown(270 + Sx(), 4 * (f % 128) - 512 + Sy(), 512, StageImages[STAGE_BACK_5_EXTRA_IWA],
                  1);
}

// ---- Spell backgrounds ------------------------------------------------------------------------

enum { PARTICLE_EVERY = 29 };

// The pools keep their state between frames; slots are filled in place and nothing in this file
// clears active, so spawning stops once all thirty are taken unless other code frees one.
SpellParticle Stage0Particles[SPELL_PARTICLES], Stage1Particles[SPELL_PARTICLES];

// Returns the first inactive slot in order, or nullptr when all thirty are in use, in which case
// the caller spawns nothing.
static SpellParticle* FreeParticle(SpellParticle* particles) {
    for (int i = 0; i < SPELL_PARTICLES; i++)
        if (!particles[i].active) return &particles[i];
    return nullptr;
}

static void SetCycleBrightness(CycleColour c) {
    SetBrightness(c.r, c.g, c.b);
}

// Pale shapes drift leftwards across the field.
static void Stage0Spell() {
    ClipField();
    // A spawn is tried only on frames that are multiples of 29, so the pool fills gradually.
    if (FrameCounter % PARTICLE_EVERY == 0) {
        SpellParticle* p = FreeParticle(Stage0Particles);
        if (p)
            *p = SpellParticle{
                1, 0, 495, (double)VisualRandom(480), 0, 0.8 + 0.4 * VisualRandom(10001) / 10001};
    }
    // The cycle advances one step per call, so the tint moves one step each frame this background
    // is drawn.
    SetCycleBrightness(NextColourCycleB());
    for (SpellParticle& p : Stage0Particles) {
        if (!p.active) continue;
        p.x -= p.speed;
        if (p.x < -75) {
            p.x = 495;
            p.y = VisualRandom(480);
        }
        DrawImageCentred(p.x, p.y, 1, 0, StageImages[STAGE_BACK_10_MATERIAL0], 1, 0);
    }
    SetBrightness(255, 255, 255);
    ResetClip();
}

// Spinning shapes fall down and to the left.
static void Stage1Spell() {
    ClipField();
    if (FrameCounter % PARTICLE_EVERY == 0) {
        SpellParticle* p = FreeParticle(Stage1Particles);
        if (p) {
            // The base angle has a negative cosine and a positive sine, so with y growing
            // downwards each shape heads left and down, turned slightly by the random draw.
            double angle = 2.199114855 + (VisualRandom(10001) * 2.0 / 10001 - 1) * 0.1570796325;
            *p = SpellParticle{1,   0,     (double)VisualRandom(460),
                               -50, angle, 0.8 + 0.4 * VisualRandom(10001) / 10001};
        }
    }
    SetCycleBrightness(NextColourCycleA());
    for (SpellParticle& p : Stage1Particles) {
        if (!p.active) continue;
        p.x += p.speed * cos(p.angle);
        p.y += p.speed * sin(p.angle);
        // The counter turns each shape a full circle every 300 frames; shapes that leave the left
        // or bottom edge come back at the right or top.
        p.counter++;
        if (p.x < -20) p.x = 460;
        if (p.y > 540) p.y = -50;
        DrawImageCentred(p.x, p.y, 1, (p.counter % 300) * 2 * Pi / 300,
                         StageImages[STAGE_BACK_11_MATERIAL0], 1, 0);
    }
    SetBrightness(255, 255, 255);
    ResetClip();
}

static void RisingSpell(CycleColour colour, int image) {
    ClipField();
    SetCycleBrightness(colour);
    int f = FrameCounter;
    DrawImage(Sx(), Sy() - (f % 480), image, 0);
    DrawImage(Sx(), Sy() - (f % 480) + 480, image, 0);
    SetBrightness(255, 255, 255);
    ResetClip();
}

static void Stage2Spell() {
    RisingSpell(NextColourCycleA(), StageImages[STAGE_BACK_12_SCROLL0]);
}
static void Stage3Spell() {
    RisingSpell(NextColourCycleB(), StageImages[STAGE_BACK_13_SCROLL0]);
}

static void FramedSpell(int scroll, int frame) {
    ClipField();
    DrawImage(Sx(), Sy() - (FrameCounter % 480), scroll, 0);
    // The scroll is drawn opaque, then the fixed frame picture is drawn over it with transparency.
    DrawImage(Sx(), Sy(), frame, 1);
    ResetClip();
}

static void Stage4Spell() {
    FramedSpell(StageImages[STAGE_BACK_14_SCROLL0], StageImages[STAGE_BACK_14_KOTEI0]);
}
RainPillarRecord RainPillars;

enum { PILLAR_HALF_WIDTH = 14 };

// Soft columns that breathe in and out, one per pillar, only during the phase that raised them.
static void DrawRainPillars() {
    // The stored phase is compared rather than cleared, so a new boss phase hides the pillars
    // while raised stays set.
    if (!RainPillars.raised || !BossPresent() || BossPhase() != RainPillars.phase) return;
    ClipField();
    // The additive strength breathes between 30 and 110 every 120 frames.
    SetBlend(BLEND_ADD, (int)(70 + 40 * sin(2 * Pi * (FrameCounter % 120) / 120)));
    for (int i = 0; i < RAIN_PILLARS; i++) {
        int x = (int)(RainPillars.x[i] + Sx());
        // Each pillar is 28 pixels wide, spans the full field height and moves with the shake.
        DrawBox(x - PILLAR_HALF_WIDTH, 16 + (int)Sy(), x + PILLAR_HALF_WIDTH, 464 + (int)Sy(),
                PackColour(90, 130, 255), 1);
    }
    SetBlend(BLEND_NONE, 255);
    ResetClip();
}

static void Stage5Spell() {
    FramedSpell(StageImages[STAGE_BACK_15_SCROLL0], StageImages[STAGE_BACK_15_KOTEI0]);
    DrawRainPillars();
}

// The last stages' spell background breathes in slow colour, or flashes white on cue.
static void LastStageSpell() {
    ClipField();
    if (!LowSpecMode) {
        int f = FrameCounter;
        // Each channel swings between 0 and 98 at its own rate, so the three drift out of step; a
        // set ScreenFlashFlag replaces them with full white.
        if (ScreenFlashFlag)
            SetBrightness(255, 255, 255);
        else
            SetBrightness((int)(49 + 49 * cos(0.0210845144 * f)),
                          (int)(49 + 49 * cos(0.0166221833 * f)),
                          (int)(49 + 49 * cos(0.0191560527 * f)));
        DrawImage(30 + Sx(), 16 + Sy(), StageImages[STAGE_BACK_17_BACK], 0);
        SetBrightness(255, 255, 255);
    }
    ResetClip();
}

// Indexed by stage number; DrawBackground bounds the stage to 0..7 first, and stages 6 and 7 share
// the corridor and the last-stage spell routine.
const BackgroundRoutine NormalBackgrounds[8] = {Stage0Normal, Stage1Normal, Stage2Normal,
                                                Stage3Normal, Stage4Normal, Stage5Normal,
                                                DrawCorridor, DrawCorridor};
const BackgroundRoutine SpellBackgrounds[8] = {Stage0Spell,    Stage1Spell,   Stage2Spell,
                                               Stage3Spell,    Stage4Spell,   Stage5Spell,
                                               LastStageSpell, LastStageSpell};
