// Playing a score through FluidSynth offline, into a stereo buffer ready to encode.
#pragma once
#include "score.h"

#include <cstddef>
#include <vector>

struct RenderedMusic {
    std::vector<float> samples; // interleaved stereo at SOUND_RATE
    size_t frames;
    size_t loopStartFrame;     // where a loop piece jumps back to
    double peakDb, loudnessDb; // dBFS and LUFS, as written
    double limitedDb;          // how far the limiter had to take the loudest peak down
};

// Loads the soundfont's samples once for the whole run and keeps FluidSynth's warnings off
// the build log (errors still show). Call before any rendering; 0 on success.
int OpenSynthesiser(const char* soundfont);
void CloseSynthesiser();

// Renders with a fresh synthesiser on the General MIDI soundfont, so the result never depends
// on what was rendered before. 0 on success.
int RenderScore(const Score* score, const char* soundfont, RenderedMusic* music);
