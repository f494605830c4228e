// The sound effects under dat/se/: each a few layers, levelled for the volume the game plays it
// at, so that at play time the effects sit together and under or over the music as they should.
#include "effects.h"

#include "dsp.h"
#include "effect_table.h"
#include "platform/loudness.h"
#include "sound_files.h"

#include <cstdio>

static const float FILE_PEAK_CEILING_DB = -1.0f;
static const float TAIL_SECONDS = 0.02f;

// The peak a file needs so that, played at its volume, it peaks where the plan says.
static float FilePeakDb(const SoundEffect* effect) {
    double peak = effect->playedPeakDb - VolumeDecibels(effect->baseVolume);
    return (float)(peak < FILE_PEAK_CEILING_DB ? peak : FILE_PEAK_CEILING_DB);
}

static void RenderEffect(const SoundEffect* effect, uint32_t seed, std::vector<float>* samples) {
    NoiseSource noise;
    SeedNoise(&noise, seed);
    samples->clear();
    for (int i = 0; i < effect->layerCount; i++) AddSoundLayer(samples, &effect->layers[i], &noise);
    samples->resize(samples->size() + (size_t)(TAIL_SECONDS * SOUND_RATE));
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
