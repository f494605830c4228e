// The second stage's bosses, the sky dragon and its mid-boss form: what their files share.
#pragma once
#include "boss/barrage_kit.h"

// What the sky dragon's routines keep from frame to frame; each routine sets its own values
// when its phase or cycle begins, and stage start clears them.
struct SkyDragonScratch {
    double lineAngle;               // the turning lines' latest direction
    double curlAim;                 // the aim of the latest curling rings
    int laid, released;             // the waving lines: bullets laid and bullets set moving
    double circleAngle;             // the point circling the boss
    double vortexAngle, vortexStep; // the six-armed vortex: its bearing and its growing step
    double vortexGrowth, vortexTurn;
    int volley;            // the star bridge's volley count
    double bridgeAngle;    // the point travelling round the boss
    int boxOffset, corner; // the closing box: its gap pattern and the next corner
};
extern SkyDragonScratch SkyDragon;

enum { TAG_SKY_CURL_LEFT = 1, TAG_SKY_CURL_RIGHT = 2, TAG_STILL = 3, TAG_LAID = 1000 };

// n bullets in a line leaving the boss along angle, spacing pixels apart; 0 when the pool ran out.
int FireLine(int kind, int colour, int count, double angle, double speed, double spacing);
// Two aimed rings of kind 7 curling apart, colours 0 and 1; 0 when the pool ran out.
int FireCurlingPair(int count, double speed);
// Still bullets tagged TAG_STILL: from age 30 they turn by their own rate (param 0) and speed up.
void TurnAndSpeedUp(double acceleration, double topSpeed);
// A still bullet of kind 8 at (x, y), facing away from (cx, cy), with a random turn rate.
Bullet* LayStillBullet(int colour, double x, double y, double cx, double cy);

void TurningLines(int);
void WavingLines(int);
void DirectionBursts(int);
void SteppingLines(int);
void PurgerSpray(int);
void PurgerSprayHard(int);
void FlankingNeedles(int);
void FlutterCloud(int);
void EmotionVortex(int);
void StillRing(int);
void StarBridge(int);
void PurgatoryBox(int);
