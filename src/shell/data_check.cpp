// The start-up check of the data files. A file is sound when it opens and begins as its kind
// does (a PNG, RIFF WAVE or Ogg signature; a text file with at least a byte), which also refuses
// a file cut short to nothing. A fault is said once, by its path; the game goes on without it.
#include "shell/data_check.h"

#include "core/image_catalogue.h"
#include "core/sounds.h"
#include "draw/music.h"
#include "draw/talk_texts.h"
#include "enemy/schedule.h"
#include "frontend/front_assets.h"
#include "platform/platform.h"
#include "village/village_map.h"

#include <cstdio>
#include <cstring>

enum { SIGNATURE_BYTES = 12, MESSAGE_BYTES = 1200, MESSAGE_PATHS = 8 };

static int EndsWith(const char* path, const char* ending) {
    size_t length = strlen(path), endingLength = strlen(ending);
    return length >= endingLength && strcmp(path + length - endingLength, ending) == 0;
}

static int BeginsAsItsKind(const char* path, const unsigned char* head, int got) {
    static const unsigned char Png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (EndsWith(path, ".png")) return got >= 8 && memcmp(head, Png, 8) == 0;
    if (EndsWith(path, ".wav"))
        return got >= 12 && memcmp(head, "RIFF", 4) == 0 && memcmp(head + 8, "WAVE", 4) == 0;
    if (EndsWith(path, ".ogg")) return got >= 4 && memcmp(head, "OggS", 4) == 0;
    return got > 0;
}

static int FileIsSound(const char* path) {
    int file = OpenDatFile(path);
    if (!file) return 0;
    unsigned char head[SIGNATURE_BYTES] = {};
    int got = ReadDatFile(file, head, SIGNATURE_BYTES);
    CloseDatFile(file);
    return BeginsAsItsKind(path, head, got);
}

static int AlreadyReported(const DataCheckReport* report, const char* path) {
    int kept = report->faults < DATA_CHECK_KEPT ? report->faults : DATA_CHECK_KEPT;
    for (int i = 0; i < kept; i++)
        if (strcmp(report->paths[i], path) == 0) return 1;
    return 0;
}

// Several tables name the same file (a river picture in two stages): it is checked each time
// but said once, as long as it is among the kept paths.
static void CheckOneFile(const char* path, void* context) {
    DataCheckReport* report = (DataCheckReport*)context;
    if (FileIsSound(path) || AlreadyReported(report, path)) return;
    fprintf(stderr, "tessivane: %s is missing or damaged\n", path);
    if (report->faults < DATA_CHECK_KEPT)
        snprintf(report->paths[report->faults], DATA_CHECK_PATH_BYTES, "%s", path);
    report->faults++;
}

int CheckDataFiles(DataCheckReport* report) {
    memset(report, 0, sizeof *report);
    VisitCatalogueImages(CheckOneFile, report);
    VisitMenuImages(CheckOneFile, report);
    VisitCatalogueSounds(CheckOneFile, report);
    VisitStageMusicFiles(CheckOneFile, report);
    VisitScheduleFiles(CheckOneFile, report);
    VisitTalkFiles(CheckOneFile, report);
    VisitVillageFiles(CheckOneFile, report);
    return report->faults;
}

void ReportDataFaults() {
    DataCheckReport report;
    if (CheckDataFiles(&report) == 0) return;
    char text[MESSAGE_BYTES];
    int used = snprintf(text, sizeof text, "Data files are missing or damaged:\n");
    int shown = report.faults < MESSAGE_PATHS ? report.faults : MESSAGE_PATHS;
    for (int i = 0; i < shown; i++)
        used += snprintf(text + used, sizeof text - used, "%s\n", report.paths[i]);
    if (report.faults > shown)
        used += snprintf(text + used, sizeof text - used, "and %d more\n", report.faults - shown);
    snprintf(text + used, sizeof text - used, "The installation is incomplete.");
    ShowMessage("Tessivane", text);
}
