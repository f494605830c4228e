// Small signal-processing kit for the synthesised sounds: a seeded noise source, filters,
// oscillators and level helpers. Everything is deterministic, so a rebuild gives the same bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int SOUND_RATE = 48000;
constexpr double TWO_PI = 6.283185307179586;

// xorshift32: our own generator, so no library's random numbers ever reach a file.
struct NoiseSource {
    uint32_t state;
};
void SeedNoise(NoiseSource* noise, uint32_t seed);
float NextNoise(NoiseSource* noise); // white, -1..1
uint32_t NextNoiseBits(NoiseSource* noise);

enum BiquadKind { BIQUAD_LOWPASS, BIQUAD_HIGHPASS, BIQUAD_BANDPASS };

// A two-pole filter (RBJ cookbook shapes), retuned freely between samples.
struct Biquad {
    float b0, b1, b2, a1, a2;
    float x1, x2, y1, y2;
};
void TuneBiquad(Biquad* filter, int kind, float hertz, float q);
float RunBiquad(Biquad* filter, float x);

// Band-limited shapes by phase (0..1) and phase step, so bright waves do not alias into hiss.
float SineAt(double phase);
float TriangleAt(double phase);
float SquareAt(double phase, double step);
float SawAt(double phase, double step); // falling, like the glottal pulse's spectrum

// Exponential glide from one value to another over 0..1.
double Glide(double from, double to, double progress);
// dB <-> linear amplitude.
double DecibelsToGain(double decibels);
double GainToDecibels(double gain);

float PeakOf(const float* samples, size_t count);
void ScaleSamples(float* samples, size_t count, float gain);
// Removes DC and sub-audio rumble that would waste headroom.
void HighpassSamples(float* samples, size_t count, float hertz);
void LowpassSamples(float* samples, size_t count, float hertz);
// Raised-cosine ramps over the first and last frames of a mono or interleaved buffer.
void FadeIn(float* samples, size_t frames, int channels, size_t rampFrames);
void FadeOut(float* samples, size_t frames, int channels, size_t rampFrames);

// Karplus-Strong string: a burst of noise circulating in a damped delay line; koto-like.
// Adds into out from startFrame; decaySeconds is the time to fall 60 dB.
void AddPluckedString(std::vector<float>* out, size_t startFrame, float hertz, float level,
                      float decaySeconds, float brightness, NoiseSource* noise);
