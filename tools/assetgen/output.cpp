/*
 * Writes output so that unchanged files stay untouched. WriteIfChanged compares the new bytes with
 * the file on disk and creates the parent folders through MakeFolders. It then writes a ".part"
 * sibling and renames it over the target only once that sibling is complete.
 */
#include "output.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

int MakeFolders(const char* path) {
    char partial[1024];
    size_t length = strlen(path);
    if (length == 0 || length >= sizeof partial) return -1;
    // Each '/' and the final end mark a prefix to create, so "a/b" makes "a" and then "a/b";
    // starting at 1 skips the empty prefix of an absolute path.
    for (size_t i = 1; i <= length; i++) {
        if (path[i] != '/' && path[i] != '\0') continue;
        memcpy(partial, path, i);
        partial[i] = '\0';
        // Another thread may create the same folder between the look and the mkdir.
        if (mkdir(partial, 0755) != 0 && errno != EEXIST) return -1;
        struct stat info;
        if (stat(partial, &info) != 0 || !S_ISDIR(info.st_mode)) return -1;
    }
    return 0;
}

static int SameBytes(const char* path, const void* data, size_t size) {
    FILE* f = fopen(path, "rb");
    if (!f) return 0;
    int same = 1;
    unsigned char buffer[65536];
    size_t offset = 0, got;
    while (same && (got = fread(buffer, 1, sizeof buffer, f)) > 0) {
        // The size test stops memcmp from reading past data when the file is longer; offset ==
        // size below catches a shorter file.
        same = offset + got <= size && memcmp(buffer, (const char*)data + offset, got) == 0;
        offset += got;
    }
    fclose(f);
    return same && offset == size;
}

int WriteIfChanged(const char* path, const void* data, size_t size) {
    if (SameBytes(path, data, size)) return 0;
    char folder[1024];
    snprintf(folder, sizeof folder, "%s", path);
    char* slash = strrchr(folder, '/');
    if (slash) {
        *slash = '\0';
        if (MakeFolders(folder) != 0) return -1;
    }
    char temporary[1100];
    snprintf(temporary, sizeof temporary, "%s.part", path);
    FILE* f = fopen(temporary, "wb");
    if (!f) return -1;
    int failed = fwrite(data, 1, size, f) != size;
    failed |= fclose(f) != 0;
    if (!failed) failed = rename(temporary, path) != 0;
    if (failed) remove(temporary);
    return failed ? -1 : 0;
}
