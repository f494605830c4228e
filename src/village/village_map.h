// The two village grids, read from dat/village/ as authored: a character per 32-pixel cell.
#pragma once
#include "core/data_files.h"

#include <cstddef>

// Reads both grids into VillageMap; 0 on success. A grid that cannot be read is left all blocked
// and named on stderr.
int LoadVillageMaps();
// 1 when a data file the village needs is missing, with its path.
// Every village map and text file.
void VisitVillageFiles(DataFileVisit visit, void* context);
// Where the heroine stands: the shop whose door is at the cell (0 none).
int ShopOfDoor(int column, int row);
