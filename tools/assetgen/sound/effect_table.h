// The sound effects under dat/se/ as data: each a few layers, and the level it is made at.
#pragma once
#include "layers.h"

// Loudness plan, as heard in the game (dB relative to full scale after the mixer's volume):
// music sits around -40 dB RMS; the constant play sounds (shot, graze, hits) well below it;
// ordinary events just above it; bombs and deaths clearly on top.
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
