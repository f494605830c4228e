// The enemy array: slot 0 is the boss's, slots 1..39 take scheduled enemies.
#pragma once
#include <cstdint>

enum { ENEMY_SLOTS = 40, BOSS_SLOT = 0, ITEM_DROPS = 6, BOSS_PHASES = 50 };
enum { ENEMY_FREE = 0, ENEMY_ORDINARY = 1, ENEMY_BOSS = 10 };
enum { FACING_LEFT = 0, FACING_FRONT = 1, FACING_RIGHT = 2 };
enum { BOSS_APPROACH = 1, BOSS_ATTACK = 2 };
enum { BLINK_NONE = 0, BLINK_HIDDEN = 1, BLINK_ODD_FRAMES = 2 };

struct Enemy {
    int32_t kind;
    int32_t age;
    int32_t movementPattern;
    int32_t facing;
    int32_t sizeClass; // the boss's phase index in slot 0
    double x, y;
    double vx, vy;
    double movementParameter;
    double heading;
    int32_t fireTime;
    int32_t shotPattern;
    int32_t bulletKind;
    int32_t bulletColour;
    int32_t hitPoints;
    int32_t deathVariant;
    int32_t width, height;
    int32_t itemDrops[ITEM_DROPS];
    int32_t maxHitPoints;
    int32_t phaseTimer; // 99 for ordinary enemies; the boss's phase countdown
    int32_t waitTime;
    // The boss's own fields.
    int32_t movingRight;
    int32_t robeFlag;
    int32_t robeCounter;
    int32_t imageIndex;
    double targetX, targetY;
    double previousX, previousY;
    int32_t mode; // BOSS_APPROACH or BOSS_ATTACK
    int32_t wait;
    int32_t phaseMaxHp[BOSS_PHASES];
    int32_t blinkMode; // a blinking boss can be neither damaged nor touched
    int32_t gaugePercent;
};

extern Enemy Enemies[ENEMY_SLOTS];

inline int BossPresent() {
    return Enemies[BOSS_SLOT].kind == ENEMY_BOSS;
}
