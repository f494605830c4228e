// Encoding sounds into files through libsndfile, in memory, so that WriteIfChanged can leave
// unchanged files alone.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// 16-bit PCM WAV at SOUND_RATE from float samples in -1..1 (mono or interleaved stereo).
int WriteWave(const char* path, const float* samples, size_t frames, int channels);

// Ogg Vorbis at SOUND_RATE with a fixed quality. The stream's serial number (which libsndfile
// draws at random) is replaced by the given one, so equal input gives equal bytes.
int EncodeVorbis(const float* interleaved, size_t frames, int channels, uint32_t serial,
                 std::vector<uint8_t>* encoded);
