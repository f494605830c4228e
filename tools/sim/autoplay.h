// The autoplayer: chooses each frame's keys from the gameplay records alone, as a player who sees
// the screen would. It predicts bullets and enemies a short way ahead, keeps the hit circle clear
// with the best margin it can find, shoots, follows its target when that is safe, and bombs only
// when nothing else saves it. Deterministic: the same state gives the same keys.
#pragma once
#include "boss/barrage.h"
#include "bullet/bullet.h"
#include "enemy/enemy.h"

#include <cstdint>

enum AutoplayStyle { AUTOPLAY_DODGE = 0, AUTOPLAY_STILL = 1, AUTOPLAY_RANDOM = 2 };

enum {
    AUTOPLAY_LOOKAHEAD = 24, // frames predicted for every plan
    AUTOPLAY_THREATS = 8192, // the nearest threats kept from one frame's look
    TRACKED_GROUP_BULLETS = SHOT_GROUPS * GROUP_BULLETS,
    TRACKED_BULLETS = TRACKED_GROUP_BULLETS + POOL_BULLETS,
};

// Something that hits the player when the hit circle comes within reach of the stretch from
// (x, y) + from * dir to (x, y) + to * dir, which moves by (vx, vy) a frame.
struct Threat {
    double x, y, vx, vy;
    double reach;
    double dirX, dirY, from, to;
};

struct AutoplayState {
    int style;
    int bombs;         // 1: may bomb as a last resort
    uint32_t walkSeed; // the random walk's own generator, never the game's
    int walkDirection, walkLeft;
    int shotHeld, bombHeld; // as held last frame: a press needs a release first
    // Where each bullet and enemy slot was at the look it was last seen in, to see how those
    // that steer really move. Looks count from 1, so 0 is never.
    int32_t look;
    int32_t bulletLook[TRACKED_BULLETS], enemyLook[ENEMY_SLOTS];
    double bulletX[TRACKED_BULLETS], bulletY[TRACKED_BULLETS];
    double enemyX[ENEMY_SLOTS], enemyY[ENEMY_SLOTS];
    Threat threats[AUTOPLAY_THREATS];
    int threatCount;
    // What the last decision saw: the chosen plan's margin (pixels of clear space, discounted
    // with distance in time) and whether it asked for a bomb.
    double margin;
    int bombed;
};

void StartAutoplay(AutoplayState* state, int style, int bombs, uint32_t seed);
// The keys (DirectInput numbering, 1 held) for the coming frame; call before the frame runs.
void ChooseAutoplayKeys(AutoplayState* state, uint8_t* keys);

// The gap between the hit circle at (px, py) and a threat t frames from now: negative is a hit.
double ThreatClearance(const Threat* threat, double px, double py, int t);
// Fills state->threats from the records: live bullets and enemy bodies that could come within
// reach of the player during the look ahead, and remembers this frame's positions.
void GatherThreats(AutoplayState* state);
// Clearance to every bullet that can hit now (no look ahead): the closest approach of this frame.
double ClosestBulletClearance();
