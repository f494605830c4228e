// Stage schedules and the village grids: authored files under content/, copied into dat/.
#include "assetgen.h"
#include "output.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

enum { SCHEDULE_STAGES = 7, MAX_SCHEDULE_BYTES = 1 << 20 };

static int CopyFile(const char* from, const char* to) {
    FILE* f = fopen(from, "rb");
    if (!f) return 0; // a stage without its file simply has no enemies
    static char bytes[MAX_SCHEDULE_BYTES];
    size_t size = fread(bytes, 1, sizeof bytes, f);
    int tooBig = !feof(f);
    fclose(f);
    if (tooBig) {
        fprintf(stderr, "assetgen: %s is larger than %d bytes\n", from, MAX_SCHEDULE_BYTES);
        return -1;
    }
    return WriteIfChanged(to, bytes, size);
}

int GenerateStageData(const AssetgenOptions* options) {
    static const char* const Prefixes[2] = {"storyE", "story"};
    char from[1024], to[1024];
    int failed = 0;
    for (const char* prefix : Prefixes) {
        for (int stage = 0; stage < SCHEDULE_STAGES; stage++) {
            snprintf(from, sizeof from, "%s/stages/%s%d.csv", options->content, prefix, stage);
            snprintf(to, sizeof to, "%s/%s%d.csv", options->out, prefix, stage);
            failed |= CopyFile(from, to) != 0;
        }
    }
    // The grids are checked where the game reads them; here they only need to exist.
    for (int map = 0; map < 2; map++) {
        snprintf(from, sizeof from, "%s/village/map%d.txt", options->content, map);
        snprintf(to, sizeof to, "%s/village/map%d.txt", options->out, map);
        int copied = CopyFile(from, to);
        if (copied == 0 && access(from, R_OK) != 0) {
            fprintf(stderr, "assetgen: %s is missing\n", from);
            copied = -1;
        }
        failed |= copied != 0;
    }
    return failed;
}
