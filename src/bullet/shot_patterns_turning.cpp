// Patterns 39 to 42: pairs of rings at random base angles that brake, then turn sideways all at
// once; and pairs that curl open slowly. Pattern 39 combines the waves that 40 to 42 fire alone.
#include "bullet/shot_pattern_kit.h"

enum { BASE_ANGLES = 2, NO_BASE = 0, MAX_WAVES = 3, TURNING_TAGS = 4, TURN_AGE = 100 };
enum { CURL_LEFT_TAG = 4, CURL_RIGHT_TAG = 5 };

// A pair of rings (r = 0, 1) at base - j x (360 / count) + r x pairOffset degrees.
namespace {
struct RingWave {
    int base; // which of the two base angles
    int cycle, window, interval;
    int count;
    double pairOffsetDegrees;
    int kind;
    int colour; // the first ring's colour, OWN for the owner's; the second ring's is one more
    int tag;    // the first ring's tag; the second ring's is one more
    double speed;
};
} // namespace

namespace {
struct TurningRings {
    int lastFrame;
    int baseCycle[BASE_ANGLES]; // frames between draws of each base angle; NO_BASE when unused
    int waveCount;
    RingWave waves[MAX_WAVES];
    double settleSpeed[TURNING_TAGS]; // taken at the turn, by tag
};
} // namespace

static const double TurnByTag[TURNING_TAGS] = {Deg(90), -Deg(90), Deg(93.6), -Deg(93.6)};
static const double CurlRate = Deg(0.25);

static const TurningRings Combined[2] = {
    {599,
     {120, 90},
     2,
     {{0, 120, 70, 10, 11, 12, 16, 0, 0, 5}, {1, 90, 50, 7, 18, 7.2, 1, 0, 2, 6}},
     {2.4, 2.4, 2, 2}},
    {599,
     {120, 90},
     3,
     {{0, 120, 70, 10, 15, 12, 16, 0, 0, 5},
      {1, 90, 50, 7, 25, 7.2, 1, 0, 2, 6},
      {0, 50, 1, 1, 15, 12, 20, 5, CURL_LEFT_TAG, 2}},
     {2.4, 2.4, 2, 2}},
};
static const TurningRings Wide = {
    359, {120, NO_BASE}, 1, {{0, 120, 70, 10, 15, 12, OWN, OWN, 0, 5}}, {2.4, 2.4, 0, 0}};
static const TurningRings Dense[2] = {
    {359, {100, NO_BASE}, 1, {{0, 100, 50, 7, 18, 7.2, OWN, OWN, 2, 6}}, {0, 0, 3, 3}},
    {359, {100, NO_BASE}, 1, {{0, 100, 50, 7, 25, 7.2, OWN, OWN, 2, 6}}, {0, 0, 3, 3}},
};
static const TurningRings Curling = {
    359, {120, NO_BASE}, 1, {{0, 50, 1, 1, 15, 0, OWN, OWN, CURL_LEFT_TAG, 2}}, {0, 0, 0, 0}};

static int FireWave(int group, const RingWave* w) {
    ShotGroup* g = &ShotGroups[group];
    int c = g->frame % w->cycle;
    if (c >= w->window || c % w->interval != 0) return 0;
    int colour = w->colour == OWN ? OwnColour(group) : w->colour;
    for (int r = 0; r < 2; r++)
        FireGroupSpread(group, w->count, w->kind, colour + r, OwnerX(group), OwnerY(group),
                        g->reals[w->base] + Deg(w->pairOffsetDegrees * r), -2 * Pi / w->count,
                        w->speed, w->tag + r);
    return 1;
}

static void SteerTurningRings(int group, const TurningRings* t) {
    ShotGroup* g = &ShotGroups[group];
    for (int i = 0; i <= LastScanned(group); i++) {
        Bullet* b = &g->bullets[i];
        if (!b->active) continue;
        if (b->tag == CURL_LEFT_TAG) b->angle += CurlRate;
        if (b->tag == CURL_RIGHT_TAG) b->angle -= CurlRate;
        if (b->tag < 0 || b->tag >= TURNING_TAGS) continue;
        if (b->age < TURN_AGE && b->speed > 0) b->speed -= 0.1;
        if (b->age == TURN_AGE) {
            b->angle += TurnByTag[b->tag];
            b->speed = t->settleSpeed[b->tag];
        }
    }
}

static void RunTurningRings(int group, const TurningRings* t) {
    ShotGroup* g = &ShotGroups[group];
    if (MayFire(group) && g->frame <= t->lastFrame) {
        for (int k = 0; k < BASE_ANGLES; k++)
            if (t->baseCycle[k] != NO_BASE && g->frame % t->baseCycle[k] == 0)
                g->reals[k] = SpreadRandom(Pi);
        int fired = 0;
        for (int w = 0; w < t->waveCount; w++) fired |= FireWave(group, &t->waves[w]);
        if (fired) PlayShotSound();
    }
    SteerTurningRings(group, t);
}

static void CombinedRings(int group) {
    RunTurningRings(group, &Combined[HardTwin()]);
}

static void WideRings(int group) {
    RunTurningRings(group, &Wide);
}

static void DenseRings(int group) {
    RunTurningRings(group, &Dense[HardTwin()]);
}

static void CurlingRings(int group) {
    RunTurningRings(group, &Curling);
}

void RegisterTurningRingPatterns() {
    RegisterShotPattern(39, CombinedRings);
    RegisterShotPattern(40, WideRings);
    RegisterShotPattern(41, DenseRings);
    RegisterShotPattern(42, CurlingRings);
}
