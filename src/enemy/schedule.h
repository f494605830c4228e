// Stage schedules: every ordinary enemy of a stage, read from CSV files at stage start.
#pragma once
#include "core/data_files.h"
#include "core/run.h"
#include "core/stages.h"

#include <cstdint>
#include <cstdio>

enum { SCHEDULE_ROWS = 300, SCHEDULE_COLUMNS = 18 };
enum { SPAWN_WARNINGS = 40, WARNING_LEAD = 120 };

struct ScheduleRow {
    int32_t time;
    int32_t movementPattern;
    int32_t sizeClass;
    double x, y;
    double movementParameter;
    int32_t fireTime;
    int32_t shotPattern;
    int32_t bulletColour;
    int32_t hitPoints;
    int32_t itemDrops[6];
    int32_t bulletKind;
    int32_t waitTime;
};

struct SpawnWarningRecord {
    int32_t active;
    int32_t age;
    double x, y;
};

extern ScheduleRow StageSchedule[DIFFICULTIES][STAGE_COUNT][SCHEDULE_ROWS];
extern SpawnWarningRecord SpawnWarning[SPAWN_WARNINGS];

// Reads the seven files of the current difficulty into its part of the table.
void ReadStageSchedules();
// Reads one open data file (path names it in messages) into a stage's rows, which must be zero.
// A row with a number that is not finite or outside its field's range is left out, with a
// message on stderr naming the file and line. Returns the number of rows left out.
int ReadScheduleFile(int file, const char* path, ScheduleRow* rows);
// 1, with its path, when a schedule file of either played difficulty cannot be opened.
// Every stage schedule file of both played difficulties.
void VisitScheduleFiles(DataFileVisit visit, void* context);
void SpawnAndMoveEnemies();
int FindFreeWarning();
