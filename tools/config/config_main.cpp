// tessivane-config: shows and changes save_dat/config_dat.dat, the settings the game only reads.
#include "config_fields.h"
#include "core/config.h"
#include "core/save.h"
#include "platform/platform.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

// Each setting gets one row with its accepted words, then its meaning on a second row under the
// value column.
static void Usage(FILE* out) {
    fprintf(out, "usage: tessivane-config [--file PATH] [NAME=VALUE]...\n"
                 "Without settings, shows the current ones. The file is save_dat/config_dat.dat\n"
                 "beside the game unless --file says otherwise.\n\nSettings:\n");
    for (int i = 0; i < ConfigFieldCount; i++) {
        const ConfigField* field = &ConfigFields[i];
        fprintf(out, "  %-14s", field->name);
        for (const auto& v : field->values)
            if (v.word) fprintf(out, " %s", v.word);
        fprintf(out, "\n  %14s %s\n", "", field->meaning);
    }
}

// Shows ConfigData as main leaves it, after reading and any changes, so the output matches what
// was just written.
static void Show(const char* path) {
    printf("%s\n", path);
    for (int i = 0; i < ConfigFieldCount; i++) {
        const ConfigField* field = &ConfigFields[i];
        int32_t value = ConfigData[field->field];
        const char* word = WordOfValue(field, value);
        if (word)
            printf("  %-14s %s\n", field->name, word);
        else
            printf("  %-14s %d (a value this tool does not set)\n", field->name, value);
    }
}

// Everything after an optional --file PATH is a setting, and --help counts only as the first
// argument. A bad setting exits with 2 before any write, so the file changes only when every
// setting parses.
int main(int argc, char** argv) {
    const char* path = nullptr;
    int first = 1;
    if (argc > 1 && (strcmp(argv[1], "--help") == 0 || strcmp(argv[1], "-h") == 0)) {
        Usage(stdout);
        return 0;
    }
    if (argc > 2 && strcmp(argv[1], "--file") == 0) {
        path = argv[2];
        first = 3;
    }
    if (!path) {
        // The default path is relative, so it is resolved from the program's folder.
        ChangeToProgramFolder();
        path = ConfigFilePath;
    }
    ReadConfigData(path);
    char error[512];
    for (int i = first; i < argc; i++) {
        if (ApplySetting(argv[i], ConfigData, error, sizeof error) != 0) {
            fprintf(stderr, "tessivane-config: %s\n", error);
            return 2;
        }
    }
    // With no settings given, nothing is written and the current values are only shown.
    if (first < argc) {
        // The folder is made only for the default path; mkdir's result is ignored, and a real
        // problem surfaces as the write's failure.
        if (path == ConfigFilePath) mkdir("save_dat", 0755);
        if (WriteFileWhole(path, ConfigData, sizeof ConfigData) != 0) {
            fprintf(stderr, "tessivane-config: cannot write %s\n", path);
            return 1;
        }
    }
    Show(path);
    return 0;
}
