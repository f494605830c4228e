// Stage backgrounds: a normal and a spell routine per stage, and the last stages' corridor.
#pragma once
#include <cstdint>

// The dispatcher: picks the routine from the stage and the boss's phase; fades in at start.
void DrawBackground();
// The river sparkles' motion, first part of the ambient step.
void RiverSparkleStep();
// The 3-D corridor of the last stages: set up when they load (and by the staff roll).
void SetupCorridor();
void DrawCorridor();
void DrawCorridorFullScreen(); // no clip, no stage clock: the staff roll's view
void FreeCorridorImages();
double CorridorSpeed();
double CorridorStripDepth(int strip); // after the last draw's sort: 0 is the farthest

// Colour cycles: each call returns the next colour of its cycle.
struct CycleColour {
    int32_t r, g, b;
};
struct ColourCycle {
    int32_t r, g, b;
    int32_t phase;
};
extern ColourCycle ColourCycleA, ColourCycleB; // they run on from stage to stage
CycleColour NextColourCycleA();
CycleColour NextColourCycleB();
int PhaseBackgroundKind(int stage, int phase);
