// The boss core: entry, phases, hit points, time limit, phase bonus, talks and defeat.
#pragma once
#include "core/run.h"
#include "core/stages.h"
#include "enemy/enemy.h"

#include <cstdint>

extern int32_t PhaseSpoiled; // a life lost or a bomb used spoils the phase's capture

// Per stage: when the mid-boss and the final boss enter, and their last phases.
struct StageTiming {
    int32_t midBossFrame, finalBossFrame;
    int32_t midBossLastPhase, finalBossLastPhase;
};
enum { SPELL_FLAG_PHASES = 30 };
enum { PHASE_NAME_SLOTS = 40, PHASE_NAME_BYTES = 64, PHASE_FRAMES = 5940 };
enum { BOSS_SATELLITES = 10 };

extern StageTiming StageTimes[STAGE_COUNT];
extern const int32_t HPTable[DIFFICULTIES][STAGE_COUNT][BOSS_PHASES];
extern int32_t SpellPhaseFlags[STAGE_COUNT][SPELL_FLAG_PHASES];
extern const char PhaseNames[STAGE_COUNT][PHASE_NAME_SLOTS][PHASE_NAME_BYTES];

struct BossSatellite {
    int32_t active;
    int32_t age;
    int32_t homing;
    double x, y;
    double angle, speed;
    double homeX, homeY;
    double spare[4]; // the routines' own values
};
extern BossSatellite BossSatellites[BOSS_SATELLITES];

// The boss in its slot, and its phase, which the boss record keeps in sizeClass: outside the boss
// core, read and set the phase only through these.
inline Enemy* Boss() {
    return &Enemies[BOSS_SLOT];
}
inline int BossPhase() {
    return Enemies[BOSS_SLOT].sizeClass;
}
inline void SetBossPhase(int phase) {
    Enemies[BOSS_SLOT].sizeClass = phase;
}

void SetStageTables();
void SetSpellPhaseFlags();
void BossStep();
// The phase's record of captures and tries in the save data.
struct PhaseRecord* SpellRecord(int difficulty, int stage, int phase);
// Copies the HP row of the difficulty and stage into the boss's phase maximum HP table.
void LoadBossHpTable();
