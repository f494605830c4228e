// One body per file reader of the game, run on arbitrary bytes. The libFuzzer targets call them,
// and so does the regression test, which replays every kept input through the same body.
#pragma once
#include <cstddef>
#include <cstdint>

// Each hands the bytes to the game's own reader as the file it reads, goes on to use what was
// read the way the game does, and leaves every record it touched as it found it. All return 0.
int FuzzSettings(const uint8_t* data, size_t size);     // save_dat/config_dat.dat
int FuzzKeyConfig(const uint8_t* data, size_t size);    // save_dat/key_config_dat.dat
int FuzzSave(const uint8_t* data, size_t size);         // save_dat/save_dat.dat
int FuzzOldSave(const uint8_t* data, size_t size);      // save_dat/dat2.dat
int FuzzSchedule(const uint8_t* data, size_t size);     // dat/story*.csv
int FuzzReplay(const uint8_t* data, size_t size);       // a whole replay file, as given
int FuzzReplayHeader(const uint8_t* data, size_t size); // a replay's start, the rest zero
int FuzzPng(const uint8_t* data, size_t size);
int FuzzWav(const uint8_t* data, size_t size);
int FuzzOgg(const uint8_t* data, size_t size);
int FuzzSimKeys(const uint8_t* data, size_t size); // the simulator's key script

struct FuzzEntry {
    const char* name; // the target is fuzz_<name>; its inputs live in fuzz/*/<name>/
    int (*run)(const uint8_t* data, size_t size);
};
extern const FuzzEntry FuzzEntries[];
extern const int FuzzEntryCount;
