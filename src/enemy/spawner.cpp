// The spawner: schedule rows become enemies at their frame, with a warning 120 frames ahead;
// enemies move, leave, and open their shot groups at their fire time.
#include "bullet/bullet.h"
#include "core/run.h"
#include "enemy/enemy.h"
#include "enemy/movement.h"
#include "enemy/schedule.h"
#include "platform/platform.h"

SpawnWarningRecord SpawnWarning[SPAWN_WARNINGS];

enum { FIRST_ENEMY_SLOT = 1, SPARE_COUNTER = 99, PATTERN_LIMIT = 300 };
static const double WarningDrop = 130; // the warning shows below the entry point

int FindFreeWarning() {
    for (int i = 0; i < SPAWN_WARNINGS; i++)
        if (!SpawnWarning[i].active) return i;
    return -1;
}

static int FindFreeEnemySlot() {
    for (int slot = FIRST_ENEMY_SLOT; slot < ENEMY_SLOTS; slot++)
        if (Enemies[slot].kind == ENEMY_FREE) return slot;
    return -1;
}

static void HitBoxOf(int sizeClass, int32_t* width, int32_t* height) {
    *width = sizeClass == 0 ? 32 : sizeClass == 1 ? 62 : 0;
    *height = sizeClass == 0 ? 32 : sizeClass == 1 ? 51 : 0;
}

static void Spawn(int slot, const ScheduleRow* row) {
    Enemy* e = &Enemies[slot];
    e->kind = ENEMY_ORDINARY;
    e->age = 0;
    e->movementPattern = row->movementPattern;
    e->sizeClass = row->sizeClass;
    e->x = row->x;
    e->y = row->y;
    e->movementParameter = row->movementParameter;
    e->fireTime = row->fireTime;
    e->shotPattern = row->shotPattern;
    e->bulletColour = row->bulletColour;
    e->bulletKind = row->bulletKind;
    e->hitPoints = e->maxHitPoints = row->hitPoints;
    for (int i = 0; i < ITEM_DROPS; i++) e->itemDrops[i] = row->itemDrops[i];
    e->waitTime = row->waitTime;
    e->facing = FACING_LEFT;
    e->deathVariant = Random(4);
    e->phaseTimer = SPARE_COUNTER;
    HitBoxOf(row->sizeClass, &e->width, &e->height);
}

static void SpawnRows() {
    if (Difficulty < 0 || Difficulty >= DIFFICULTIES || CurrentStage < 0 ||
        CurrentStage >= STAGE_COUNT)
        return;
    const ScheduleRow* rows = StageSchedule[Difficulty][CurrentStage];
    for (int i = 0; i < SCHEDULE_ROWS; i++) {
        const ScheduleRow* row = &rows[i];
        if (row->time == StageFrame + WARNING_LEAD) {
            int warning = FindFreeWarning();
            if (warning >= 0)
                SpawnWarning[warning] = SpawnWarningRecord{1, 0, row->x, row->y + WarningDrop};
        }
        if (row->time != StageFrame) continue;
        int slot = FindFreeEnemySlot();
        // A full array loses this row and does not even look at the later ones of the frame.
        if (slot < 0) return;
        Spawn(slot, row);
    }
}

static int OutOfBounds(const Enemy* e) {
    return e->x < -20 || e->x > 480 || e->y < -100 || e->y > 500;
}

void SpawnAndMoveEnemies() {
    SpawnRows();
    for (int slot = 0; slot < ENEMY_SLOTS; slot++) {
        Enemy* e = &Enemies[slot];
        if (e->kind != ENEMY_ORDINARY || e->movementPattern < 0 ||
            e->movementPattern >= PATTERN_LIMIT)
            continue;
        if (e->movementPattern < MOVEMENT_PATTERNS && MovementPatterns[e->movementPattern])
            MovementPatterns[e->movementPattern](slot);
        if (OutOfBounds(e)) e->kind = ENEMY_FREE;
        // A slot its pattern or the bounds removed does nothing more this frame.
        if (e->kind != ENEMY_ORDINARY) continue;
        if (e->fireTime != 0 && e->age == e->fireTime)
            OpenShotGroup(slot, e->shotPattern, e->bulletColour);
        e->age++;
    }
}
