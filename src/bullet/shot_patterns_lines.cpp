// Patterns that lay out lines and arms of bullets: offset ring rows, lines that unroll, waving
// arms, a tightening spiral and the four-way stream.
#include "bullet/shot_pattern_kit.h"

#include "core/run.h"
#include "player/player.h"

#include <cmath>

// Pattern 13: three rows of ten-shot rings, side by side across each shot's direction, turned
// towards a point between the enemy and the player.
enum { ROW_RING_INTERVAL = 60, ROW_RING_LAST_FRAME = 360, ROW_RINGS = 3, ROW_RING_SHOTS = 10 };
static const double RowGap = 15;
static const int RowColour[ROW_RINGS] = {0, 1, 0};

static void RowRings(int group) {
    int f = ShotGroups[group].frame;
    if (!MayFire(group) || f > ROW_RING_LAST_FRAME || f % ROW_RING_INTERVAL != 0) return;
    double ex = OwnerX(group), ey = OwnerY(group);
    double aim = AimFromOwner(group);
    double towardsX = (ex + Player.x) / 3, towardsY = (ey + Player.y) / 3;
    for (int r = 0; r < ROW_RINGS; r++) {
        for (int i = 0; i < ROW_RING_SHOTS; i++) {
            double turn = Deg(36 * i);
            double across = aim + turn + Pi / 2;
            double x = ex + RowGap * (r - 1) * cos(across);
            double y = ey + RowGap * (r - 1) * sin(across);
            double angle = atan2(towardsY - y, towardsX - x) + turn;
            if (!FireGroupBullet(group, 17, RowColour[r], x, y, angle, 4)) break;
        }
    }
    PlayShotSound();
}

// Pattern 16: three lines of fifteen held still across the line of fire, then let go one
// bullet a line at a time.
enum { LINE_CYCLE = 120, LINE_LAST_FRAME = 300, LINE_GAP = 20, LINES = 3, LINE_SHOTS = 15 };
enum { RELEASE_FIRST = 60, RELEASE_LAST = 116, RELEASE_STEP = 4 };
static const double LineSpacing = 10;
static const double ReleaseSpeed = 4;

static void UnrollingLines(int group) {
    ShotGroup* g = &ShotGroups[group];
    int c = g->frame % LINE_CYCLE;
    if (MayFire(group) && g->frame <= LINE_LAST_FRAME && c % LINE_GAP == 0 &&
        c / LINE_GAP < LINES) {
        double heading = AimFromOwner(group) + Deg(LINE_GAP * (c / LINE_GAP - 1));
        for (int i = 0; i < LINE_SHOTS; i++) {
            double along = LineSpacing * (i - LINE_SHOTS / 2);
            Bullet* b =
                FireGroupBullet(group, OWN, OWN, OwnerX(group) + along * cos(heading + Pi / 2),
                                OwnerY(group) + along * sin(heading + Pi / 2), heading, 0);
            if (!b) break;
            b->tag = i;
        }
        PlayShotSound();
    }
    // Letting go is steering: it goes on after the enemy is gone, or the lines would hang.
    if (c < RELEASE_FIRST || c > RELEASE_LAST || (c - RELEASE_FIRST) % RELEASE_STEP != 0) return;
    int released = (c - RELEASE_FIRST) / RELEASE_STEP;
    for (int i = 0; i <= LastScanned(group); i++) {
        Bullet* b = &g->bullets[i];
        if (b->active && b->tag == released) b->speed = ReleaseSpeed;
    }
}

// Pattern 47: four arms at 45 degrees to the aim that wave to and fro every 30 frames.
enum { WAVING_LAST_FRAME = 359, WAVE_PERIOD = 30 };
static void WavingArms(int group) {
    ShotGroup* g = &ShotGroups[group];
    if (MayFire(group) && g->frame <= WAVING_LAST_FRAME) {
        double aim = AimFromOwner(group);
        for (int i = 0; i < 4; i++) {
            Bullet* b = FireGroupBullet(group, 20, OWN, OwnerX(group), OwnerY(group),
                                        aim + Deg(45 + 90 * i), 6.5);
            if (!b) break;
            b->tag = i;
        }
        PlayShotSound();
    }
    double wave = Deg(cos(Deg(12 * (g->frame % WAVE_PERIOD))));
    for (int i = 0; i <= LastScanned(group); i++) {
        Bullet* b = &g->bullets[i];
        if (b->active) b->angle += b->tag >= 2 ? wave : -wave;
    }
}

// Patterns 52 and 53: a stream whose angle turns faster and faster, on even global frames.
enum { SPIRAL_LAST_FRAME = 359 };
static void TighteningSpiral(int group) {
    ShotGroup* g = &ShotGroups[group];
    if (MayFire(group)) {
        if (g->frame == 0) {
            g->reals[0] = AimFromOwner(group);
            g->reals[1] = Deg(0.5);
            g->reals[2] = SpreadRandom(Deg(0.0015));
        }
        if (g->frame <= SPIRAL_LAST_FRAME && FrameCounter % 2 == 0) {
            g->reals[1] += Deg(0.25) + g->reals[2];
            g->reals[0] += g->reals[1];
            FireGroupBullet(group, 8, OWN, OwnerX(group), OwnerY(group), g->reals[0], 7);
            PlayShotSound();
        }
    }
    SlowWhileAbove(group, 0.2, 4);
}

// Pattern 54: streams along the aim and straight away from it, timed on the global frame.
enum { FOUR_WAY_LAST_FRAME = 359, FOUR_WAY_STEP = 4, FOUR_WAY_HEAVY_STEP = 10 };
static void FireBothWays(int group, int kind, int colour, double aim, double jitterDegrees) {
    for (int back = 0; back < 2; back++) {
        double angle = aim + back * Pi + SpreadRandom(Deg(jitterDegrees));
        FireGroupBullet(group, kind, colour, OwnerX(group), OwnerY(group), angle,
                        4 + SpreadRandom(1));
    }
    PlayShotSound();
}

static void BothWays(int group) {
    if (!MayFire(group) || ShotGroups[group].frame > FOUR_WAY_LAST_FRAME) return;
    double aim = AimFromOwner(group);
    if (FrameCounter % FOUR_WAY_STEP == 0) {
        FireBothWays(group, 16, 1, aim, 9);
        FireBothWays(group, 17, 1, aim, 0);
    }
    if (FrameCounter % FOUR_WAY_HEAVY_STEP == 0) FireBothWays(group, 15, 2, aim, 0);
}

void RegisterLinePatterns() {
    RegisterShotPattern(13, RowRings);
    RegisterShotPattern(16, UnrollingLines);
    RegisterShotPattern(47, WavingArms);
    RegisterShotPattern(52, TighteningSpiral);
    RegisterShotPattern(53, TighteningSpiral);
    RegisterShotPattern(54, BothWays);
}
