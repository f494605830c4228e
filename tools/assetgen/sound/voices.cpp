// Spoken lines under dat/voice/: short runs of made-up Japanese-like syllables from a small
// formant synthesiser (a buzzing glottal source through three vowel resonances), pitched per
// speaker. They only have to sound like someone talking, and never hold a talk up. Stage 6's
// talks, the talk in space before it and its long ending are voiced line by line from their
// authored text: the speaker the line names, as many syllables as its words, a rising end on a
// question, and a length that fits its reading time.
#include "voices.h"

#include "dsp.h"
#include "sound_files.h"
#include "talk_data.h"

#include <cmath>
#include <cstdio>
#include <cstring>

enum { MAX_SYLLABLES = 10, FORMANTS = 3, RETUNE_EVERY = 32 };
static const float MAX_LINE_SECONDS = 1.35f;
// A talk line's clip: a lead-in and this much per spoken character, never longer than the line
// takes to read (about 0.1 s a character) nor than MAX_LINE_SECONDS; about one syllable for
// every two characters, kana and kanji alike.
static const float SECONDS_PER_SPOKEN_CHARACTER = 0.07f;
static const float MIN_CLIP_SECONDS = 0.1f;
static const float SYLLABLES_PER_SPOKEN_CHARACTER = 0.5f;
static const float LAST_SYLLABLE_STRETCH = 1.6f; // the last mora is drawn out
static const float QUESTION_RISE = 1.3f;
static const float EXCLAIMED_PITCH = 1.08f;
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

// One folder of lines: the lines of a talk from a first slot on, up to its first empty slot (the
// boss talk's slots as the post-fight timers number them). Where a line starts with its speaker's
// digit, ririaDigit is the one that names the other speaker; 0 when the heroine says them all.
struct VoiceFolder {
    const char* folder;
    int lines; // the most lines
    TalkKind talkKind;
    int section; // the stage or the epilogue
    int firstSlot;
    char ririaDigit;
};
const VoiceFolder Folders[] = {
    {"stage", STAGE_TALK_SLOTS, STAGE_TALK_KIND, LAST_STAGE, 0, 0},
    {"pre_boss", 9, BOSS_TALK_KIND, LAST_STAGE, 0, '0'},
    {"hakyo", 4, BOSS_TALK_KIND, LAST_STAGE, 10, '0'},
    {"clear", 3, BOSS_TALK_KIND, LAST_STAGE, 16, '0'},
    {"opening", 65, OPENING_TALK_KIND, 0, 0, '1'},
    {"ending", 29, EPILOGUE_KIND, 0, 0, 0},
};

// What a talk line asks of its clip.
struct LineShape {
    int syllables;
    float seconds; // the clip's length, lead-in included
    int question;  // the line ends on a question: its last syllable rises
    int exclaimed; // the line has an exclamation: a little higher throughout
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

// The syllables of a line: its shape gives their count and whether it asks.
static int PlanLine(NoiseSource* noise, const LineShape* shape, Syllable* syllables) {
    int count = shape->syllables;
    int question = shape->question;
    float lift = shape->exclaimed ? EXCLAIMED_PITCH : 1.0f;
    float accent = 1.0f;
    for (int i = 0; i < count; i++) {
        Syllable* s = &syllables[i];
        s->consonant = (int)(NextNoiseBits(noise) % (sizeof Consonants / sizeof *Consonants));
        s->vowel = (int)(NextNoiseBits(noise) % 5);
        if (NextNoiseBits(noise) % 3 == 0) accent = 0.9f + 0.25f * Wobble(noise);
        float fall = 1.0f - 0.18f * (float)i / (float)count; // lines sink towards their end
        s->pitch = accent * fall * lift;
    }
    if (question) syllables[count - 1].pitch *= QUESTION_RISE;
    return count;
}

// A talk line's syllable lengths: drawn as for any line, then the vowels stretched or squeezed
// alike so that the clip takes exactly the line's length. When the consonants would leave the
// vowels too little, the line is spoken on its vowels alone.
static void FitSyllables(const Speaker* speaker, const LineShape* shape, Syllable* syllables,
                         int count, float* seconds, NoiseSource* noise) {
    const float leastVowelShare = 0.3f;
    float consonants = 0.0f, vowels = 0.0f;
    for (int i = 0; i < count; i++) {
        seconds[i] = speaker->syllableSeconds * (0.8f + 0.4f * Wobble(noise));
        if (i == count - 1) seconds[i] *= LAST_SYLLABLE_STRETCH;
        consonants += Consonants[syllables[i].consonant].seconds;
        vowels += seconds[i];
    }
    float room = shape->seconds - LEAD_IN_SECONDS - consonants;
    if (room < leastVowelShare * vowels) {
        for (int i = 0; i < count; i++) syllables[i].consonant = 0;
        room = shape->seconds - LEAD_IN_SECONDS;
    }
    for (int i = 0; i < count; i++) seconds[i] *= room / vowels;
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

static void RenderLine(const Speaker* speaker, uint32_t seed, const LineShape* shape,
                       std::vector<float>* samples) {
    NoiseSource noise;
    SeedNoise(&noise, seed);
    Syllable syllables[MAX_SYLLABLES];
    int count = PlanLine(&noise, shape, syllables);
    float fitted[MAX_SYLLABLES];
    FitSyllables(speaker, shape, syllables, count, fitted, &noise);
    VoiceState state = {};
    for (int f = 0; f < FORMANTS; f++) state.current[f] = VowelFormants[0][f];
    state.pitch = speaker->pitchHz;
    samples->assign((size_t)(LEAD_IN_SECONDS * SOUND_RATE), 0.0f);
    for (int i = 0; i < count; i++)
        AddSyllable(samples, &state, speaker, &syllables[i], fitted[i], &noise);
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

// The code point that starts at text (valid UTF-8: the talk step has converted it), and its
// length in bytes.
static uint32_t NextCodePoint(const char* text, int* bytes) {
    uint8_t lead = (uint8_t)text[0];
    int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    uint32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int i = 1; i < length && text[i]; i++) c = c << 6 | ((uint8_t)text[i] & 0x3F);
    *bytes = length;
    return c;
}

// Punctuation, brackets and blanks are read but not spoken.
static int IsSpoken(uint32_t c) {
    static const uint32_t Unspoken[] = {
        0x3000, 0x3001, 0x3002, 0x300C, 0x300D, 0x300E, 0x300F, // blank 、 。 「 」 『 』
        0xFF01, 0xFF1F, 0xFF08, 0xFF09, 0x2025, 0x2026, 0x30FB, // ！ ？ （ ） ‥ … ・
    };
    if (c < 0x80) return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
    for (uint32_t unspoken : Unspoken)
        if (c == unspoken) return 0;
    return 1;
}

// Marks that may close a sentence after its question mark: 。 」 』 ） ‥ … and blanks.
static int ClosesSentence(uint32_t c) {
    return c == 0x3002 || c == 0x300D || c == 0x300F || c == 0xFF09 || c == 0x2025 || c == 0x2026 ||
           c == 0x3000 || c == ' ';
}

static LineShape ShapeOfLine(const char* text) {
    int spoken = 0, exclaimed = 0;
    uint32_t lastMark = 0;
    for (const char* p = text; *p;) {
        int bytes;
        uint32_t c = NextCodePoint(p, &bytes);
        p += bytes;
        spoken += IsSpoken(c);
        if (c == 0xFF01 || c == '!') exclaimed = 1;
        if (!ClosesSentence(c)) lastMark = c;
    }
    float seconds = LEAD_IN_SECONDS + SECONDS_PER_SPOKEN_CHARACTER * (float)spoken;
    seconds = seconds < MIN_CLIP_SECONDS ? MIN_CLIP_SECONDS : seconds;
    seconds = seconds > MAX_LINE_SECONDS ? MAX_LINE_SECONDS : seconds;
    int syllables = (int)lroundf(SYLLABLES_PER_SPOKEN_CHARACTER * (float)spoken);
    syllables = syllables < 1 ? 1 : syllables > MAX_SYLLABLES ? MAX_SYLLABLES : syllables;
    return LineShape{syllables, seconds, lastMark == 0xFF1F || lastMark == '?', exclaimed};
}

int GenerateVoices(const char* outFolder, const char* contentFolder, int* written) {
    std::vector<float> samples;
    int failed = 0;
    for (size_t f = 0; f < sizeof Folders / sizeof *Folders; f++) {
        const VoiceFolder* folder = &Folders[f];
        const AuthoredTalk* talk = AuthoredTalkOf(contentFolder, folder->talkKind);
        if (!talk) { // its faults have been reported by the talk step
            failed = 1;
            continue;
        }
        int line = 0;
        for (; line < folder->lines; line++) {
            const char* text = talk->utf8[folder->section][folder->firstSlot + line];
            if (text[0] == '\0') break; // the talk ends here
            const Speaker* speaker =
                folder->ririaDigit && text[0] == folder->ririaDigit ? &Riria : &Heroine;
            LineShape shape = ShapeOfLine(text + talk->digits);
            RenderLine(speaker, 0x701ce000u + (uint32_t)f * 1000u + (uint32_t)line, &shape,
                       &samples);
            char path[1024];
            snprintf(path, sizeof path, "%s/voice/%s/%d.wav", outFolder, folder->folder, line);
            if (WriteWave(path, samples.data(), samples.size(), 1) != 0) {
                fprintf(stderr, "assetgen: cannot write %s\n", path);
                failed = 1;
            }
            (*written)++;
        }
        // A shorter talk than before leaves no clip of a line that is gone.
        for (; line < folder->lines; line++) {
            char path[1024];
            snprintf(path, sizeof path, "%s/voice/%s/%d.wav", outFolder, folder->folder, line);
            remove(path);
        }
    }
    return failed;
}
