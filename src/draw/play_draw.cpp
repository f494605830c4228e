// A plain drawing of the play screen: the field, the player, its shots and the bomb circles,
// enough to see play until the full layered drawing takes its place.
#include "draw/play_draw.h"

#include "boss/barrage.h"
#include "bullet/bullet.h"
#include "draw/shake.h"
#include "enemy/enemy.h"
#include "platform/platform.h"
#include "player/bomb.h"
#include "player/player.h"
#include "player/shots.h"
#include "shell/image_catalogue.h"

#include <cmath>

static void DrawShots(const PlayerShot* shots, uint32_t colour, int radius) {
    for (int i = 0; i < PLAYER_SHOTS; i++)
        if (shots[i].active)
            DrawCircle((int)shots[i].x + ShakeOffsetX, (int)shots[i].y + ShakeOffsetY, radius,
                       colour, 1);
}

static void DrawPlayerLayer() {
    RespawnStep();
    int x = (int)Player.x + ShakeOffsetX, y = (int)Player.y + ShakeOffsetY;
    uint32_t body =
        Player.form == NormalForm ? PackColour(240, 120, 160) : PackColour(120, 200, 255);
    if (Player.state == PlayerHit) body = PackColour(0, 255, 255);
    if (Player.state != PlayerDying) DrawCircle(x, y, 10, body, 1);
    DrawCircle(x, y, 3, PackColour(255, 255, 255), 1);
}

static void DrawBombCircles() {
    if (!PlayerBomb.active) return;
    for (const BombCircle& circle : PlayerBomb.circles) {
        if (!circle.active) continue;
        SetBlend(BLEND_ADD, circle.alpha < 0 ? 0 : circle.alpha);
        DrawCircle((int)circle.x + ShakeOffsetX, (int)circle.y + ShakeOffsetY,
                   (int)(40 * circle.scale), PackColour(255, 200, 120), 0);
    }
    SetBlend(BLEND_NONE, 255);
}

static void DrawEnemies() {
    for (const Enemy& e : Enemies) {
        if (e.kind != ENEMY_ORDINARY) continue;
        int set = e.sizeClass >= 0 && e.sizeClass < ENEMY_SETS ? e.sizeClass : 0;
        int tile = set == 2 ? 0 : e.facing * 3 + 1;
        if (EnemyImages[set][tile])
            DrawImageCentred(e.x + ShakeOffsetX, e.y + ShakeOffsetY, 1, 0, EnemyImages[set][tile],
                             1, 0);
        else
            DrawBox((int)e.x - 12 + ShakeOffsetX, (int)e.y - 12 + ShakeOffsetY,
                    (int)e.x + 12 + ShakeOffsetX, (int)e.y + 12 + ShakeOffsetY,
                    PackColour(200, 80, 80), 1);
    }
}

static void DrawBulletRecord(const Bullet& b) {
    int image = b.kind >= 0 && b.kind < BULLET_KINDS && b.colour >= 0 && b.colour < BULLET_COLOURS
                    ? BulletImages[b.kind][b.colour]
                    : 0;
    double x = b.x + ShakeOffsetX, y = b.y + ShakeOffsetY;
    if (image)
        DrawImageCentred(x, y, 1, b.angle + M_PI / 2, image, 1, 0);
    else
        DrawCircle((int)x, (int)y, 4, PackColour(255, 80, 200), 1);
}

static void DrawEnemyBullets() {
    SetFiltering(FILTER_BILINEAR);
    for (const ShotGroup& group : ShotGroups) {
        if (group.state == GROUP_FREE) continue;
        for (int i = 0; i <= group.used && i < GROUP_BULLETS; i++)
            if (group.bullets[i].active) DrawBulletRecord(group.bullets[i]);
    }
    if (BossBulletPool.active)
        for (int i = 0; i < BossBulletPool.used; i++)
            if (BossBulletPool.bullets[i].active) DrawBulletRecord(BossBulletPool.bullets[i]);
    SetFiltering(FILTER_NEAREST);
}

static void DrawBoss() {
    const Enemy& boss = Enemies[BOSS_SLOT];
    if (boss.kind != ENEMY_BOSS || boss.blinkMode == 1) return;
    DrawCircle((int)boss.x + ShakeOffsetX, (int)boss.y + ShakeOffsetY, 24, PackColour(90, 160, 230),
               1);
}

void DrawPlayFrame() {
    ShakeStep();
    SetClip(32, 16, 416, 464);
    DrawBox(32, 16, 416, 464, PackColour(16, 24, 40), 1);
    DrawEnemies();
    DrawBoss();
    DrawPlayerLayer();
    DrawEnemyBullets();
    DrawShots(StraightShots, PackColour(255, 240, 160), 3);
    DrawShots(HomingShots, PackColour(160, 255, 160), 4);
    DrawBombCircles();
    ResetClip();
}
