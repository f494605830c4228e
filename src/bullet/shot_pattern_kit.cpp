// Helpers every enemy shot pattern builds on.
#include "bullet/shot_pattern_kit.h"

#include "core/run.h"
#include "core/sounds.h"
#include "enemy/enemy.h"
#include "platform/platform.h"
#include "player/player.h"

#include <cmath>

// The one instance of the state that some patterns keep across all groups of the same pattern;
// nothing in this file reads or writes it.
SharedPatternState PatternShared;

static const int SpreadSteps = 10001;
// The table index is row * 100 + pattern, and only rows 1 and 2 are ever filled here; the 100 must
// match the literal used by RunShotPattern.
enum { DIFFICULTY_ROW = 100, EASY_ROW = 1, HARD_ROW = 2 };

// The same routine goes into both rows, so pattern 55 lands at 155 and 255. A pattern of 100 or
// more would spill into the next row.
void RegisterShotPattern(int pattern, ShotPatternRoutine routine) {
    ShotPatternTable[EASY_ROW * DIFFICULTY_ROW + pattern] = routine;
    ShotPatternTable[HARD_ROW * DIFFICULTY_ROW + pattern] = routine;
}

// Gives 1 only when Difficulty is 2, otherwise 0, so it can index the two-entry constant arrays
// the patterns keep.
int HardTwin() {
    return Difficulty == HARD_ROW;
}

// The group's owner field is an index into Enemies.
static const Enemy* Owner(int group) {
    return &Enemies[ShotGroups[group].owner];
}

int MayFire(int group) {
    return ShotGroups[group].state == GROUP_ACTIVE && Owner(group)->kind == ENEMY_ORDINARY;
}

double OwnerX(int group) {
    return Owner(group)->x;
}

double OwnerY(int group) {
    return Owner(group)->y;
}

int OwnKind(int group) {
    return Owner(group)->bulletKind;
}

int OwnColour(int group) {
    return ShotGroups[group].colour;
}

// Gives radians from atan2. With the player straight along +y from the point, the result is Pi/2.
double AimFrom(double x, double y) {
    return atan2(Player.y - y, Player.x - x);
}

double AimFromOwner(int group) {
    return AimFrom(OwnerX(group), OwnerY(group));
}

double AimFromBullet(int group, int bullet) {
    const Bullet* b = &ShotGroups[group].bullets[bullet];
    return AimFrom(b->x, b->y);
}

// A draw of 0 gives -reach, and each further step adds 2 * reach / 10001. With reach 1 and a draw
// of 5000, the result is about -0.0001.
double SpreadRandom(double reach) {
    return Random(SpreadSteps) * 2 * reach / SpreadSteps - reach;
}

// Clamps the scan bound to the last array slot, so loops written as i <= LastScanned stay inside
// bullets. A group with used 0 still has slot 0 visited.
int LastScanned(int group) {
    int used = ShotGroups[group].used;
    return used < GROUP_BULLETS ? used : GROUP_BULLETS - 1;
}

// Value-initialising the whole bullet zeroes tag, age and params, so every new bullet starts with
// tag 0. OWN is resolved here, once, at firing time.
static void FillBullet(int group, Bullet* b, int kind, int colour, double x, double y, double angle,
                       double speed) {
    *b = Bullet{};
    b->active = 1;
    b->grazeable = 1;
    b->kind = kind == OWN ? OwnKind(group) : kind;
    b->colour = colour == OWN ? OwnColour(group) : colour;
    b->x = x;
    b->y = y;
    b->angle = angle;
    b->speed = speed;
}

// The pointer is returned so callers can set the tag or other fields after firing.
Bullet* FireGroupBullet(int group, int kind, int colour, double x, double y, double angle,
                        double speed) {
    int slot = FindFreeGroupBullet(group);
    if (slot < 0) return nullptr;
    Bullet* b = &ShotGroups[group].bullets[slot];
    FillBullet(group, b, kind, colour, x, y, angle, speed);
    return b;
}

// Only ever raises used, never lowers it. With used 0 and slot 3, used becomes 3.
void ReachSlotNow(int group, int slot) {
    if (ShotGroups[group].used < slot) ShotGroups[group].used = slot;
}

// The bullet starts at the owner's position, and used is left alone, so callers call ReachSlotNow
// first.
void PlaceGroupBullet(int group, int slot, int kind, int colour, double angle, double speed) {
    FillBullet(group, &ShotGroups[group].bullets[slot], kind, colour, OwnerX(group), OwnerY(group),
               angle, speed);
}

// Stops at the first failure, so a full group gets fewer bullets, and the ones already fired keep
// their tag.
void FireGroupSpread(int group, int count, int kind, int colour, double x, double y, double first,
                     double step, double speed, int tag) {
    for (int i = 0; i < count; i++) {
        Bullet* b = FireGroupBullet(group, kind, colour, x, y, first + step * i, speed);
        if (!b) return;
        b->tag = tag;
    }
}

// The step is a full turn over count: 15 bullets are 24 degrees apart.
void FireGroupRing(int group, int count, int kind, int colour, double x, double y, double first,
                   double speed, int tag) {
    FireGroupSpread(group, count, kind, colour, x, y, first, 2 * Pi / count, speed, tag);
}

void PlayShotSound() {
    SoundRequest[SOUND_ENEMY_SHOT] = 1;
}

void PlayLaserSound() {
    SoundRequest[SOUND_LASER] = 1;
}

// The check comes before the change, so a speed can end up to one step past the limit. For
// example, 3.1 with step 0.2 and floor 3 ends at 2.9.
void SlowWhileAbove(int group, double step, double floor) {
    ShotGroup* g = &ShotGroups[group];
    for (int i = 0; i <= LastScanned(group); i++) {
        Bullet* b = &g->bullets[i];
        if (b->active && b->speed > floor) b->speed -= step;
    }
}

void SpeedUpWhileBelow(int group, double step, double ceiling) {
    ShotGroup* g = &ShotGroups[group];
    for (int i = 0; i <= LastScanned(group); i++) {
        Bullet* b = &g->bullets[i];
        if (b->active && b->speed < ceiling) b->speed += step;
    }
}

// The age range is inclusive. Ages 6 to 15 are ten frames, so a step of -0.4 takes 6 down to 2.
void ChangeSpeedAtAges(int group, int first, int last, double step) {
    ShotGroup* g = &ShotGroups[group];
    for (int i = 0; i <= LastScanned(group); i++) {
        Bullet* b = &g->bullets[i];
        if (b->active && b->age >= first && b->age <= last) b->speed += step;
    }
}

double TurnTowards(double angle, double target, double step) {
    // remainder folds the gap into [-Pi, Pi], giving the short way round. From 0 towards 350
    // degrees the gap is -10 degrees; with a 4-degree step the result is -4 degrees.
    double difference = remainder(target - angle, 2 * Pi);
    if (fabs(difference) <= step) return angle + difference;
    return difference > 0 ? angle + step : angle - step;
}

void FireVolley(int group, const Volley* v) {
    int f = ShotGroups[group].frame;
    int clock = v->clock == GLOBAL_CLOCK ? FrameCounter : f;
    // lastFrame is checked against the group frame even when the interval is timed on the global
    // counter.
    if (!MayFire(group) || f > v->lastFrame || clock % v->interval != 0) return;
    double base = v->aimed ? AimFromOwner(group) : 0;
    FireGroupSpread(group, v->count, v->kind, v->colour, OwnerX(group), OwnerY(group),
                    base + Deg(v->firstDegrees), Deg(v->stepDegrees), v->speed, 0);
    PlayShotSound();
}
