// assetgen: writes the dat/ tree from code and from the authored sources under content/.
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

static void Usage(FILE* out) {
    fprintf(out, "usage: assetgen --out DIR --content DIR\n");
}

// Creates a folder and its parents; existing folders are fine.
static int MakeFolders(const char* path) {
    char partial[1024];
    size_t length = strlen(path);
    if (length == 0 || length >= sizeof partial) return -1;
    for (size_t i = 1; i <= length; i++) {
        if (path[i] != '/' && path[i] != '\0') continue;
        memcpy(partial, path, i);
        partial[i] = '\0';
        struct stat info;
        if (stat(partial, &info) == 0 ? !S_ISDIR(info.st_mode) : mkdir(partial, 0755) != 0)
            return -1;
    }
    return 0;
}

int main(int argc, char** argv) {
    const char* out = nullptr;
    const char* content = nullptr;
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "--out") == 0 && i + 1 < argc) out = argv[++i];
        else if (strcmp(argv[i], "--content") == 0 && i + 1 < argc) content = argv[++i];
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
    return 0;
}
