// The records table: every global the game writes outside the platform layer, with its role.
// Stage start, the gameplay digest and the simulator's lists all read it.
#pragma once
#include "core/records.h"

extern const RecordEntry Records[];
extern const int RecordCount;

// Stage start: every record marked cleared goes back to its start value, in table order.
void ClearStageRecords();
// Every record of the run back to its start value, as before the first run of the program.
void ResetRunRecords();
