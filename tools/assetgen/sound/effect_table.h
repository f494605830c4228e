// The sound effects under dat/se/ as data: each a few layers, and the level it is made at.
#pragma once
#include "layers.h"

// Loudness plan, as heard in the game (after the mixer's volume): stage music sits at -18 LUFS
// with peaks near -7 dB. What the player must hear (shot, graze, items, extend, hits, deaths,
// bombs, the boss's charge, timer ticks) is mastered to a loudness while it sounds, a few LU over
// the music, saturated as far as it takes to get there under its peak. The rest is mastered by
// its peak. A file never peaks above -1 dBFS, so a sound at 38 peaks at -9.3 dB at most.
struct SoundEffect {
    const char* name;
    int baseVolume; // the volume the game sets, 0..255
    float playedPeakDb;
    float playedLoudness; // LUFS while it sounds, as played; 0 masters by the peak alone
    float topHz;          // a steep low-pass over the whole effect, to keep it soft; 0 for none
    const SoundLayer* layers;
    int layerCount;
};

extern const SoundEffect SoundEffects[];
extern const int SoundEffectCount;
