/*
 * Reads each village grid file whole into one static buffer, then parses it line by line into the
 * global VillageGrids array. A file is refused if it is too large, has the wrong number of rows or
 * the wrong width, or holds a character outside KnownCells. LoadVillageGrids fills the grids in
 * order and must run before VillageCellAt reads them.
 */
#include "village_grid.h"

#include <cstdio>
#include <cstring>

VillageGrid VillageGrids[VillageMapCount];

// Larger than any sensible map file with its comments; longer files are refused.
constexpr long MaxGridFileBytes = 16384;
static const char* const KnownCells = ".,:THWFRPOSE123";

static int ParseGrid(const char* text, VillageGrid* grid, const char* path) {
    int row = 0;
    const char* line = text;
    while (*line) {
        const char* end = strchr(line, '\n');
        size_t length = end ? (size_t)(end - line) : strlen(line);
        if (length > 0 && line[length - 1] == '\r') length--;
        // Empty lines and lines starting with '#' are skipped and never count as rows.
        if (length > 0 && line[0] != '#') {
            if (row >= VillageRows || length != VillageColumns) {
                fprintf(stderr, "assetgen: %s: grid row %d is not %d cells\n", path, row + 1,
                        VillageColumns);
                return 1;
            }
            for (int column = 0; column < VillageColumns; column++) {
                // strchr also finds the string's terminator, so a NUL byte in the file would pass
                // without the second test.
                if (!strchr(KnownCells, line[column]) || line[column] == '\0') {
                    fprintf(stderr, "assetgen: %s: unknown cell '%c' in row %d\n", path,
                            line[column], row);
                    return 1;
                }
                grid->cells[row][column] = line[column];
            }
            row++;
        }
        if (!end) break;
        line = end + 1;
    }
    if (row != VillageRows) {
        fprintf(stderr, "assetgen: %s: %d grid rows, %d expected\n", path, row, VillageRows);
        return 1;
    }
    return 0;
}

static int LoadGrid(const char* path, VillageGrid* grid) {
    FILE* f = fopen(path, "rb");
    if (!f) {
        fprintf(stderr, "assetgen: cannot read %s\n", path);
        return 1;
    }
    static char text[MaxGridFileBytes + 1];
    // Asking for one byte past the limit tells a file of exactly 16384 bytes apart from a longer
    // one.
    size_t size = fread(text, 1, MaxGridFileBytes + 1, f);
    fclose(f);
    if (size > (size_t)MaxGridFileBytes) {
        fprintf(stderr, "assetgen: %s is larger than %ld bytes\n", path, MaxGridFileBytes);
        return 1;
    }
    text[size] = '\0';
    return ParseGrid(text, grid, path);
}

int LoadVillageGrids(const char* contentFolder) {
    for (int i = 0; i < VillageMapCount; i++) {
        char path[1024];
        snprintf(path, sizeof path, "%s/village/map%d.txt", contentFolder, i);
        // Stops at the first failure, leaving the earlier grids already loaded.
        if (LoadGrid(path, &VillageGrids[i]) != 0) return 1;
    }
    return 0;
}

char VillageCellAt(const VillageGrid* grid, int column, int row) {
    if (column < 0 || row < 0 || column >= VillageColumns || row >= VillageRows) return 'T';
    return grid->cells[row][column];
}
