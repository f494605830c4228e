// Ring patterns: the spinning cross with its counter-turning rings, a slow random ring, rings
// from two swinging points, rings that stop and sway down, and rings that stop and re-aim.
#include "bullet/shot_pattern_kit.h"

#include <cmath>

// Pattern 24: a cross laid out in a widening spiral, every arm flying along the aim that the
// last group of this pattern to start took; pairs of rings that turn against each other.
enum { CROSS_ARMS = 4, CROSS_RING_LAST_FRAME = 359, CROSS_TURN_AGE = 200 };
enum { CROSS_TAG = -1, LEFT_RING_TAG = 1, RIGHT_RING_TAG = 2 };
static const struct {
    int crossLastFrame, ringInterval, leftRing, rightRing;
} CrossTwin[2] = {{79, 90, 17, 15}, {119, 60, 30, 30}};

static void FireSpiralCross(int group, int f) {
    for (int i = 0; i < CROSS_ARMS; i++) {
        double out = Deg(90 * i + 9 * f);
        Bullet* b =
            FireGroupBullet(group, 3, 1, OwnerX(group) + f * cos(out), OwnerY(group) + f * sin(out),
                            PatternShared.crossAim + Deg(90 * i), 2 + f / 240.0);
        if (!b) break;
        b->tag = CROSS_TAG;
    }
    PlayShotSound();
}

static void CrossAndRings(int group) {
    ShotGroup* g = &ShotGroups[group];
    const auto& twin = CrossTwin[HardTwin()];
    int f = g->frame;
    if (MayFire(group)) {
        if (f == 0) PatternShared.crossAim = AimFromOwner(group);
        if (f <= twin.crossLastFrame) FireSpiralCross(group, f);
        if (f <= CROSS_RING_LAST_FRAME && f % twin.ringInterval == 0) {
            double aim = AimFromOwner(group), x = OwnerX(group), y = OwnerY(group);
            FireGroupRing(group, twin.leftRing, 1, 1, x, y, aim, 2, LEFT_RING_TAG);
            FireGroupRing(group, twin.rightRing, 1, 0, x, y, aim, 2, RIGHT_RING_TAG);
            PlayShotSound();
        }
    }
    for (int i = 0; i <= LastScanned(group); i++) {
        Bullet* b = &g->bullets[i];
        if (!b->active || b->age >= CROSS_TURN_AGE) continue;
        if (b->tag == LEFT_RING_TAG) b->angle -= Deg(0.3);
        if (b->tag == RIGHT_RING_TAG) b->angle += Deg(0.3);
    }
}

// Pattern 26: one slow ring at a random rotation, a second after the enemy opens fire.
enum { SLOW_RING_FRAME = 60 };
static void SlowRing(int group) {
    if (!MayFire(group) || ShotGroups[group].frame != SLOW_RING_FRAME) return;
    FireGroupRing(group, 30, 20, OWN, OwnerX(group), OwnerY(group), SpreadRandom(Pi), 1, 0);
    PlayShotSound();
}

// Pattern 27: pairs of rings from two points 100 pixels out that swing apart below the enemy.
enum { SWINGING_LAST_FRAME = 180 };
static const double SwingReach = 100;
static void SwingingPoints(int group) {
    static const int Interval[2] = {30, 15};
    ShotGroup* g = &ShotGroups[group];
    int f = g->frame;
    if (!MayFire(group)) return;
    if (f == 0) g->reals[0] = SpreadRandom(Pi);
    if (f > SWINGING_LAST_FRAME || f % Interval[HardTwin()] != 0) return;
    double left = Deg(90 + f), right = Deg(90 - f);
    FireGroupRing(group, 10, 0, 2, OwnerX(group) + SwingReach * cos(left),
                  OwnerY(group) + SwingReach * sin(left), g->reals[0], 1, 0);
    FireGroupRing(group, 10, 0, 4, OwnerX(group) + SwingReach * cos(right),
                  OwnerY(group) + SwingReach * sin(right), g->reals[0], 1, 0);
    PlayShotSound();
}

// Patterns 28 and 29: two coinciding rings brake to a stop, then fall slowly, swaying in
// opposite directions.
enum { SWAY_SETTLE_AGE = 60 };
namespace {
struct SwayingRings {
    int count[2]; // difficulty 1, difficulty 2
    double speed, brake;
    double settleSpeed, settleReach;
    int period;
};
} // namespace
static const SwayingRings Sways[2] = {{{14, 20}, 6, 0.15, 1, 0, 500},
                                      {{10, 10}, 4.5, 0.15, 1.1, 0.2, 400}};

static void RunSwayingRings(int group, const SwayingRings* s) {
    ShotGroup* g = &ShotGroups[group];
    if (MayFire(group) && g->frame == 0) {
        for (int tag = 0; tag < 2; tag++)
            FireGroupRing(group, s->count[HardTwin()], OWN, OWN, OwnerX(group), OwnerY(group), 0,
                          s->speed, tag);
        PlayShotSound();
    }
    int settleDrawn = 0;
    double settleSpeed = s->settleSpeed;
    for (int i = 0; i <= LastScanned(group); i++) {
        Bullet* b = &g->bullets[i];
        if (!b->active) continue;
        if (b->age < SWAY_SETTLE_AGE) {
            if (b->speed > 0) b->speed -= s->brake;
        } else if (b->age == SWAY_SETTLE_AGE) {
            // One draw serves every bullet settling this frame.
            if (s->settleReach != 0 && !settleDrawn) {
                settleSpeed = s->settleSpeed + SpreadRandom(s->settleReach);
                settleDrawn = 1;
            }
            b->angle = Pi / 2;
            b->speed = settleSpeed;
        } else {
            double sway = cos((b->age - SWAY_SETTLE_AGE) % s->period * 2 * Pi / s->period);
            b->x += b->tag == 0 ? sway : -sway;
        }
    }
}

static void SwayingWide(int group) {
    RunSwayingRings(group, &Sways[0]);
}

static void SwayingNarrow(int group) {
    RunSwayingRings(group, &Sways[1]);
}

// Pattern 38: three rings that brake to a stop and then set off slowly at the player.
enum { REAIM_AGE = 100 };
static void StopAndReaim(int group) {
    ShotGroup* g = &ShotGroups[group];
    if (MayFire(group) && g->frame == 0) {
        double aim = AimFromOwner(group);
        for (int speed = 2; speed <= 4; speed++)
            FireGroupRing(group, 30, 20, 1, OwnerX(group), OwnerY(group), aim, speed, 0);
        PlayShotSound();
    }
    for (int i = 0; i <= LastScanned(group); i++) {
        Bullet* b = &g->bullets[i];
        if (!b->active) continue;
        if (b->age < REAIM_AGE && b->speed > 0) b->speed -= 0.05;
        if (b->age == REAIM_AGE) {
            b->speed = 0.7;
            b->angle = AimFromBullet(group, i);
        }
    }
}

void RegisterRingPatterns() {
    RegisterShotPattern(24, CrossAndRings);
    RegisterShotPattern(26, SlowRing);
    RegisterShotPattern(27, SwingingPoints);
    RegisterShotPattern(28, SwayingWide);
    RegisterShotPattern(29, SwayingNarrow);
    RegisterShotPattern(38, StopAndReaim);
}
