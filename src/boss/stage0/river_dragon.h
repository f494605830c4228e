// The first stage's bosses, the river dragon and its mid-boss form: what their files share.
#pragma once
#include "boss/barrage_kit.h"

// What the river dragon's routines keep from frame to frame; each routine sets its own values
// when its phase or cycle begins, and stage start clears them.
struct RiverDragonScratch {
    double curlAim;                // the aim of the latest curling volley
    double streamAngle;            // the hopping mid-boss's turning stream
    double armAngle, circleRadius; // the spiral arms and the widening circle
    double moverX, moverAngle;     // the point sweeping the top of the field
    double crossAngle;             // the rotating cross
};
extern RiverDragonScratch RiverDragon;

enum { TAG_CURL_LEFT = 1, TAG_CURL_RIGHT = 2 };

// The curling-ring attacks' numbers on one difficulty.
struct CurlingRings {
    int cycle, ringCount, ringKind;
    double ringSpeed, groupSpeed;
};

// Turning T-groups from the boss, aimed round curlAim; 0 when the pool ran out.
int FireTurningGroups(int kind, int colour, int s, double offset, double speed);
// The rings tagged left and right curl apart by a quarter of a degree a frame.
void CurlBothWays();

void RiverOpening(int);
void HoppingRings(int);
void CurlingRingAndGroups(int);
void CircleAndSpiral(int);
void CurlingPairs(int);
void BrakingRings(int);
void RotatingCross(int);
