// Sound fixtures for the audio tests: Ogg Vorbis made through libvorbisenc, files in the
// test's own folder, and the offscreen mixer driven by hand.
#pragma once
#include "file_fixture.h"
#include "fixtures.h"
#include "platform/audio_state.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "wav_fixture.h"

#include <gtest/gtest.h>
#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

constexpr int kMixChunk = 1024;

inline int Tone(int64_t frame, int channel) {
    return (int)(12000 * std::sin(frame * 0.05 + channel));
}

inline Bytes OggBytes(int rate, int channels, int64_t frames, const SampleAt& sample) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.4f) != 0) {
        vorbis_info_clear(&info);
        return {};
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, channels); // chained fixtures need a serial per link
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &identification, &comments, &codebooks);
    ogg_stream_packetin(&stream, &identification);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);

    Bytes out;
    ogg_page page;
    auto append = [&out](const ogg_page& written) {
        out.insert(out.end(), written.header, written.header + written.header_len);
        out.insert(out.end(), written.body, written.body + written.body_len);
    };
    while (ogg_stream_flush(&stream, &page)) append(page);
    for (int64_t done = 0;;) {
        int count = (int)std::min<int64_t>(1024, frames - done);
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, count);
            for (int channel = 0; channel < channels; channel++) {
                for (int i = 0; i < count; i++)
                    buffer[channel][i] = sample(done + i, channel) / 32768.0f;
            }
            done += count;
        }
        vorbis_analysis_wrote(&dsp, count);
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) append(page);
            }
        }
        if (count == 0) break;
    }
    while (ogg_stream_flush(&stream, &page)) append(page);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

inline int LoadWith(int storage, const std::string& path) {
    SetSoundStorage(storage);
    return LoadSound(path.c_str());
}

// Mixes frames in device-sized chunks, topping up streamed voices between them as the main
// thread would.
inline std::vector<float> Mix(int frames) {
    std::vector<float> out(2 * (size_t)frames);
    for (int done = 0; done < frames; done += kMixChunk) {
        AudioPump();
        MixVoices(out.data() + 2 * done, std::min(kMixChunk, frames - done));
    }
    return out;
}

// A constant half-scale source: what a volume does to it shows in any one mixed frame.
inline int HalfScale(int64_t, int) {
    return 16384;
}

// The level a loaded constant sound plays at, at the given volume; it is stopped again and its
// fade has run out when this returns.
inline float PlayedLevel(int sound, int volume) {
    SetSoundVolume(sound, volume);
    PlaySound(sound, PLAY_ONCE, 1);
    float level = Mix(1)[0];
    StopSound(sound);
    Mix(FADE_FRAMES);
    return level;
}

class AudioTest : public InTempFolder {
  protected:
    void SetUp() override {
        InTempFolder::SetUp();
        AudioStart(1);
    }
    void TearDown() override {
        AudioStop();
        InTempFolder::TearDown();
    }
};
