// assetgen: writes the dat/ tree from code and from the authored sources under content/.
#include "assetgen.h"
#include "output.h"

#include <cstdio>
#include <cstring>

static void Usage(FILE* out) {
    fprintf(out, "usage: assetgen --out DIR --content DIR [--sheet FILE.png] [--talk-only]\n");
    fprintf(out, "  --talk-only: only check the talk texts and write dat/talk/, in an instant\n");
}

int main(int argc, char** argv) {
    const char* out = nullptr;
    const char* content = nullptr;
    const char* sheet = nullptr;
    int talkOnly = 0;
    // An option that takes a value matches only when a value follows it; otherwise it falls
    // through to the usage error with exit code 2.
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "--out") == 0 && i + 1 < argc)
            out = argv[++i];
        else if (strcmp(argv[i], "--content") == 0 && i + 1 < argc)
            content = argv[++i];
        else if (strcmp(argv[i], "--sheet") == 0 && i + 1 < argc)
            sheet = argv[++i];
        else if (strcmp(argv[i], "--talk-only") == 0)
            talkOnly = 1;
        else if (strcmp(argv[i], "--help") == 0) {
            Usage(stdout);
            return 0;
        } else {
            Usage(stderr);
            return 2;
        }
    }
    if (!out || !content) {
        Usage(stderr);
        return 2;
    }
    if (MakeFolders(out) != 0) {
        fprintf(stderr, "assetgen: cannot create %s\n", out);
        return 1;
    }
    // The sheet path is not part of the options; it goes straight to WriteContactSheet.
    AssetgenOptions options = {out, content};
    // Talk-only runs just the talk step, after the output folder has been made.
    if (talkOnly) return GenerateTalkData(&options) ? 1 : 0;
    // Failures are ORed rather than returned, so every later step still runs after one fails, and
    // the exit code is 1 if any did.
    int failed = GenerateImages(&options);
    // Before the sounds: the voices of stage 6 are made to fit these lines.
    failed |= GenerateTalkData(&options);
    failed |= GenerateSounds(&options);
    failed |= GenerateStageData(&options);
    failed |= GenerateVillageTexts(&options);
    // The contact sheet, when asked for, is written last, after every other step.
    if (sheet) failed |= WriteContactSheet(&options, sheet);
    return failed ? 1 : 0;
}
