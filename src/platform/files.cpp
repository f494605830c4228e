// Data files under dat/, read through small integer handles, and whole-file reads for loaders.
#include "internal.h"
#include "platform.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

enum { MAX_DAT_FILES = 32 };

// Index 0 stays empty so that 0 can mean no file; handles run from 1 to MAX_DAT_FILES.
static FILE* DatFiles[MAX_DAT_FILES + 1];

// Returns a malloc'd buffer the caller frees, with its length in *size; on any failure (no file,
// unknown length, longer than maxBytes, short read) it returns null and *size stays 0.
uint8_t* ReadWholeFile(const char* path, size_t maxBytes, size_t* size) {
    *size = 0;
    FILE* f = fopen(path, "rb");
    if (!f) return nullptr;
    uint8_t* data = nullptr;
    long length = -1;
    if (fseek(f, 0, SEEK_END) == 0) length = ftell(f);
    if (length >= 0 && (size_t)length <= maxBytes && fseek(f, 0, SEEK_SET) == 0) {
        // An empty file still gets a one-byte buffer, so a non-null result always means success.
        data = (uint8_t*)malloc(length > 0 ? (size_t)length : 1);
        if (data && fread(data, 1, (size_t)length, f) != (size_t)length) {
            free(data);
            data = nullptr;
        }
    }
    fclose(f);
    if (data) *size = (size_t)length;
    return data;
}

int OpenDatFile(const char* path) {
    std::lock_guard<std::recursive_mutex> hold(PlatformLock);
    for (int i = 1; i <= MAX_DAT_FILES; i++) {
        if (DatFiles[i]) continue;
        DatFiles[i] = fopen(path, "rb");
        // The first free slot decides: a failed open returns 0 rather than trying the next slot.
        return DatFiles[i] ? i : 0;
    }
    return 0;
}

// Out-of-range handles map to null, so the read, byte and close calls ignore them.
static FILE* DatFileOf(int file) {
    return file >= 1 && file <= MAX_DAT_FILES ? DatFiles[file] : nullptr;
}

int ReadDatFile(int file, void* buffer, int size) {
    FILE* f = DatFileOf(file);
    if (!f || size <= 0) return 0;
    return (int)fread(buffer, 1, (size_t)size, f);
}

int ReadDatByte(int file) {
    FILE* f = DatFileOf(file);
    return f ? fgetc(f) : -1;
}

void CloseDatFile(int file) {
    std::lock_guard<std::recursive_mutex> hold(PlatformLock);
    FILE* f = DatFileOf(file);
    if (!f) return;
    fclose(f);
    DatFiles[file] = nullptr;
}

void ChangeToProgramFolder() {
    char* folder = SDL_GetBasePath();
    if (!folder) return;
    if (chdir(folder) != 0) AddDebugLine("cannot enter the program folder\n");
    SDL_free(folder);
}
