// People walking the grid a cell at a time; the heroine's doors and exits.
#pragma once

int OnCell(int person); // standing exactly on a cell, not walking
// One frame of free walking: the heroine's input, doors and exits, then the villagers' strolls.
void WalkStep();
