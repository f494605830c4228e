// The sound effects under dat/se/: each a few layers, levelled for the volume the game plays it
// at, so that at play time the effects sit together and under or over the music as they should.
#include "effects.h"

#include "dsp.h"
#include "effect_table.h"
#include "platform/loudness.h"
#include "sound_files.h"

#include <cmath>
#include <cstdio>

static const float FILE_PEAK_CEILING_DB = -1.0f;
static const float TAIL_SECONDS = 0.02f;
static const float MAX_DRIVE_DB = 24.0f;
static const float DRIVE_STEP_DB = 1.0f;

// The peak a file needs so that, played at its volume, it peaks where the plan says.
static float FilePeakDb(const SoundEffect* effect) {
    double peak = effect->playedPeakDb - VolumeDecibels(effect->baseVolume);
    return (float)(peak < FILE_PEAK_CEILING_DB ? peak : FILE_PEAK_CEILING_DB);
}

// Soft saturation with the peak driven driveDb into it: the louder parts are held down, so
// the effect's body comes up towards its peak.
static void Saturate(float* samples, size_t count, float driveDb) {
    float peak = PeakOf(samples, count);
    if (peak <= 0.0f) return;
    float gain = (float)DecibelsToGain(driveDb) / peak;
    for (size_t i = 0; i < count; i++) samples[i] = tanhf(gain * samples[i]);
}

static void Finish(const SoundEffect* effect, std::vector<float>* samples) {
    HighpassSamples(samples->data(), samples->size(), 25.0f);
    if (effect->topHz > 0.0f) { // twice, for a steep slope
        LowpassSamples(samples->data(), samples->size(), effect->topHz);
        LowpassSamples(samples->data(), samples->size(), effect->topHz);
    }
    float peak = PeakOf(samples->data(), samples->size());
    if (peak > 0.0f)
        ScaleSamples(samples->data(), samples->size(),
                     (float)DecibelsToGain(FilePeakDb(effect)) / peak);
}

static double PlayedLoudness(const SoundEffect* effect, const std::vector<float>& samples) {
    return SoundingLoudness(samples.data(), samples.size()) + VolumeDecibels(effect->baseVolume);
}

// An effect with a loudness to reach is driven harder into saturation until it gets there
// under its peak, then turned down to exactly that loudness.
static void MasterToLoudness(const SoundEffect* effect, const std::vector<float>& dry,
                             std::vector<float>* samples) {
    for (float drive = 0.0f; drive <= MAX_DRIVE_DB; drive += DRIVE_STEP_DB) {
        *samples = dry;
        Saturate(samples->data(), samples->size(), drive);
        Finish(effect, samples);
        double over = PlayedLoudness(effect, *samples) - effect->playedLoudness;
        if (over >= 0.0) {
            ScaleSamples(samples->data(), samples->size(), (float)DecibelsToGain(-over));
            return;
        }
    }
}

static void RenderEffect(const SoundEffect* effect, uint32_t seed, std::vector<float>* samples) {
    NoiseSource noise;
    SeedNoise(&noise, seed);
    std::vector<float> dry;
    for (int i = 0; i < effect->layerCount; i++) AddSoundLayer(&dry, &effect->layers[i], &noise);
    dry.resize(dry.size() + (size_t)(TAIL_SECONDS * SOUND_RATE));
    if (effect->playedLoudness != 0.0f) {
        MasterToLoudness(effect, dry, samples);
        return;
    }
    *samples = dry;
    Finish(effect, samples);
}

int GenerateEffects(const char* outFolder, int* written) {
    std::vector<float> samples;
    int failed = 0;
    for (int i = 0; i < SoundEffectCount; i++) {
        const SoundEffect* effect = &SoundEffects[i];
        RenderEffect(effect, 0x5e0001u + (uint32_t)i * 7919u, &samples);
        char path[1024];
        snprintf(path, sizeof path, "%s/se/%s.wav", outFolder, effect->name);
        if (WriteWave(path, samples.data(), samples.size(), 1) != 0) {
            fprintf(stderr, "assetgen: cannot write %s\n", path);
            failed = 1;
        }
        (*written)++;
    }
    return failed;
}
