// The volume curve and the master bus's peak limiter: plain arithmetic on samples, shared with
// the generator, which masters every file for the volume the game plays it at.
#pragma once

enum {
    LOUDNESS_FULL_VOLUME = 255,
    LIMITER_WINDOW = 64, // frames the limiter looks ahead, 1.3 ms at 48 kHz
    LIMITER_DELAY = LIMITER_WINDOW - 1,
};

// 0..255 to a gain. Volume scales power: half the volume is 3 dB down, a quarter 6 dB, so
// the game's ratios between volumes are the same steps anywhere on the scale.
float VolumeGain(int volume);
double VolumeDecibels(int volume);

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
