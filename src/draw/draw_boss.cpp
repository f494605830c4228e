// The boss: its glow, its body, its HP gauge with the phase's name, and the stars of the phases
// still to come.
#include "boss/boss.h"
#include "core/catalogue.h"
#include "core/image_catalogue.h"
#include "core/maths.h"
#include "core/run.h"
#include "core/stages.h"
#include "draw/dialogue.h"
#include "draw/draw_kit.h"
#include "draw/layers.h"
#include "enemy/enemy.h"

enum { MID_BOSS_TILES = 4 };

GlowColourRecord BossGlowColour;

// Raises a component by two; 1 once it has reached full.
static int RaiseToFull(int* component) {
    *component += 2;
    if (*component < 255) return 0;
    *component = 255;
    return 1;
}

static void StepGlowColour() {
    auto& c = BossGlowColour;
    switch (c.phase) {
    case 0:
        if (RaiseToFull(&c.r)) c.phase = 1;
        break;
    case 1:
        c.r -= 2;
        if (RaiseToFull(&c.g)) c.phase = 2;
        break;
    case 2:
        c.g -= 2;
        if (RaiseToFull(&c.b)) c.phase = 3;
        break;
    case 3:
        // Red and green rise together; whichever is full first fills the other.
        if (RaiseToFull(&c.r) | RaiseToFull(&c.g)) {
            c.r = c.g = 255;
            c.phase = 4;
        }
        break;
    default:
        c.r -= 2;
        c.g -= 2;
        c.b -= 2;
        if (c.r < 102) c.phase = 0;
    }
}

// Three small lights circle the boss, each on its own slow figure.
static void DrawCirclingLights(double bx, double by, int c) {
    static const struct {
        int p, q;
        double scale;
        int r;
    } Orbits[3] = {{153, 120, 0.4, 30}, {200, 177, 0.3, 35}, {230, 189, 0.6, 40}};
    for (int i = 0; i < 3; i++) {
        const auto& o = Orbits[i];
        DrawSprite(bx + 60 * Wave(c + 20 * i, o.p), by + 80 * Wave(c + 20 * i, o.q),
                   o.scale + 0.05 * Wave(c, 120), Cycle(c, o.r), ImageHandles[IMG_BOSS_BACK_4]);
    }
}

static void DrawGlow(const Enemy* boss, double bx, double by, int c) {
    StepGlowColour();
    SetBrightness(BossGlowColour.r, BossGlowColour.g, BossGlowColour.b);
    SetBlend(BLEND_ALPHA, (int)(180 + 50 * Wave(c, 467)));
    if (!boss->robeFlag)
        DrawSprite(bx, by, 3 * (0.4 + 0.05 * Wave(c, 360)), Cycle(c, 740),
                   ImageHandles[IMG_BOSS_BACK_3]);
    SetBlend(BLEND_ALPHA, 150);
    SetBrightness((int)(128 + 128 * cos(0.031733259 * c)), (int)(128 + 128 * cos(0.018589306 * c)),
                  (int)(128 + 128 * cos(0.022601386 * c)));
    DrawSprite(bx, by, 1, Cycle(c, 340), ImageHandles[IMG_ENEMY_BACK_1]);
    BlendOff();
    FullBrightness();
    DrawCirclingLights(bx, by, c);
    if (boss->blinkMode != BLINK_NONE || boss->robeFlag) return;
    SetBlend(BLEND_ALPHA, (int)(170 + 40 * Wave(c, 360)));
    DrawSprite(bx, by, 2 * (0.5 + 0.1 * Wave(c, 360)), Cycle(c, 340), ImageHandles[IMG_BOSS_BACK]);
    BlendOff();
}

static int BodyShown(int blinkMode, int c) {
    return blinkMode == BLINK_NONE || (blinkMode == BLINK_ODD_FRAMES && c % 2 == 1);
}

// The last boss is drawn by her pose: some poses shake her (from the visual generator, so the
// picture never moves the game's own random sequence) and some ignore her blinking.
static void DrawLastBossPose(const Enemy* boss, double x, double y, int c) {
    enum { STILL_TILE = 4 };
    int tile = BossPose, shown = BodyShown(boss->blinkMode, c);
    double dx = 0, dy = 0;
    switch (BossPose) {
    case POSE_SHAKEN:
        dx = VisualRandom(2) - 1;
        dy = VisualRandom(2) - 1;
        [[fallthrough]];
    case POSE_STILL:
        tile = STILL_TILE;
        shown = 1;
        break;
    case POSE_STRUCK:
    case POSE_STRAINING:
        dx = VisualRandom(4) - 2;
        dy = VisualRandom(2) - 1;
        shown = 1;
        break;
    case POSE_FALTERING:
        if (boss->blinkMode == BLINK_HIDDEN) shown = c % 2 == 0;
        break;
    }
    if (!shown || tile < 0 || tile >= RIRIA_TILES) return;
    DrawSprite(x + dx, y + dy, 1, 0, RiriaImages[tile]);
}

// Each stage has two boss pictures; stage 4's mid-boss has its own pair.
static void DrawBody(const Enemy* boss, double bx, double by, int c) {
    double bob = 7 * sin(RoundedTwoDegrees * c);
    if (CurrentStage == LAST_STAGE) {
        SetBlend(BLEND_ADD, 128);
        DrawSprite(bx, by, 1, 0, StageImages[STAGE_BOSS_BACK]);
        BlendOff();
        DrawLastBossPose(boss, bx, by + bob, c);
        return;
    }
    int tile = boss->imageIndex + 2 * CurrentStage;
    if (CurrentStage == LAST_MAIN_STAGE && BossPhase() <= StageTimes[CurrentStage].midBossLastPhase)
        tile += MID_BOSS_TILES;
    if (tile < 0 || tile >= BOSS_TILES || !BodyShown(boss->blinkMode, c)) return;
    DrawSprite(bx, by + bob, 1, 0, BossSprites[tile]);
}

static int SpellPhase(int phase) {
    return phase >= 0 && phase < SPELL_FLAG_PHASES && SpellPhaseFlags[CurrentStage][phase] != 0;
}

// A bar of one-pixel slices across the top of the field, with the phase's name under it.
static void DrawHpGauge(const Enemy* boss) {
    enum { GAUGE_LEFT = 35, GAUGE_TOP = 17, GAUGE_LENGTH = 370 };
    int phase = BossPhase();
    if (phase < 0 || phase >= BOSS_PHASES || boss->phaseMaxHp[phase] <= 0) return;
    int slices = (int)((int64_t)GAUGE_LENGTH * boss->hitPoints / boss->phaseMaxHp[phase]);
    int slice = ImageHandles[SpellPhase(phase) ? IMG_BOSS_HP : IMG_ENEMY_HP];
    for (int i = 0; i < slices; i++) DrawImage(GAUGE_LEFT + i, GAUGE_TOP, slice, 1);
    if (phase < PHASE_NAME_SLOTS)
        DrawTextF(40, 25, Colours[COLOUR_WHITE], FontHandles[FONT_16_2], "%s",
                  PhaseNames[CurrentStage][phase]);
}

// One star for each phase the present boss has still to fight.
static void DrawPhasesLeft(const Enemy* boss) {
    const StageTiming* timing = &StageTimes[CurrentStage];
    int last = StageFrame <= timing->midBossFrame + 1 ? timing->midBossLastPhase
                                                      : timing->finalBossLastPhase;
    for (int i = 0; i < last - BossPhase(); i++)
        DrawSprite(400 - 10 * i, 30, 0.75, 0, ImageHandles[IMG_BOARD_STAR]);
}

void DrawBoss() {
    const Enemy* boss = &Enemies[BOSS_SLOT];
    if (!BossPresent() || CurrentStage < 0 || CurrentStage >= STAGE_COUNT) return;
    int c = FrameCounter;
    double bx = ShakenX(boss->x), by = ShakenY(boss->y);
    if (!LowSpecMode) DrawGlow(boss, bx, by, c);
    DrawBody(boss, bx, by, c);
    if (boss->mode == BOSS_ATTACK) DrawHpGauge(boss);
    DrawPhasesLeft(boss);
}
