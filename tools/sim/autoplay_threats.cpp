// What the autoplayer sees: every bullet and body that can hit the player, as moving stretches.
#include "autoplay.h"

#include "boss/boss.h"
#include "player/player.h"

#include <cmath>

enum { NEEDLE_LENGTH = 38 };        // the collision pass tests 20 points 2 pixels apart
constexpr double BODY_REACH = 10;   // an enemy's body hits within this distance
constexpr double LOOK_SLACK = 40;   // kept when it may come this close during the look ahead
constexpr double LARGEST_STEP = 30; // a larger move since last frame is a reused slot

static double KindRadius(int kind) {
    return kind >= 0 && kind <= BULLET_KIND_COUNT ? BulletHitRadius[kind] : 0;
}

static int IsNeedle(int kind) {
    return kind == LONG_NEEDLE || kind == THIN_NEEDLE;
}

double ThreatClearance(const Threat* threat, double px, double py, int t) {
    double x = threat->x + threat->vx * t, y = threat->y + threat->vy * t;
    double along = (px - x) * threat->dirX + (py - y) * threat->dirY;
    along = along < threat->from ? threat->from : along > threat->to ? threat->to : along;
    double dx = px - (x + along * threat->dirX), dy = py - (y + along * threat->dirY);
    return sqrt(dx * dx + dy * dy) - threat->reach;
}

// A bullet as the collision pass tests it: needles along their heading, fast boss bullets along
// the stretch they crossed this frame.
static Threat BulletThreat(const Bullet* b, int inPool, double vx, double vy) {
    Threat threat = {b->x,          b->y,          vx, vy, KindRadius(b->kind) + PlayerHitRadius(),
                     cos(b->angle), sin(b->angle), 0,  0};
    if (IsNeedle(b->kind)) threat.to = NEEDLE_LENGTH;
    if (inPool && b->speed > 1) threat.from = -b->speed;
    return threat;
}

static int Collides(const Bullet* b, int inPool) {
    return inPool ? b->active > 0 && b->noCollide == 0 : b->active == 1;
}

// The bullets the collision pass looks at, with their tracking slots.
template <typename Visit> static void ForEachCollidingBullet(Visit visit) {
    for (int g = 0; g < SHOT_GROUPS; g++) {
        const ShotGroup& group = ShotGroups[g];
        if (group.state == GROUP_FREE) continue;
        for (int i = 0; i < group.used && i < GROUP_BULLETS; i++)
            if (Collides(&group.bullets[i], 0)) visit(&group.bullets[i], 0, g * GROUP_BULLETS + i);
    }
    if (!BossBulletPool.active) return;
    for (int i = 0; i < BossBulletPool.used && i < POOL_BULLETS; i++)
        if (Collides(&BossBulletPool.bullets[i], 1))
            visit(&BossBulletPool.bullets[i], 1, TRACKED_GROUP_BULLETS + i);
}

static void Keep(AutoplayState* state, const Threat& threat) {
    double dx = threat.x - Player.x, dy = threat.y - Player.y;
    double extent = fmax(fabs(threat.from), fabs(threat.to)) + threat.reach;
    double travel = (hypot(threat.vx, threat.vy) + PLAYER_NORMAL_SPEED) * (int)AUTOPLAY_LOOKAHEAD;
    if (sqrt(dx * dx + dy * dy) - extent - travel > LOOK_SLACK) return;
    if (state->threatCount < AUTOPLAY_THREATS) state->threats[state->threatCount++] = threat;
}

// The move since the last look when the slot held something then, else the heading's.
static void Velocity(int seen, double lastX, double lastY, double x, double y, double* vx,
                     double* vy) {
    if (seen && fabs(x - lastX) < LARGEST_STEP && fabs(y - lastY) < LARGEST_STEP) {
        *vx = x - lastX;
        *vy = y - lastY;
    }
}

static void GatherBullets(AutoplayState* state) {
    double divisor = SlowMotionDivisor();
    ForEachCollidingBullet([&](const Bullet* b, int inPool, int slot) {
        double speed = inPool ? b->speed / divisor : b->speed;
        double vx = cos(b->angle) * speed, vy = sin(b->angle) * speed;
        Velocity(state->bulletLook[slot] == state->look - 1, state->bulletX[slot],
                 state->bulletY[slot], b->x, b->y, &vx, &vy);
        Keep(state, BulletThreat(b, inPool, vx, vy));
        state->bulletLook[slot] = state->look;
        state->bulletX[slot] = b->x;
        state->bulletY[slot] = b->y;
    });
}

static void GatherBodies(AutoplayState* state) {
    int blinking = BossPresent() && Boss()->blinkMode != BLINK_NONE;
    for (int slot = 0; slot < ENEMY_SLOTS; slot++) {
        const Enemy* e = &Enemies[slot];
        if (e->kind <= 0) continue;
        if (!blinking) {
            Threat body = {e->x, e->y, 0, 0, BODY_REACH, 1, 0, 0, 0};
            Velocity(state->enemyLook[slot] == state->look - 1, state->enemyX[slot],
                     state->enemyY[slot], e->x, e->y, &body.vx, &body.vy);
            Keep(state, body);
        }
        state->enemyLook[slot] = state->look;
        state->enemyX[slot] = e->x;
        state->enemyY[slot] = e->y;
    }
}

void GatherThreats(AutoplayState* state) {
    state->look++;
    state->threatCount = 0;
    GatherBodies(state);
    GatherBullets(state);
}

double ClosestBulletClearance() {
    double closest = INFINITY;
    ForEachCollidingBullet([&](const Bullet* b, int inPool, int) {
        Threat threat = BulletThreat(b, inPool, 0, 0);
        closest = fmin(closest, ThreatClearance(&threat, Player.x, Player.y, 0));
    });
    return closest;
}
