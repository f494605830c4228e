// Sound effects are described as a few layers (tones, filtered noise, crackle, plucked strings),
// each with its own pitch glide and envelope, summed into one buffer.
#pragma once
#include "dsp.h"

#include <cstdint>
#include <vector>

enum LayerKind {
    LAYER_SINE,     // sine, optionally frequency-modulated (bells, gongs, growls)
    LAYER_TRIANGLE, // soft and hollow
    LAYER_SQUARE,   // reedy buzz, band-limited
    LAYER_NOISE,    // white noise through a gliding filter (whooshes, bursts, hiss)
    LAYER_CRACKLE,  // random tiny bursts (sparks, ice, fizz); fromHz/toHz = bursts per second
    LAYER_PLUCK,    // plucked string (koto-like)
};

struct Layer {
    uint8_t kind = 0;
    float start = 0;  // seconds into the effect
    float length = 0; // seconds
    float fromHz = 0, toHz = 0; // pitch glide; for noise the filter's centre; for crackle the density
    float level = 0;
    float attack = 0;  // seconds of linear rise
    float decay = 0; // exponential fall (time constant in seconds) after the attack; 0 holds
    float release = 0; // seconds of fade at the end; 0 gives a 10 ms click guard
    float fmRatio = 0, fmIndex = 0;   // sine only: modulator at fmRatio x pitch, index follows the envelope
    uint8_t filter = 0;           // noise and crackle: FILTER_*; tones: FILTER_LOWPASS softens
    float filterHz = 0, q = 0;        // tones: the softening cutoff; crackle: its burst colour; q resonance
    float vibratoHz = 0, vibratoSemitones = 0;
    float brightness = 0; // pluck only, 0..1
};

// Adds one layer into out (mono, SOUND_RATE), growing out as needed.
void AddLayer(std::vector<float>* out, const Layer* layer, NoiseSource* noise);
