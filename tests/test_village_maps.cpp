// The authored village grids (content/village/map0.txt before the old tree is felled,
// map1.txt after): fixed exits and shop doors, free cells where people start, the corner the
// felled tree opens, and every exit and door reachable on foot from the heroine's start.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int Columns = 20, Rows = 15;
constexpr int Free = 0, Blocked = 1, HeroineOnly = 2;

struct Grid {
    bool ok;
    char cells[Rows][Columns];
};

int CellValue(char c) {
    if (strchr(".,:", c)) return Free;
    if (strchr("THWFRPOS", c)) return Blocked;
    if (strchr("E123", c)) return HeroineOnly;
    return -1;
}

Grid ReadGrid(int map) {
    Grid grid = {};
    std::string path =
        std::string(TESSIVANE_SOURCE_DIR) + "/content/village/map" + std::to_string(map) + ".txt";
    FILE* f = fopen(path.c_str(), "r");
    if (!f) return grid;
    char line[256];
    int row = 0;
    bool wellFormed = true;
    while (fgets(line, sizeof line, f)) {
        size_t length = strcspn(line, "\r\n");
        if (length == 0 || line[0] == '#') continue;
        if (row >= Rows || length != (size_t)Columns)
            wellFormed = false;
        else
            memcpy(grid.cells[row], line, Columns);
        row++;
    }
    fclose(f);
    grid.ok = wellFormed && row == Rows;
    return grid;
}

int At(const Grid& grid, int column, int row) {
    return CellValue(grid.cells[row][column]);
}

// Cells the heroine can reach from (column, row) walking through anything not blocked.
void Reach(const Grid& grid, int column, int row, bool reached[Rows][Columns]) {
    if (column < 0 || row < 0 || column >= Columns || row >= Rows) return;
    if (reached[row][column] || At(grid, column, row) == Blocked) return;
    reached[row][column] = true;
    Reach(grid, column + 1, row, reached);
    Reach(grid, column - 1, row, reached);
    Reach(grid, column, row + 1, reached);
    Reach(grid, column, row - 1, reached);
}

struct Cell {
    int column, row;
};

// Shop doors (and which shop), the north exit, the felled tree's corner.
const Cell Doors[3] = {{5, 8}, {12, 5}, {13, 10}};
const Cell NorthExit[2] = {{17, 0}, {18, 0}};
const Cell SouthWestCorner[4] = {{1, 13}, {2, 13}, {1, 14}, {2, 14}};
const Cell HeroineStart = {10, 6}, WoodcutterStart = {3, 13};

class VillageMaps : public ::testing::TestWithParam<int> {};

TEST_P(VillageMaps, GridIsWellFormed) {
    Grid grid = ReadGrid(GetParam());
    ASSERT_TRUE(grid.ok) << "15 rows of 20 cells expected";
    for (int r = 0; r < Rows; r++)
        for (int c = 0; c < Columns; c++)
            EXPECT_NE(CellValue(grid.cells[r][c]), -1) << "cell " << c << "," << r;
}

TEST_P(VillageMaps, ExitsDoorsAndStartsAreWhereThePeopleNeedThem) {
    Grid grid = ReadGrid(GetParam());
    ASSERT_TRUE(grid.ok);
    for (const Cell& exit : NorthExit) EXPECT_EQ(At(grid, exit.column, exit.row), HeroineOnly);
    for (int shop = 0; shop < 3; shop++) {
        const Cell& door = Doors[shop];
        EXPECT_EQ(grid.cells[door.row][door.column], '1' + shop);
        // Closing a shop steps the heroine down onto the cell below its door.
        EXPECT_EQ(At(grid, door.column, door.row + 1), Free) << "below door " << shop + 1;
    }
    EXPECT_EQ(At(grid, HeroineStart.column, HeroineStart.row), Free);
    EXPECT_EQ(At(grid, WoodcutterStart.column, WoodcutterStart.row), Free);
    // Only exits and doors are for the heroine alone.
    int heroineOnly = 0, free = 0;
    for (int r = 0; r < Rows; r++)
        for (int c = 0; c < Columns; c++) {
            heroineOnly += At(grid, c, r) == HeroineOnly;
            free += At(grid, c, r) == Free;
        }
    EXPECT_EQ(heroineOnly, GetParam() == 0 ? 5 : 9);
    // Six villagers are placed at random on free cells, one per cell.
    EXPECT_GE(free, 40);
}

TEST_P(VillageMaps, EveryExitAndDoorCanBeReachedFromTheStart) {
    Grid grid = ReadGrid(GetParam());
    ASSERT_TRUE(grid.ok);
    bool reached[Rows][Columns] = {};
    Reach(grid, HeroineStart.column, HeroineStart.row, reached);
    for (const Cell& door : Doors) EXPECT_TRUE(reached[door.row][door.column]);
    for (const Cell& exit : NorthExit) EXPECT_TRUE(reached[exit.row][exit.column]);
    EXPECT_TRUE(reached[WoodcutterStart.row][WoodcutterStart.column]);
    for (const Cell& corner : SouthWestCorner)
        EXPECT_EQ(reached[corner.row][corner.column], GetParam() == 1);
}

INSTANTIATE_TEST_SUITE_P(BeforeAndAfterTheTree, VillageMaps, ::testing::Values(0, 1));

TEST(VillageMapsTree, FellingTheTreeOpensOnlyTheSouthWestCorner) {
    Grid before = ReadGrid(0), after = ReadGrid(1);
    ASSERT_TRUE(before.ok && after.ok);
    for (int r = 0; r < Rows; r++)
        for (int c = 0; c < Columns; c++) {
            bool corner = (c == 1 || c == 2) && (r == 13 || r == 14);
            if (corner) {
                EXPECT_EQ(At(before, c, r), Blocked) << c << "," << r;
                EXPECT_EQ(At(after, c, r), HeroineOnly) << c << "," << r;
            } else {
                EXPECT_EQ(At(before, c, r), At(after, c, r)) << c << "," << r;
            }
        }
}

} // namespace
