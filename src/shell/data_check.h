// The start-up check of the data files: every file the catalogues, the menu, the music, the
// schedules, the talks and the village name is there and begins as its kind of file does.
#pragma once

enum { DATA_CHECK_KEPT = 16, DATA_CHECK_PATH_BYTES = 64 };

// What the check found: how many named files are missing or damaged, and the first of them.
struct DataCheckReport {
    int faults;
    char paths[DATA_CHECK_KEPT][DATA_CHECK_PATH_BYTES];
};

// Checks every named file once; each fault is said on stderr by its path. Returns the faults.
int CheckDataFiles(DataCheckReport* report);
// The check, then one message naming what is missing, if anything is.
void ReportDataFaults();
