/*
 * Runs the player's bomb effect. StartBomb charges the power cost, records where the bomb went off
 * and lays out circles, leaves and rings. BombStep then advances them once per frame until every
 * circle has finished. Circles start seven frames apart, fly out and back along fixed directions,
 * shake the screen on arrival, then swell and fade. Leaves are released one per frame and drift
 * while spinning and fading; rings start five frames apart, grow, turn and fade. All of this
 * progress lives in PlayerBomb, which StartBomb clears.
 */
#include "player/bomb.h"

#include "boss/boss.h"
#include "core/maths.h"
#include "core/sounds.h"
#include "draw/shake.h"
#include "platform/platform.h"
#include "player/player.h"

#include <cmath>
#include <cstring>

BombRecord PlayerBomb;

enum { CIRCLE_STAGGER = 7, CIRCLE_FADE_FROM = 10, CIRCLE_FADE_ALPHA = 8, CIRCLE_END_AFTER = 40 };
enum {
    LEAF_LIFE = 100,
    LEAF_FADE_FROM = 20,
    RING_STAGGER = 5,
    RING_FADE_FROM = 29,
    RING_LIFE = 90
};

// Frames each circle takes to reach the end of its flight.
static const int CircleArrival[BOMB_CIRCLES] = {78, 60, 65, 68, 72, 55};
static const double CircleReach = 350, CircleStartScale = 0.3;
static const double TurnFraction = 2 * RoundedPi / 1000;

int StartBomb() {
    // Refused while another bomb runs, or in any player state other than PlayerNormal and
    // PlayerHit. The refusal comes before any power is taken.
    if ((Player.state != PlayerNormal && Player.state != PlayerHit) || PlayerBomb.active) return 0;
    Player.power -= BOMB_COST;
    // The clear is needed because StepCircle relies on inactive circles, and the end test relies
    // on circlesDone starting at 0.
    memset(&PlayerBomb, 0, sizeof PlayerBomb);
    PlayerBomb.active = 1;
    PlayerBomb.originX = Player.x;
    PlayerBomb.originY = Player.y;
    PhaseSpoiled = 1;
    for (int k = 0; k < BOMB_CIRCLES; k++) {
        BombCircle* circle = &PlayerBomb.circles[k];
        // Circles are spaced a sixth of a turn apart.
        circle->direction = k * Pi / 3;
        circle->x = Player.x;
        circle->y = Player.y;
        circle->scale = CircleStartScale;
        circle->alpha = 255;
    }
    for (int n = 0; n < BOMB_LEAVES; n++) {
        BombLeaf* leaf = &PlayerBomb.leaves[n];
        leaf->tile = Random(1);
        leaf->alpha = 255;
        leaf->x = Player.x;
        leaf->y = Player.y;
        leaf->angle = Random(1000) * TurnFraction;
        leaf->direction = Random(1000) * TurnFraction;
        // The leaf's size drives both its drift and its spin. For example, a draw of 500 gives
        // 0.15 - 0.25 = -0.1, so m in StepLeaf is -0.05 and the leaf moves against its direction.
        leaf->size = Random(1000) * 0.3 / 1000 - 0.25;
        leaf->step = 0.02;
    }
    for (int k = 0; k < BOMB_RINGS; k++)
        PlayerBomb.rings[k] = BombRing{0, k, 0, 255, Player.x, Player.y, 0, k * 2 * Pi / 5};
    SoundRequest[SOUND_BOMB] = 1;
    SoundRequest[SOUND_BOMB_START] = 1;
    DeathBombRescue();
    return 1;
}

static void StepCircle(int k) {
    BombCircle* circle = &PlayerBomb.circles[k];
    if (!circle->active) {
        // A circle wakes only on frame 7k. The frame only grows, so a retired circle never wakes
        // again and circlesDone counts each circle once.
        if (PlayerBomb.frame != CIRCLE_STAGGER * k) return;
        circle->active = 1;
        circle->counter = 0;
    }
    int c = circle->counter, arrival = CircleArrival[k];
    if (c < arrival) {
        // Reach peaks at 350 when c is 40, then falls back. At arrival 78 the circle is about 27
        // pixels out, and its scale has reached 0.3 + 78 * 0.0125 = 1.275.
        double reach = CircleReach * sin(c * Pi / 80);
        circle->x = PlayerBomb.originX + reach * cos(circle->direction);
        circle->y = PlayerBomb.originY + reach * sin(circle->direction);
        circle->scale += 0.0125;
    } else if (c == arrival) {
        SoundRequest[SOUND_BOMB_ARRIVAL] = 1;
        ShakeTimer = 1;
    } else if (c >= arrival + CIRCLE_FADE_FROM && c < arrival + CIRCLE_END_AFTER) {
        circle->alpha -= CIRCLE_FADE_ALPHA;
        circle->scale += 0.1;
    } else if (c > arrival + CIRCLE_END_AFTER) {
        circle->active = 0;
        PlayerBomb.circlesDone++;
        return;
    }
    circle->counter++;
}

static void StepLeaf(BombLeaf* leaf) {
    // step shrinks by 2% each frame, so the first move is 2000 * 0.0196 * m pixels and each later
    // move is smaller.
    if (leaf->progress < 0.99) {
        leaf->progress += leaf->step;
        leaf->step *= 0.98;
        double m = leaf->size + 0.05;
        leaf->x += cos(leaf->direction) * 2000 * leaf->step * m;
        leaf->y += sin(leaf->direction) * 2000 * leaf->step * m;
    }
    leaf->angle += leaf->size / 5;
    // From age 21 to age 100, alpha falls by 3 a frame, from 255 to 15.
    if (leaf->age > LEAF_FADE_FROM) leaf->alpha -= 3;
    leaf->age++;
    if (leaf->age > LEAF_LIFE) leaf->active = 0;
}

static void StepRing(BombRing* ring) {
    ring->scale += 0.025;
    ring->angle -= RoundedTwoDegrees;
    // Fades by 4 a frame over counters 30 to 90, from 255 to 11.
    if (ring->counter > RING_FADE_FROM) ring->alpha -= 4;
    ring->counter++;
    if (ring->counter > RING_LIFE) ring->active = 0;
}

void BombStep() {
    if (!PlayerBomb.active) return;
    for (int k = 0; k < BOMB_CIRCLES; k++) StepCircle(k);
    // Leaf n is released on frame n, before the stepping loop, so it moves on that same frame.
    if (PlayerBomb.frame < BOMB_LEAVES) PlayerBomb.leaves[PlayerBomb.frame].active = 1;
    for (int n = 0; n < BOMB_LEAVES; n++)
        if (PlayerBomb.leaves[n].active) StepLeaf(&PlayerBomb.leaves[n]);
    for (int k = 0; k < BOMB_RINGS; k++) {
        BombRing* ring = &PlayerBomb.rings[k];
        // Ring k wakes on frame 5(k + 1).
        if (PlayerBomb.frame == RING_STAGGER * (k + 1)) ring->active = 1;
        if (ring->active) StepRing(ring);
    }
    PlayerBomb.frame++;
    // Only the circles decide the end. Leaves or rings still active at that point are no longer
    // stepped.
    if (PlayerBomb.circlesDone == BOMB_CIRCLES) PlayerBomb.active = 0;
}
