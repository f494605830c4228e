// The festival dragon's mid-boss form: stepping streams, the fountain, turning streams, the cage.
#include "boss/stage3/festival_dragon.h"
#include "core/run.h"
#include "platform/platform.h"
#include "player/player.h"

#include <cmath>

struct SteppingStreamConstants {
    int fanCount, fanEvery, streams;
    double fanSpeed, streamSpeed;
};

enum { FANS_FROM = 100, STREAM_SHOTS = 40 };
static const double EmitterOffset = 150, FanGap = 12 * Degree, StreamStep = 9 * Degree;

// Aimed fans of big bullets, and a stream from beside the boss that starts at the player and
// steps away from it a little with every shot, round a full turn.
void FansAndSteppingStream(int) {
    static const SteppingStreamConstants Spells[2] = {{9, 90, 1, 2.7, 1.8}, {11, 70, 2, 3.0, 2.0}};
    const SteppingStreamConstants* c = &Spells[HardBarrage()];
    Enemy* boss = Boss();
    int t = PhaseTime();
    if (t >= FANS_FROM && (t - FANS_FROM) % c->fanEvery == 0) {
        double aim = AimAngle();
        for (int k = 0; k < c->fanCount; k++)
            if (!FireBossBullet(3, k % 2, boss->x, boss->y,
                                aim + (k - (c->fanCount - 1) / 2.0) * FanGap, c->fanSpeed))
                return;
        PlayFiringSound();
    }
    if (t % 2 != 0) return;
    int shot = t / 2 % STREAM_SHOTS;
    // The left stream turns one way; on the harder setting a right stream mirrors it.
    for (int e = 0; e < c->streams; e++) {
        double x = boss->x + (e == 0 ? -EmitterOffset : EmitterOffset), y = boss->y;
        if (shot == 0) FestivalDragon.streamAim[e] = AimFrom(x, y);
        double angle = FestivalDragon.streamAim[e] + (e == 0 ? 1 : -1) * shot * StreamStep;
        if (!FireBossBullet(2, e + 1, x, y, angle, c->streamSpeed)) return;
    }
}

enum { FOUNTAIN_FROM = 40 };
static const double FountainGravity = 0.02, FountainSideways = 1.7;

// One drop of the fountain: thrown up and sideways, it falls back under gravity.
static int LaunchFountainDrop() {
    Enemy* boss = Boss();
    double vx = RandomSpread(FountainSideways), vy = -(2 + Random(1000) / 1000.0);
    Bullet* b = FireBossBullet(0, Random(7), boss->x, boss->y, atan2(vy, vx), hypot(vx, vy));
    if (!b) return 0;
    b->tag = TAG_FOUNTAIN_DROP;
    b->param[0] = vx;
    b->param[1] = vy;
    return 1;
}

static void FountainStep(int dropFrame) {
    Enemy* boss = Boss();
    int t = PhaseTime();
    if (t == 0) {
        boss->targetX = 224;
        boss->targetY = 240;
    }
    if (t > FOUNTAIN_FROM && dropFrame) {
        for (int k = 0; k < 2; k++)
            if (!LaunchFountainDrop()) break;
        if (t % 12 == 0) PlayFiringSound();
    }
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active <= 0 || b->tag != TAG_FOUNTAIN_DROP) continue;
        b->param[1] += FountainGravity;
        b->angle = atan2(b->param[1], b->param[0]);
        b->speed = hypot(b->param[0], b->param[1]);
    }
}

// The boss stands in the middle of the field and throws coloured drops up, two frames in three.
void ColourfulFountain(int) {
    FountainStep(PhaseTime() % 3 != 2);
}

// Harder: the fountain never pauses.
void ColourfulFountainGushing(int) {
    FountainStep(1);
}

enum { STREAM_CYCLE = 150, STREAM_REST = 40, SPREAD_CYCLE = 180 };
static const int SpreadFrames[] = {0, 30, 60, 120};
static const double TwinStreamTurn = 9 * Degree, SpreadGap = 36 * Degree;

// Two streams from beside the boss whirl in opposite senses, resting at the start of each cycle,
// and aimed three-way spreads cut across them at set moments.
void TwinTurningStreams(int) {
    Enemy* boss = Boss();
    int t = PhaseTime();
    if (t % STREAM_CYCLE >= STREAM_REST) {
        for (int e = 0; e < 2; e++) {
            double x = boss->x + (e == 0 ? -EmitterOffset : EmitterOffset);
            double angle = (e == 0 ? 1 : -1) * t * TwinStreamTurn;
            if (!FireBossBullet(2, e, x, boss->y, angle, 1.6)) return;
        }
        if (t % 10 == 0) PlayFiringSound();
    }
    int s = t % SPREAD_CYCLE;
    for (int frame : SpreadFrames) {
        if (s != frame) continue;
        double aim = AimAngle();
        for (int k = -1; k <= 1; k++)
            for (int r = 0; r < 2; r++)
                if (!FireBossBullet(7, 1, boss->x, boss->y, aim + k * SpreadGap, 2.2 + 0.6 * r))
                    return;
        PlayFiringSound();
    }
}

struct CageConstants {
    int stillPerFrame, outwardPerFrame;
    double stillRise, outwardRise;
};

enum {
    CAGE_CYCLE = 440,
    CAGE_BARS = 8,
    CAGE_BREAKS = 90,
    CAGE_GONE = 160,
    STILL_FROM = 91,
    STILL_TO = 119,
    OUTWARD_FROM = 121,
    OUTWARD_TO = 149,
};
static const double CageRadius = 30, CageGrowth = 2;

// Eight bars as two squares turning opposite ways round the player, one turn a second.
static void PlaceCage(int s) {
    if (s <= CAGE_BREAKS) {
        FestivalDragon.cageX = Player.x;
        FestivalDragon.cageY = Player.y;
    }
    double radius = CageRadius + (s > CAGE_BREAKS ? (s - CAGE_BREAKS) * CageGrowth : 0);
    double turn = 2 * Pi * (FrameCounter % 60) / 60;
    for (int k = 0; k < CAGE_BARS; k++) {
        BossSatellite* bar = &BossSatellites[k];
        int square = k / 4;
        double a = (square == 0 ? turn : -turn) + (k % 4) * Pi / 2 + square * Pi / 4;
        bar->active = 1;
        bar->speed = 0;
        bar->homing = 0;
        bar->x = FestivalDragon.cageX + radius * cos(a);
        bar->y = FestivalDragon.cageY + radius * sin(a);
    }
}

// A still bullet placed round the player: facing it, or facing away.
static int PlaceRoundPlayer(int kind, int colour, double from, double width, int facing, int tag) {
    double a = RandomSpread(Pi), d = from + Random(1000) * width / 1000;
    double x = Player.x + d * cos(a), y = Player.y + d * sin(a);
    Bullet* b = FireBossBullet(kind, colour, x, y, facing ? a + Pi : a, 0);
    if (!b) return 0;
    b->tag = tag;
    return 1;
}

// The player is caged; as the cage breaks, still bullets close in on where it stood and a
// second ring set further out flies away, turns round and comes back.
void PrisonBreak(int) {
    static const CageConstants Spells[2] = {{3, 2, 0.02, 0.08}, {4, 3, 0.025, 0.09}};
    const CageConstants* c = &Spells[HardBarrage()];
    int s = PhaseTime() % CAGE_CYCLE;
    if (s < CAGE_GONE) PlaceCage(s);
    if (s == CAGE_GONE)
        for (int k = 0; k < CAGE_BARS; k++) BossSatellites[k].active = 0;
    if (s >= STILL_FROM && s <= STILL_TO) {
        for (int n = 0; n < c->stillPerFrame; n++)
            if (!PlaceRoundPlayer(8, 1, 37.5, 150, 1, TAG_CAGE_STILL)) return;
        if (s % 6 == 1) PlayFiringSound();
    }
    if (s >= OUTWARD_FROM && s <= OUTWARD_TO) {
        for (int n = 0; n < c->outwardPerFrame; n++)
            if (!PlaceRoundPlayer(7, 0, 157.5, 70, 0, TAG_CAGE_OUTWARD)) return;
        if (s % 6 == 1) PlayFiringSound();
    }
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active <= 0) continue;
        if (b->tag == TAG_CAGE_STILL && b->age > 99) b->speed += c->stillRise;
        if (b->tag != TAG_CAGE_OUTWARD) continue;
        if (b->age >= 40 && b->age < 60) b->speed += c->outwardRise;
        if (b->age >= 100 && b->age < 140) b->angle += 4.5 * Degree;
        if (b->age >= 140) b->speed += 0.02;
    }
}
