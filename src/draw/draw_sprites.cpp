// The characters of the play field: the player with its options and marks, the enemies, the
// boss's robe and satellites.
#include "boss/boss.h"
#include "combat/combat_effects.h"
#include "core/image_catalogue.h"
#include "core/maths.h"
#include "core/run.h"
#include "draw/draw_kit.h"
#include "draw/layers.h"
#include "enemy/enemy.h"
#include "input/input.h"
#include "player/player.h"

static int EnemyBack() {
    return ImageHandles[IMG_ENEMY_BACK_0];
}

static int OddFrame() {
    return FrameCounter % 2 == 1;
}

// The ring that closes in on the player during the hit window; it does not shake.
void DrawHitWindowRing() {
    enum { RING_FADE_IN = 10, RING_LIFE = 20 };
    int a = Player.stateTimer;
    if (Player.state != PlayerHit || a > RING_LIFE) return;
    SetBlend(BLEND_ALPHA, a <= RING_FADE_IN ? 255 * a / RING_FADE_IN : 255);
    SetBrightness(0, 255, 255);
    DrawSprite(Player.x, Player.y, Player.ringScale - 0.05 * a, Player.ringAngle + 0.314159265 * a,
               EnemyBack());
    BlendOff();
    FullBrightness();
}

void DrawBossSatellites() {
    for (const BossSatellite& s : BossSatellites)
        if (s.active) DrawSprite(ShakenX(s.x), ShakenY(s.y), 0.5, Cycle(s.age, 120), EnemyBack());
}

// The robe hangs from the top of the field and widens as its counter runs up.
static void DrawRobe() {
    const Enemy* boss = &Enemies[BOSS_SLOT];
    if (!BossPresent() || !boss->robeFlag) return;
    double k = boss->robeCounter < 60 ? boss->robeCounter : 60;
    double s = 9 * sin(FrameCounter * RoundedTwoDegrees);
    double top = round(s - 10), bottom = round(s + 223);
    double left = round(224 - 3.6667 * k), right = round(224 + 3.6667 * k);
    DrawImageQuad(left, top, round(224 + 3.7667 * k), top, right, bottom, left, bottom,
                  StageImages[STAGE_ROBE], 1);
}

enum { SPINNING_SET = 2, SPINS_CLOCKWISE = 11, SPINS_ANTICLOCKWISE = 12, TILES_PER_FACING = 3 };

void DrawEnemies() {
    static const int WalkStep[4] = {0, 1, 2, 1};
    DrawRobe();
    for (const Enemy& e : Enemies) {
        if (e.kind != ENEMY_ORDINARY || e.sizeClass < 0 || e.sizeClass >= ENEMY_SETS) continue;
        double x = ShakenX(e.x), y = ShakenY(e.y);
        if (e.sizeClass == SPINNING_SET) {
            double spin = Cycle(FrameCounter, 30);
            if (e.movementPattern == SPINS_CLOCKWISE)
                DrawSprite(x, y, 1, -spin, EnemyImages[SPINNING_SET][0]);
            else if (e.movementPattern == SPINS_ANTICLOCKWISE)
                DrawSprite(x, y, 1, spin, EnemyImages[SPINNING_SET][0]);
            continue;
        }
        int facing = e.facing >= 0 && e.facing < 3 ? e.facing : FACING_FRONT;
        int tile = facing * TILES_PER_FACING + WalkStep[(e.age % 40) / 10];
        DrawSprite(x, y, 1, 0, EnemyImages[e.sizeClass][tile]);
    }
}

// The transformed form's slow fire: a flickering column from the player to the top of the screen.
void DrawSlowFireColumn() {
    SetBlend(BLEND_ALPHA, 180 + VisualRandom(75));
    for (int i = 0; i <= Player.y / 10 + 1; i++)
        DrawImage(Player.x - 2, Player.y - 13 - 10 * i, ImageHandles[IMG_CSHOT_30], 1);
    BlendOff();
}

static int BodyImage(int tile) {
    int form = Player.form == TransformedForm ? 1 : 0;
    return PlayerSprites[form][tile >= 0 && tile < PLAYER_TILES ? tile : 0];
}

// Invincibility makes the body blink on odd frames.
static void DrawBody(double x, double y) {
    if (Player.invincible && !OddFrame()) return;
    DrawImage(x - 36, y - 36, BodyImage(Player.spriteFrame), 1);
}

static void DrawGrazeSparks() {
    for (const GrazeSparkRecord& s : GrazeSparks)
        if (s.active) DrawSprite(ShakenX(s.x), ShakenY(s.y), 0.7, 0, ImageHandles[IMG_GRAZE]);
}

// The slow aura, the options by power level and the body.
static void DrawLivingPlayer(double x, double y) {
    int c = FrameCounter, hit = Player.state == PlayerHit, slow = ButtonHeld(Slow);
    double wobble = hit ? 0 : 3 * Wave(c, 50), turn = hit ? 0 : Cycle(c, 120);
    double distance = (slow ? 15 : 30) + wobble, spread = slow ? 15 : 30;
    if (slow) {
        SetBlend(BLEND_ALPHA, (int)(196 + 64 * Wave(c, 50)));
        SetBrightness(255, 0, 0);
        DrawSprite(x, y, 0.5 + 0.1 * Wave(c, 100), Cycle(c, 240), EnemyBack());
        FullBrightness();
        BlendOff();
    }
    int level = PowerLevel(), option = ImageHandles[IMG_PLAYER_BALL];
    if (level == 1 || level > 2) DrawSprite(x, y + 2 * distance, 1, Pi / 2 - turn, option);
    if (level >= 2 && level <= 5) {
        DrawSprite(x - spread, y + distance, 1, turn, option);
        DrawSprite(x + spread, y + distance, 1, -turn, option);
    }
    DrawBody(x, y);
}

// The burst of a lost life, with the body squeezed thin in its first frames.
static void DrawDyingPlayer(double x, double y) {
    int a = Player.stateTimer;
    SetBlend(BLEND_ALPHA, (int)(255 - 8.5 * a));
    DrawSprite(x, y, a / 40.0, 0, EnemyBack());
    DrawSprite(x, y, a / 12.0, Pi / 2, ImageHandles[IMG_PLAYER_DEATH]);
    DrawSprite(x, y, a / 18.0, 0, ImageHandles[IMG_PLAYER_DEATH]);
    BlendOff();
    if (a <= 15)
        DrawImageQuad(x - 15 + a, y - a - 22, x + 15 - a, y - a - 22, x + 15 - a, y + a + 22,
                      x - 15 + a, y + a + 22, BodyImage(0), 1);
}

void DrawPlayerLayer() {
    double x = ShakenX(Player.x), y = ShakenY(Player.y);
    DrawGrazeSparks();
    if (Player.state == PlayerDying)
        DrawDyingPlayer(x, y);
    else
        DrawLivingPlayer(x, y);
    RespawnStep();
    // Re-entering, the body shows again where this frame's rise has put it.
    if (Player.state == PlayerRespawning) DrawBody(ShakenX(Player.x), ShakenY(Player.y));
}

void DrawHitboxMarker() {
    if (!ButtonHeld(Slow) || Player.state == PlayerDying) return;
    if (Player.invincible && !OddFrame()) return;
    DrawSprite(ShakenX(Player.x), ShakenY(Player.y), 1, Cycle(FrameCounter, 120),
               ImageHandles[IMG_HIT_MARK]);
}
