// The player's straight and homing shots, the beam flag and the action step.
#pragma once
#include <cstdint>

enum { PLAYER_SHOTS = 100 };
enum { LOOK_NORMAL = 0, LOOK_HOMING = 1, LOOK_TRANSFORMED = 2 };

struct PlayerShot {
    int32_t active;
    int32_t damage;
    int32_t age;
    int32_t look;
    double x, y;
    double angle;
    double speed;
};

extern PlayerShot StraightShots[PLAYER_SHOTS];
extern PlayerShot HomingShots[PLAYER_SHOTS];
extern int32_t ShotTimer;
extern int32_t LastActionFrame; // the frame of the last action step: after a gap the cycle restarts

void PlayerActionStep();
void FireNormalForm();
void FireTransformedForm();
void MovePlayerShots();
int NearestEnemy();
