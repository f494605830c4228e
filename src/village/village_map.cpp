#include "village/village_map.h"

#include "platform/platform.h"
#include "village/village_state.h"

#include <cstdio>
#include <cstring>

// The grids first, in map order, then the texts.
static const char* const VillageDataPaths[] = {"dat/village/map0.txt", "dat/village/map1.txt",
                                               "dat/village/prologue.txt", "dat/village/talk.txt"};
enum { LINE_BYTES = 128 };

static const struct {
    int column, row, shop;
} ShopDoors[SHOPS] = {{5, 8, ITEM_STORE}, {12, 5, GENERAL_STORE}, {13, 10, DRESS_STORE}};

int ShopOfDoor(int column, int row) {
    for (const auto& door : ShopDoors)
        if (door.column == column && door.row == row) return door.shop;
    return 0;
}

// The legend of the authored grids; -1 for a character that is not in it.
static int CellOf(char c) {
    if (c != '\0' && strchr(".,:", c)) return CELL_FREE;
    if (c != '\0' && strchr("THWFRPOS", c)) return CELL_BLOCKED;
    if (c != '\0' && strchr("E123", c)) return CELL_HEROINE_ONLY;
    return -1;
}

// One line without its end; returns its length, or -1 at the end of the file. A line longer than
// the buffer is reported as LINE_BYTES, which no grid row can be.
static int ReadLine(int file, char* line) {
    int length = 0, c = ReadDatByte(file);
    if (c < 0) return -1;
    for (; c >= 0 && c != '\n'; c = ReadDatByte(file))
        if (c != '\r' && length < LINE_BYTES - 1) line[length++] = (char)c;
    line[length] = '\0';
    return length;
}

static int ReadGrid(const char* path, int32_t grid[MAP_ROWS][MAP_COLUMNS]) {
    int file = OpenDatFile(path);
    if (!file) {
        fprintf(stderr, "tessivane: %s cannot be read\n", path);
        return -1;
    }
    char line[LINE_BYTES];
    int row = 0, lineNumber = 0, length, failed = 0;
    while (!failed && (length = ReadLine(file, line)) >= 0) {
        lineNumber++;
        if (length == 0 || line[0] == '#') continue;
        failed = row == MAP_ROWS || length != MAP_COLUMNS;
        for (int column = 0; !failed && column < MAP_COLUMNS; column++) {
            int cell = CellOf(line[column]);
            failed = cell < 0;
            grid[row][column] = cell;
        }
        if (failed) fprintf(stderr, "tessivane: %s line %d is not a grid row\n", path, lineNumber);
        row++;
    }
    CloseDatFile(file);
    if (!failed && row != MAP_ROWS) {
        fprintf(stderr, "tessivane: %s has %d grid rows, not %d\n", path, row, MAP_ROWS);
        failed = 1;
    }
    return failed ? -1 : 0;
}

int LoadVillageMaps() {
    int failed = 0;
    for (int map = 0; map < VILLAGE_MAPS; map++) {
        if (ReadGrid(VillageDataPaths[map], VillageMap[map]) == 0) continue;
        for (auto& row : VillageMap[map])
            for (int32_t& cell : row) cell = CELL_BLOCKED;
        failed = 1;
    }
    return failed ? -1 : 0;
}

void VisitVillageFiles(DataFileVisit visit, void* context) {
    for (const char* data : VillageDataPaths) visit(data, context);
}
