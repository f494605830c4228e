// What a run met, part by part: the stage outside boss attacks, then each boss phase: how long
// it lasted, how it ended, the player's deaths, bombs and grazes in it, how dense it got and how
// close the nearest miss came; with the run's totals and frame times.
#pragma once
#include "enemy/enemy.h"
#include "frame_times.h"

#include <cstdio>

enum { STAGE_ROW = 0, REPORT_ROWS = 1 + BOSS_PHASES };
// A frame's nearest miss counts once this many frames have passed without a hit: a bullet that
// is about to hit comes close first.
enum { MISS_SETTLE_FRAMES = 10 };

struct PhaseRow {
    int frames, firstFrame;
    int ended, timedOut;
    int deaths, bombs, grazes;
    int peakBullets;
    double bulletSum;
    double closest; // the least clearance of a bullet that did not hit, pixels
    int lastTimer;  // the phase timer at the row's last frame
};

struct RunReport {
    int stage, difficulty;
    const char* player;
    PhaseRow rows[REPORT_ROWS]; // STAGE_ROW, then 1 + phase
    int current;                // the row of the last frame seen, -1 before the first
    int frames, deaths, bombs, continues, grazes, score;
    int firstDeathFrame; // -1 if none
    int gameOverFrame;   // the first game over, -1 if none
    int cleared;         // the stage was left through its end
    int lastLives, lastBombs, lastGraze, lastContinueTimer;
    // The nearest misses of the last frames, waiting to see whether a hit follows.
    double pendingMiss[MISS_SETTLE_FRAMES];
    int pendingRow[MISS_SETTLE_FRAMES];
    FrameTimes times;
};

void StartReport(RunReport* report, int stage, int difficulty, const char* player);
// After each frame of the stage.
void ObserveFrame(RunReport* report, int frame);
void FinishReport(RunReport* report, int cleared);
// A phase row counts as captured when it ended with no death and no bomb in it.
int RowCaptured(const PhaseRow* row);
int WriteReportJson(const RunReport* report, const char* path); // 0 on success
void PrintReport(FILE* out, const RunReport* report);
