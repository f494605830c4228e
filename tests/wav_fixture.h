// Plain PCM WAV bytes built in memory, for the sound tests.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

using Bytes = std::vector<uint8_t>;
using SampleAt = std::function<int(int64_t frame, int channel)>; // 16-bit sample values

inline void Put16(Bytes& out, int value) {
    out.push_back((uint8_t)(value & 255));
    out.push_back((uint8_t)((value >> 8) & 255));
}
inline void Put32(Bytes& out, uint32_t value) {
    Put16(out, (int)(value & 0xffff));
    Put16(out, (int)(value >> 16));
}
inline void PutTag(Bytes& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

// A plain PCM WAV; 8-bit samples are the top byte of the 16-bit ones, made unsigned.
inline Bytes WavBytes(int rate, int channels, int bits, int64_t frames, const SampleAt& sample) {
    uint32_t dataBytes = (uint32_t)(frames * channels * bits / 8);
    Bytes out;
    PutTag(out, "RIFF");
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, channels);
    Put32(out, (uint32_t)rate);
    Put32(out, (uint32_t)(rate * channels * bits / 8));
    Put16(out, channels * bits / 8);
    Put16(out, bits);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (int64_t frame = 0; frame < frames; frame++) {
        for (int channel = 0; channel < channels; channel++) {
            int value = sample(frame, channel);
            if (bits == 8)
                out.push_back((uint8_t)((value >> 8) + 128));
            else
                Put16(out, value);
        }
    }
    return out;
}
