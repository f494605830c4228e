// The key-config file: save_dat/key_config_dat.dat, nine little-endian integers.
#pragma once
#include <cstdio>

extern const char* const KeyConfigPath;

// Defaults, then the file over them; a file with any entry outside 0..15 is ignored whole.
void ReadKeyConfig();
void ReadKeyConfigFrom(FILE* file); // file may be null
// Writes the current mapping; a file that cannot be written leaves the old one.
void SaveKeyConfig();
