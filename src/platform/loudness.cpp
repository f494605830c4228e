#include "platform/loudness.h"

#include <cmath>
#include <vector>

float VolumeGain(int volume) {
    if (volume <= 0) return 0.0f;
    if (volume >= LOUDNESS_FULL_VOLUME) return 1.0f;
    return (float)std::sqrt((double)volume / (double)LOUDNESS_FULL_VOLUME);
}

double VolumeDecibels(int volume) {
    double gain = VolumeGain(volume);
    return gain > 0.0 ? 20.0 * std::log10(gain) : -180.0;
}

namespace {
// One second-order section with its own state, in direct form I.
struct Section {
    double b0, b1, b2, a1, a2;
    double x1, x2, y1, y2;
};
} // namespace

static double RunSection(Section* section, double x) {
    double y = section->b0 * x + section->b1 * section->x1 + section->b2 * section->x2 -
               section->a1 * section->y1 - section->a2 * section->y2;
    section->x2 = section->x1;
    section->x1 = x;
    section->y2 = section->y1;
    section->y1 = y;
    return y;
}

// The standard's K-weighting at 48 kHz: a high shelf for the head, then a high-pass.
static const Section K_SHELF = {1.53512485958697,
                                -2.69169618940638,
                                1.19839281085285,
                                -1.69065929318241,
                                0.73248077421585,
                                0,
                                0,
                                0,
                                0};
static const Section K_HIGHPASS = {1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621, 0, 0, 0, 0};
static const double ABSOLUTE_GATE_LUFS = -70.0, RELATIVE_GATE_LU = -10.0;

static double BlockLoudness(double power) {
    return power > 0.0 ? -0.691 + 10.0 * std::log10(power) : -180.0;
}

// The mean power of the blocks louder than the gate; 0 when there are none.
static double GatedMeanPower(const std::vector<double>& blocks, double gateLufs) {
    double sum = 0.0;
    int used = 0;
    for (double power : blocks) {
        if (BlockLoudness(power) <= gateLufs) continue;
        sum += power;
        used++;
    }
    return used ? sum / used : 0.0;
}

double IntegratedLoudness(const float* stereo, size_t frames) {
    const size_t step = LOUDNESS_RATE / 10, block = 4 * step;
    std::vector<double> stepPower(frames / step, 0.0);
    for (int channel = 0; channel < 2; channel++) {
        Section shelf = K_SHELF, highpass = K_HIGHPASS;
        for (size_t i = 0; i < stepPower.size() * step; i++) {
            double weighted = RunSection(&highpass, RunSection(&shelf, stereo[2 * i + channel]));
            stepPower[i / step] += weighted * weighted / (double)block;
        }
    }
    std::vector<double> blocks;
    for (size_t i = 0; i + 4 <= stepPower.size(); i++)
        blocks.push_back(stepPower[i] + stepPower[i + 1] + stepPower[i + 2] + stepPower[i + 3]);
    double ungated = GatedMeanPower(blocks, ABSOLUTE_GATE_LUFS);
    if (ungated <= 0.0) return -180.0;
    return BlockLoudness(GatedMeanPower(blocks, BlockLoudness(ungated) + RELATIVE_GATE_LU));
}

static const size_t SOUNDING_STEP = LOUDNESS_RATE / 100;
static const double SOUNDING_RANGE = 1e-3; // 30 dB

double SoundingLoudness(const float* mono, size_t frames) {
    Section shelf = K_SHELF, highpass = K_HIGHPASS;
    std::vector<double> stepPower((frames + SOUNDING_STEP - 1) / SOUNDING_STEP, 0.0);
    for (size_t i = 0; i < frames; i++) {
        double weighted = RunSection(&highpass, RunSection(&shelf, mono[i]));
        stepPower[i / SOUNDING_STEP] += weighted * weighted;
    }
    double loudest = 0.0;
    for (double power : stepPower) loudest = std::fmax(loudest, power);
    if (loudest <= 0.0) return -180.0;
    size_t steps = stepPower.size();
    while (stepPower[steps - 1] < loudest * SOUNDING_RANGE) steps--;
    double sum = 0.0;
    for (size_t i = 0; i < steps; i++) sum += stepPower[i];
    size_t counted = steps * SOUNDING_STEP < frames ? steps * SOUNDING_STEP : frames;
    return BlockLoudness(2.0 * sum / (double)counted); // the same signal on both channels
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
