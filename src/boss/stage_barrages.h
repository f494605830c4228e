// Each stage's file fills its part of the barrage table.
#pragma once

void SetStage0Barrages();
void SetStage1Barrages();
void SetStage2Barrages();
void SetStage3Barrages();
void SetStage5Barrages();
