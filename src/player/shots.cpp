// Volleys by power level, homing shots and the action step that decides what fires.
#include "player/shots.h"

#include "boss/boss.h"
#include "combat/result.h"
#include "core/maths.h"
#include "core/run.h"
#include "core/sounds.h"
#include "core/stages.h"
#include "core/talk.h"
#include "enemy/enemy.h"
#include "input/input.h"
#include "platform/platform.h"
#include "player/bomb.h"
#include "player/player.h"

#include <cmath>

// Two pools of 100 slots each; a slot with active set to 0 is free.
PlayerShot StraightShots[PLAYER_SHOTS];
PlayerShot HomingShots[PLAYER_SHOTS];
// ShotTimer cycles 0..31: the normal form fires on values where timer % 4 == 1 (eight volleys a
// cycle), and the transformed form fires on odd values (sixteen).
int32_t ShotTimer;
int32_t LastActionFrame;

enum { SHOT_CYCLE = 32, BOMB_LOCKED_FROM_RESULT_FRAME = 60 };
static const double StraightUp = -Pi / 2;
static const double StraightSpeed = 30, HomingSpeed = 15;
static const double TransformedSpread = 1.3;

// Indexed by PowerLevel, 0..5 for power 0..500.
static const int StraightCount[6] = {1, 3, 5, 5, 5, 5};
static const int HomingCount[6] = {0, 1, 3, 5, 5, 5};

// Offsets of the straight shots at level 1 and from level 2 on; their fan angles in degrees.
static const double StraightOffsetX[5] = {0, 5, -5, 10, -10};
static const double StraightOffsetYLevel1[5] = {0, 0, 0, 10, 10};
static const double StraightOffsetY[5] = {0, 5, 5, 10, 10};
static const double FanDegrees[5] = {0, 6, -6, 12, -12};

// Homing-shot start offsets by volley size.
static const double HomingOffsets1[1][2] = {{0, 60}};
// Positive y offsets place homing shots below the character, since StraightUp makes up negative y.
static const double HomingOffsets3[3][2] = {{-25, 30}, {25, 30}, {-35, 25}};
static const double HomingOffsets5[5][2] = {{-25, 30}, {25, 30}, {-35, 25}, {35, 25}, {0, 60}};

// Returns the first inactive slot; with the pool full it returns null and AddShot drops the shot.
static PlayerShot* FreeShot(PlayerShot* shots) {
    for (int i = 0; i < PLAYER_SHOTS; i++)
        if (!shots[i].active) return &shots[i];
    return nullptr;
}

static void AddShot(PlayerShot* shots, double x, double y, double angle, double speed, int damage,
                    int look) {
    PlayerShot* shot = FreeShot(shots);
    // Fields follow PlayerShot's order: active, damage, age (0), look, x, y, angle, speed.
    if (shot) *shot = PlayerShot{1, damage, 0, look, x, y, angle, speed};
}

// Level 1 uses the flatter y row; level 0 only ever asks for shot 0, which is at the centre.
static void StraightOffset(int shot, int level, double* dx, double* dy) {
    *dx = StraightOffsetX[shot];
    *dy = level == 1 ? StraightOffsetYLevel1[shot] : StraightOffsetY[shot];
}

void FireNormalForm() {
    int level = PowerLevel(), gauge = Player.power;
    int slow = ButtonHeld(Slow);
    // Slow drops the straight offsets, halves the fan (12 degrees becomes 6) and halves the homing
    // offsets.
    double narrowing = slow ? 2 : 1;
    // Truncated: gauge 500 gives 25 and gauge 250 gives 24; below 100 the shot is quadrupled, so
    // gauge 50 gives 23 × 4 = 92.
    int damage = (int)(23 + 2.0 * gauge / 500);
    if (gauge < POWER_PER_LEVEL) damage *= 4;
    for (int i = 0; i < StraightCount[level]; i++) {
        double dx = 0, dy = 0;
        if (!slow) StraightOffset(i, level, &dx, &dy);
        AddShot(StraightShots, Player.x + dx, Player.y + dy,
                StraightUp + FanDegrees[i] / narrowing * Degree, StraightSpeed, damage,
                LOOK_NORMAL);
    }
    // A gauge of at least 100 means level 1 or more, so count is at least 1; levels 3 to 5 all use
    // the five-shot table.
    if (gauge >= POWER_PER_LEVEL) {
        int count = HomingCount[level];
        const double(*offsets)[2] = count == 1   ? HomingOffsets1
                                    : count == 3 ? HomingOffsets3
                                                 : HomingOffsets5;
        int homingDamage = (int)(15 + 2.0 * gauge / 500);
        for (int i = 0; i < count; i++)
            AddShot(HomingShots, Player.x + offsets[i][0] / narrowing,
                    Player.y + offsets[i][1] / narrowing, 0, HomingSpeed, homingDamage,
                    LOOK_HOMING);
    }
    SoundRequest[SOUND_PLAYER_SHOT] = 1;
}

// No fan and no low-gauge bonus; offsets spread 1.3 times wider and damage runs 21..23.
void FireTransformedForm() {
    int level = PowerLevel();
    int damage = (int)(21 + 2.0 * Player.power / 500);
    for (int i = 0; i < StraightCount[level]; i++) {
        double dx, dy;
        StraightOffset(i, level, &dx, &dy);
        AddShot(StraightShots, Player.x + TransformedSpread * dx, Player.y + TransformedSpread * dy,
                StraightUp, StraightSpeed, damage, LOOK_TRANSFORMED);
    }
    // This form fires twice as often, so the sound is only requested when it is not already
    // playing.
    if (!SoundPlaying(SoundTable[SOUND_PLAYER_SHOT])) SoundRequest[SOUND_PLAYER_SHOT] = 1;
}

// Returns -1 while the boss slot holds a boss that is not attacking or is blinking; otherwise the
// closest enemy by squared distance, skipping empty kinds and those at y ≤ 10. Ties keep the lower
// slot.
int NearestEnemy() {
    const Enemy* boss = &Enemies[BOSS_SLOT];
    if (boss->kind == ENEMY_BOSS && (boss->mode != BOSS_ATTACK || boss->blinkMode != 0)) return -1;
    int nearest = -1;
    double best = 0;
    for (int slot = 0; slot < ENEMY_SLOTS; slot++) {
        const Enemy* e = &Enemies[slot];
        if (e->kind <= 0 || e->y <= 10) continue;
        double dx = e->x - Player.x, dy = e->y - Player.y;
        double distance = dx * dx + dy * dy;
        if (nearest < 0 || distance < best) {
            nearest = slot;
            best = distance;
        }
    }
    return nearest;
}

static int HomingShotGone(const PlayerShot* shot) {
    return shot->x < -50 || shot->x > 485 || shot->y < -20 || shot->y > 580;
}

void MovePlayerShots() {
    for (int i = 0; i < PLAYER_SHOTS; i++) {
        PlayerShot* shot = &StraightShots[i];
        if (!shot->active) continue;
        shot->x += cos(shot->angle) * shot->speed;
        shot->y += sin(shot->angle) * shot->speed;
        if (shot->y < -60) shot->active = 0;
    }
    for (int i = 0; i < PLAYER_SHOTS; i++) {
        PlayerShot* shot = &HomingShots[i];
        if (!shot->active) continue;
        // The search runs again for every active homing shot.
        int target = NearestEnemy();
        // With no target, the shot rises straight at homing speed.
        if (target < 0) {
            shot->y -= HomingSpeed;
            shot->angle = StraightUp;
        } else {
            // Shots steer only during their first 20 frames and then keep their heading; a shot
            // made with angle 0 is re-aimed before its first move.
            if (shot->age < 20)
                shot->angle = atan2(Enemies[target].y - shot->y, Enemies[target].x - shot->x);
            shot->x += cos(shot->angle) * shot->speed;
            shot->y += sin(shot->angle) * shot->speed;
        }
        if (HomingShotGone(shot)) shot->active = 0;
        // Age grows even while no target exists, which shortens the steering time left.
        shot->age++;
    }
}

static int CanAct() {
    return Player.state == PlayerNormal || Player.state == PlayerRespawning;
}

// Whether the volley may fire, and whether the bomb may still be looked at, this frame.
struct ActionGate {
    int fire, bomb;
};

// The checks run in order: talk blocks both actions; a running result or stage talk blocks firing
// but still lets the bomb be checked.
static ActionGate GateActions() {
    if (TalkState != 0) return ActionGate{0, 0};
    if (ResultTimer != 0) return ActionGate{0, 1};
    if (StageFrame == TALK_STAGE_FRAME) return ActionGate{0, 0};
    if (StageTalkRunning()) return ActionGate{0, 1};
    return ActionGate{1, 1};
}

static void BombIfPressed() {
    // During a result, bombing is refused from frame 60 on.
    if (TalkState != 0 || ResultTimer >= BOMB_LOCKED_FROM_RESULT_FRAME) return;
    if (StageFrame == TALK_STAGE_FRAME || !ButtonPressed(Bomb) || PlayerBomb.active ||
        Player.power < POWER_PER_LEVEL || StageTalkRunning())
        return;
    // Only a bomb that goes off counts: a refused press must not cost the stage rank or the
    // phase bonus, which both read BombsUsed.
    if (StartBomb()) BombsUsed++;
}

void PlayerActionStep() {
    if (StageFrame == 1) ShotTimer = LastActionFrame = 0;
    // The shot timer only survives while this step runs every frame.
    if (LastActionFrame + 1 != FrameCounter) ShotTimer = 0;
    ToggleForm();
    // Once started, the cycle runs on to 0 after Shot is released: released at 10, the normal form
    // still fires at 13, 17, 21, 25 and 29.
    if (ButtonHeld(Shot) || ShotTimer > 0) ShotTimer = (ShotTimer + 1) % SHOT_CYCLE;
    // The default lets the bomb be checked on frames where no volley is due.
    ActionGate gate = {1, 1};
    if (Player.form == NormalForm) {
        if (ShotTimer % 4 == 1 && CanAct()) {
            gate = GateActions();
            if (gate.fire) FireNormalForm();
        }
    } else if (ButtonHeld(Shot) && CanAct()) {
        gate = GateActions();
        if (gate.fire) {
            // In the transformed form, holding Slow sets the beam instead of firing the volley.
            if (ButtonHeld(Slow))
                Player.beam = 1;
            else if (ShotTimer % 2 == 1)
                FireTransformedForm();
        }
    }
    if (gate.bomb) BombIfPressed();
    // Bomb and shot movement run on every call, whatever the gate.
    BombStep();
    MovePlayerShots();
    LastActionFrame = FrameCounter;
}
