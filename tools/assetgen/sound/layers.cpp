/*
 * Mixes one layer into a mono buffer by adding to what is already there. A pluck is handed whole
 * to AddPluckedString. Tones, noise and crackle run a loop over the layer's frames: EnvelopeAt
 * gives the gain, PitchAt gives the gliding frequency with vibrato, and the kind picks the source.
 * The only state shared between layers is the caller's NoiseSource, so the order in which layers
 * are added changes the noise each one draws.
 */
#include "layers.h"

#include <cmath>

static const float CLICK_GUARD_SECONDS = 0.01f;
static const float CRACKLE_BURST_SECONDS = 0.004f;
// ln(1000) is about 6.91, so after that many time constants the decay has fallen to 1/1000, which
// is -60 dB. A pluck with a decay of 0.2 s therefore rings for about 1.38 s.
static const float DECAY_TO_SILENCE = 6.91f; // time constants to fall 60 dB

// Linear rise over the attack, exponential fall after it, then a linear fade to zero over the last
// release seconds. With a length of 0.5 s and a release of 0, the 0.01 s guard applies, and at t =
// 0.495 the gain is halved.
static float EnvelopeAt(const SoundLayer* layer, float t) {
    float gain = layer->attack > 0.0f && t < layer->attack ? t / layer->attack : 1.0f;
    if (layer->decay > 0.0f && t > layer->attack) gain *= expf(-(t - layer->attack) / layer->decay);
    float release = layer->release > 0.0f ? layer->release : CLICK_GUARD_SECONDS;
    float left = layer->length - t;
    if (left < release) gain *= fmaxf(left, 0.0f) / release;
    return gain;
}

static double PitchAt(const SoundLayer* layer, float t) {
    // The glide position is the fraction of the layer's length already played, going from 0
    // towards 1.
    double hertz = Glide(layer->fromHz, layer->toHz, t / layer->length);
    if (layer->vibratoSemitones != 0.0f)
        hertz *= pow(2.0, layer->vibratoSemitones * SineAt(layer->vibratoHz * t) / 12.0);
    return hertz;
}

static float ToneSample(const SoundLayer* layer, double phase, double step, double modPhase,
                        float envelope) {
    if (layer->kind == SOUND_TRIANGLE) return TriangleAt(phase);
    if (layer->kind == SOUND_SQUARE) return SquareAt(phase, step);
    // Phases are counted in cycles (they wrap at 1), so the modulation index is divided by 2π to
    // turn it into cycles. Scaling it by the envelope dulls the tone as it fades.
    double modulation = layer->fmIndex * envelope * SineAt(modPhase) / TWO_PI;
    return SineAt(phase + modulation);
}

void AddSoundLayer(std::vector<float>* out, const SoundLayer* layer, NoiseSource* noise) {
    if (layer->kind == SOUND_PLUCK) {
        // A pluck's length comes from its decay, not from length. A further 0.1 s of room is added
        // beyond the fall to silence.
        float fadeSeconds = layer->decay * DECAY_TO_SILENCE;
        size_t start = (size_t)(layer->start * SOUND_RATE);
        size_t end = start + (size_t)((fadeSeconds + 0.1f) * SOUND_RATE);
        if (out->size() < end) out->resize(end);
        AddPluckedString(out, start, layer->fromHz, layer->level, fadeSeconds, layer->brightness,
                         noise);
        return;
    }
    size_t start = (size_t)(layer->start * SOUND_RATE);
    size_t frames = (size_t)(layer->length * SOUND_RATE);
    // The buffer only grows, so a later layer can lengthen the effect without cutting off earlier
    // ones.
    if (out->size() < start + frames) out->resize(start + frames);
    int isTone =
        layer->kind == SOUND_SINE || layer->kind == SOUND_TRIANGLE || layer->kind == SOUND_SQUARE;
    // The crackle filter keeps fixed settings, so it is tuned once. The other filter is retuned
    // inside the loop.
    Biquad filter = {}, burstFilter = {};
    TuneBiquad(&burstFilter, layer->filter, layer->filterHz, layer->q);
    double phase = 0.0, modPhase = 0.0;
    float burstLeft = 0.0f;
    for (size_t n = 0; n < frames; n++) {
        float t = (float)n / SOUND_RATE;
        float envelope = EnvelopeAt(layer, t);
        double hertz = PitchAt(layer, t);
        float sample;
        if (isTone) {
            double step = hertz / SOUND_RATE;
            sample = ToneSample(layer, phase, step, modPhase, envelope);
            phase += step;
            modPhase += step * layer->fmRatio;
            phase -= floor(phase);
            modPhase -= floor(modPhase);
            if (layer->filterHz > 0.0f) {
                // This is retuned every 32 frames, starting at frame 0, so it is set before its
                // first use. A Q of 0.7071 gives a low-pass without a resonant bump.
                if ((n & 31) == 0) TuneBiquad(&filter, BIQUAD_LOWPASS, layer->filterHz, 0.7071f);
                sample = RunBiquad(&filter, sample);
            }
        } else if (layer->kind == SOUND_NOISE) {
            // The noise filter's centre follows the pitch glide. It is updated every 32 frames
            // rather than every sample.
            if ((n & 31) == 0) TuneBiquad(&filter, layer->filter, (float)hertz, layer->q);
            sample = RunBiquad(&filter, NextNoise(noise));
        } else { // crackle: each burst starts at random with the density as its chance
            // When no burst is sounding, a burst starts on a frame with a chance of hertz out of
            // SOUND_RATE. So about hertz bursts start per second, and fewer when bursts overlap
            // that time.
            if (burstLeft <= 0.0f && NextNoiseBits(noise) % SOUND_RATE < (uint32_t)hertz)
                burstLeft = CRACKLE_BURST_SECONDS * (0.5f + 0.5f * fabsf(NextNoise(noise)));
            float burst = 0.0f;
            if (burstLeft > 0.0f) {
                // Each burst's amplitude falls in a straight line as its remaining time runs out.
                burst = NextNoise(noise) * burstLeft / CRACKLE_BURST_SECONDS;
                burstLeft -= 1.0f / SOUND_RATE;
            }
            sample = RunBiquad(&burstFilter, burst);
        }
        (*out)[start + n] += layer->level * envelope * sample;
    }
}
