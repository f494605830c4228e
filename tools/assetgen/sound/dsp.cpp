/*
 * Implements the signal kit: xorshift noise, biquad design and stepping, phase-driven oscillators
 * with PolyBLEP edge smoothing, decibel conversions, and whole-buffer scaling, filtering and
 * fades. State lives in caller-owned NoiseSource and Biquad structs. A Biquad must be tuned before
 * it runs, and its history must start at zero, as the brace-initialised filters here do.
 * AddPluckedString joins the parts, low-passing a noise burst into a damped delay line.
 */
#include "dsp.h"

#include <cmath>

void SeedNoise(NoiseSource* noise, uint32_t seed) {
    // A zero state would make xorshift return zero forever, so seed 0 is replaced by a fixed
    // nonzero constant.
    noise->state = seed ? seed : 0x9e3779b9u;
}

uint32_t NextNoiseBits(NoiseSource* noise) {
    uint32_t x = noise->state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    noise->state = x;
    return x;
}

float NextNoise(NoiseSource* noise) {
    // Bits divided by 2^31 lie from 0 to just under 2, and subtracting 1 gives -1 to just under 1;
    // for example, 0x80000000 maps to 0.
    return (float)((double)NextNoiseBits(noise) / 2147483648.0 - 1.0);
}

void TuneBiquad(Biquad* filter, int kind, float hertz, float q) {
    double limit = SOUND_RATE * 0.45;
    // Clamps the frequency to 10 Hz at the bottom and to 0.45 of the rate, 21600 Hz, at the top,
    // which keeps w below pi.
    double f = hertz < 10.0f ? 10.0 : (hertz > limit ? limit : hertz);
    double w = TWO_PI * f / SOUND_RATE;
    double alpha = sin(w) / (2.0 * (q > 0.05f ? q : 0.05f));
    double c = cos(w);
    double b0, b1, b2;
    if (kind == BIQUAD_LOWPASS) {
        b0 = (1.0 - c) / 2.0;
        b1 = 1.0 - c;
        b2 = b0;
    } else if (kind == BIQUAD_HIGHPASS) {
        b0 = (1.0 + c) / 2.0;
        b1 = -(1.0 + c);
        b2 = b0;
    } else { // band-pass with 0 dB at the peak
        b0 = alpha;
        b1 = 0.0;
        b2 = -alpha;
    }
    double a0 = 1.0 + alpha;
    filter->b0 = (float)(b0 / a0);
    filter->b1 = (float)(b1 / a0);
    filter->b2 = (float)(b2 / a0);
    filter->a1 = (float)(-2.0 * c / a0);
    filter->a2 = (float)((1.0 - alpha) / a0);
}

float RunBiquad(Biquad* filter, float x) {
    float y = filter->b0 * x + filter->b1 * filter->x1 + filter->b2 * filter->x2 -
              filter->a1 * filter->y1 - filter->a2 * filter->y2;
    filter->x2 = filter->x1;
    filter->x1 = x;
    filter->y2 = filter->y1;
    filter->y1 = y;
    return y;
}

float SineAt(double phase) {
    return (float)sin(TWO_PI * phase);
}

float TriangleAt(double phase) {
    double p = phase - floor(phase);
    return (float)(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
}

// PolyBLEP: smooths each step of the naive square over one sample either side.
static double StepCorrection(double t, double step) {
    // Just after the wrap, t from 0 to one step maps to 0..1, and the result climbs from -1 to 0.
    if (t < step) {
        t /= step;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - step) {
        t = (t - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

float SquareAt(double phase, double step) {
    double p = phase - floor(phase);
    double value = p < 0.5 ? 1.0 : -1.0;
    double half = p + 0.5;
    // The rising edge at p = 0 takes the correction at p, and the falling edge at p = 0.5 takes
    // it, negated, at the phase shifted by half a cycle.
    value += StepCorrection(p, step) - StepCorrection(half - floor(half), step);
    return (float)value;
}

float SawAt(double phase, double step) {
    double p = phase - floor(phase);
    return (float)(1.0 - 2.0 * p + StepCorrection(p, step));
}

double Glide(double from, double to, double progress) {
    // The ratio needs two positive ends, so otherwise a linear blend is used; Glide(100, 400, 0.5)
    // gives 200, where the linear path would give 250.
    if (from <= 0.0 || to <= 0.0) return from + (to - from) * progress;
    return from * pow(to / from, progress);
}

double DecibelsToGain(double decibels) {
    return pow(10.0, decibels / 20.0);
}

double GainToDecibels(double gain) {
    return gain > 1e-9 ? 20.0 * log10(gain) : -180.0;
}

float PeakOf(const float* samples, size_t count) {
    float peak = 0.0f;
    for (size_t i = 0; i < count; i++) peak = fmaxf(peak, fabsf(samples[i]));
    return peak;
}

void ScaleSamples(float* samples, size_t count, float gain) {
    for (size_t i = 0; i < count; i++) samples[i] *= gain;
}

static void FilterSamples(float* samples, size_t count, int kind, float hertz) {
    Biquad filter = {};
    TuneBiquad(&filter, kind, hertz, 0.7071f);
    for (size_t i = 0; i < count; i++) samples[i] = RunBiquad(&filter, samples[i]);
}

void HighpassSamples(float* samples, size_t count, float hertz) {
    FilterSamples(samples, count, BIQUAD_HIGHPASS, hertz);
}

void LowpassSamples(float* samples, size_t count, float hertz) {
    FilterSamples(samples, count, BIQUAD_LOWPASS, hertz);
}

static void Ramp(float* samples, size_t frames, int channels, size_t rampFrames, int rising) {
    if (rampFrames > frames) rampFrames = frames;
    for (size_t i = 0; i < rampFrames; i++) {
        // The raised cosine gives 0 at i = 0 and nears 1 at rampFrames. Fade-out walks back from
        // the last frame, so that frame is silenced. A ramp of 0 frames leaves the buffer
        // untouched.
        float gain = (float)(0.5 - 0.5 * cos(M_PI * (double)i / (double)rampFrames));
        size_t frame = rising ? i : frames - 1 - i;
        for (int c = 0; c < channels; c++) samples[frame * channels + c] *= gain;
    }
}

void FadeIn(float* samples, size_t frames, int channels, size_t rampFrames) {
    Ramp(samples, frames, channels, rampFrames, 1);
}

void FadeOut(float* samples, size_t frames, int channels, size_t rampFrames) {
    Ramp(samples, frames, channels, rampFrames, 0);
}

void AddPluckedString(std::vector<float>* out, size_t startFrame, float hertz, float level,
                      float decaySeconds, float brightness, NoiseSource* noise) {
    enum { MAX_DELAY = 4096 };
    float line[MAX_DELAY] = {};
    // For 784 Hz the period is 61.22 samples, the line is ceil(60.72) = 61 cells long, and the
    // fraction is 61.5 - 61.22 = 0.28.
    double period = (double)SOUND_RATE / hertz;
    // The averaging loop filter delays by half a sample and reading a fraction towards the
    // newer neighbour shortens the line, so the whole loop lasts exactly one period.
    int length = (int)ceil(period - 0.5);
    // Nothing is added below about 11.7 Hz, where the line would need 4096 cells, or at 32000 Hz
    // and above, where it would be shorter than 2.
    if (length < 2 || length >= MAX_DELAY || startFrame >= out->size()) return;
    float fraction = (float)(length + 0.5 - period);
    Biquad tone = {};
    TuneBiquad(&tone, BIQUAD_LOWPASS, 400.0f + brightness * 9000.0f, 0.7071f);
    for (int i = 0; i < length; i++) line[i] = RunBiquad(&tone, NextNoise(noise));
    // The loop runs hertz times a second, so after decaySeconds this gain has been applied
    // decaySeconds times hertz times, and those factors multiply to 0.001.
    double loopGain = pow(0.001, 1.0 / (decaySeconds * hertz));
    size_t frames = (size_t)((decaySeconds + 0.05f) * SOUND_RATE);
    if (frames > out->size() - startFrame) frames = out->size() - startFrame;
    int at = 0;
    float previous = 0.0f;
    for (size_t n = 0; n < frames; n++) {
        float delayed = line[at];
        float next = line[(at + 1) % length];
        float sample = delayed + fraction * (next - delayed);
        float averaged = (float)(loopGain * 0.5 * (sample + previous));
        previous = sample;
        line[at] = averaged;
        at = (at + 1) % length;
        (*out)[startFrame + n] += level * sample;
    }
}
