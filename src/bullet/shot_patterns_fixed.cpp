// Patterns 0 to 2: quick aimed shots written into fixed slots. The mover raises its scan bound
// by one slot per frame, so the later bullets of a volley set off a frame after each other; each
// volley makes sure the bound reaches its first slot, or a group that had emptied would never
// move it.
#include "bullet/shot_pattern_kit.h"

enum { BRAKE_FIRST_AGE = 6, BRAKE_LAST_AGE = 15 };
static const double BrakeStep = -0.4;

// Pattern 0: a single aimed shot that brakes from 6 to 2.
static void SingleShot(int group) {
    if (MayFire(group) && ShotGroups[group].frame == 0) {
        ReachSlotNow(group, 0);
        PlaceGroupBullet(group, 0, 0, OWN, AimFromOwner(group), 6);
        PlayShotSound();
    }
    ChangeSpeedAtAges(group, BRAKE_FIRST_AGE, BRAKE_LAST_AGE, BrakeStep);
}

// Pattern 1: fifteen volleys of three in groups of three, 60 frames apart.
enum { TRIPLE_BURST_PERIOD = 60, TRIPLE_VOLLEY_GAP = 10, TRIPLE_LAST_FRAME = 260 };
static const struct { double speed, gap; } TripleShot[2] = {{6.4, Pi / 50}, {6.0, Pi / 10}};

static void TripleBursts(int group) {
    int f = ShotGroups[group].frame;
    int inBurst = f % TRIPLE_BURST_PERIOD;
    if (MayFire(group) && f <= TRIPLE_LAST_FRAME && inBurst % TRIPLE_VOLLEY_GAP == 0 &&
        inBurst <= 2 * TRIPLE_VOLLEY_GAP) {
        int volley = f / TRIPLE_BURST_PERIOD * 3 + inBurst / TRIPLE_VOLLEY_GAP;
        double aim = AimFromOwner(group);
        const auto& shot = TripleShot[HardTwin()];
        ReachSlotNow(group, 3 * volley);
        for (int k = 0; k < 3; k++)
            PlaceGroupBullet(group, 3 * volley + k, 1, OWN, aim + (k - 1) * shot.gap, shot.speed);
        PlayShotSound();
    }
    ChangeSpeedAtAges(group, BRAKE_FIRST_AGE, BRAKE_LAST_AGE, BrakeStep);
}

// Pattern 2: three fast aimed shots 25 frames apart.
enum { FAST_SHOT_GAP = 25, FAST_SHOTS = 3 };

static void FastShots(int group) {
    int f = ShotGroups[group].frame;
    if (MayFire(group) && f % FAST_SHOT_GAP == 0 && f / FAST_SHOT_GAP < FAST_SHOTS) {
        ReachSlotNow(group, f / FAST_SHOT_GAP);
        PlaceGroupBullet(group, f / FAST_SHOT_GAP, 0, OWN, AimFromOwner(group), 9);
        PlayShotSound();
    }
    ChangeSpeedAtAges(group, BRAKE_FIRST_AGE, BRAKE_LAST_AGE, BrakeStep);
}

void RegisterFixedSlotPatterns() {
    RegisterShotPattern(0, SingleShot);
    RegisterShotPattern(1, TripleBursts);
    RegisterShotPattern(2, FastShots);
}
