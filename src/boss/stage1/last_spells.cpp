// The sky dragon's last spells: the star bridge and the purgatory box it hides behind.
#include "boss/stage1/sky_dragon.h"
#include "core/sounds.h"
#include "draw/draw_kit.h"
#include "draw/effects.h"
#include "platform/platform.h"
#include "player/player.h"

#include <cmath>

enum { TAG_BRIDGE = 2000, BRIDGE_VOLLEYS = 40 };
static const int BridgePoints = 5;

// A point runs round the boss on a widening circle dropping still bullets, five copies a turn
// apart; after forty drops every volley is sent off along a star: successive volleys 216 degrees
// apart, the star turned to face the player. The same on both difficulties.
void StarBridge(int) {
    SkyDragonScratch* r = &SkyDragon;
    Enemy* boss = Boss();
    int s = PhaseTime() % 400;
    if (s == 0) {
        boss->targetX = 110 + Random(228);
        boss->targetY = 70 + Random(50);
        r->volley = 0;
        r->bridgeAngle = Random(10000) * 2 * Pi / 10000;
    }
    if (s >= 40 && s % 4 == 0 && r->volley < BRIDGE_VOLLEYS) {
        double radius = 24 + r->volley * 3.2;
        r->bridgeAngle += 0.21;
        for (int p = 0; p < BridgePoints; p++) {
            double a = r->bridgeAngle + p * 2 * Pi / BridgePoints;
            Bullet* b = FireBossBullet(0, r->volley % 9, boss->x + radius * cos(a),
                                       boss->y + radius * sin(a), 0, 0);
            if (!b) break;
            b->tag = TAG_BRIDGE + r->volley;
            b->cullAge = 600;
        }
        r->volley++;
        PlayFiringSound();
    }
    if (s == 240) {
        double base = AimAngle();
        for (int i = 0; i < POOL_BULLETS; i++) {
            Bullet* b = &BossBulletPool.bullets[i];
            if (b->active <= 0 || b->tag < TAG_BRIDGE || b->tag >= TAG_BRIDGE + BRIDGE_VOLLEYS)
                continue;
            b->angle = base + (b->tag - TAG_BRIDGE) * Deg(216);
            b->speed = 3;
            b->tag = 0;
        }
        SoundRequest[SOUND_BULLET_CHANGE] = 1;
    }
}

struct BoxConstants {
    int length, every, gap;
    double wallSpeed, burstSpeed, burstRise;
};

enum { TAG_WALL = 3000 }; // + the edge the wall came from: top, bottom, left, right

// One wall of the box: bullets every gap pixels along an edge, all moving inwards.
static int FireWall(const BoxConstants* c, int edge, int offset) {
    int horizontal = edge < 2;
    int from = horizontal ? PLAY_LEFT : PLAY_TOP, to = horizontal ? PLAY_RIGHT : PLAY_BOTTOM;
    for (int p = from + offset; p < to; p += c->gap) {
        double x, y, angle;
        if (horizontal) {
            x = p;
            y = edge == 0 ? PLAY_TOP - 20 : PLAY_BOTTOM + 20;
            angle = edge == 0 ? Pi / 2 : -Pi / 2;
        } else {
            y = p;
            x = edge == 2 ? PLAY_LEFT - 20 : PLAY_RIGHT + 20;
            angle = edge == 2 ? 0 : Pi;
        }
        Bullet* b = FireBossBullet(9, edge / 2, x, y, angle, c->wallSpeed);
        if (!b) return 0;
        b->tag = TAG_WALL + edge;
    }
    return 1;
}

// The walls meet in the middle of the field and go no further: the box has closed.
static void CloseWallsInTheMiddle() {
    const double middleX = (PLAY_LEFT + PLAY_RIGHT) / 2.0, middleY = (PLAY_TOP + PLAY_BOTTOM) / 2.0;
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active <= 0) continue;
        int edge = b->tag - TAG_WALL;
        if ((edge == 0 && b->y > middleY) || (edge == 1 && b->y < middleY) ||
            (edge == 2 && b->x > middleX) || (edge == 3 && b->x < middleX))
            b->active = 0;
    }
}

// The boss hides while box after box of big bullets closes in from the four edges; the gaps
// between the bullets drift slowly, one way and then the other, so the player follows them,
// and aimed bursts from the corners grow in size and speed as the time runs down.
void PurgatoryBox(int) {
    static const BoxConstants Boxes[2] = {{1944, 20, 72, 2.0, 1.6, 0.0008},
                                          {1974, 20, 64, 2.0, 1.9, 0.0010}};
    const BoxConstants* c = &Boxes[HardBarrage()];
    SkyDragonScratch* r = &SkyDragon;
    Enemy* boss = Boss();
    int t = PhaseTime();
    if (t == 0) {
        StartSurvival(c->length);
        boss->targetX = 224;
        boss->targetY = 120;
        CullMarginX = CullMarginY = 30;
        r->corner = 0;
        r->boxOffset = c->gap / 2;
    }
    if (t % c->every == 0) {
        int drift = (t / 400) % 2 ? -2 : 2;
        r->boxOffset = (r->boxOffset + drift + c->gap) % c->gap;
        for (int edge = 0; edge < 4; edge++)
            if (!FireWall(c, edge, r->boxOffset)) return;
        PlayFiringSound();
    }
    if (t % 50 == 25) {
        static const double CornerX[4] = {PLAY_LEFT, PLAY_RIGHT, PLAY_RIGHT, PLAY_LEFT};
        static const double CornerY[4] = {PLAY_TOP, PLAY_TOP, PLAY_BOTTOM, PLAY_BOTTOM};
        double x = CornerX[r->corner], y = CornerY[r->corner];
        r->corner = (r->corner + 1) % 4;
        int count = 3 + 2 * (t / 400);
        double aim = atan2(Player.y - y, Player.x - x), speed = c->burstSpeed + t * c->burstRise;
        for (int k = 0; k < count; k++)
            if (!FireBossBullet(17, k % 5, x, y, aim + (k - (count - 1) / 2.0) * Deg(7), speed))
                break;
        PlayFiringSound();
    }
    CloseWallsInTheMiddle();
}
