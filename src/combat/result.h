// The stage result board: the stage's figures, its rank and the money bonus.
#pragma once
#include <cstdint>

extern int32_t ResultTimer; // frames of the result board; 0 = not shown
extern int32_t StageRank;   // 0..4 for S, A, B, C, D, kept for the records

int RankOf(int bombsUsed, int timesHit);
void ResultBoard();
