// The player character: position, life cycle, power, lives and form.
#pragma once
#include <cstdint>

enum PlayerStateValue { PlayerNormal = 0, PlayerHit = 1, PlayerDying = 2, PlayerRespawning = 3 };
enum PlayerFormValue { NormalForm = 0, TransformedForm = 1 };
enum HitCause { HIT_BY_BODY = 0, HIT_WINDOW_TICK = 1, HIT_BY_BULLET = 2, HIT_BY_BOSS_BULLET = 3 };

enum { POWER_MAX = 500, POWER_PER_LEVEL = 100, INVINCIBLE_FRAMES = 240 };
// Bounds of the character's centre inside the play field.
constexpr double PLAYER_MIN_X = 42, PLAYER_MAX_X = 406, PLAYER_MIN_Y = 21, PLAYER_MAX_Y = 459;
constexpr double PLAYER_START_X = 224, PLAYER_START_Y = 400;
// Pixels a frame along one axis; a diagonal divides by the square root of two.
constexpr double PLAYER_NORMAL_SPEED = 3.9, PLAYER_SLOW_SPEED = 1.3;

struct PlayerRecord {
    double x, y;
    int32_t state;
    int32_t beam;       // BeamActive: the transformed form's beam fires this frame
    int32_t stateTimer; // PlayerStateTimer
    int32_t power;      // PowerGauge 0..500
    int32_t graze;      // GrazeCount
    int32_t points;     // PointItemCount
    int32_t score;      // Score
    int32_t lives;      // Lives
    int32_t invincible; // InvincibleTimer: 0 vulnerable, else 1..240
    int32_t form;       // PlayerForm
    int32_t spriteFrame;
    // The hit-window ring, started by a hit: its angle and scale.
    double ringAngle, ringScale;
};

extern PlayerRecord Player;
extern int32_t TimesHit;
extern int32_t BombsUsed;

inline int PowerLevel() {
    return Player.power / POWER_PER_LEVEL;
}

void MovePlayer(int state);
int HitPlayer(int cause); // 1 when a life was lost in this call
void RespawnStep();
void ToggleForm();
void DeathBombRescue();
double PlayerHitRadius();
// The character's centre may stand at (x, y): inside the bounds, edges included.
int InsidePlayField(double x, double y);
int DeathBombWindow();
