// The volume curve and the master bus's peak limiter: plain arithmetic on samples, shared with
// the generator, which masters every file for the volume the game plays it at.
#pragma once
#include <cstddef>

enum {
    LOUDNESS_FULL_VOLUME = 255,
    LIMITER_WINDOW = 64, // frames the limiter looks ahead, 1.3 ms at 48 kHz
    LIMITER_DELAY = LIMITER_WINDOW - 1,
    LOUDNESS_RATE = 48000, // the meters' filters are tuned for this rate
};

// 0..255 to a gain. Volume scales power: half the volume is 3 dB down, a quarter 6 dB, so
// the game's ratios between volumes are the same steps anywhere on the scale.
float VolumeGain(int volume);
double VolumeDecibels(int volume);

// Integrated loudness of interleaved stereo in LUFS, as ITU-R BS.1770 measures it: K-weighted,
// in 400 ms blocks a quarter apart, gated at -70 LUFS and 10 LU under the ungated mean.
double IntegratedLoudness(const float* stereo, size_t frames);
// How loud a short mono sound is while it sounds, played on both channels: its K-weighted mean
// power in LUFS from its start to its last 10 ms within 30 dB of its loudest. An effect shorter
// than a loudness block is heard by this, not by the block meter, which would count silence.
double SoundingLoudness(const float* mono, size_t frames);

// A look-ahead peak limiter on interleaved stereo: the output is the input delayed by
// LIMITER_DELAY frames, untouched while it stays under the ceiling, and turned down smoothly
// ahead of any peak that would go over it.
struct PeakLimiter {
    float ceiling;
    float release; // share of the way back to full gain per frame
    float held;    // the gain, released slowly after a peak
    int at;
    float waiting[LIMITER_WINDOW * 2]; // frames on their way through
    float needed[LIMITER_WINDOW];      // the gain each of the last frames needs
    float gains[LIMITER_WINDOW];       // the held gain at each of the last frames
};

void StartLimiter(PeakLimiter* limiter, double ceilingDb, double releaseSeconds, int rate);
void RunLimiter(PeakLimiter* limiter, float* stereo, int frames);
