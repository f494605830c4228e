// The layers of the play screen, each drawn by its own file, in the order DrawPlayFrame calls them.
#pragma once
#include "boss/barrage.h"
#include "bullet/bullet.h"

#include <cstdint>

// The layers' own drawing state.
enum { LIVE_BULLETS_MAX = SHOT_GROUPS * GROUP_BULLETS + POOL_BULLETS };
extern const Bullet* LiveBullets[LIVE_BULLETS_MAX];   // the bullet layer's live bullets
extern const Bullet* SortedBullets[LIVE_BULLETS_MAX]; // the same, in drawing order
// The boss's glow walks red, green, blue, yellow and back down, two steps a frame.
struct GlowColourRecord {
    int32_t r, g, b, phase;
};
extern GlowColourRecord BossGlowColour;

void DrawFallingLeaves();    // 4
void DrawHitWindowRing();    // 6
void DrawBossSatellites();   // 7
void DrawFormChangeBurst();  // 8
void DrawEnemies();          // 9, the robe first
void DrawBoss();             // 10
void DrawSlowFireColumn();   // 11
void DrawPlayerLayer();      // 12, which also runs the respawn step
void DrawVanishEffects();    // 13
void DrawChargeSparks();     // 14
void SpawnWarningLayer();    // 15: starts, steps and draws the flashes
void DrawBulletLayer();      // 16
void DrawPointSparkles();    // 17
void DrawHitboxMarker();     // 18
void DrawItems();            // 20
void DrawSparksAndGauges();  // 21
void DrawWarningBanner();    // 23
void DrawBombPresentation(); // 24
void DrawHud();              // 25
void DrawBorderLineMarker(); // 28
void DrawStageNamePlate();   // 29
