// What the enemy shot patterns share: firing into a group, aiming, rings and fans, the firing
// sounds, the common ways of steering a group's bullets and the state kept between groups.
#pragma once
#include "bullet/bullet.h"
#include "bullet/shot_patterns.h"
#include "core/maths.h"

#include <cstdint>

// A kind or colour written as OWN is the owning enemy's.
enum { OWN = -1 };
// Volleys are timed either on the group's own frame or on the global frame counter.
enum { GROUP_CLOCK = 0, GLOBAL_CLOCK = 1 };
// The bullet real that holds a bullet's own acceleration.
enum { ACCELERATION_PARAM = 2 };

// Puts a routine into both played difficulty tables; twins read their constants by HardTwin.
void RegisterShotPattern(int pattern, ShotPatternRoutine routine);
// 0 on difficulty 1, 1 on difficulty 2: the row of a twin's table of constants.
int HardTwin();

// Only a group whose owner is still an ordinary enemy fires; its old bullets steer on regardless.
int MayFire(int group);
double OwnerX(int group);
double OwnerY(int group);
int OwnKind(int group);
int OwnColour(int group);
double AimFrom(double x, double y);
double AimFromOwner(int group);
double AimFromBullet(int group, int bullet);
// Uniform in [-reach, reach] over 10001 steps.
double SpreadRandom(double reach);
// The highest bullet index a steering loop visits.
int LastScanned(int group);

// Fills the group's first free bullet; null when the group is full. kind and colour may be OWN.
Bullet* FireGroupBullet(int group, int kind, int colour, double x, double y, double angle,
                        double speed);
// The mover reaches slot this very frame, even in a group whose bullets are all gone; the
// slots above it are reached one a frame after it, as they always were.
void ReachSlotNow(int group, int slot);
// Writes a bullet into a fixed slot whatever it holds, without raising the scan bound.
void PlaceGroupBullet(int group, int slot, int kind, int colour, double angle, double speed);
// count bullets from (x, y) at first, first + step, ...; each gets the tag.
void FireGroupSpread(int group, int count, int kind, int colour, double x, double y, double first,
                     double step, double speed, int tag);
void FireGroupRing(int group, int count, int kind, int colour, double x, double y, double first,
                   double speed, int tag);
void PlayShotSound();
void PlayLaserSound();

void SlowWhileAbove(int group, double step, double floor);
void SpeedUpWhileBelow(int group, double step, double ceiling);
// Bullets aged first..last change speed by step each frame.
void ChangeSpeedAtAges(int group, int first, int last, double step);
// Angle turned by at most step towards target, the short way round.
double TurnTowards(double angle, double target, double step);

// A volley of count bullets from the owner at base + first, + step, ...; base is the aim or,
// when not aimed, 0. Fired while the clock is a multiple of interval and f <= lastFrame.
struct Volley {
    int lastFrame;
    int interval;
    int clock;
    int aimed;
    int count;
    double firstDegrees, stepDegrees;
    int kind, colour;
    double speed;
};
void FireVolley(int group, const Volley* volley);

// Each file of patterns puts its routines into the table.
void RegisterFixedSlotPatterns();
void RegisterVolleyPatterns();
void RegisterAimedPatterns();
void RegisterCyclePatterns();
void RegisterLinePatterns();
void RegisterRingPatterns();
void RegisterTurningRingPatterns();
void RegisterScatterPatterns();
void RegisterDriftPatterns();
void RegisterSprayPatterns();
