// Patterns that are one plain volley on a fixed cadence (fans, rings, straight drops), with at
// most a simple change of speed or turn afterwards: one routine reads its row by pattern index.
#include "bullet/shot_pattern_kit.h"

#include <cmath>

namespace {
// One row per pattern: the volley for each difficulty, chosen by HardTwin(), plus optional
// after-effects that PlainVolley applies on each call. A zero slowStep or gainStep, or a null
// steer, skips that effect.
struct VolleyPattern {
    int pattern;
    Volley volley[2]; // difficulty 1, difficulty 2
    double slowStep, slowFloor;
    double gainStep, gainCeiling;
    void (*steer)(int group);
};
} // namespace

// Pattern 12: the cross wriggles, 18 degrees one way for ten frames, then the other way.
enum { WRIGGLE_PERIOD = 20 };
// Each call turns every active bullet by 18 degrees: ages 0 to 9 within each 20-age period add it,
// and ages 10 to 19 take it away, so the turns cancel over a period. For example, age 23 gives 3,
// which is below 10, so the bullet turns by +18.
static void Wriggle(int group) {
    ShotGroup* g = &ShotGroups[group];
    for (int i = 0; i <= LastScanned(group); i++) {
        Bullet* b = &g->bullets[i];
        if (!b->active) continue;
        b->angle += b->age % WRIGGLE_PERIOD < WRIGGLE_PERIOD / 2 ? Deg(18) : -Deg(18);
    }
}

// Pattern 25: once braked, each bullet swings round to fall straight down. Angles are kept in
// [0, 360) degrees; those past 270 carry on upwards through 360 rather than back.
static const double DropTurnSettled = Deg(6);
// A bullet faster than 2 loses 0.3 per call and is not turned. Once it is at 2 or below, its angle
// steps 1 degree per call towards straight down, and stepping stops once it is within 6 degrees of
// 90.
static void SwingDown(int group) {
    ShotGroup* g = &ShotGroups[group];
    for (int i = 0; i <= LastScanned(group); i++) {
        Bullet* b = &g->bullets[i];
        if (!b->active) continue;
        if (b->speed > 2) {
            b->speed -= 0.3;
            continue;
        }
        // fmod keeps the sign of its argument, so a negative angle needs the added 2 Pi to land in
        // [0, 2 Pi).
        b->angle = fmod(b->angle, 2 * Pi);
        if (b->angle < 0) b->angle += 2 * Pi;
        if (fabs(b->angle - Pi / 2) < DropTurnSettled) continue;
        // For example, 300 degrees counts as rising and climbs to 360, is wrapped to 0 below, then
        // climbs until it is within 6 degrees of 90. Angles between 90 and 270 step down instead.
        int rising = b->angle < Pi / 2 || b->angle > Deg(270);
        b->angle += rising ? Deg(1) : -Deg(1);
        if (b->angle >= 2 * Pi) b->angle -= 2 * Pi;
    }
}

static const Volley AimedRing9 = {360, 60, GROUP_CLOCK, 1, 10, 0, 36, 16, 1, 3};
static const Volley Cross12 = {360, 60, GROUP_CLOCK, 1, 4, 0, 90, 7, 0, 4};
static const Volley Fan15 = {300, 30, GROUP_CLOCK, 1, 5, -40, 20, 16, 0, 8};
static const Volley Narrow20 = {299, 30, GROUP_CLOCK, 1, 3, -2, 2, OWN, OWN, 6};
static const Volley Medium21 = {299, 30, GROUP_CLOCK, 1, 3, -4.5, 4.5, OWN, OWN, 6};
static const Volley Wide22 = {299, 30, GROUP_CLOCK, 1, 3, -18, 18, OWN, OWN, 6};
static const Volley Ring25 = {240, 60, GROUP_CLOCK, 1, 8, 0, 45, OWN, OWN, 6};
static const Volley Drop32 = {119, 15, GROUP_CLOCK, 0, 1, 90, 0, OWN, OWN, 1};
static const Volley Single48 = {149, 5, GLOBAL_CLOCK, 1, 1, 0, 0, OWN, OWN, 8};
static const Volley Triple49 = {149, 5, GLOBAL_CLOCK, 1, 3, -20, 20, OWN, OWN, 8};
static const Volley Ring50 = {199, 5, GLOBAL_CLOCK, 1, 20, 0, 18, 2, OWN, 8};
// 70 bullets at 360/70 degrees apart cover exactly one full turn.
static const Volley Ring51 = {199, 5, GLOBAL_CLOCK, 1, 70, 0, 360.0 / 70, 2, OWN, 9};

// Patterns 32 and 45 share one volley and differ only in their acceleration step and ceiling.
static const VolleyPattern VolleyPatterns[] = {
    {9, {AimedRing9, AimedRing9}, 0, 0, 0, 0, nullptr},
    {12, {Cross12, Cross12}, 0, 0, 0, 0, Wriggle},
    {15, {Fan15, Fan15}, 0.25, 2, 0, 0, nullptr},
    {20, {Narrow20, Narrow20}, 0.25, 2, 0, 0, nullptr},
    {21, {Medium21, Medium21}, 0.25, 2, 0, 0, nullptr},
    {22, {Wide22, Wide22}, 0.25, 2, 0, 0, nullptr},
    {23,
     {{39, 6, GROUP_CLOCK, 1, 3, -45, 45, OWN, OWN, 8},
      {39, 9, GROUP_CLOCK, 1, 3, -45, 45, OWN, OWN, 8}},
     0.25,
     3,
     0,
     0,
     nullptr},
    {25, {Ring25, Ring25}, 0, 0, 0, 0, SwingDown},
    {32, {Drop32, Drop32}, 0, 0, 0.1, 3.5, nullptr},
    {35,
     {{19, 10, GROUP_CLOCK, 1, 3, -9, 9, OWN, OWN, 4.2},
      {79, 10, GROUP_CLOCK, 1, 3, -9, 9, OWN, OWN, 4.2}},
     0,
     0,
     0,
     0,
     nullptr},
    {45, {Drop32, Drop32}, 0, 0, 0.05, 6.5, nullptr},
    {48, {Single48, Single48}, 0.1, 6, 0, 0, nullptr},
    {49, {Triple49, Triple49}, 0.1, 6, 0, 0, nullptr},
    {50, {Ring50, Ring50}, 0.1, 6, 0, 0, nullptr},
    {51, {Ring51, Ring51}, 0.1, 7.5, 0, 0, nullptr},
};

// Linear search that returns the first row matching the pattern number, or nullptr if none
// matches.
static const VolleyPattern* VolleyRow(int pattern) {
    for (const VolleyPattern& p : VolleyPatterns)
        if (p.pattern == pattern) return &p;
    return nullptr;
}

static void PlainVolley(int group) {
    const VolleyPattern* p = VolleyRow(ShotGroups[group].pattern);
    FireVolley(group, &p->volley[HardTwin()]);
    // Slowing runs before speeding up and steering, so steer sees the adjusted speeds.
    if (p->slowStep != 0) SlowWhileAbove(group, p->slowStep, p->slowFloor);
    if (p->gainStep != 0) SpeedUpWhileBelow(group, p->gainStep, p->gainCeiling);
    if (p->steer) p->steer(group);
}

void RegisterVolleyPatterns() {
    // Every row registers the same routine, which recovers its row on each call from the group's
    // pattern number.
    for (const VolleyPattern& p : VolleyPatterns) RegisterShotPattern(p.pattern, PlainVolley);
}
