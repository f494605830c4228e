// Which boss phases the records screen lets the player practise.
#include "boss/boss.h"
#include "core/save.h"
#include "core/shop_items.h"
#include "core/stages.h"
#include "frontend/records_screen.h"

enum {
    BONUS_DIFFICULTY = 2,
    KEYS_BEFORE_SKIP = 4, // the fourth key opens two phases, so later keys open one phase further
    PAIRED_PHASE = 3,     // opened with the phase after it
    ALWAYS_OPEN_FIRST = 8,
    ALWAYS_OPEN_LAST = 9,
};

int PracticeLastRow(int stage) {
    int last = StageTimes[stage].finalBossLastPhase;
    return stage == LAST_STAGE ? last + 1 : last;
}

// The last stage's closing survival runs one routine twice; its tries are kept with its second
// phase, so that is the one its row shows and starts.
int PracticeRowPhase(int stage, int row) {
    int last = StageTimes[stage].finalBossLastPhase;
    return stage == LAST_STAGE && row == last + 1 ? last + 2 : row;
}

static void OpenBonusPhases() {
    for (int k = 0; k < SHOP_KEYS; k++) {
        if (OwnedItems[SHOP_FIRST_KEY + k])
            SpellRecord(BONUS_DIFFICULTY, BONUS_STAGE, k < KEYS_BEFORE_SKIP ? k : k + 1)->seen = 1;
        if (SpellRecord(BONUS_DIFFICULTY, BONUS_STAGE, PAIRED_PHASE)->seen)
            SpellRecord(BONUS_DIFFICULTY, BONUS_STAGE, PAIRED_PHASE + 1)->seen = 1;
    }
    SpellRecord(BONUS_DIFFICULTY, BONUS_STAGE, ALWAYS_OPEN_FIRST)->seen = 1;
    SpellRecord(BONUS_DIFFICULTY, BONUS_STAGE, ALWAYS_OPEN_LAST)->seen = 1;
}

void OpenPracticePhases() {
    OpenBonusPhases();
    for (int difficulty = 0; difficulty < SPELL_SETS; difficulty++) {
        for (int stage = 0; stage < BONUS_STAGE; stage++) {
            int lastPhase = PracticeRowPhase(stage, PracticeLastRow(stage));
            for (int phase = 0; phase <= lastPhase; phase++) {
                PhaseRecord* record = SpellRecord(difficulty, stage, phase);
                if (record->tries > 0) record->seen = 1;
            }
        }
    }
}
