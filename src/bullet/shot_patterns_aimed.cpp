// Aimed patterns whose shots wander: jittered shots, sweeps across the player, spreads thrown
// away from the player, and volleys along a stored or running angle.
#include "bullet/shot_pattern_kit.h"

#include <climits>

// Patterns 14, 33, 37 and 60: single shots, each from a jittered point, aimed from that point
// with a jittered angle and speed.
namespace {
struct JitteredShot {
    int lastFrame;
    int interval;
    double pointReach;
    double angleReachDegrees;
    int kind, colour;
    double speed, speedReach;
};
} // namespace

static void FireJitteredShot(int group, const JitteredShot* s) {
    int f = ShotGroups[group].frame;
    if (!MayFire(group) || f > s->lastFrame || f % s->interval != 0) return;
    double x = OwnerX(group) + SpreadRandom(s->pointReach);
    double y = OwnerY(group) + SpreadRandom(s->pointReach);
    double angle = AimFrom(x, y) + SpreadRandom(Deg(s->angleReachDegrees));
    FireGroupBullet(group, s->kind, s->colour, x, y, angle, s->speed + SpreadRandom(s->speedReach));
    PlayShotSound();
}

static void JitteredPoints(int group) {
    static const JitteredShot Shot = {100, 15, 20, 0, 16, 0, 5.2, 0.8};
    FireJitteredShot(group, &Shot);
}

static void JitteredAim(int group) {
    static const JitteredShot Shot = {359, 4, 0, 18, OWN, OWN, 2.5, 0};
    FireJitteredShot(group, &Shot);
}

static void LooseAim(int group) {
    static const JitteredShot Shot[2] = {{359, 20, 0, 20, OWN, OWN, 2, 0.4},
                                         {359, 8, 0, 20, OWN, OWN, 2, 0.4}};
    FireJitteredShot(group, &Shot[HardTwin()]);
}

// Pattern 60: slow shots from around the enemy that speed up without limit.
static void Accelerating(int group) {
    static const JitteredShot Shot[2] = {{INT_MAX, 20, 35, 1, OWN, OWN, 1, 0},
                                         {INT_MAX, 10, 35, 6, OWN, OWN, 1, 0}};
    FireJitteredShot(group, &Shot[HardTwin()]);
    ShotGroup* g = &ShotGroups[group];
    for (int i = 0; i <= LastScanned(group); i++) {
        Bullet* b = &g->bullets[i];
        if (b->active && b->tag == 0) b->speed *= 1.025;
    }
}

// Patterns 17, 18 and 36: one shot at a time, each a fixed step further round from the aim.
namespace {
struct Sweep {
    int lastFrame;
    int cycle, lastInCycle, interval;
    double startDegrees, stepDegrees;
    int kind[2]; // difficulty 1, difficulty 2
    double speed, laterSpeed;
    int laterFrom; // cycle frame from which laterSpeed applies
};
} // namespace

static void FireSweep(int group, const Sweep* s) {
    int f = ShotGroups[group].frame;
    int a = f % s->cycle;
    if (!MayFire(group) || f > s->lastFrame || a > s->lastInCycle || a % s->interval != 0) return;
    double angle = AimFromOwner(group) + Deg(s->startDegrees + s->stepDegrees * (a / s->interval));
    FireGroupBullet(group, s->kind[HardTwin()], OWN, OwnerX(group), OwnerY(group), angle,
                    a < s->laterFrom ? s->speed : s->laterSpeed);
    PlayShotSound();
}

static void SweepClockwise(int group) {
    static const Sweep Shots = {359, 120, 99, 5, -90, 9, {OWN, 16}, 4, 3, 50};
    FireSweep(group, &Shots);
}

static void SweepAnticlockwise(int group) {
    static const Sweep Shots = {359, 120, 99, 5, 90, -9, {OWN, 16}, 4, 3, 50};
    FireSweep(group, &Shots);
}

static void SweepAcross(int group) {
    static const Sweep Shots = {79, 80, 79, 8, -9, 1.8, {OWN, OWN}, 5, 5, 80};
    FireSweep(group, &Shots);
}

// Pattern 34: a spray thrown into the half of the field facing away from the player.
enum { AWAY_LAST_FRAME = 99, AWAY_SHOTS = 4 };
static void ThrownAway(int group) {
    static const double Speed[2] = {4.2, 5.5};
    if (!MayFire(group) || ShotGroups[group].frame > AWAY_LAST_FRAME) return;
    double away = AimFromOwner(group) + Pi;
    for (int i = 0; i < AWAY_SHOTS; i++) {
        if (!FireGroupBullet(group, OWN, OWN, OwnerX(group), OwnerY(group),
                             away + SpreadRandom(Pi / 2), Speed[HardTwin()]))
            break;
    }
    PlayShotSound();
}

// Pattern 46: rings along an aim taken every 200 frames, braking from 8 to 3.
enum { STORED_RING_AIM_PERIOD = 200, STORED_RING_LAST_FRAME = 139, STORED_RING_INTERVAL = 20 };
static void StoredAimRings(int group) {
    ShotGroup* g = &ShotGroups[group];
    if (MayFire(group)) {
        if (g->frame % STORED_RING_AIM_PERIOD == 0) g->reals[0] = AimFromOwner(group);
        if (g->frame <= STORED_RING_LAST_FRAME && g->frame % STORED_RING_INTERVAL == 0) {
            FireGroupRing(group, 15, OWN, OWN, OwnerX(group), OwnerY(group), g->reals[0], 8, 0);
            PlayShotSound();
        }
    }
    SlowWhileAbove(group, 0.2, 3);
}

// Pattern 56: a spinning stream, its angle reset to the aim every 20 frames.
enum { SPIN_AIM_PERIOD = 20, SPIN_LAST_FRAME = 179 };
static void SpinningStream(int group) {
    ShotGroup* g = &ShotGroups[group];
    if (!MayFire(group) || g->frame > SPIN_LAST_FRAME) return;
    if (g->frame % SPIN_AIM_PERIOD == 0) g->reals[0] = AimFromOwner(group);
    FireGroupBullet(group, OWN, OWN, OwnerX(group), OwnerY(group), g->reals[0], 5);
    g->reals[0] += Deg(18);
    PlayShotSound();
}

void RegisterAimedPatterns() {
    RegisterShotPattern(14, JitteredPoints);
    RegisterShotPattern(17, SweepClockwise);
    RegisterShotPattern(18, SweepAnticlockwise);
    RegisterShotPattern(33, JitteredAim);
    RegisterShotPattern(34, ThrownAway);
    RegisterShotPattern(36, SweepAcross);
    RegisterShotPattern(37, LooseAim);
    RegisterShotPattern(46, StoredAimRings);
    RegisterShotPattern(56, SpinningStream);
    RegisterShotPattern(60, Accelerating);
}
