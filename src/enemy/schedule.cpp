// The CSV reader: fields are counted, not lines, so a record may span lines; a slash starts a
// comment that discards the field so far.
#include "enemy/schedule.h"

#include "bullet/shot_patterns.h"
#include "core/image_catalogue.h"
#include "core/run.h"
#include "core/stages.h"
#include "enemy/movement.h"
#include "platform/platform.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

ScheduleRow StageSchedule[DIFFICULTIES][STAGE_COUNT][SCHEDULE_ROWS];

enum { FIELD_BYTES = 64, HEADER_LINES = 2, NO_ITEM = -1 };

// The range a row's field may take: what the spawner, the patterns and the drawing can index
// or compute with. Real numbers must be finite and within their bounds.
struct FieldRange {
    double lowest, highest;
};
static const double PositionLimit = 10000, ParameterLimit = 1e6;
static const FieldRange ColumnRanges[SCHEDULE_COLUMNS] = {
    {0, INT32_MAX},                    // time
    {0, MOVEMENT_PATTERNS - 1},        // movement pattern
    {0, ENEMY_SETS - 1},               // size class
    {-PositionLimit, PositionLimit},   // x
    {-PositionLimit, PositionLimit},   // y
    {-ParameterLimit, ParameterLimit}, // movement parameter
    {INT32_MIN, INT32_MAX},            // fire time
    {0, SHOT_PATTERNS - 1},            // shot pattern
    {0, BULLET_COLOURS - 1},           // bullet colour
    {INT32_MIN, INT32_MAX},            // hit points
    {NO_ITEM, ITEM_KINDS - 1},         // item drops
    {NO_ITEM, ITEM_KINDS - 1},         //
    {NO_ITEM, ITEM_KINDS - 1},         //
    {NO_ITEM, ITEM_KINDS - 1},         //
    {NO_ITEM, ITEM_KINDS - 1},         //
    {NO_ITEM, ITEM_KINDS - 1},         //
    {0, BULLET_KINDS - 1},             // bullet kind
    {INT32_MIN, INT32_MAX},            // wait time
};
enum { X_COLUMN = 3, Y_COLUMN = 4, PARAMETER_COLUMN = 5, FIRST_DROP_COLUMN = 10 };

static int RealColumn(int column) {
    return column == X_COLUMN || column == Y_COLUMN || column == PARAMETER_COLUMN;
}

// The field's value as the column reads it: integers as C's strtol, reals as strtod.
static double FieldValue(int column, const char* text) {
    return RealColumn(column) ? strtod(text, nullptr) : (double)strtoll(text, nullptr, 10);
}

static int FieldFits(int column, double value) {
    const FieldRange* range = &ColumnRanges[column];
    return std::isfinite(value) && value >= range->lowest && value <= range->highest;
}

// Stores a checked field into its column of the row.
static void StoreField(ScheduleRow* row, int column, double value) {
    int32_t integer = (int32_t)value;
    switch (column) {
    case 0:
        row->time = integer;
        break;
    case 1:
        row->movementPattern = integer;
        break;
    case 2:
        row->sizeClass = integer;
        break;
    case X_COLUMN:
        row->x = value;
        break;
    case Y_COLUMN:
        row->y = value;
        break;
    case PARAMETER_COLUMN:
        row->movementParameter = value;
        break;
    case 6:
        row->fireTime = integer;
        break;
    case 7:
        row->shotPattern = integer;
        break;
    case 8:
        row->bulletColour = integer;
        break;
    case 9:
        row->hitPoints = integer;
        break;
    case 16:
        row->bulletKind = integer;
        break;
    case 17:
        row->waitTime = integer;
        break;
    default:
        row->itemDrops[column - FIRST_DROP_COLUMN] = integer;
        break;
    }
}

// A file being read: its handle, its name for messages, and the line the reader is on.
struct ScheduleReader {
    int file;
    const char* path;
    int line;
};

static int NextByte(ScheduleReader* reader) {
    int c = ReadDatByte(reader->file);
    if (c == '\n') reader->line++;
    return c;
}

// Reads one field; returns 0 at the end of the file (the field read so far is still stored).
static int ReadField(ScheduleReader* reader, char* text) {
    int length = 0;
    while (length < FIELD_BYTES) {
        int c = NextByte(reader);
        if (c < 0) {
            text[length] = '\0';
            return 0;
        }
        if (c == ',' || c == '\n') break;
        if (c == '/') {
            length = 0;
            do c = NextByte(reader);
            while (c >= 0 && c != '\n');
            if (c < 0) {
                text[0] = '\0';
                return 0;
            }
            continue;
        }
        text[length++] = (char)c;
    }
    text[length] = '\0';
    return 1;
}

// A row with a field out of its range is left out whole, and said so: a bad number must never
// reach the enemies, their bullets or the drawing.
static void DropRow(const ScheduleReader* reader, int line, int column, const char* text) {
    fprintf(stderr, "tessivane: %s line %d: row dropped, column %d holds \"%s\"\n", reader->path,
            line, column + 1, text);
}

int ReadScheduleFile(int file, const char* path, ScheduleRow* rows) {
    ScheduleReader reader = {file, path, 1};
    for (int lines = 0; lines < HEADER_LINES;) {
        int c = NextByte(&reader);
        if (c < 0) return 0;
        if (c == '\n') lines++;
    }
    char text[FIELD_BYTES + 1];
    ScheduleRow row = {};
    int stored = 0, dropped = 0, column = 0, rowLine = reader.line, bad = 0;
    for (;;) {
        if (column == 0) rowLine = reader.line;
        int more = ReadField(&reader, text);
        int present = more || text[0] != '\0';
        if (present && !bad) {
            double value = FieldValue(column, text);
            if (FieldFits(column, value)) {
                StoreField(&row, column, value);
            } else {
                DropRow(&reader, rowLine, column, text);
                bad = 1;
            }
        }
        int filled = column > 0 || present;
        if (++column == SCHEDULE_COLUMNS || (!more && filled)) {
            // Rows past the table's end are read and dropped, never written past it.
            if (bad)
                dropped++;
            else if (stored < SCHEDULE_ROWS)
                rows[stored++] = row;
            row = ScheduleRow{};
            column = bad = 0;
        }
        if (!more) return dropped;
    }
}

static void ScheduleFilePath(int difficulty, int stage, char* path, size_t size) {
    static const char* const Prefixes[DIFFICULTIES] = {nullptr, "storyE", "story"};
    snprintf(path, size, "dat/%s%d.csv", Prefixes[difficulty], stage);
}

// Each file on its own: a missing one leaves its stage without enemies and no other. The bonus
// stage has no schedule file.
void ReadStageSchedules() {
    if (Difficulty < 1 || Difficulty > 2) return;
    char path[64];
    for (int stage = 0; stage <= LAST_STAGE; stage++) {
        ScheduleRow* rows = StageSchedule[Difficulty][stage];
        memset(rows, 0, sizeof StageSchedule[Difficulty][stage]);
        ScheduleFilePath(Difficulty, stage, path, sizeof path);
        int file = OpenDatFile(path);
        if (!file) continue;
        ReadScheduleFile(file, path, rows);
        CloseDatFile(file);
    }
}

void VisitScheduleFiles(DataFileVisit visit, void* context) {
    char path[64];
    for (int difficulty = 1; difficulty < DIFFICULTIES; difficulty++) {
        for (int stage = 0; stage <= LAST_STAGE; stage++) {
            ScheduleFilePath(difficulty, stage, path, sizeof path);
            visit(path, context);
        }
    }
}
