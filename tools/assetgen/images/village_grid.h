// The two authored village grids (content/village/map0.txt and map1.txt), read once before
// the pictures are painted so the map painters can draw every cell from them.
#pragma once

constexpr int VillageColumns = 20;
constexpr int VillageRows = 15;
constexpr int VillageCell = 32;
constexpr int VillageMapCount = 2;

// One character per cell as written in the file (see the file's header for their meaning).
struct VillageGrid {
    char cells[VillageRows][VillageColumns];
};

extern VillageGrid VillageGrids[VillageMapCount];

// Reads both grids from content/village/; 0 on success, otherwise prints why and returns 1.
int LoadVillageGrids(const char* contentFolder);
// The cell at (column, row), or 'T' (trees) outside the grid, since the village is walled by
// forest.
char VillageCellAt(const VillageGrid* grid, int column, int row);
