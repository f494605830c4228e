// State shared by the audio files: the sound table, its voices and the streaming rings.
// The game side changes voices under PlatformLock and then the device lock; the mixer on SDL's
// audio thread only ever holds the device lock.
#pragma once
// The header's ready-made stdio callbacks would go unused in every file that includes it.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/loudness.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

enum {
    DEVICE_RATE = 48000,
    DEVICE_BUFFER_FRAMES = 1024,      // about 21 ms
    SOUND_SLOTS = 512,                // handles 1 .. SOUND_SLOTS - 1
    VOICE_CHANNEL_SLOT = SOUND_SLOTS, // the voice channel's own record, never handed out
    VOICES_PER_SOUND = 3,
    FULL_VOLUME = LOUDNESS_FULL_VOLUME,
    MIN_SOUND_RATE = 8000,
    MAX_SOUND_RATE = 96000,
    MAX_SOUND_SECONDS = 600, // refuse anything longer than ten minutes
    RING_FRAMES = 16384,     // a third of a second: survives a few slow frames of the main thread
    PRIME_FRAMES = 4096,     // decoded at once when a streamed voice starts
    FADE_FRAMES = 240,       // 5 ms: how long a stopped or cut voice takes to fall silent
};
constexpr size_t MAX_SOUND_FILE_BYTES = 64u << 20;

// Fixed point for positions inside a source frame: 32 fraction bits.
constexpr int FRACTION_BITS = 32;
constexpr uint64_t FRACTION_ONE = uint64_t(1) << FRACTION_BITS;

struct MemoryReader {
    const uint8_t* bytes;
    size_t size;
    size_t offset;
};

// Streamed storage: the file, of which the decoder may read only the first limit bytes.
struct BoundedFile {
    FILE* file;
    int64_t limit;
};

// The decoding side of one voice of a compressed or streamed sound. The main thread decodes
// into frames[] ahead of the mixer; both counters only grow, their difference is the backlog.
struct StreamVoice {
    OggVorbis_File decoder; // must not move once opened: heap-allocated with its sound
    MemoryReader memory;    // compressed storage: this voice's cursor over the shared bytes
    BoundedFile file;       // streamed storage
    int decoderOpen;
    int64_t decodePosition; // source frame the next decoded frame belongs to
    int sourceDone;         // a one-shot's last frame is in the ring
    uint32_t readCount;     // frames taken by the mixer
    uint32_t writeCount;    // frames written by the decoder
    int16_t frames[RING_FRAMES * 2];
};

struct Voice {
    int active;
    int looping;
    int64_t position;     // source frame now sounding
    uint64_t fraction;    // how far towards the next frame, FRACTION_ONE = all the way
    int64_t virtualCarry; // leftover of frames x microseconds under the virtual clock
    uint64_t startOrder;  // larger = started later
};

// Every sound holds 16-bit stereo frames at its own rate; the mixer steps through them.
struct SoundRecord {
    int used;
    int rate;
    int64_t frameCount;
    int64_t loopStart;      // frame a loop jumps back to
    int64_t resumePosition; // where the sound last stopped
    float gain;
    int16_t* pcm;     // decoded storage
    uint8_t* encoded; // compressed storage: the file's intact pages
    size_t encodedSize;
    int64_t streamedBytes; // streamed storage: how much of the file is intact
    int sourceChannels;    // compressed and streamed: 1 or 2 in the file
    StreamVoice* streams;  // compressed and streamed: one per voice
    Voice voices[VOICES_PER_SOUND];
};

extern SoundRecord Sounds[SOUND_SLOTS + 1];

// audio.cpp
void LockMixer();
void UnlockMixer();

// audio_mix.cpp
// The position count frames after pos, or -1 when a one-shot runs off its end.
int64_t PositionAfter(const SoundRecord* sound, int looping, int64_t pos, int64_t count);
void EndVoice(SoundRecord* sound, Voice* voice);
// Mixer lock held. Stops the voice; its next few milliseconds, falling to silence, still play.
void FadeOutVoice(SoundRecord* sound, int index);
// Plays on (into out, when there is one) the fading tails for that many frames.
void PassFades(float* out, int frames);
// The mixer's bus: no tails, the limiter at rest.
void ResetBus();

// ogg_pages.cpp: the length of the run of whole, checksummed, consecutive pages of one stream
// from the start of bytes; 0 for a chained file.
size_t IntactOggLength(const uint8_t* bytes, size_t size);

// audio_decode.cpp
int LoadSoundRecord(SoundRecord* sound, const char* path, int storage);
void ReleaseSoundRecord(SoundRecord* sound);
// Points a voice's decoder at start and decodes up to limit frames ahead; -1 on failure.
int RestartStream(SoundRecord* sound, int voice, int64_t start);
void FillStream(SoundRecord* sound, int voice, int limit);
