// The boss's part of the HUD: the last-phase banners and red flash, the timer, the phase
// announcement, the position marker and the phase's capture history.
#include "boss/boss.h"
#include "core/catalogue.h"
#include "core/image_catalogue.h"
#include "core/run.h"
#include "core/save.h"
#include "core/sounds.h"
#include "core/stages.h"
#include "core/talk.h"
#include "draw/dialogue.h"
#include "draw/draw_kit.h"
#include "draw/hud.h"
#include "enemy/enemy.h"

enum { WARNING_DELAY = 50, WARNING_FRAMES = 180 };
enum { UNBREAKABLE_HP = 99999, MARKER_Y = 462 };

static int Approaching() {
    return BossPresent() && Boss()->mode == BOSS_APPROACH;
}

static int FinalPhase() {
    return StageTimes[CurrentStage].finalBossLastPhase;
}

// The ordinary last-phase warning; stage 6's extra phases have their own.
static int LastPhaseWarningUp() {
    return Approaching() && BossPhase() == FinalPhase();
}

static int ExtraPhaseWarningUp() {
    int phase = BossPhase();
    return CurrentStage == LAST_STAGE && Approaching() &&
           (phase == FinalPhase() + 1 || phase == FinalPhase() + 2);
}

// Two banners slide past each other, one along y = 300 to the right, one along y = 50 to the left.
static void DrawWarningBanners(int m, int image) {
    int k = m - WARNING_DELAY;
    if (k < 0 || k >= WARNING_FRAMES) return;
    double alpha = k < 20 ? 8.4 * k : k > 160 ? 168 - 8.4 * (k - 160) : 168;
    SetBlend(BLEND_ALPHA, (int)alpha);
    DrawImage(m - 130, 300, image, 1);
    DrawImage(210 - m, 50, image, 1);
    BlendOff();
}

void DrawLastPhaseWarnings() {
    int m = Boss()->wait, k = m - WARNING_DELAY;
    if (LastPhaseWarningUp()) {
        if ((m == 50 || m == 140) && CurrentStage != LAST_STAGE) SoundRequest[SOUND_SIREN] = 1;
        DrawWarningBanners(m, ImageHandles[IMG_BOARD_30]);
    }
    if (ExtraPhaseWarningUp()) {
        if (k == 0 || k == 60 || k == 120) SoundRequest[SOUND_SIREN] = 1;
        if (k == 30) BossPose = POSE_STRAINING;
        if (k == 60) BossPose = POSE_FALTERING;
        DrawWarningBanners(m, ImageHandles[IMG_BOARD_31]);
    }
}

// The whole frame pulses red while the last phase is announced.
void DrawLastPhaseFlash() {
    int k = Boss()->wait - WARNING_DELAY;
    if (!LastPhaseWarningUp() || k < 0 || k >= WARNING_FRAMES) return;
    SetBlend(BLEND_ALPHA, 200 - 2 * (k % 90));
    uint32_t red = PackColour(255, 0, 0);
    DrawBox(0, 0, 416, 16, red, 1);
    DrawBox(0, 16, 32, 464, red, 1);
    DrawBox(0, 464, 416, 480, red, 1);
    DrawBox(416, 0, 640, 480, red, 1);
    BlendOff();
}

// Whole seconds left, rounded up, without leading zeros.
static void DrawBossTimer() {
    int t = Boss()->phaseTimer / 60 + 1;
    if (t < 0) t = 0;
    int x = 390;
    do {
        DrawImage(x, MARKER_Y, BossTimerDigits[t % 10], 1);
        t /= 10;
        x -= 20;
    } while (t > 0);
}

// Before each phase: its name and HP slide in, hold, and slide out again.
static void DrawAnnouncement() {
    const Enemy* boss = Boss();
    int m = boss->wait, phase = BossPhase();
    if (!Approaching() || m < 1 || m > 180 || TalkState != 0) return;
    if (phase < 0 || phase >= PHASE_NAME_SLOTS) return;
    int offset = 0;
    if (m <= 9) {
        SetBlend(BLEND_ALPHA, (int)(25.5 * m));
        offset = 10 - m;
    } else if (m > 170) {
        SetBlend(BLEND_ALPHA, (int)(255 - 25.5 * (m - 170)));
        offset = 170 - m;
    }
    int font = FontHandles[FONT_30_3];
    DrawTextF(offset + 160, 0, Colours[COLOUR_WHITE], font, "HP ");
    DrawTextF(offset + 25, 30, Colours[COLOUR_WHITE], font, "%s",
              PhaseNames[CurrentStage][phase] + 4);
    int hp = boss->phaseMaxHp[phase];
    if (hp == UNBREAKABLE_HP)
        DrawTextF(offset + 160, 0, Colours[COLOUR_YELLOW], font, "     mugen");
    else
        DrawTextF(offset + 160, 0, Colours[COLOUR_YELLOW], font, "   %5d", hp / 10);
    BlendOff();
}

static void DrawPhaseHistory() {
    int phase = BossPhase();
    if (phase < 0 || phase >= SPELL_PHASES || Difficulty < 0 || Difficulty >= SPELL_SETS) return;
    const PhaseRecord* record = SpellRecord(Difficulty, CurrentStage, phase);
    DrawTextF(340, 37, Colours[COLOUR_WHITE], FontHandles[FONT_16_2], "(%3d/%d)", record->captures,
              record->tries);
}

void DrawBossReadouts() {
    if (BossPresent()) DrawBossTimer();
    DrawAnnouncement();
    if (!BossPresent()) return;
    DrawImage(Boss()->x - 25, MARKER_Y, ImageHandles[IMG_ENEMY_LABEL], 1);
    DrawPhaseHistory();
}
