// Scripted input for the simulator: one line per span, "FIRST[-LAST] KEY...", # comments.
#pragma once
#include <cstdint>
#include <cstdio>

enum { MAX_KEY_SPANS = 65536, SPAN_KEYS = 32 };

struct KeySpan {
    int first, last;
    uint8_t keys[SPAN_KEYS]; // key numbers held through the span
    int keyCount;
    uint32_t pad;
};

struct KeyScript {
    KeySpan spans[MAX_KEY_SPANS];
    int count;
};

// Reads a script; on failure returns -1 and writes a message into error.
int ReadKeyScript(const char* path, KeyScript* script, char* error, int errorSize);
// The keys and joypad bits held in a frame: the union of every span that covers it.
void KeysOfFrame(const KeyScript* script, int frame, uint8_t* keys, uint32_t* pad);
