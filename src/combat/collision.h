// The collision pass: shots, beam and bomb against enemies; bodies and bullets against the
// player; grazes; the invincibility timer.
#pragma once
#include <cstdint>

extern int32_t HitSoundPlayed; // one hit sound a collision pass, however many hits

void CollisionPass();
int EnemyBox(double shotX, double shotY, double enemyX, double enemyY, int width, int height);
int EnemyDeathCheck(int slot); // -1 while the enemy lives, 1 when it was destroyed
void BombDamage();
