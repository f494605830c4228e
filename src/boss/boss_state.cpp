/*
 * Holds the boss's shared state and fills its per-stage tables: entry frames, last phases and
 * spell flags. It also copies a stage's HP maxima into the boss and maps a phase to its save
 * record.
 */
#include "boss/boss.h"

#include "core/run.h"
#include "core/save.h"
#include "enemy/enemy.h"

int32_t PhaseSpoiled;
StageTiming StageTimes[STAGE_COUNT];
BossSatellite BossSatellites[BOSS_SATELLITES];

void SetStageTables() {
    // Each row is midBossFrame, finalBossFrame, midBossLastPhase, finalBossLastPhase. For example,
    // stage 0's mid boss enters at frame 2920 and has phases 0 to 1; its final boss enters at 4900
    // and runs to phase 6.
    static const StageTiming Timings[STAGE_COUNT] = {
        {2920, 4900, 1, 6},  {2430, 5520, 2, 10}, {3320, 7250, 3, 13}, {3420, 6280, 3, 14},
        {3000, 6250, 4, 23}, {6100, 9100, 2, 21}, {4200, 9140, 3, 26}, {3930, 8570, 1, 9},
    };
    for (int stage = 0; stage < STAGE_COUNT; stage++) StageTimes[stage] = Timings[stage];
    SetSpellPhaseFlags();
}

PhaseRecord* SpellRecord(int difficulty, int stage, int phase) {
    // Each difficulty owns a block of 1000 records. For example, difficulty 1, stage 2 starts at
    // 1000 + 2 × SPELL_PHASES.
    return &SaveData.spellHistory[difficulty * 1000 + stage * SPELL_PHASES + phase];
}

void LoadBossHpTable() {
    for (int phase = 0; phase < BOSS_PHASES; phase++)
        Enemies[BOSS_SLOT].phaseMaxHp[phase] = HPTable[Difficulty][CurrentStage][phase];
}
