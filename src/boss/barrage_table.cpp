/*
 * Fills BarrageTable by calling each stage's setter in turn; slots no setter fills stay null, and
 * RunBarrage skips them.
 */
#include "boss/barrage.h"
#include "boss/stage_barrages.h"

void SetBarrageTable() {
    SetStage0Barrages();
    SetStage1Barrages();
    SetStage2Barrages();
    SetStage3Barrages();
    SetStage5Barrages();
}
