// Sound effects are described as a few layers (tones, filtered noise, crackle, plucked strings),
// each with its own pitch glide and envelope, summed into one buffer.
#pragma once
#include "dsp.h"

#include <cstdint>
#include <vector>

enum SoundLayerKind {
    SOUND_SINE,     // sine, optionally frequency-modulated (bells, gongs, growls)
    SOUND_TRIANGLE, // soft and hollow
    SOUND_SQUARE,   // reedy buzz, band-limited
    SOUND_NOISE,    // white noise through a gliding filter (whooshes, bursts, hiss)
    SOUND_CRACKLE,  // random tiny bursts (sparks, ice, fizz); fromHz/toHz = bursts per second
    SOUND_PLUCK,    // plucked string (koto-like)
};

struct SoundLayer {
    uint8_t kind = 0;
    float start = 0;  // seconds into the effect
    float length = 0; // seconds
    // Pitch glide from fromHz to toHz over the length; for noise the filter's centre, for
    // crackle the number of bursts per second.
    float fromHz = 0, toHz = 0;
    float level = 0;
    float attack = 0;  // seconds of linear rise
    float decay = 0;   // exponential fall (time constant in seconds) after the attack; 0 holds
    float release = 0; // seconds of fade at the end; 0 gives a 10 ms click guard
    // Sine only: a modulator at fmRatio x the pitch, its index following the envelope.
    float fmRatio = 0, fmIndex = 0;
    // Noise and crackle: the filter (BIQUAD_*) and its resonance q; crackle bursts are coloured
    // at filterHz. Tones: a low-pass at filterHz softens them (0 leaves them bright).
    uint8_t filter = 0;
    float filterHz = 0, q = 0;
    float vibratoHz = 0, vibratoSemitones = 0;
    float brightness = 0; // pluck only, 0..1
};

// Adds one layer into out (mono, SOUND_RATE), growing out as needed.
void AddSoundLayer(std::vector<float>* out, const SoundLayer* layer, NoiseSource* noise);
