// Stage music: four pieces a stage, loaded at stage start and when the final boss comes.
#pragma once
#include "core/data_files.h"

#include <cstdint>

enum { MUSIC_TABLE = 32, MUSIC_PIECES_PER_STAGE = 4 };

extern int32_t MusicTable[MUSIC_TABLE]; // stage * 4 + section * 2 + part
extern int32_t Stage7Music;             // the practice-only stage's single piece
extern int32_t MusicState;

// section 0 stage, 1 boss; part 0 intro, 1 loop. Replaces the piece of the current stage.
void LoadStageMusic(int section, int part);
void StopAllMusic(); // stops every music handle that is playing
void UnloadMusic();
// Once per play frame: intro, loop, and the boss's pieces when the final boss comes.
void StageMusicStep();
// Every stage's music: two sections of two parts each.
void VisitStageMusicFiles(DataFileVisit visit, void* context);
