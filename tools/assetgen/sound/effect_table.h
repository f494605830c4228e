// The sound effects under dat/se/ as data: each a few layers, and the level it is made at.
#pragma once
#include "layers.h"

// Loudness plan, as heard in the game (peak dB relative to full scale after the mixer's volume):
// stage music sits at -18 LUFS with peaks near -7 dB; what the player must hear (shot, graze,
// items, hits, deaths, bombs, timer ticks) peaks a few dB over the music's peaks, as loud as a
// file played at its volume can; set pieces (extend, boss shot, bombs landing) stand on top.
// A file never peaks above -1 dBFS, so a sound at 38 peaks at -9.3 dB at most.
struct SoundEffect {
    const char* name;
    int baseVolume; // the volume the game sets, 0..255
    float playedPeakDb;
    float topHz; // a steep low-pass over the whole effect, to keep it soft; 0 for none
    const SoundLayer* layers;
    int layerCount;
};

extern const SoundEffect SoundEffects[];
extern const int SoundEffectCount;
