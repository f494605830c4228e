// Enemy bullets: the record, its kinds, the shot groups of ordinary enemies and spray emitters.
#pragma once
#include <cstdint>

enum { BULLET_KIND_COUNT = 29, SHOT_GROUPS = 30, GROUP_BULLETS = 1000, SPRAY_EMITTERS = 500 };
enum { GROUP_FREE = 0, GROUP_ACTIVE = 1, GROUP_ORPHANED = 2 };
enum { LONG_NEEDLE = 26, THIN_NEEDLE = 27 };

struct Bullet {
    int32_t active; // 0 free, 1 active; in the boss pool 2 = never culled
    int32_t kind;
    int32_t age;
    int32_t colour;
    int32_t grazeable;
    int32_t tag;
    int32_t cullAge;
    int32_t additive;
    int32_t noCollide;
    int32_t aux;
    double x, y;
    double angle;
    double speed;
    double param[9];
};

struct ShotGroup {
    int32_t state;
    int32_t pattern;
    int32_t frame;
    int32_t owner;
    int32_t counter;
    int32_t used;   // the mover visits bullets 0..used, the collision pass 0..used-1
    int32_t colour; // the owner's bullet colour, kept for when the owner is gone
    double reals[4];
    Bullet bullets[GROUP_BULLETS];
};

struct SprayEmitter {
    int32_t group;
    int32_t emitted;
    int32_t total;
    int32_t frame;
    int32_t active;
    int32_t colour, kind, tag;
    int32_t owner;
    double x, y, angle, speed;
};

extern ShotGroup ShotGroups[SHOT_GROUPS];
extern SprayEmitter SprayEmitters[SPRAY_EMITTERS];
extern const double BulletHitRadius[BULLET_KIND_COUNT + 1];

int FindFreeGroupBullet(int group);
// Opens the first free group for an enemy; -1 when all are busy.
int OpenShotGroup(int owner, int pattern, int colour);
void EnemyShotStep();
void MoveShotGroup(int group);
void RunSprayEmitters();
// Starts an emitter for a pattern; -1 when none is free.
int StartSprayEmitter(int group, int owner, int total, int kind, int colour, int tag, double x,
                      double y, double angle, double speed);
void ClearEnemyBullets();
