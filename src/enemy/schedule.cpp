// The CSV reader: fields are counted, not lines, so a record may span lines; a slash starts a
// comment that discards the field so far.
#include "enemy/schedule.h"

#include "core/run.h"
#include "core/stages.h"
#include "platform/platform.h"

#include <cstdlib>
#include <cstring>

ScheduleRow StageSchedule[DIFFICULTIES][STAGE_COUNT][SCHEDULE_ROWS];

enum { FIELD_BYTES = 64, HEADER_LINES = 2 };

// Stores a parsed field into its column of the row.
static void StoreField(ScheduleRow* row, int column, const char* text) {
    long integer = strtol(text, nullptr, 10);
    int32_t value = (int32_t)integer;
    switch (column) {
    case 0:
        row->time = value;
        break;
    case 1:
        row->movementPattern = value;
        break;
    case 2:
        row->sizeClass = value;
        break;
    case 3:
        row->x = strtod(text, nullptr);
        break;
    case 4:
        row->y = strtod(text, nullptr);
        break;
    case 5:
        row->movementParameter = strtod(text, nullptr);
        break;
    case 6:
        row->fireTime = value;
        break;
    case 7:
        row->shotPattern = value;
        break;
    case 8:
        row->bulletColour = value;
        break;
    case 9:
        row->hitPoints = value;
        break;
    case 16:
        row->bulletKind = value;
        break;
    case 17:
        row->waitTime = value;
        break;
    default:
        row->itemDrops[column - 10] = value;
        break;
    }
}

// Reads one field; returns 0 at the end of the file (the field read so far is still stored).
static int ReadField(int file, char* text) {
    int length = 0;
    while (length < FIELD_BYTES) {
        int c = ReadDatByte(file);
        if (c < 0) {
            text[length] = '\0';
            return 0;
        }
        if (c == ',' || c == '\n') break;
        if (c == '/') {
            length = 0;
            do c = ReadDatByte(file);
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

void ReadScheduleFile(int file, ScheduleRow* rows) {
    for (int lines = 0; lines < HEADER_LINES;) {
        int c = ReadDatByte(file);
        if (c < 0) return;
        if (c == '\n') lines++;
    }
    char text[FIELD_BYTES + 1];
    int row = 0, column = 0;
    for (;;) {
        int more = ReadField(file, text);
        // Rows past the table's end are read and dropped, never written past it.
        if (row < SCHEDULE_ROWS && (more || text[0] != '\0')) StoreField(&rows[row], column, text);
        if (!more) return;
        if (++column == SCHEDULE_COLUMNS) {
            column = 0;
            row++;
        }
    }
}

void ReadStageSchedules() {
    static const char* const Prefixes[DIFFICULTIES] = {nullptr, "storyE", "story"};
    if (Difficulty < 1 || Difficulty > 2) return;
    char path[64];
    for (int stage = 0; stage <= LAST_STAGE; stage++) { // the bonus stage has no schedule file
        snprintf(path, sizeof path, "dat/%s%d.csv", Prefixes[Difficulty], stage);
        int file = OpenDatFile(path);
        if (!file) return;
        ReadScheduleFile(file, StageSchedule[Difficulty][stage]);
        CloseDatFile(file);
    }
}
