// The bomb: its timing, its six circles, sparks and rings.
#pragma once
#include <cstdint>

enum { BOMB_CIRCLES = 6, BOMB_LEAVES = 50, BOMB_RINGS = 5, BOMB_COST = 100 };

struct BombCircle {
    int32_t active;
    int32_t counter;
    double direction;
    double x, y;
    double scale;
    int32_t alpha;
};

struct BombLeaf {
    int32_t active;
    int32_t tile;
    int32_t age;
    int32_t alpha;
    double x, y;
    double progress, angle, direction, size, step;
};

struct BombRing {
    int32_t active;
    int32_t tile;
    int32_t counter;
    int32_t alpha;
    double x, y;
    double scale, angle;
};

struct BombRecord {
    int32_t active;
    int32_t frame;
    double originX, originY;
    int32_t circlesDone; // circles that have run their course
    BombCircle circles[BOMB_CIRCLES];
    BombLeaf leaves[BOMB_LEAVES];
    BombRing rings[BOMB_RINGS];
};

extern BombRecord PlayerBomb;

// Starts a bomb when the player may bomb; returns 1 when it started.
int StartBomb();
void BombStep();
