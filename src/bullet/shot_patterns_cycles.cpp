// Patterns built on a repeating cycle of the group frame: fans swept back and forth, arcs drawn
// around the enemy, wobbling rings and turning crosses.
#include "bullet/shot_pattern_kit.h"

#include "platform/platform.h"

#include <cmath>

// Pattern 3: a stream swept 18 degrees one way from the stored aim, then back past it.
enum { SWEEP_CYCLE = 80, SWEEP_HALF = 20, SWEEP_END = 40 };
static void SweptStream(int group) {
    ShotGroup* g = &ShotGroups[group];
    if (!MayFire(group)) return;
    int c = g->frame % SWEEP_CYCLE;
    if (c == 0) g->reals[0] = AimFromOwner(group);
    if (c % 2 != 0 || c >= SWEEP_END) return;
    int back = c >= SWEEP_HALF;
    double angle = g->reals[0] + (back ? -Deg(c - 10) : Deg(c));
    FireGroupBullet(group, 1, back, OwnerX(group), OwnerY(group), angle, 1.5);
    PlayShotSound();
}

// Pattern 5: a fan opening across the aim, each shot faster than the last; the first twenty
// bullets of the group keep speeding up.
enum { OPENING_CYCLE = 120, OPENING_LAST_FRAME = 239, OPENING_LAST_IN_CYCLE = 88 };
enum { OPENING_STEP = 8, OPENING_ACCELERATED = 20 };
static void OpeningFan(int group) {
    ShotGroup* g = &ShotGroups[group];
    int c = g->frame % OPENING_CYCLE;
    if (MayFire(group) && g->frame <= OPENING_LAST_FRAME && c <= OPENING_LAST_IN_CYCLE &&
        c % OPENING_STEP == 0) {
        int n = c / OPENING_STEP;
        FireGroupBullet(group, 7, 0, OwnerX(group), OwnerY(group),
                        AimFromOwner(group) + Deg(-8 + 2 * n), 0.5 + 0.3 * n);
        PlayShotSound();
    }
    for (int i = 0; i <= LastScanned(group) && i < OPENING_ACCELERATED; i++)
        if (g->bullets[i].active) g->bullets[i].speed += 0.05;
}

// Pattern 6: breathing pairs on both sides of the aim over a pair of streams curling up from
// the bottom; the aimed pairs speed up.
enum { BREATH_CYCLE = 60, BREATH_LAST_FRAME = 360, BREATH_STEP = 5, BREATH_RANDOM_DEGREES = 3 };
static void Breathing(int group) {
    static const int CurlInterval[2] = {2, 1};
    ShotGroup* g = &ShotGroups[group];
    int a = g->frame % BREATH_CYCLE;
    if (MayFire(group) && g->frame <= BREATH_LAST_FRAME) {
        double x = OwnerX(group), y = OwnerY(group);
        if (a % BREATH_STEP == 0) {
            double aim = AimFromOwner(group);
            double half = Deg(20 - 6 * sin(Deg(a * 6)));
            double speed = 2.5 + 0.2 * (a / BREATH_STEP);
            FireGroupBullet(group, 7, 0, x, y, aim - half, speed);
            FireGroupBullet(group, 7, 0, x, y, aim + half, speed);
            PlayShotSound();
        }
        if (a % CurlInterval[HardTwin()] == 0) {
            FireGroupBullet(group, 2, 0, x, y, Deg(270 - 6 * a + Random(BREATH_RANDOM_DEGREES)),
                            1.5 + 0.01 * a);
            FireGroupBullet(group, 2, 1, x, y, Deg(270 + 6 * a + Random(BREATH_RANDOM_DEGREES)),
                            1 + 0.015 * a);
            PlayShotSound();
        }
    }
    for (int i = 0; i <= LastScanned(group); i++) {
        Bullet* b = &g->bullets[i];
        if (b->active && b->kind == 7) b->speed += 0.05;
    }
}

// Pattern 10: shots laid along two arcs around the enemy, one on each side, each aimed from
// where it appears.
enum { ARC_CYCLE = 100, ARC_LAST_FRAME = 399, ARC_STEP = 3 };
static const double ArcRadius = 50;
static const struct {
    int firstLast, secondFirst, secondLast, secondOffset;
} Arcs[2] = {{19, 21, 39, 20}, {39, 31, 69, 30}};

static void FireFromArc(int group, double side, int colour, int arcFrame) {
    double t = Deg(arcFrame * 4.5 + 90);
    double x = OwnerX(group) + side * ArcRadius * cos(t);
    double y = OwnerY(group) + ArcRadius * sin(t);
    FireGroupBullet(group, 17, colour, x, y, AimFrom(x, y), 3);
}

static void TwinArcs(int group) {
    int f = ShotGroups[group].frame;
    int a = f % ARC_CYCLE;
    if (!MayFire(group) || f > ARC_LAST_FRAME || a % ARC_STEP != 0) return;
    const auto& arcs = Arcs[HardTwin()];
    int first = a <= arcs.firstLast;
    int second = a >= arcs.secondFirst && a <= arcs.secondLast;
    if (first) FireFromArc(group, -1, 0, a);
    if (second) FireFromArc(group, 1, 1, a - arcs.secondOffset);
    if (first || second) PlayShotSound();
}

// Pattern 19: rings of nine whose offset wobbles through a 24-frame cycle; each cycle draws
// its own width, base angle and speed.
enum { WOBBLE_CYCLE = 24, WOBBLE_HALF = 12, WOBBLE_LAST_FRAME = 359, WOBBLE_MODES = 3 };
static const struct { double width, step; } WobbleModes[WOBBLE_MODES] = {{3, 0.5}, {6, 1}, {12, 2}};

static void WobblingRings(int group) {
    ShotGroup* g = &ShotGroups[group];
    int k = g->frame % WOBBLE_CYCLE;
    if (!MayFire(group) || g->frame > WOBBLE_LAST_FRAME) return;
    if (k == 0) {
        g->counter = Random(WOBBLE_MODES - 1);
        g->reals[0] = SpreadRandom(Pi);
        g->reals[1] = 2 + SpreadRandom(1);
    }
    if (k % 2 != 0) return;
    const auto& mode = WobbleModes[g->counter];
    double offset = k < WOBBLE_HALF ? -mode.width + (k / 2) * mode.step
                                    : -mode.width - ((k - WOBBLE_HALF) / 2) * mode.step;
    FireGroupRing(group, 9, 1, 1, OwnerX(group), OwnerY(group), g->reals[0] + Deg(offset),
                  g->reals[1], 0);
    PlayShotSound();
}

// Patterns 30 and 31: four arms around the aim stored at each cycle's start, two shots to an
// arm 9 degrees apart.
namespace {
struct ArmedCross {
    int cycle, window, interval, lastFrame;
    int kind;
    int colourByArm; // 1: each arm its own colour, 0: the owner's colour
    double speed, speedPerCycleFrame;
};
} // namespace
static const ArmedCross Crosses[2] = {{180, 60, 2, 359, 12, 1, 1.8, 1.0 / 20},
                                      {100, 60, 10, 359, OWN, 0, 3.5, 0}};

static void FireArmedCross(int group, const ArmedCross* cross) {
    ShotGroup* g = &ShotGroups[group];
    int c = g->frame % cross->cycle;
    if (!MayFire(group)) return;
    if (c == 0) g->reals[0] = AimFromOwner(group);
    if (g->frame > cross->lastFrame || c >= cross->window || c % cross->interval != 0) return;
    double speed = cross->speed + c * cross->speedPerCycleFrame;
    for (int arm = 0; arm < 4; arm++) {
        int colour = cross->colourByArm ? arm : OWN;
        double angle = g->reals[0] + Deg(90 * arm);
        FireGroupSpread(group, 2, cross->kind, colour, OwnerX(group), OwnerY(group),
                        angle - Deg(4.5), Deg(9), speed, 0);
    }
    PlayShotSound();
}

static void QuickenedCross(int group) {
    FireArmedCross(group, &Crosses[0]);
}

static void SteadyCross(int group) {
    FireArmedCross(group, &Crosses[1]);
}

void RegisterCyclePatterns() {
    RegisterShotPattern(3, SweptStream);
    RegisterShotPattern(5, OpeningFan);
    RegisterShotPattern(6, Breathing);
    RegisterShotPattern(10, TwinArcs);
    RegisterShotPattern(19, WobblingRings);
    RegisterShotPattern(30, QuickenedCross);
    RegisterShotPattern(31, SteadyCross);
}
