// Our own Mersenne Twister, so a seed gives the same sequence on every build and library.
// The gameplay generator feeds replays; the visual one only changes looks.
#include "platform.h"

enum { MT_N = 624, MT_M = 397 };

struct Twister {
    uint32_t state[MT_N];
    int index;
};

static void SeedTwister(Twister* t, uint32_t seed) {
    t->state[0] = seed;
    for (int i = 1; i < MT_N; i++) {
        uint32_t prev = t->state[i - 1];
        t->state[i] = 1812433253u * (prev ^ (prev >> 30)) + (uint32_t)i;
    }
    t->index = MT_N;
}

static uint32_t NextTwister(Twister* t) {
    if (t->index >= MT_N) {
        for (int i = 0; i < MT_N; i++) {
            uint32_t y = (t->state[i] & 0x80000000u) | (t->state[(i + 1) % MT_N] & 0x7fffffffu);
            uint32_t next = t->state[(i + MT_M) % MT_N] ^ (y >> 1);
            t->state[i] = (y & 1) ? next ^ 0x9908b0dfu : next;
        }
        t->index = 0;
    }
    uint32_t y = t->state[t->index++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

// 0..n inclusive by scaling a 32-bit draw: no division bias worth speaking of at these ranges.
static int DrawUpTo(Twister* t, int n) {
    if (n <= 0) return 0;
    return (int)(((uint64_t)NextTwister(t) * ((uint64_t)n + 1)) >> 32);
}

static Twister GameplayTwister = {{5489u}, MT_N};
static Twister VisualTwister = {{4357u}, MT_N};
static int TwistersSeeded;

static void SeedDefaultsOnce() {
    if (TwistersSeeded) return;
    SeedTwister(&GameplayTwister, 5489u);
    SeedTwister(&VisualTwister, 4357u);
    TwistersSeeded = 1;
}

int Random(int n) {
    SeedDefaultsOnce();
    return DrawUpTo(&GameplayTwister, n);
}

void SeedRandom(uint32_t seed) {
    SeedDefaultsOnce();
    SeedTwister(&GameplayTwister, seed);
}

int VisualRandom(int n) {
    SeedDefaultsOnce();
    return DrawUpTo(&VisualTwister, n);
}

uint64_t RandomStateDigest() {
    SeedDefaultsOnce();
    uint64_t hash = 1469598103934665603ull ^ (uint64_t)GameplayTwister.index;
    for (int i = 0; i < MT_N; i++) hash = (hash ^ GameplayTwister.state[i]) * 1099511628211ull;
    return hash;
}
