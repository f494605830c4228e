// Patterns 55, 57 and 58: a burst that brakes to a stop, then drifts away like snow, each
// bullet falling (or rising) at its own rate while the whole cloud sways together.
#include "bullet/shot_pattern_kit.h"

#include "core/run.h"

#include <cmath>

// BURST_TAG is 0 because FillBullet zeroes the tag, so fresh bullets start in the braking phase.
// The params hold side drift, fall speed and acceleration.
enum { BURST_TAG = 0, DRIFT_TAG = 1, DRIFT_PARAM = 0, FALL_SPEED_PARAM = 1 };
enum { DRIFT_REST_AGE = 60, SWAY_PERIOD = 180, MAX_BURST_SPEEDS = 3 };
// speedCount takes the first entries in order, so a count of 2 fires at 8 and 6.5.
static const double BurstSpeeds[MAX_BURST_SPEEDS] = {8, 6.5, 5};
static const double BurstBrake = 0.2, SideDrift = 1, SwayReach = 0.5;

namespace {
struct DriftingBurst {
    double baseDegrees;    // directions are base + 36c degrees, each jittered by 18
    int firstDirection[2]; // difficulty 1, difficulty 2
    int lastDirection[2];
    int speedCount[2]; // how many of BurstSpeeds
    int kind, colour;
    double fallCentre[2], fallReach[2]; // per-bullet fall acceleration; negative rises
};
} // namespace

// Directions 0..4 from 180 degrees give 180, 216, 252, 288 and 324, times three speeds: 15 bullets
// on both difficulties.
static const DriftingBurst Snow = {180, {0, 0}, {4, 4},       {3, 3},
                                   21,  0,      {0.01, 0.01}, {0.005, 0.005}};
// On difficulty 1, directions 1..3 at two speeds make 6 bullets; difficulty 2 makes 15. The
// negative fall centre makes them rise.
static const DriftingBurst Bubbles = {0,   {1, 0}, {3, 4},          {2, 3},
                                      OWN, OWN,    {-0.02, -0.025}, {0.007, 0.008}};
static const DriftingBurst Sinking = {180, {1, 0}, {3, 4},         {2, 3},
                                      OWN, OWN,    {0.022, 0.025}, {0.006, 0.008}};

static void FireDriftingBurst(int group, const DriftingBurst* d) {
    int twin = HardTwin();
    for (int c = d->firstDirection[twin]; c <= d->lastDirection[twin]; c++) {
        // The jitter is drawn once per direction, so all speeds in a direction share the same
        // angle.
        double angle = Deg(d->baseDegrees + 36 * c) + SpreadRandom(Deg(18));
        for (int s = 0; s < d->speedCount[twin]; s++)
            FireGroupBullet(group, d->kind, d->colour, OwnerX(group), OwnerY(group), angle,
                            BurstSpeeds[s]);
    }
    PlayShotSound();
}

static void RunDriftingBurst(int group, const DriftingBurst* d) {
    ShotGroup* g = &ShotGroups[group];
    // The burst is fired only on the group's frame 0; the steering below runs every frame
    // regardless.
    if (MayFire(group) && g->frame == 0) FireDriftingBurst(group, d);
    // 2 * (FrameCounter % 180) degrees makes one cosine cycle every 180 frames. It is shared by
    // every bullet, within ±0.5.
    double sway = SwayReach * cos(Deg(2 * (FrameCounter % SWAY_PERIOD)));
    int twin = HardTwin();
    for (int i = 0; i <= LastScanned(group); i++) {
        Bullet* b = &g->bullets[i];
        if (!b->active) continue;
        if (b->tag == BURST_TAG) {
            // At 0.2 a frame, a bullet fired at 8 stops after about 40 frames. It then waits until
            // its age passes 60.
            if (b->speed > 0) {
                b->speed -= BurstBrake;
            } else if (b->age > DRIFT_REST_AGE) {
                // Retagging makes this switch happen once; from then on the bullet takes the drift
                // branch below.
                b->tag = DRIFT_TAG;
                b->param[DRIFT_PARAM] = SpreadRandom(SideDrift);
                b->param[FALL_SPEED_PARAM] = 0;
                b->param[ACCELERATION_PARAM] =
                    d->fallCentre[twin] + SpreadRandom(d->fallReach[twin]);
            }
            continue;
        }
        // Fall speed grows by the bullet's own acceleration each frame. With Snow's centre of
        // 0.01, it falls about 1 per frame after 100 frames.
        b->param[FALL_SPEED_PARAM] += b->param[ACCELERATION_PARAM];
        b->y += b->param[FALL_SPEED_PARAM];
        // Position is moved directly here; speed and angle are not touched.
        b->x += sway + b->param[DRIFT_PARAM];
    }
}

static void SnowBurst(int group) {
    RunDriftingBurst(group, &Snow);
}

static void BubbleBurst(int group) {
    RunDriftingBurst(group, &Bubbles);
}

static void SinkingBurst(int group) {
    RunDriftingBurst(group, &Sinking);
}

void RegisterDriftPatterns() {
    RegisterShotPattern(55, SnowBurst);
    RegisterShotPattern(57, BubbleBurst);
    RegisterShotPattern(58, SinkingBurst);
}
