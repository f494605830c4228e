// Writing into dat/: folders on demand, and files rewritten only when their bytes change, so
// a rebuild leaves unchanged files (and their times) alone.
#pragma once
#include <cstddef>

// Creates a folder and its parents; existing folders are fine. 0 on success.
int MakeFolders(const char* path);
// Writes data to path (creating its folder) unless the file already holds exactly these bytes.
int WriteIfChanged(const char* path, const void* data, size_t size);
