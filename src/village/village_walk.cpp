#include "village/village_walk.h"

#include "core/run.h"
#include "core/stages.h"
#include "input/input.h"
#include "platform/platform.h"
#include "village/village_map.h"
#include "village/village_state.h"

enum { STROLL_CHANCE = 200, HEROINE_HURRY_SPEED = 2 };

int OnCell(int person) {
    const VillagePersonRecord* p = &VillagePerson[person];
    return !p->moving && p->x % CELL_SIZE == 0 && p->y % CELL_SIZE == 0;
}

// The cell a person stands on or has just left (rounded back against its heading), and the one
// it walks to; the same cell twice when it stands.
static void PersonCells(const VillagePersonRecord* p, int* fromColumn, int* fromRow, int* toColumn,
                        int* toRow) {
    int dx = p->moving ? HeadingStepX[p->direction] : 0,
        dy = p->moving ? HeadingStepY[p->direction] : 0;
    *fromColumn = dx < 0 ? (p->x + CELL_SIZE - 1) / CELL_SIZE : p->x / CELL_SIZE;
    *fromRow = dy < 0 ? (p->y + CELL_SIZE - 1) / CELL_SIZE : p->y / CELL_SIZE;
    *toColumn = *fromColumn + dx;
    *toRow = *fromRow + dy;
}

static int CellTaken(int column, int row, int except) {
    for (int i = 0; i < VILLAGE_PERSONS; i++) {
        if (i == except) continue;
        int fromColumn, fromRow, toColumn, toRow;
        PersonCells(&VillagePerson[i], &fromColumn, &fromRow, &toColumn, &toRow);
        if ((fromColumn == column && fromRow == row) || (toColumn == column && toRow == row))
            return 1;
    }
    return 0;
}

static int CellFreeFor(int person, int column, int row) {
    if (column < 0 || column >= MAP_COLUMNS || row < 0 || row >= MAP_ROWS) return 0;
    int cell = CurrentVillageMap()[row][column];
    if (cell == CELL_BLOCKED || (cell == CELL_HEROINE_ONLY && person != HEROINE)) return 0;
    return !CellTaken(column, row, person);
}

// Turns the person; it sets off when the cell ahead is free for it.
static void TryWalk(int person, int direction) {
    VillagePersonRecord* p = &VillagePerson[person];
    p->direction = direction;
    int column = p->x / CELL_SIZE + HeadingStepX[direction],
        row = p->y / CELL_SIZE + HeadingStepY[direction];
    if (CellFreeFor(person, column, row)) p->moving = 1;
}

static int StepToward(int from, int to, int step) {
    if (from < to) return from + step < to ? from + step : to;
    return from - step > to ? from - step : to;
}

// A walking person goes on toward the cell it set out for, at its speed, and stands once there.
// A hurried step first rounds an odd coordinate up, as the slow key's double speed demands.
static void Advance(VillagePersonRecord* p) {
    if (!p->moving) return;
    int fromColumn, fromRow, toColumn, toRow;
    PersonCells(p, &fromColumn, &fromRow, &toColumn, &toRow);
    p->steps++;
    if (p->speed == HEROINE_HURRY_SPEED) {
        p->x += p->x % 2;
        p->y += p->y % 2;
    }
    p->x = StepToward(p->x, toColumn * CELL_SIZE, p->speed);
    p->y = StepToward(p->y, toRow * CELL_SIZE, p->speed);
    if (p->x == toColumn * CELL_SIZE && p->y == toRow * CELL_SIZE) p->moving = 0;
}

static void LeaveFor(int stage) {
    CurrentStage = stage;
    GameMode = StageStart;
}

static void HeroineStep() {
    VillagePersonRecord* heroine = &VillagePerson[HEROINE];
    if (OnCell(HEROINE)) {
        int column = heroine->x / CELL_SIZE, row = heroine->y / CELL_SIZE;
        int shop = ShopOfDoor(column, row);
        if (shop) {
            OpenShop = shop;
            return;
        }
        if (row == 0) return LeaveFor(FIRST_STAGE);
        if (row == MAP_ROWS - 1) return LeaveFor(FIRST_EXTRA_STAGE);
        static const int Order[HEADINGS] = {Up, Right, Down, Left};
        for (int direction = 0; direction < HEADINGS; direction++) {
            if (!ButtonHeld(Order[direction])) continue;
            TryWalk(HEROINE, direction);
            break;
        }
    }
    heroine->speed = ButtonHeld(Slow) ? HEROINE_HURRY_SPEED : 1;
    Advance(heroine);
}

static void VillagerStep(int person) {
    VillagePersonRecord* p = &VillagePerson[person];
    if (OnCell(person) && !p->talking && Random(STROLL_CHANCE) == 0) {
        int direction = Random(HEADINGS - 1);
        if (person == WOODCUTTER)
            p->direction = direction; // he keeps to his corner
        else
            TryWalk(person, direction);
    }
    p->speed = 1;
    Advance(p);
}

void WalkStep() {
    HeroineStep();
    if (GameMode != Village || OpenShop) return;
    for (int person = HEROINE + 1; person < VILLAGE_PERSONS; person++) VillagerStep(person);
}
