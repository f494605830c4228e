// Spoken lines under dat/voice/: short runs of made-up Japanese-like syllables from a small
// formant synthesiser (a buzzing glottal source through three vowel resonances), pitched per
// speaker. They only have to sound like someone talking, and never hold a talk up.
#include "voices.h"

#include "dsp.h"
#include "sound_files.h"

#include <cmath>
#include <cstdio>
#include <cstring>

enum { MIN_SYLLABLES = 4, MAX_SYLLABLES = 10, FORMANTS = 3, RETUNE_EVERY = 32 };
static const float MAX_LINE_SECONDS = 1.35f;
static const float FILE_PEAK_DB = -1.0f; // played at voice volume 100..255 over -18 LUFS music
static const float LEAD_IN_SECONDS = 0.03f;
static const float VOICE_TOP_HZ = 7000.0f;

namespace {

struct Speaker {
    float pitchHz;      // average speaking pitch
    float formantScale; // vocal tract size: below 1 is a darker voice
    float breath;       // aspiration noise in the voiced sound
    float syllableSeconds;
};
const Speaker Heroine = {285.0f, 1.0f, 0.05f, 0.105f};
const Speaker Riria = {215.0f, 0.92f, 0.10f, 0.125f};

// One folder of lines: the speakers, by line, repeat the pattern ('h' heroine, 'r' the other).
struct VoiceFolder {
    const char* folder;
    int lines;
    const char* speakerPattern;
};
// Stage 6 talks (the boss speaks first), the post-fight lines, the opening talk (65 lines, the
// two alternating) and the long ending (29 lines).
const VoiceFolder Folders[] = {
    {"stage", 20, "h"}, {"pre_boss", 9, "rh"}, {"hakyo", 4, "r"},
    {"clear", 3, "h"},  {"opening", 65, "hr"}, {"ending", 29, "h"},
};

// Japanese vowels a i u e o: formant centres (Hz) for an adult female voice.
const float VowelFormants[5][FORMANTS] = {
    {800, 1300, 2800}, {320, 2500, 3100}, {360, 1400, 2600}, {500, 2050, 2900}, {480, 900, 2800},
};
// m and n: a low murmur with the upper resonances damped.
const float NasalFormants[FORMANTS] = {260, 1100, 2500};
const float FormantGains[FORMANTS] = {1.0f, 0.55f, 0.3f};
const float FormantQ[FORMANTS] = {6.0f, 10.0f, 14.0f};

enum ConsonantKind { C_NONE, C_STOP, C_FRICATIVE, C_NASAL, C_LIQUID };
struct Consonant {
    uint8_t kind;
    float noiseHz; // colour of the burst or hiss
    float seconds; // its length before the vowel
};
const Consonant Consonants[] = {
    {C_NONE, 0, 0},
    {C_STOP, 1800, 0.035f},
    {C_STOP, 3500, 0.03f},
    {C_FRICATIVE, 5500, 0.07f},
    {C_FRICATIVE, 3200, 0.06f},
    {C_NASAL, 0, 0.05f},
    {C_NASAL, 0, 0.045f},
    {C_LIQUID, 0, 0.025f},
    {C_FRICATIVE, 1600, 0.05f},
};

struct Syllable {
    int consonant, vowel;
    float pitch; // relative to the speaker's pitch
};

struct VoiceState {
    Biquad formants[FORMANTS];
    float current[FORMANTS]; // gliding formant centres
    double phase;
    float voicing; // smoothed voiced amplitude
    float hiss;    // smoothed noise amplitude
    float pitch;
    Biquad hissFilter;
};

} // namespace

static float Wobble(NoiseSource* noise) {
    return 0.5f + 0.5f * NextNoise(noise);
}

static int PlanLine(NoiseSource* noise, const Speaker* speaker, Syllable* syllables) {
    int count = MIN_SYLLABLES + (int)(NextNoiseBits(noise) % (MAX_SYLLABLES - MIN_SYLLABLES + 1));
    int fit = (int)((MAX_LINE_SECONDS - 0.2f) / (speaker->syllableSeconds + 0.07f));
    if (count > fit) count = fit;
    int question = NextNoiseBits(noise) % 4 == 0;
    float accent = 1.0f;
    for (int i = 0; i < count; i++) {
        Syllable* s = &syllables[i];
        s->consonant = (int)(NextNoiseBits(noise) % (sizeof Consonants / sizeof *Consonants));
        s->vowel = (int)(NextNoiseBits(noise) % 5);
        if (NextNoiseBits(noise) % 3 == 0) accent = 0.9f + 0.25f * Wobble(noise);
        float fall = 1.0f - 0.18f * (float)i / (float)count; // lines sink towards their end
        s->pitch = accent * fall;
    }
    if (question) syllables[count - 1].pitch *= 1.3f;
    return count;
}

// Renders one syllable: the consonant part (silence and burst, hiss, or a nasal hum), then the
// vowel with its formants gliding in.
static void AddSyllable(std::vector<float>* out, VoiceState* state, const Speaker* speaker,
                        const Syllable* syllable, float seconds, NoiseSource* noise) {
    const Consonant* consonant = &Consonants[syllable->consonant];
    size_t frames = (size_t)((consonant->seconds + seconds) * SOUND_RATE);
    size_t consonantFrames = (size_t)(consonant->seconds * SOUND_RATE);
    if (consonant->noiseHz > 0.0f)
        TuneBiquad(&state->hissFilter, BIQUAD_BANDPASS, consonant->noiseHz, 1.5f);
    float targetPitch = speaker->pitchHz * syllable->pitch;
    for (size_t n = 0; n < frames; n++) {
        int inConsonant = n < consonantFrames;
        float voicedTarget = 1.0f, hissTarget = speaker->breath;
        const float* formants = VowelFormants[syllable->vowel];
        if (inConsonant) {
            if (consonant->kind == C_STOP) {
                voicedTarget = 0.0f;
                hissTarget = n > consonantFrames * 2 / 3 ? 0.8f : 0.0f;
            } else if (consonant->kind == C_FRICATIVE) {
                voicedTarget = 0.05f;
                hissTarget = 0.5f;
            } else if (consonant->kind == C_NASAL) {
                voicedTarget = 0.5f;
                formants = NasalFormants;
            } else if (consonant->kind == C_LIQUID) {
                voicedTarget = 0.6f;
                formants = VowelFormants[1];
            }
        }
        // The end of each syllable eases off so syllables do not smear together.
        if (n + SOUND_RATE / 50 > frames) voicedTarget *= 0.6f;
        state->voicing += (voicedTarget - state->voicing) * 0.004f;
        state->hiss += (hissTarget - state->hiss) * 0.01f;
        state->pitch += (targetPitch - state->pitch) * 0.002f;
        for (int f = 0; f < FORMANTS; f++)
            state->current[f] += (formants[f] * speaker->formantScale - state->current[f]) * 0.003f;
        if (n % RETUNE_EVERY == 0)
            for (int f = 0; f < FORMANTS; f++)
                TuneBiquad(&state->formants[f], BIQUAD_BANDPASS, state->current[f], FormantQ[f]);
        double step = state->pitch * (1.0 + 0.004 * NextNoise(noise)) / SOUND_RATE;
        state->phase += step;
        state->phase -= floor(state->phase);
        // A falling sawtooth is a fair stand-in for the glottal pulse's spectrum.
        float source = SawAt(state->phase, step) * state->voicing;
        float breathNoise = NextNoise(noise);
        float excitation = source + breathNoise * speaker->breath * state->voicing;
        float sample = 0.0f;
        for (int f = 0; f < FORMANTS; f++)
            sample += FormantGains[f] * RunBiquad(&state->formants[f], excitation);
        if (consonant->noiseHz > 0.0f)
            sample += state->hiss * RunBiquad(&state->hissFilter, breathNoise);
        out->push_back(sample);
    }
}

static void RenderLine(const Speaker* speaker, uint32_t seed, std::vector<float>* samples) {
    NoiseSource noise;
    SeedNoise(&noise, seed);
    Syllable syllables[MAX_SYLLABLES];
    int count = PlanLine(&noise, speaker, syllables);
    VoiceState state = {};
    for (int f = 0; f < FORMANTS; f++) state.current[f] = VowelFormants[0][f];
    state.pitch = speaker->pitchHz;
    samples->assign((size_t)(LEAD_IN_SECONDS * SOUND_RATE), 0.0f);
    for (int i = 0; i < count; i++) {
        float seconds = speaker->syllableSeconds * (0.8f + 0.4f * Wobble(&noise));
        if (i == count - 1) seconds *= 1.6f; // the last mora is drawn out
        AddSyllable(samples, &state, speaker, &syllables[i], seconds, &noise);
    }
    size_t fade = SOUND_RATE / 12;
    FadeOut(samples->data(), samples->size(), 1, fade);
    FadeIn(samples->data(), samples->size(), 1, SOUND_RATE / 200);
    HighpassSamples(samples->data(), samples->size(), 80.0f);
    LowpassSamples(samples->data(), samples->size(), VOICE_TOP_HZ); // twice: soft hiss, no fizz
    LowpassSamples(samples->data(), samples->size(), VOICE_TOP_HZ);
    float peak = PeakOf(samples->data(), samples->size());
    if (peak > 0.0f)
        ScaleSamples(samples->data(), samples->size(), (float)DecibelsToGain(FILE_PEAK_DB) / peak);
}

int GenerateVoices(const char* outFolder, int* written) {
    std::vector<float> samples;
    int failed = 0;
    for (size_t f = 0; f < sizeof Folders / sizeof *Folders; f++) {
        const VoiceFolder* folder = &Folders[f];
        size_t patternLength = strlen(folder->speakerPattern);
        for (int line = 0; line < folder->lines; line++) {
            char who = folder->speakerPattern[line % patternLength];
            const Speaker* speaker = who == 'r' ? &Riria : &Heroine;
            RenderLine(speaker, 0x701ce000u + (uint32_t)f * 1000u + (uint32_t)line, &samples);
            char path[1024];
            snprintf(path, sizeof path, "%s/voice/%s/%d.wav", outFolder, folder->folder, line);
            if (WriteWave(path, samples.data(), samples.size(), 1) != 0) {
                fprintf(stderr, "assetgen: cannot write %s\n", path);
                failed = 1;
            }
            (*written)++;
        }
    }
    return failed;
}
