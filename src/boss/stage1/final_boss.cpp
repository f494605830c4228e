// The sky dragon's first attacks: stepping lines, the purger's spray and the flanking needles.
#include "boss/stage1/sky_dragon.h"
#include "draw/effects.h"
#include "platform/platform.h"
#include "player/player.h"

#include <cmath>

struct SteppingLinesConstants {
    int lineEvery, ringCount;
    double lineSpeed, ringSpeed;
};

// A short line every few frames, each turned 66 degrees from the last, and every 90 frames two
// aimed rings curling apart.
void SteppingLines(int) {
    static const SteppingLinesConstants Lines[2] = {{10, 9, 2.0, 1.5}, {7, 13, 2.4, 1.8}};
    const SteppingLinesConstants* c = &Lines[HardBarrage()];
    int t = PhaseTime();
    if (t == 0) SkyDragon.lineAngle = AimAngle();
    if (t % c->lineEvery == 0) {
        SkyDragon.lineAngle += Deg(66);
        if (!FireLine(0, 1, 4, SkyDragon.lineAngle, c->lineSpeed, 10)) return;
        PlayFiringSound();
    }
    if (t % 90 == 45) {
        if (!FireCurlingPair(c->ringCount, c->ringSpeed)) return;
        PlayFiringSound();
    }
    CurlTagged(TAG_SKY_CURL_LEFT, TAG_SKY_CURL_RIGHT, Pi / 540);
}

enum { TAG_SPRAY = 0, TAG_VOLLEY = 1 };

// The purger glides to a random point near the top of the field.
static void RoamTopOfField() {
    Boss()->targetX = Random(300) + 50;
    Boss()->targetY = Random(70) + 50;
}

// Aimed volleys of count bullets all round that fly straight: the spray's re-aim skips them.
static void FireStraightVolley(int count, double aim, double speed) {
    Enemy* boss = Boss();
    for (int k = 0; k < count; k++) {
        Bullet* b = FireBossBullet(15, 3, boss->x, boss->y, aim + k * 2 * Pi / count, speed);
        if (!b) break;
        b->tag = TAG_VOLLEY;
        b->param[0] = 1.0;
    }
    PlayFiringSound();
}

// A spray over the half circle facing the player whose bullets all turn on the player at age
// 50, slow; between sprays, aimed six-way volleys that fly straight, and the boss roams.
void PurgerSpray(int) {
    Enemy* boss = Boss();
    int s = PhaseTime() % 420;
    if (s == 340 || s == 370) RoamTopOfField();
    double aim = AimAngle();
    if (s < 190) {
        for (int k = 0; k < 2; k++) {
            int colour = Random(6);
            double angle = aim + Random(10001) * Pi / 10001 - Pi / 2;
            double speed = Random(10001) / 10001.0 - 0.5 + 4.5;
            if (!FireBossBullet(1, colour, boss->x, boss->y, angle, speed)) break;
        }
        PlayFiringSound();
    }
    if (s == 300 || s == 320 || s == 340) FireStraightVolley(6, aim, 3.8);
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active <= 0 || b->tag != TAG_SPRAY || b->age != 50) continue;
        b->colour = 7;
        b->speed = 1.4;
        b->angle = atan2(Player.y - b->y, Player.x - b->x);
    }
}

// The same idea, harder: three bullets a frame over a wider arc, turning on the player at two
// ages (50 for the warm colours, 75 for the cool ones), and eight-way volleys four times.
void PurgerSprayHard(int) {
    Enemy* boss = Boss();
    int s = PhaseTime() % 400;
    if (s == 320 || s == 350) RoamTopOfField();
    double aim = AimAngle();
    if (s < 190) {
        for (int k = 0; k < 3; k++) {
            int late = Random(1);
            double angle = aim + RandomSpread(Pi * 0.6);
            double speed = 4.0 + Random(10001) / 10001.0;
            Bullet* b =
                FireBossBullet(1, late ? 2 + Random(2) : Random(1), boss->x, boss->y, angle, speed);
            if (!b) break;
            b->param[0] = late ? 75 : 50;
        }
        PlayFiringSound();
    }
    if (s >= 270 && s <= 330 && s % 20 == 10) FireStraightVolley(8, aim, 4.0);
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active <= 0 || b->tag != TAG_SPRAY || b->age != (int)b->param[0]) continue;
        b->colour = 7;
        b->speed = 1.6;
        b->angle = atan2(Player.y - b->y, Player.x - b->x);
    }
}

// Where the fan comes from: a point high on the side of the field away from the player, so the
// fan crosses the field towards them.
static void FanOrigin(double* x, double* y) {
    *x = Player.x < 224 ? 330 + Random(60) : 58 + Random(60);
    *y = 40 + Random(40);
}

// Two slow rings to weave through, a charge, then a fan from a point of its own 15 degrees
// apart; meanwhile, fast aimed needles from 100 pixels either side of the boss. One routine for
// both difficulties.
void FlankingNeedles(int) {
    Enemy* boss = Boss();
    int s = PhaseTime() % 140;
    if (s == 20 || s == 50) {
        if (!FireRing(1, 4, 18, AimAngle() + (s == 50) * Pi / 18, 1.8, 0)) return;
        PlayFiringSound();
    }
    if (s == 100) {
        StartChargeEffect(80);
        double x, y;
        FanOrigin(&x, &y);
        double aim = atan2(Player.y - y, Player.x - x);
        for (int k = -4; k <= 4; k++)
            if (!FireBossBullet(1, 2, x, y, aim + k * Deg(15), 2.6)) break;
        PlayFiringSound();
    }
    if (s > 90 && s % 5 == 0) {
        for (int side = -1; side <= 1; side += 2) {
            double x = boss->x + side * 100, y = boss->y;
            if (!FireBossBullet(7, 0, x, y, atan2(Player.y - y, Player.x - x), 6)) return;
        }
        PlayFiringSound();
    }
}
