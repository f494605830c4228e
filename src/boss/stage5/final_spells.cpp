// The corpse's middle spells: the other world's sun, the hollow message, the concentric rings,
// the alleyway and the fan dance.
#include "boss/stage5/nameless_corpse.h"
#include "draw/effects.h"
#include "platform/platform.h"
#include "player/player.h"

#include <cmath>

enum { SUN_CYCLE = 300, SUN_RAYS = 28, SUN_WAIT = 70 };

static const double SunRadius = 120, SunTwist = 25 * Degree;

// The boss stands still below the top; three times a cycle a ring of still rays is laid round it
// from a random bearing, colours alternating, and after a wait the rays fly out, each colour
// twisted its own way.
void OtherworldSun(int) {
    Enemy* boss = Boss();
    int s = PhaseTime() % SUN_CYCLE;
    if (s == 0) {
        boss->targetX = 220;
        boss->targetY = 180;
    }
    if (s == 20 || s == 60 || s == 100) {
        double from = RandomSpread(Pi);
        for (int k = 0; k < SUN_RAYS; k++) {
            double a = from + k * 2 * Pi / double(SUN_RAYS);
            Bullet* b = FireBossBullet(7, k % 2 ? 1 : 2, boss->x + SunRadius * cos(a),
                                       boss->y + SunRadius * sin(a), a, 0);
            if (!b) return;
            b->tag = TAG_SUN_RAY;
        }
        PlayFiringSound();
    }
    if (s % 30 == 15) {
        if (!FireFanFrom(8, 0, boss->x, boss->y, 5, AimAngle(), 12 * Degree, 2.0)) return;
        PlayFiringSound();
    }
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active <= 0 || b->tag != TAG_SUN_RAY || b->age != SUN_WAIT) continue;
        b->angle += b->colour == 1 ? SunTwist : -SunTwist;
        b->speed = 1.3;
    }
}

enum { MESSAGE_CYCLE = 500, MESSAGE_SEND = 200, MESSAGE_RELEASE = 260, MESSAGE_CHARGE = 420 };

static const double MessageX = 220, MessageY = 240, MessageRadius = 130;
static const double MessageStep = 18.5 * Degree, MessageTwist = 20 * Degree;

// From the field's centre, spokes of three colours step round from a random start; each bullet
// halts on a circle, and when the circle is full the bullets fold back through it, each colour
// bent its own way.
void HollowMessage(int) {
    int s = PhaseTime() % MESSAGE_CYCLE;
    if (s == MESSAGE_CHARGE) StartChargeEffect(80);
    if (s == 0) NamelessCorpse.bearing = RandomSpread(Pi);
    if (s < MESSAGE_SEND && s % 2 == 0) {
        double a = NamelessCorpse.bearing + (s / 2) * MessageStep;
        for (int c = 0; c < 3; c++) {
            Bullet* b = FireBossBullet(2, c, MessageX, MessageY, a + c * 2 * Pi / 3, 2.4);
            if (!b) return;
            b->tag = TAG_MESSAGE_OUT;
        }
        if (s % 8 == 0) PlayFiringSound();
    }
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active <= 0) continue;
        if (b->tag == TAG_MESSAGE_OUT && hypot(b->x - MessageX, b->y - MessageY) >= MessageRadius) {
            b->speed = 0;
            b->tag = TAG_MESSAGE_WAIT;
        } else if (b->tag == TAG_MESSAGE_WAIT && s == MESSAGE_RELEASE) {
            b->angle += Pi + (b->colour - 1) * MessageTwist;
            b->speed = 1.0 + 0.2 * b->colour;
            b->tag = 0;
        }
    }
}

enum { RING_EVERY = 14, RING_MOVE = 70, RING_BULLETS = 10 };

static const double RingRadii[3] = {283, 199, 155}, RingSpeeds[3] = {2.9, 1.8, 1.2};
static const double SafeAroundPlayer = 64;

// Three concentric rings open out from circles round the boss, the widest fastest, so the field
// fills from the inside and the outside at once. No bullet is born right on the player.
void ConcentricRings(int) {
    Enemy* boss = Boss();
    int t = PhaseTime();
    if (t == 0) CullMarginX = CullMarginY = 0;
    if (t % RING_MOVE == 0) {
        boss->targetX = 80 + Random(280);
        boss->targetY = 40 + Random(80);
    }
    if (t % RING_EVERY != 0) return;
    double base = t * 3 * Degree;
    for (int r = 0; r < 3; r++)
        for (int k = 0; k < RING_BULLETS; k++) {
            double a = base + (k + r / 3.0) * 2 * Pi / double(RING_BULLETS);
            double x = boss->x + RingRadii[r] * cos(a), y = boss->y + RingRadii[r] * sin(a);
            if (hypot(x - Player.x, y - Player.y) < SafeAroundPlayer) continue;
            if (!FireBossBullet(2, r, x, y, a, RingSpeeds[r])) return;
        }
    PlayFiringSound();
}

enum { ALLEY_CYCLE = 120, ALLEY_MOVE = 60, ALLEY_FRAMES = 40 };

static const double AlleyHalfWidth = 4 * Degree;

// Two aimed streams a few degrees either side of the player make an alley to stand in, while
// random shots crowd its mouth; the boss moves between bursts.
void AlleywayBattle(int) {
    Enemy* boss = Boss();
    int s = PhaseTime() % ALLEY_CYCLE;
    if (s == ALLEY_MOVE) {
        boss->targetX = 224 + RandomSpread(70);
        boss->targetY = 60 + RandomSpread(20);
    }
    if (s >= ALLEY_FRAMES || s % 4 != 0) return;
    double aim = AimAngle();
    for (int side = -1; side <= 1; side += 2)
        if (!FireBossBullet(1, 5, boss->x, boss->y, aim + side * AlleyHalfWidth, 3.5)) return;
    for (int k = 0; k < 6; k++) {
        double off = (15 + Random(55)) * Degree * (k % 2 ? 1 : -1);
        if (!FireBossBullet(7, 1, boss->x, boss->y, aim + off, 1.8 + Random(100) / 100.0)) return;
    }
    PlayFiringSound();
}

enum { DANCE_CYCLE = 360, DANCE_FRAMES = 240, DANCE_CHARGE = 280, DANCE_CURL = 120 };

static const double DanceStep = 0.2, DanceCurl = 0.4 * Degree;

// Paired rings step 0.2 rad apart each volley in opposite senses and curl as they go, so the
// fans sweep across each other; the wide margins let curled bullets swing back in.
void FrenzyFanDance(int) {
    Enemy* boss = Boss();
    int t = PhaseTime(), s = t % DANCE_CYCLE;
    if (t == 0) CullMarginX = CullMarginY = 160;
    if (s == 0) {
        boss->targetX = 220 + RandomSpread(50);
        boss->targetY = 80;
    }
    if (s == DANCE_CHARGE) StartChargeEffect(80);
    if (s < DANCE_FRAMES && s % 8 == 0) {
        double step = (s / 8) * DanceStep;
        if (!FireRing(17, 4, 12, step, 1.6, TAG_FAN_LEFT)) return;
        if (!FireRing(17, 2, 12, -step, 1.6, TAG_FAN_RIGHT)) return;
        PlayFiringSound();
    }
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active <= 0 || b->age >= DANCE_CURL) continue;
        if (b->tag == TAG_FAN_LEFT)
            b->angle -= DanceCurl;
        else if (b->tag == TAG_FAN_RIGHT)
            b->angle += DanceCurl;
    }
}
