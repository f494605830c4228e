// Fixture files, written and read whole: the one way the tests put bytes on disk.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Writes the bytes as the whole file at path, making its folder first (such as save_dat/, which
// a fresh test folder lacks). A file that cannot be written fails the running test. Returns the
// path, so a call can stand where the file's name is wanted.
inline std::string WriteFixtureFile(const std::string& path, const void* data, size_t size) {
    size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) mkdir(path.substr(0, slash).c_str(), 0755);
    FILE* file = fopen(path.c_str(), "wb");
    if (!file) {
        ADD_FAILURE() << "cannot create the fixture " << path;
        return path;
    }
    bool written = size == 0 || fwrite(data, 1, size, file) == size;
    if (fclose(file) != 0 || !written) ADD_FAILURE() << "cannot write the fixture " << path;
    return path;
}

inline std::string WriteFixtureFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    return WriteFixtureFile(path, bytes.data(), bytes.size());
}

inline std::string WriteFixtureFile(const std::string& path, std::string_view text) {
    return WriteFixtureFile(path, text.data(), text.size());
}

// The whole file; empty when it is missing.
inline std::vector<uint8_t> ReadFixtureFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    FILE* file = fopen(path.c_str(), "rb");
    if (!file) return bytes;
    uint8_t block[4096];
    size_t got;
    while ((got = fread(block, 1, sizeof block, file)) > 0)
        bytes.insert(bytes.end(), block, block + got);
    fclose(file);
    return bytes;
}

inline bool FileExists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}
