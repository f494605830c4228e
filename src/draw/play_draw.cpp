// A plain drawing of the play screen: the field, the player, its shots and the bomb circles,
// enough to see play until the full layered drawing takes its place.
#include "draw/play_draw.h"

#include "draw/shake.h"
#include "platform/platform.h"
#include "player/bomb.h"
#include "player/player.h"
#include "player/shots.h"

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

void DrawPlayFrame() {
    ShakeStep();
    SetClip(32, 16, 416, 464);
    DrawBox(32, 16, 416, 464, PackColour(16, 24, 40), 1);
    DrawPlayerLayer();
    DrawShots(StraightShots, PackColour(255, 240, 160), 3);
    DrawShots(HomingShots, PackColour(160, 255, 160), 4);
    DrawBombCircles();
    ResetClip();
}
