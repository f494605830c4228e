// Sound files into sound records: WAV and Ogg Vorbis, decoded up front, kept compressed in
// memory or streamed from the file. Runs on the loader threads and the main thread, never on
// the audio thread.
#include "platform/audio_state.h"
#include "platform/internal.h"
#include "platform/platform.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

enum {
    MAX_WAV_CHANNELS = 8, // what SDL's converter can fold down to stereo
    MAX_OGG_CHANNELS = 2,
    DECODE_CHUNK_FRAMES = 4096,
};

static size_t MemoryRead(void* destination, size_t size, size_t count, void* source) {
    MemoryReader* reader = (MemoryReader*)source;
    if (size == 0) return 0;
    size_t items = std::min(count, (reader->size - reader->offset) / size);
    memcpy(destination, reader->bytes + reader->offset, items * size);
    reader->offset += items * size;
    return items;
}

static int MemorySeek(void* source, ogg_int64_t offset, int whence) {
    MemoryReader* reader = (MemoryReader*)source;
    ogg_int64_t base = whence == SEEK_CUR   ? (ogg_int64_t)reader->offset
                       : whence == SEEK_END ? (ogg_int64_t)reader->size
                                            : 0;
    ogg_int64_t target = base + offset;
    if (target < 0 || target > (ogg_int64_t)reader->size) return -1;
    reader->offset = (size_t)target;
    return 0;
}

static long MemoryTell(void* source) {
    return (long)((MemoryReader*)source)->offset;
}

// Reads stop at the end of the file's intact pages, wherever the file itself ends.
static size_t FileRead(void* destination, size_t size, size_t count, void* source) {
    BoundedFile* bounded = (BoundedFile*)source;
    off_t at = ftello(bounded->file);
    if (size == 0 || at < 0 || at >= bounded->limit) return 0;
    size_t items = std::min(count, (size_t)(bounded->limit - at) / size);
    return fread(destination, size, items, bounded->file);
}
static int FileSeek(void* source, ogg_int64_t offset, int whence) {
    BoundedFile* bounded = (BoundedFile*)source;
    if (whence == SEEK_END)
        return fseeko(bounded->file, (off_t)(bounded->limit + offset), SEEK_SET);
    return fseeko(bounded->file, (off_t)offset, whence);
}
static int FileClose(void* source) {
    return fclose(((BoundedFile*)source)->file);
}
static long FileTell(void* source) {
    return (long)ftello(((BoundedFile*)source)->file);
}

// The encoded bytes belong to the sound record, so the decoder must not free them.
static const ov_callbacks MemoryCallbacks = {MemoryRead, MemorySeek, nullptr, MemoryTell};
static const ov_callbacks FileCallbacks = {FileRead, FileSeek, FileClose, FileTell};

static int LayoutAcceptable(long rate, int channels, int maxChannels, int64_t frames) {
    return rate >= MIN_SOUND_RATE && rate <= MAX_SOUND_RATE && channels >= 1 &&
           channels <= maxChannels && frames >= 1 && frames <= (int64_t)MAX_SOUND_SECONDS * rate;
}

static int ReadOggLayout(OggVorbis_File* decoder, int* rate, int* channels, int64_t* frames) {
    // Chained streams may change layout halfway; our files never chain.
    if (ov_streams(decoder) != 1) return -1;
    vorbis_info* info = ov_info(decoder, -1);
    if (!info) return -1;
    *rate = (int)info->rate;
    *channels = info->channels;
    *frames = ov_pcm_total(decoder, -1);
    return LayoutAcceptable(info->rate, info->channels, MAX_OGG_CHANNELS, *frames) ? 0 : -1;
}

// Decodes up to maxFrames frames as 16-bit stereo; 0 at the end of the data. A hole or damage
// in the stream ends the sound where it is.
static int DecodeFrames(OggVorbis_File* decoder, int channels, int16_t* stereo, int maxFrames) {
    // Mono lands in the upper half of the space and is spread out in place from the front.
    int16_t* landing = channels == 1 ? stereo + maxFrames : stereo;
    int bitstream = 0;
    long bytes = ov_read(decoder, (char*)landing, maxFrames * channels * 2,
                         SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &bitstream);
    if (bytes <= 0) return 0;
    int frames = (int)(bytes / (channels * 2));
    if (channels == 1) {
        for (int i = 0; i < frames; i++) {
            int16_t sample = landing[i];
            stereo[2 * i] = sample;
            stereo[2 * i + 1] = sample;
        }
    }
    return frames;
}

// Converts samples to 16-bit stereo at the device rate and keeps them as the sound's data.
static int StoreConverted(SoundRecord* sound, SDL_AudioFormat format, int channels, int rate,
                          const void* data, uint32_t bytes) {
    SDL_AudioCVT converter;
    int built;
    {
        // SDL sets up its converters on first use and does not promise that is thread-safe.
        std::lock_guard<std::recursive_mutex> lock(PlatformLock);
        built = SDL_BuildAudioCVT(&converter, format, (Uint8)channels, rate, AUDIO_S16SYS, 2,
                                  DEVICE_RATE);
    }
    if (built < 0) return -1;
    size_t capacity = (size_t)bytes * (size_t)converter.len_mult;
    if (capacity > INT_MAX) return -1;
    uint8_t* buffer = (uint8_t*)malloc(capacity);
    if (!buffer) return -1;
    memcpy(buffer, data, bytes);
    converter.buf = buffer;
    converter.len = (int)bytes;
    int64_t frames = SDL_ConvertAudio(&converter) == 0 ? converter.len_cvt / 4 : 0;
    if (frames < 1) {
        free(buffer);
        return -1;
    }
    uint8_t* trimmed = (uint8_t*)realloc(buffer, (size_t)frames * 4);
    sound->pcm = (int16_t*)(trimmed ? trimmed : buffer);
    sound->frameCount = frames;
    sound->rate = DEVICE_RATE;
    return 0;
}

enum { RIFF_HEADER_BYTES = 12, WAVE_TAG_BYTES = 4, CHUNK_HEADER_BYTES = 8, CHUNK_LENGTH_AT = 4 };

// SDL sizes a chunk's buffer from the length its header claims, so a few damaged bytes could
// ask for gigabytes. A chunk that claims more than the file holds is cut to what is there, as
// a file cut short in its data is: it plays what is left. SDL also takes a bare "WAVE" with no
// RIFF header around it.
static void ClipWavChunksToFile(uint8_t* bytes, size_t size) {
    size_t at;
    if (size >= RIFF_HEADER_BYTES && memcmp(bytes, "RIFF", 4) == 0)
        at = RIFF_HEADER_BYTES;
    else if (size >= WAVE_TAG_BYTES && memcmp(bytes, "WAVE", 4) == 0)
        at = WAVE_TAG_BYTES;
    else
        return;
    while (size - at >= CHUNK_HEADER_BYTES) {
        uint8_t* length = bytes + at + CHUNK_LENGTH_AT;
        uint32_t claimed = (uint32_t)length[0] | (uint32_t)length[1] << 8 |
                           (uint32_t)length[2] << 16 | (uint32_t)length[3] << 24;
        size_t left = size - at - CHUNK_HEADER_BYTES;
        if (claimed > left) {
            uint32_t kept = (uint32_t)left;
            for (int i = 0; i < 4; i++) length[i] = (uint8_t)(kept >> (8 * i));
            return;
        }
        at += CHUNK_HEADER_BYTES + claimed + (claimed & 1); // chunks start on even offsets
        if (at > size) return;
    }
}

static int DecodeWav(SoundRecord* sound, const uint8_t* bytes, size_t size) {
    SDL_RWops* reader = SDL_RWFromConstMem(bytes, (int)size);
    if (!reader) return -1;
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(reader, 1, &spec, &data, &length)) return -1;
    int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    int result = -1;
    if (frameBytes > 0 &&
        LayoutAcceptable(spec.freq, spec.channels, MAX_WAV_CHANNELS, length / frameBytes))
        result = StoreConverted(sound, spec.format, spec.channels, spec.freq, data, length);
    SDL_FreeWAV(data);
    return result;
}

static int DecodeOgg(SoundRecord* sound, const uint8_t* bytes, size_t size) {
    MemoryReader reader = {bytes, size, 0};
    OggVorbis_File decoder;
    if (ov_open_callbacks(&reader, &decoder, nullptr, 0, MemoryCallbacks) != 0) return -1;
    int rate = 0, channels = 0;
    int64_t frames = 0, decoded = 0;
    int16_t* stereo = nullptr;
    if (ReadOggLayout(&decoder, &rate, &channels, &frames) == 0)
        stereo = (int16_t*)malloc((size_t)frames * 4);
    while (stereo && decoded < frames) {
        int chunk = (int)std::min<int64_t>(frames - decoded, DECODE_CHUNK_FRAMES);
        int got = DecodeFrames(&decoder, channels, stereo + 2 * decoded, chunk);
        if (got == 0) break;
        decoded += got;
    }
    ov_clear(&decoder);
    int result = decoded > 0
                     ? StoreConverted(sound, AUDIO_S16SYS, 2, rate, stereo, (uint32_t)(decoded * 4))
                     : -1;
    free(stereo);
    return result;
}

// Compressed storage reads the record's bytes; streamed storage opens the file once per voice.
static int OpenStreamDecoder(SoundRecord* sound, StreamVoice* stream, const char* path) {
    if (sound->encoded) {
        stream->memory = {sound->encoded, sound->encodedSize, 0};
        return ov_open_callbacks(&stream->memory, &stream->decoder, nullptr, 0, MemoryCallbacks);
    }
    stream->file = {fopen(path, "rb"), sound->streamedBytes};
    if (!stream->file.file) return -1;
    if (ov_open_callbacks(&stream->file, &stream->decoder, nullptr, 0, FileCallbacks) != 0) {
        fclose(stream->file.file);
        return -1;
    }
    return 0;
}

// Every voice gets its own decoder and ring now, so that starting one during play costs only
// a seek.
static int OpenStreams(SoundRecord* sound, const char* path) {
    sound->streams = (StreamVoice*)calloc(VOICES_PER_SOUND, sizeof(StreamVoice));
    if (!sound->streams) return -1;
    for (int index = 0; index < VOICES_PER_SOUND; index++) {
        StreamVoice* stream = &sound->streams[index];
        if (OpenStreamDecoder(sound, stream, path) != 0) return -1;
        stream->decoderOpen = 1;
    }
    return ReadOggLayout(&sound->streams[0].decoder, &sound->rate, &sound->sourceChannels,
                         &sound->frameCount);
}

static int IsOgg(const uint8_t* bytes, size_t size) {
    return size >= 4 && memcmp(bytes, "OggS", 4) == 0;
}

// Takes the bytes: compressed storage keeps them, the other storages free them. An Ogg file
// counts only as far as its pages are intact; a streamed one is read again as it plays.
static int LoadFromBytes(SoundRecord* sound, const char* path, uint8_t* bytes, size_t size,
                         int storage) {
    int result;
    if (!IsOgg(bytes, size)) {
        ClipWavChunksToFile(bytes, size);
        result = DecodeWav(sound, bytes, size); // raw samples already, whatever the storage
    } else {
        size = IntactOggLength(bytes, size);
        if (storage == STORE_COMPRESSED) {
            sound->encoded = bytes;
            sound->encodedSize = size;
            return OpenStreams(sound, path);
        }
        sound->streamedBytes = (int64_t)size;
        result =
            storage == STORE_STREAMED ? OpenStreams(sound, path) : DecodeOgg(sound, bytes, size);
    }
    free(bytes);
    return result;
}

int LoadSoundRecord(SoundRecord* sound, const char* path, int storage) {
    *sound = SoundRecord{};
    size_t size = 0;
    uint8_t* bytes = ReadWholeFile(path, MAX_SOUND_FILE_BYTES, &size);
    int result = bytes ? LoadFromBytes(sound, path, bytes, size, storage) : -1;
    if (result != 0) ReleaseSoundRecord(sound);
    return result;
}

void ReleaseSoundRecord(SoundRecord* sound) {
    if (sound->streams) {
        for (int index = 0; index < VOICES_PER_SOUND; index++) {
            if (sound->streams[index].decoderOpen) ov_clear(&sound->streams[index].decoder);
        }
        free(sound->streams);
    }
    free(sound->pcm);
    free(sound->encoded);
    *sound = SoundRecord{};
}

int RestartStream(SoundRecord* sound, int voice, int64_t start) {
    StreamVoice* stream = &sound->streams[voice];
    stream->readCount = 0;
    stream->writeCount = 0;
    stream->sourceDone = 0;
    if (ov_pcm_seek(&stream->decoder, start) != 0) return -1;
    stream->decodePosition = start;
    FillStream(sound, voice, PRIME_FRAMES);
    return 0;
}

void FillStream(SoundRecord* sound, int voice, int limit) {
    StreamVoice* stream = &sound->streams[voice];
    LockMixer();
    uint32_t readCount = stream->readCount;
    int looping = sound->voices[voice].looping;
    int64_t loopStart = sound->loopStart;
    UnlockMixer();
    uint32_t room = RING_FRAMES - (stream->writeCount - readCount);
    uint32_t wanted = std::min(room, (uint32_t)limit);
    uint32_t written = 0;
    int done = stream->sourceDone;
    int decodedSinceSeek = 1; // a loop that decodes nothing after its seek would spin forever
    while (written < wanted && !done) {
        if (stream->decodePosition >= sound->frameCount) {
            if (!looping || !decodedSinceSeek || ov_pcm_seek(&stream->decoder, loopStart) != 0) {
                done = 1;
                break;
            }
            stream->decodePosition = loopStart;
            decodedSinceSeek = 0;
            continue;
        }
        uint32_t at = (stream->writeCount + written) & (RING_FRAMES - 1);
        int64_t chunk = std::min<int64_t>(std::min(wanted - written, (uint32_t)RING_FRAMES - at),
                                          sound->frameCount - stream->decodePosition);
        int got = DecodeFrames(&stream->decoder, sound->sourceChannels, stream->frames + 2 * at,
                               (int)chunk);
        // Data that ends early counts as the end of the sound.
        stream->decodePosition = got > 0 ? stream->decodePosition + got : sound->frameCount;
        written += (uint32_t)got;
        decodedSinceSeek |= got > 0;
    }
    LockMixer();
    stream->writeCount += written;
    stream->sourceDone = done;
    UnlockMixer();
}
