// The movement patterns of ordinary enemies. Each keeps its velocity in the slot, sets the facing
// the sprite is picked by, and frees the slot once the enemy has gone for good. Mirror twins run
// one routine with the sideways direction as a parameter.
#include "enemy/movement.h"

#include "enemy/enemy.h"

#include <climits>
#include <cmath>
#include <numbers>

static const double Deceleration = 0.96;
static const double Acceleration = 1.0416666666666667; // undoes one deceleration

// Sideways direction of a pattern's first move; the mirror twin passes the other one.
enum { TO_LEFT = -1, TO_RIGHT = 1 };

static int FacingToward(double direction) {
    return direction > 0 ? FACING_RIGHT : FACING_LEFT;
}

static void SetVelocity(Enemy* e, double vx, double vy) {
    e->vx = vx;
    e->vy = vy;
}

static void ScaleVelocity(Enemy* e, double factor) {
    e->vx *= factor;
    e->vy *= factor;
}

static void Remove(Enemy* e) {
    e->kind = ENEMY_FREE;
}

static int PastLeftEdge(const Enemy* e) {
    return e->x < -e->width;
}

static int PastTopEdge(const Enemy* e) {
    return e->y < -e->height;
}

static int PastBottomEdge(const Enemy* e) {
    return e->y > e->height + 480;
}

// Patterns 0 and 1: glide in diagonally while braking, hover, then speed away upwards.
enum { GLIDE_BRAKE_END = 100, GLIDE_LEAVE = 400, GLIDE_GONE = 500 };

static void GlideHoverLeave(int slot, int direction) {
    Enemy* e = &Enemies[slot];
    int t = e->age;
    if (t == 0) SetVelocity(e, 2, 6);
    if (t >= GLIDE_GONE) {
        Remove(e);
    } else if (t < GLIDE_BRAKE_END) {
        ScaleVelocity(e, Deceleration);
        e->x += direction * e->vx;
        e->y += e->vy;
        e->facing = FacingToward(direction);
    } else if (t < GLIDE_LEAVE) {
        e->facing = FACING_FRONT;
    } else {
        ScaleVelocity(e, Acceleration);
        e->x += direction * e->vx;
        e->y -= e->vy;
        e->facing = FacingToward(direction);
    }
}

static void GlideRight(int slot) {
    GlideHoverLeave(slot, TO_RIGHT);
}

static void GlideLeft(int slot) {
    GlideHoverLeave(slot, TO_LEFT);
}

// Patterns 2 and 3: drop, then bend sideways until flying level.
enum { CURVE_DROP_END = 30, CURVE_BEND_END = 90 };
static const double CurveBend = 1.0 / 15;

static void DropAndCurve(int slot, int direction) {
    Enemy* e = &Enemies[slot];
    int t = e->age;
    if (t == 0) SetVelocity(e, 0, 4);
    if (t < CURVE_DROP_END) {
        e->y += e->vy;
        e->facing = FACING_FRONT;
    } else if (t < CURVE_BEND_END) {
        e->vy -= CurveBend;
        e->vx += CurveBend;
        e->x += direction * e->vx;
        e->y += e->vy;
        e->facing = FacingToward(direction);
    } else {
        e->x += direction * e->vx;
    }
}

static void CurveRight(int slot) {
    DropAndCurve(slot, TO_RIGHT);
    if (Enemies[slot].x > 445) Remove(&Enemies[slot]);
}

static void CurveLeft(int slot) {
    DropAndCurve(slot, TO_LEFT);
    if (PastLeftEdge(&Enemies[slot])) Remove(&Enemies[slot]);
}

// Patterns 4 and 5: a swoop of timed legs with pauses between them, then a slow exit. Each leg
// brakes or boosts by the factor f = 0.94 x movement parameter; the last one flies at (1, 1).
enum { LEG_BRAKE, LEG_BOOST, LEG_UNIT };
struct SwoopLeg {
    int from, to; // ages from .. to - 1
    int velocityChange;
    double dx, dy; // position change per unit of velocity; dx for the right-hand original
};
static const SwoopLeg SwoopLegs[] = {
    {0, 60, LEG_BRAKE, 1, 1},          {120, 150, LEG_BOOST, -1.3, -0.8},
    {150, 180, LEG_BRAKE, -1.3, -0.8}, {240, 270, LEG_BOOST, 1.8, 0.2},
    {270, 300, LEG_BRAKE, 1.8, 0.2},   {360, INT_MAX, LEG_UNIT, -1, -1},
};
static const double SwoopFactorPerParameter = 0.94;

static void Swoop(int slot, int direction) {
    Enemy* e = &Enemies[slot];
    int t = e->age;
    if (t == 0) SetVelocity(e, 2, 9);
    double factor = SwoopFactorPerParameter * e->movementParameter;
    for (const SwoopLeg& leg : SwoopLegs) {
        if (t < leg.from || t >= leg.to) continue;
        if (leg.velocityChange == LEG_BRAKE) {
            ScaleVelocity(e, factor);
        } else if (leg.velocityChange == LEG_BOOST) {
            e->vx /= factor;
            e->vy /= factor;
        } else {
            SetVelocity(e, 1, 1);
        }
        double sideways = direction * leg.dx;
        e->x += sideways * e->vx;
        e->y += leg.dy * e->vy;
        e->facing = FacingToward(sideways);
    }
    if (PastLeftEdge(e) || PastTopEdge(e)) Remove(e);
}

static void SwoopRight(int slot) {
    Swoop(slot, TO_RIGHT);
}

static void SwoopLeft(int slot) {
    Swoop(slot, TO_LEFT);
}

// Patterns 6 and 7: descend, brake to a stop over P frames, hover, then leave diagonally down.
static const int DescentEnd = 80;
static const int HoverFrames = 40;
static const double ExitSpeed = 1.5;

static void DescendHoverExit(int slot, int direction) {
    Enemy* e = &Enemies[slot];
    int t = e->age;
    double brakeFrames = e->movementParameter;
    if (t == 0) SetVelocity(e, 0, 2);
    if (t < DescentEnd) {
        e->y += e->vy;
        e->facing = FACING_FRONT;
    } else if (t < DescentEnd + brakeFrames) {
        e->vy -= e->vy / brakeFrames;
        e->y += e->vy;
        e->facing = FACING_FRONT;
    } else if (t < DescentEnd + HoverFrames + brakeFrames) {
        e->facing = FACING_FRONT;
    } else {
        SetVelocity(e, ExitSpeed, ExitSpeed);
        e->x += direction * e->vx;
        e->y += e->vy;
        e->facing = FacingToward(direction);
    }
    if (PastLeftEdge(e) || PastTopEdge(e)) Remove(e);
}

static void DescendExitRight(int slot) {
    DescendHoverExit(slot, TO_RIGHT);
}

static void DescendExitLeft(int slot) {
    DescendHoverExit(slot, TO_LEFT);
}

// Climbing away: speed up from the current vertical speed.
static void Rise(Enemy* e) {
    ScaleVelocity(e, Acceleration);
    e->y -= e->vy;
    e->facing = FACING_FRONT;
}

// Pattern 8: brake down into place, wait W frames, climb away.
enum { SETTLE_END = 100 };

static void SettleWaitRise(int slot) {
    Enemy* e = &Enemies[slot];
    int t = e->age;
    if (t == 0) SetVelocity(e, 0, 6);
    e->facing = FACING_FRONT;
    if (t < SETTLE_END) {
        ScaleVelocity(e, Deceleration);
        e->y += e->vy;
    } else if (t >= SETTLE_END + e->waitTime) {
        Rise(e);
    }
    if (PastTopEdge(e)) Remove(e);
}

// Patterns 9 and 10: a straight diagonal down at P times (1, 1.2).
static void Diagonal(int slot, int direction) {
    Enemy* e = &Enemies[slot];
    if (e->age == 0) {
        SetVelocity(e, 1, 1.2);
        e->facing = FacingToward(direction);
    }
    e->x += direction * e->vx * e->movementParameter;
    e->y += e->vy * e->movementParameter;
}

static void DiagonalRight(int slot) {
    Diagonal(slot, TO_RIGHT);
    Enemy* e = &Enemies[slot];
    if (e->x > e->width + 415 || PastBottomEdge(e)) Remove(e);
}

static void DiagonalLeft(int slot) {
    Diagonal(slot, TO_LEFT);
    Enemy* e = &Enemies[slot];
    if (PastLeftEdge(e) || PastBottomEdge(e)) Remove(e);
}

// Patterns 11 and 12: fly straight, turn one full loop over 100 frames, fly straight on.
enum { LOOP_START = 50, LOOP_END = 151 };
static const double LoopTurnPerFrame = 0.0628318530;

static void Loop(int slot, double startHeading, double turnPerFrame) {
    Enemy* e = &Enemies[slot];
    int t = e->age;
    if (t == 0) e->heading = startHeading;
    if (t > LOOP_START && t < LOOP_END) e->heading += turnPerFrame;
    e->x += cos(e->heading) * e->movementParameter;
    e->y += sin(e->heading) * e->movementParameter;
}

static void LoopGoingLeft(int slot) {
    Loop(slot, std::numbers::pi, -LoopTurnPerFrame);
    if (Enemies[slot].x < 0) Remove(&Enemies[slot]);
}

static void LoopGoingRight(int slot) {
    Loop(slot, 0, LoopTurnPerFrame);
    if (Enemies[slot].x > 480) Remove(&Enemies[slot]);
}

// Pattern 13: straight down at P x 1.2.
static void FallStraight(int slot) {
    Enemy* e = &Enemies[slot];
    if (e->age == 0) {
        e->vy = 1.2;
        e->facing = FACING_LEFT;
    }
    e->y += e->movementParameter * e->vy;
    // The bottom edge at 480 already covers height + 480.
    if (PastLeftEdge(e) || e->y > 480) Remove(e);
}

// Patterns 14 and 15: brake down into place, then fly off sideways at P.
static void SettleThenSideways(int slot, int direction) {
    Enemy* e = &Enemies[slot];
    int t = e->age;
    if (t == 0) SetVelocity(e, 0, 6);
    if (t < SETTLE_END) {
        ScaleVelocity(e, Deceleration);
        e->y += e->vy;
        e->facing = FACING_FRONT;
    } else {
        e->x += direction * e->movementParameter;
        e->facing = FacingToward(direction);
    }
}

static void SettleThenRight(int slot) {
    SettleThenSideways(slot, TO_RIGHT);
    if (Enemies[slot].x > 500) Remove(&Enemies[slot]);
}

static void SettleThenLeft(int slot) {
    SettleThenSideways(slot, TO_LEFT);
    if (Enemies[slot].x < -50) Remove(&Enemies[slot]);
}

// Pattern 16: wait W frames, then climb one pixel per frame faster every ten frames.
enum { STEP_FRAMES = 10 };

static void SteppedRise(int slot) {
    Enemy* e = &Enemies[slot];
    int t = e->age;
    e->facing = FACING_FRONT;
    if (t >= e->waitTime) e->y -= (t - e->waitTime) / STEP_FRAMES;
    if (e->y < -50) Remove(e);
}

// Patterns 17 to 19: wait W frames (drifting or not), then climb away from a speed of 1.
static const double DriftX = 1;
static const double DriftY = 0.1;

static void RiseAfterWait(Enemy* e) {
    if (e->age == e->waitTime) e->vy = 1;
    Rise(e);
}

static void DriftThenRise(int slot, int direction) {
    Enemy* e = &Enemies[slot];
    if (e->age == 0) SetVelocity(e, 0, 6);
    if (e->age < e->waitTime) {
        e->x += direction * DriftX;
        e->y -= DriftY;
        e->facing = FacingToward(direction);
    } else {
        RiseAfterWait(e);
    }
    if (PastTopEdge(e)) Remove(e);
}

static void DriftLeftThenRise(int slot) {
    DriftThenRise(slot, TO_LEFT);
}

static void DriftRightThenRise(int slot) {
    DriftThenRise(slot, TO_RIGHT);
}

static void StandThenRise(int slot) {
    Enemy* e = &Enemies[slot];
    if (e->age == 0) SetVelocity(e, 0, 6);
    if (e->age >= e->waitTime) RiseAfterWait(e);
    if (PastTopEdge(e)) Remove(e);
}

// Pattern 20: wait W frames, then creep upwards from a speed of 0.1, faster and faster.
static const double CreepStartSpeed = 0.1;

static void WaitThenCreepUp(int slot) {
    Enemy* e = &Enemies[slot];
    if (e->age == 0) {
        e->vy = CreepStartSpeed;
        e->facing = FACING_FRONT;
    }
    if (e->age >= e->waitTime) Rise(e);
    if (PastTopEdge(e)) Remove(e);
}

const MovementRoutine MovementPatterns[MOVEMENT_PATTERNS] = {
    GlideRight,         // 0
    GlideLeft,          // 1
    CurveRight,         // 2
    CurveLeft,          // 3
    SwoopRight,         // 4
    SwoopLeft,          // 5
    DescendExitRight,   // 6
    DescendExitLeft,    // 7
    SettleWaitRise,     // 8
    DiagonalRight,      // 9
    DiagonalLeft,       // 10
    LoopGoingLeft,      // 11
    LoopGoingRight,     // 12
    FallStraight,       // 13
    SettleThenRight,    // 14
    SettleThenLeft,     // 15
    SteppedRise,        // 16
    DriftLeftThenRise,  // 17
    DriftRightThenRise, // 18
    StandThenRise,      // 19
    WaitThenCreepUp,    // 20
};
