// The mixer: runs on SDL's audio thread with the device lock held, so it touches nothing but
// the sound table and never allocates, reads a file or waits. Voices add up, the fading tails
// of stopped voices join them, and a limiter on the sum keeps the peaks under the ceiling.
#include "platform/audio_state.h"
#include "platform/loudness.h"

#include <cmath>
#include <cstring>

// A few milliseconds: short enough that a stop is heard as a stop, long enough not to click.
static float FadeRing[FADE_FRAMES * 2];
static int FadeAt;
static PeakLimiter BusLimiter;
static const double BUS_CEILING_DB = -1.5; // under -1 dBFS with room for peaks between samples
static const double BUS_RELEASE_SECONDS = 0.08;

int64_t PositionAfter(const SoundRecord* sound, int looping, int64_t pos, int64_t count) {
    int64_t target = pos + count;
    if (target < sound->frameCount) return target;
    if (!looping) return -1;
    int64_t loopLength = sound->frameCount - sound->loopStart;
    return sound->loopStart + (target - sound->frameCount) % loopLength;
}

// A sound that played to its end starts from the beginning next time.
void EndVoice(SoundRecord* sound, Voice* voice) {
    voice->active = 0;
    sound->resumePosition = 0;
}

enum { FRAMES_READY, FRAMES_STARVED, FRAMES_ENDED };

// Raised cosine from 1 at the first of the frames to 0 after the last.
static float FadeShape(int frame, int frames) {
    return 0.5f + 0.5f * std::cos(3.14159265f * (float)(frame + 1) / (float)frames);
}

static const int16_t SilentFrame[2] = {0, 0};

// The two source frames the voice sounds between: a streamed voice reads them from its ring,
// a decoded one straight from its samples.
static int SourceFrames(const SoundRecord* sound, const Voice* voice, const StreamVoice* stream,
                        const int16_t** current, const int16_t** next) {
    if (!stream) {
        int64_t after = PositionAfter(sound, voice->looping, voice->position, 1);
        *current = sound->pcm + 2 * voice->position;
        *next = after < 0 ? SilentFrame : sound->pcm + 2 * after;
        return FRAMES_READY;
    }
    uint32_t backlog = stream->writeCount - stream->readCount;
    if (backlog == 0) return stream->sourceDone ? FRAMES_ENDED : FRAMES_STARVED;
    if (backlog == 1 && !stream->sourceDone) return FRAMES_STARVED;
    *current = stream->frames + 2 * (stream->readCount & (RING_FRAMES - 1));
    *next = backlog == 1 ? SilentFrame
                         : stream->frames + 2 * ((stream->readCount + 1) & (RING_FRAMES - 1));
    return FRAMES_READY;
}

// Moves on by one source frame; 0 when the voice cannot go on this time.
static int StepForward(SoundRecord* sound, Voice* voice, StreamVoice* stream) {
    if (stream) {
        if (stream->writeCount == stream->readCount) {
            if (stream->sourceDone) EndVoice(sound, voice);
            return 0;
        }
        stream->readCount++;
    }
    int64_t after = PositionAfter(sound, voice->looping, voice->position, 1);
    if (after < 0) {
        EndVoice(sound, voice);
        return 0;
    }
    voice->position = after;
    return 1;
}

// fading: the frames are the voice's last, falling from full to silence over them.
static void MixVoice(SoundRecord* sound, int index, float* out, int frames, int fading) {
    Voice* voice = &sound->voices[index];
    StreamVoice* stream = sound->streams ? &sound->streams[index] : nullptr;
    uint64_t step = ((uint64_t)sound->rate << FRACTION_BITS) / DEVICE_RATE;
    float scale = sound->gain / 32768.0f;
    for (int i = 0; i < frames; i++) {
        if (fading) scale = sound->gain / 32768.0f * FadeShape(i, frames);
        // A starved voice keeps its fraction, so it picks up exactly where it waited.
        while (voice->fraction >= FRACTION_ONE) {
            if (!StepForward(sound, voice, stream)) return;
            voice->fraction -= FRACTION_ONE;
        }
        const int16_t* current;
        const int16_t* next;
        int state = SourceFrames(sound, voice, stream, &current, &next);
        if (state == FRAMES_ENDED) EndVoice(sound, voice);
        if (state != FRAMES_READY) return;
        float towards = (float)voice->fraction * (1.0f / (float)FRACTION_ONE);
        for (int channel = 0; channel < 2; channel++) {
            float from = current[channel];
            out[2 * i + channel] += scale * (from + (next[channel] - from) * towards);
        }
        voice->fraction += step;
    }
}

void FadeOutVoice(SoundRecord* sound, int index) {
    float tail[FADE_FRAMES * 2] = {};
    MixVoice(sound, index, tail, FADE_FRAMES, 1);
    sound->voices[index].active = 0;
    for (int i = 0; i < FADE_FRAMES; i++) {
        int at = (FadeAt + i) % FADE_FRAMES;
        FadeRing[2 * at] += tail[2 * i];
        FadeRing[2 * at + 1] += tail[2 * i + 1];
    }
}

void PassFades(float* out, int frames) {
    for (int i = 0; i < frames && i < FADE_FRAMES; i++) {
        if (out) {
            out[2 * i] += FadeRing[2 * FadeAt];
            out[2 * i + 1] += FadeRing[2 * FadeAt + 1];
        }
        FadeRing[2 * FadeAt] = FadeRing[2 * FadeAt + 1] = 0.0f;
        FadeAt = (FadeAt + 1) % FADE_FRAMES;
    }
}

void MixVoices(float* out, int frames) {
    memset(out, 0, sizeof(float) * 2 * frames);
    PassFades(out, frames);
    for (int slot = 1; slot <= SOUND_SLOTS; slot++) {
        SoundRecord* sound = &Sounds[slot];
        if (!sound->used) continue;
        for (int index = 0; index < VOICES_PER_SOUND; index++) {
            if (sound->voices[index].active) MixVoice(sound, index, out, frames, 0);
        }
    }
}

void ResetBus() {
    memset(FadeRing, 0, sizeof FadeRing);
    FadeAt = 0;
    StartLimiter(&BusLimiter, BUS_CEILING_DB, BUS_RELEASE_SECONDS, DEVICE_RATE);
}

void AudioMix(float* out, int frames) {
    MixVoices(out, frames);
    RunLimiter(&BusLimiter, out, frames);
}
