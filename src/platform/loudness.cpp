#include "platform/loudness.h"

#include <cmath>

float VolumeGain(int volume) {
    if (volume <= 0) return 0.0f;
    if (volume >= LOUDNESS_FULL_VOLUME) return 1.0f;
    return (float)std::sqrt((double)volume / (double)LOUDNESS_FULL_VOLUME);
}

double VolumeDecibels(int volume) {
    double gain = VolumeGain(volume);
    return gain > 0.0 ? 20.0 * std::log10(gain) : -180.0;
}

void StartLimiter(PeakLimiter* limiter, double ceilingDb, double releaseSeconds, int rate) {
    *limiter = PeakLimiter{};
    limiter->ceiling = (float)std::pow(10.0, ceilingDb / 20.0);
    limiter->release = (float)(1.0 - std::exp(-1.0 / (releaseSeconds * rate)));
    limiter->held = 1.0f;
    for (int i = 0; i < LIMITER_WINDOW; i++) limiter->needed[i] = limiter->gains[i] = 1.0f;
}

// Each frame's gain is the mean of the held gains over the window, and every one of those is
// at most what the oldest frame in the window needs: so that frame, the one leaving the delay,
// is never over the ceiling, and the gain moves in ramps a window long, never in steps.
void RunLimiter(PeakLimiter* limiter, float* stereo, int frames) {
    for (int i = 0; i < frames; i++) {
        float* frame = stereo + 2 * i;
        float peak = std::fmax(std::fabs(frame[0]), std::fabs(frame[1]));
        int at = limiter->at;
        limiter->needed[at] = peak > limiter->ceiling ? limiter->ceiling / peak : 1.0f;
        float lowest = 1.0f;
        for (float needed : limiter->needed) lowest = std::fmin(lowest, needed);
        limiter->held += (1.0f - limiter->held) * limiter->release;
        limiter->held = std::fmin(limiter->held, lowest);
        limiter->gains[at] = limiter->held;
        float sum = 0.0f;
        for (float gain : limiter->gains) sum += gain;
        float gain = std::fmin(sum / (float)LIMITER_WINDOW, 1.0f);
        int oldest = (at + 1) % LIMITER_WINDOW;
        float left = limiter->waiting[2 * oldest], right = limiter->waiting[2 * oldest + 1];
        limiter->waiting[2 * at] = frame[0];
        limiter->waiting[2 * at + 1] = frame[1];
        frame[0] = left * gain;
        frame[1] = right * gain;
        limiter->at = oldest;
    }
}
