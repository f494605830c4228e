// Playing a score through FluidSynth offline, into a stereo buffer ready to encode.
#pragma once
#include "score.h"

#include <cstddef>
#include <vector>

struct RenderedMusic {
    std::vector<float> samples; // interleaved stereo at SOUND_RATE
    size_t frames;
    size_t loopStartFrame; // where a loop piece jumps back to
    double peakDb, loudnessDb;
    double limitedDb; // how far the whole piece was turned down to keep its peak in range
};

// Renders with a fresh synthesiser on the General MIDI soundfont, so the result never depends
// on what was rendered before. 0 on success.
int RenderScore(const Score* score, const char* soundfont, RenderedMusic* music);
