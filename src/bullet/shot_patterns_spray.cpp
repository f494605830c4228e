// Spray patterns: streams laid by spray emitters, in pairs along and against an angle, round a
// trefoil of heavy bullets, or swung through a quarter turn shared by every group of a pattern.
#include "bullet/shot_pattern_kit.h"

enum { STREAM_BULLETS = 2, STREAM_AIM_PERIOD = 100 };
static const double StreamSpeed = 5;
static const double StreamAdvance = 0.3095;

static void StartStream(int group, int total, int colour, double angle, double speed) {
    StartSprayEmitter(group, ShotGroups[group].owner, total, OwnKind(group),
                      colour == OWN ? OwnColour(group) : colour, 0, OwnerX(group), OwnerY(group),
                      angle, speed);
}

// Two streams, one along the angle and one straight against it.
static void StartStreamPair(int group, double angle, int colour, int backColour) {
    StartStream(group, STREAM_BULLETS, colour, angle, StreamSpeed);
    StartStream(group, STREAM_BULLETS, backColour, angle + Pi, StreamSpeed);
    PlayLaserSound();
}

// Patterns 59 and 61: stream pairs along an aim taken every 100 frames; pattern 61 turns the
// pair a little after each volley and makes its bullets hesitate.
namespace {
struct StreamPairs {
    int interval[2]; // difficulty 1, difficulty 2
    double advance;
};
} // namespace
static const StreamPairs AimedPairs = {{20, 5}, 0};
static const StreamPairs TurningPairs = {{15, 5}, StreamAdvance};

static void FireStreamPairs(int group, const StreamPairs* p) {
    ShotGroup* g = &ShotGroups[group];
    if (!MayFire(group)) return;
    if (g->frame % STREAM_AIM_PERIOD == 0) g->reals[0] = AimFromOwner(group);
    if (g->frame % p->interval[HardTwin()] != 0) return;
    StartStreamPair(group, g->reals[0], OWN, OWN);
    g->reals[0] += p->advance;
}

static void AimedStreams(int group) {
    FireStreamPairs(group, &AimedPairs);
}

enum { HESITATE_FIRST = 30, HESITATE_LAST = 49, SURGE_FIRST = 80, SURGE_LAST = 99 };
static void HesitatingStreams(int group) {
    FireStreamPairs(group, &TurningPairs);
    ShotGroup* g = &ShotGroups[group];
    for (int i = 0; i <= LastScanned(group); i++) {
        Bullet* b = &g->bullets[i];
        if (!b->active || b->tag != 0) continue;
        if (b->age >= HESITATE_FIRST && b->age <= HESITATE_LAST) b->speed *= 0.95238;
        if (b->age >= SURGE_FIRST && b->age <= SURGE_LAST) b->speed *= 1.05;
    }
}

// Pattern 62: turning stream pairs whose colours step round the palette with a volley count
// shared by every group of the pattern, with leaves thrown out to both sides.
enum { PALETTE_STREAM_LAST_FRAME = 500, PALETTE_COLOURS = 9, PALETTE_BACK_SHIFT = 4 };
static const double LeafReach = 40;
static const struct { int interval, leaves; } PaletteTwin[2] = {{10, 4}, {5, 10}};

static void ThrowLeaves(int group, int count, int colour) {
    double aim = AimFromOwner(group);
    for (int i = 0; i < count; i++) {
        double x = OwnerX(group) + SpreadRandom(LeafReach);
        double y = OwnerY(group) + SpreadRandom(LeafReach);
        double angle = aim + Deg(90) + (i % 2) * Pi + SpreadRandom(Deg(9));
        if (!FireGroupBullet(group, 22, colour, x, y, angle, 3 + SpreadRandom(1))) break;
    }
}

static void PaletteStreams(int group) {
    ShotGroup* g = &ShotGroups[group];
    const auto& twin = PaletteTwin[HardTwin()];
    if (!MayFire(group)) return;
    if (g->frame == 0) PatternShared.sprayVolley = 0;
    if (g->frame > PALETTE_STREAM_LAST_FRAME) return;
    if (g->frame % STREAM_AIM_PERIOD == 0) g->reals[0] = AimFromOwner(group);
    if (g->frame % twin.interval != 0) return;
    int v = PatternShared.sprayVolley;
    int backColour = (v + PALETTE_BACK_SHIFT) % PALETTE_COLOURS;
    StartStreamPair(group, g->reals[0], v % PALETTE_COLOURS, backColour);
    ThrowLeaves(group, twin.leaves, backColour);
    PatternShared.sprayVolley++;
    g->reals[0] += StreamAdvance;
}

// Pattern 63: a trefoil of three heavy bullets with streams between them. On difficulty 2 it
// comes more often, the heavy bullets leave the player a gap and six faster streams cross it.
enum { TREFOIL_LEAVES = 3 };
static const struct {
    int cycle;
    double leafOffsetDegrees;
    int streams;
    double streamOffsetDegrees, streamSpacingDegrees;
    int streamTotal;
    double streamSpeed;
} Trefoil[2] = {{180, 0, 3, 60, 120, 3, 4}, {120, 60, 6, 0, 60, 4, 5}};

static void TrefoilStreams(int group) {
    const auto& t = Trefoil[HardTwin()];
    if (!MayFire(group) || ShotGroups[group].frame % t.cycle != 0) return;
    double aim = AimFromOwner(group);
    FireGroupSpread(group, TREFOIL_LEAVES, 15, OWN, OwnerX(group), OwnerY(group),
                    aim + Deg(t.leafOffsetDegrees), Deg(120), 2.5, 0);
    for (int s = 0; s < t.streams; s++)
        StartStream(group, t.streamTotal, OWN,
                    aim + Deg(t.streamOffsetDegrees + t.streamSpacingDegrees * s), t.streamSpeed);
    PlayLaserSound();
}

// Patterns 64 to 67: a stream every ten frames along a swing angle that sweeps a quarter turn
// back and forth. All groups of one pattern move the same angle, so two enemies of a pattern
// sweep it twice as fast. Each swing starts on the horizontal and heads for the vertical.
enum { SWING_RESTART_PERIOD = 100, SWING_LAST_FRAME = 179, SWING_INTERVAL = 10 };
static const double SwingStepDegrees = 2, SwingSpeed = 3;
static const struct {
    double startDegrees, lowDegrees, highDegrees;
    int startDirection;
} Swings[SWING_PATTERNS] = {{0, -90, 0, -1}, {180, 180, 270, 1}, {0, 0, 90, 1}, {180, 90, 180, -1}};

static void RunSwing(int group, int which) {
    const auto& swing = Swings[which];
    double* angle = &PatternShared.swingAngle[which];
    int32_t* direction = &PatternShared.swingDirection[which];
    int f = ShotGroups[group].frame;
    if (f % SWING_RESTART_PERIOD == 0) {
        *angle = swing.startDegrees;
        *direction = swing.startDirection;
    }
    if (MayFire(group) && f <= SWING_LAST_FRAME && f % SWING_INTERVAL == 0) {
        StartStream(group, STREAM_BULLETS, OWN, Deg(*angle), SwingSpeed);
        PlayLaserSound();
    }
    // Kept in whole degrees so the turns come exactly at the ends.
    *angle += SwingStepDegrees * *direction;
    if (*angle < swing.lowDegrees || *angle > swing.highDegrees) *direction = -*direction;
}

static void SwingUpRight(int group) {
    RunSwing(group, 0);
}

static void SwingUpLeft(int group) {
    RunSwing(group, 1);
}

static void SwingDownRight(int group) {
    RunSwing(group, 2);
}

static void SwingDownLeft(int group) {
    RunSwing(group, 3);
}

void RegisterSprayPatterns() {
    RegisterShotPattern(59, AimedStreams);
    RegisterShotPattern(61, HesitatingStreams);
    RegisterShotPattern(62, PaletteStreams);
    RegisterShotPattern(63, TrefoilStreams);
    RegisterShotPattern(64, SwingUpRight);
    RegisterShotPattern(65, SwingUpLeft);
    RegisterShotPattern(66, SwingDownRight);
    RegisterShotPattern(67, SwingDownLeft);
}
