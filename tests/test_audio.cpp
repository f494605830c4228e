// Sounds offscreen: voices move with the virtual clock, and the mixer is driven by hand.
// Every fixture is made here: WAV bytes written out directly, Ogg Vorbis through libvorbisenc.
#include "allocation_watch.h"
#include "audio_fixture.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Left counts up, right counts down, so every mixed frame tells which source frame it was.
int Ramp(int64_t frame, int channel) {
    // Wrapping at 30000 keeps each value inside 16-bit range, and the right channel is the left
    // one negated; for example, frame 30005 gives 5 on the left and -5 on the right.
    int value = (int)(frame % 30000);
    return channel == 0 ? value : -value;
}

// Multiplying before dividing means the result is truncated only once; for example, 350 ms at
// 44100 Hz gives 15435000 / 1000 = 15435 frames.
int64_t MillisToFrames(int64_t milliseconds, int rate) {
    return milliseconds * rate / 1000;
}

// Root mean square of the difference between one channel of mixed output and the expected
// samples, over frames first .. last - 1.
double RmsDifference(const std::vector<float>& out, int channel, int first, int last,
                     const std::function<double(int frame)>& expected) {
    // The output is interleaved stereo, so channel c of a frame sits at index 2 * frame + c.
    // Callers must pass last > first, because the mean divides by their difference.
    double sum = 0;
    for (int frame = first; frame < last; frame++) {
        double difference = out[2 * (size_t)frame + channel] - expected(frame);
        sum += difference * difference;
    }
    return std::sqrt(sum / (last - first));
}

// The fixture is one second of mono audio at 48 kHz (48000 frames), so it cannot end during this
// test.
TEST_F(AudioTest, PlayStopAndFreeFollowTheHandle) {
    std::string path = WriteFixtureFile("play.wav", WavBytes(48000, 1, 16, 48000, Ramp));
    int sound = LoadWith(STORE_DECODED, path);
    ASSERT_NE(sound, 0);
    EXPECT_FALSE(SoundPlaying(sound));
    PlaySound(sound, PLAY_ONCE, 1);
    EXPECT_TRUE(SoundPlaying(sound));
    StopSound(sound);
    EXPECT_FALSE(SoundPlaying(sound));

    PlaySound(sound, PLAY_LOOP, 1);
    FreeSound(sound);
    EXPECT_FALSE(SoundPlaying(sound));
    // After the free, voice slot 0 reports -1, which is the same value a stopped voice gives. A
    // later PlaySound on the freed handle then starts nothing.
    EXPECT_EQ(SoundVoicePosition(sound, 0), -1);
    PlaySound(sound, PLAY_ONCE, 1);
    EXPECT_FALSE(SoundPlaying(sound));
    // A sound loaded into a freed handle starts out silent.
    int again = LoadWith(STORE_DECODED, path);
    ASSERT_NE(again, 0);
    EXPECT_FALSE(SoundPlaying(again));
}

TEST_F(AudioTest, HandleZeroAndStrangersDoNothing) {
    int sound =
        LoadWith(STORE_DECODED, WriteFixtureFile("h.wav", WavBytes(48000, 1, 16, 4800, Ramp)));
    ASSERT_NE(sound, 0);
    // None of these numbers came from a load. VOICE_CHANNEL_SLOT is included so that sound calls
    // made on it are shown, by the check after the loop, to leave the voice channel idle.
    for (int stranger : {0, -1, (int)VOICE_CHANNEL_SLOT, 100000}) {
        SCOPED_TRACE(stranger);
        PlaySound(stranger, PLAY_LOOP, 1);
        SetSoundVolume(stranger, 0);
        SetSoundLoopStart(stranger, 10);
        StopSound(stranger);
        FreeSound(stranger);
        EXPECT_FALSE(SoundPlaying(stranger));
    }
    EXPECT_FALSE(VoicePlaying());
    PlaySound(sound, PLAY_ONCE, 1);
    EXPECT_TRUE(SoundPlaying(sound));
    std::vector<float> out = Mix(1);
    EXPECT_EQ(out[1], Ramp(0, 1) / 32768.0f); // volume untouched by the calls on strangers
}

// micros is the fixture's length in microseconds; for example, 24000 frames at 48000 Hz is 500000
// us.
struct Fixture {
    const char* name;
    int storage;
    Bytes bytes;
    int64_t micros; // length
};

// Each case is checked 1 ms before its length (still playing) and 1 ms after it (ended). In the 96
// kHz case, 24000 frames last only 250000 us.
TEST_F(AudioTest, OneShotPlaysForItsLengthOfVirtualTime) {
    Bytes wav48 = WavBytes(48000, 1, 16, 24000, Ramp);
    Bytes ogg44 = OggBytes(44100, 1, 22050, Tone);
    const Fixture cases[] = {
        {"wav 48 kHz", STORE_DECODED, wav48, 500000},
        {"wav 22.05 kHz 8-bit stereo", STORE_DECODED, WavBytes(22050, 2, 8, 11025, Ramp), 500000},
        {"wav kept compressed", STORE_COMPRESSED, wav48, 500000},
        {"wav streamed", STORE_STREAMED, wav48, 500000},
        {"ogg 48 kHz decoded", STORE_DECODED, OggBytes(48000, 2, 24000, Tone), 500000},
        {"ogg 44.1 kHz decoded", STORE_DECODED, ogg44, 500000},
        {"ogg 44.1 kHz compressed", STORE_COMPRESSED, ogg44, 500000},
        {"ogg 44.1 kHz streamed", STORE_STREAMED, ogg44, 500000},
        {"ogg 96 kHz streamed", STORE_STREAMED, OggBytes(96000, 2, 24000, Tone), 250000},
    };
    for (const Fixture& fixture : cases) {
        SCOPED_TRACE(fixture.name);
        // OggBytes returns no bytes when the encoder refuses its settings, so this assert catches
        // a fixture that was never made.
        ASSERT_FALSE(fixture.bytes.empty());
        // The same file name is rewritten for each case, and the sound is freed at the end of the
        // case, so cases do not pile up handles.
        int sound = LoadWith(fixture.storage, WriteFixtureFile("once", fixture.bytes));
        ASSERT_NE(sound, 0);
        PlaySound(sound, PLAY_ONCE, 1);
        AudioAdvanceVirtual(fixture.micros - 1000);
        EXPECT_TRUE(SoundPlaying(sound));
        AudioAdvanceVirtual(2000);
        EXPECT_FALSE(SoundPlaying(sound));
        FreeSound(sound);
    }
}

TEST_F(AudioTest, VirtualTimeCarriesPartFramesBetweenSteps) {
    int sound =
        LoadWith(STORE_DECODED, WriteFixtureFile("c.wav", WavBytes(48000, 1, 16, 24000, Ramp)));
    ASSERT_NE(sound, 0);
    PlaySound(sound, PLAY_ONCE, 1);
    // 24000 frames at 48 kHz last exactly 500000 us: one microsecond short leaves the voice
    // playing, and the next microsecond ends it.
    AudioAdvanceVirtual(499999);
    EXPECT_TRUE(SoundPlaying(sound));
    AudioAdvanceVirtual(1);
    EXPECT_FALSE(SoundPlaying(sound));

    // 999 us is 47.952 frames: dropping the part frames would need 511 steps, not 501.
    PlaySound(sound, PLAY_ONCE, 1);
    int steps = 0;
    // The cap of 1000 steps stops the test from hanging if the voice never ends. 501 steps of 999
    // us make 500499 us, which is the first total that reaches 500000.
    while (SoundPlaying(sound) && steps < 1000) {
        AudioAdvanceVirtual(999);
        steps++;
    }
    EXPECT_EQ(steps, 501);
}

// afterMillis is worked out from a sound one second long. For the first case, it reaches its end
// at 1000 ms and jumps back to 400, so at 1100 ms it sits at 400 + 100 = 500. For the second case,
// 250 + 100 = 350.
struct LoopCase {
    const char* name;
    int storage;
    int ogg;
    int rate;
    int loopMillis;
    int afterMillis;  // where the voice is 1100 ms after starting
    int lengthMillis; // of the looped part
};

TEST_F(AudioTest, LoopReturnsToItsLoopStart) {
    const LoopCase cases[] = {
        {"wav decoded", STORE_DECODED, 0, 48000, 400, 500, 600},
        {"ogg compressed", STORE_COMPRESSED, 1, 44100, 250, 350, 750},
        {"ogg streamed", STORE_STREAMED, 1, 44100, 400, 500, 600},
        {"loop point past the end loops it all", STORE_DECODED, 0, 48000, 5000, 100, 1000},
    };
    for (const LoopCase& loop : cases) {
        SCOPED_TRACE(loop.name);
        // Passing the rate as the frame count gives exactly one second of audio at any rate.
        Bytes bytes = loop.ogg ? OggBytes(loop.rate, 2, loop.rate, Tone)
                               : WavBytes(loop.rate, 2, 16, loop.rate, Ramp);
        int sound = LoadWith(loop.storage, WriteFixtureFile("loop", bytes));
        ASSERT_NE(sound, 0);
        SetSoundLoopStart(sound, loop.loopMillis);
        PlaySound(sound, PLAY_LOOP, 1);
        AudioAdvanceVirtual(1100000);
        EXPECT_EQ(SoundVoicePosition(sound, 0), MillisToFrames(loop.afterMillis, loop.rate));
        // Seven whole loop lengths later (4.2 s for a 600 ms loop), the position must be exactly
        // the same, so any drift across the wrap shows up.
        AudioAdvanceVirtual(loop.lengthMillis * 1000 * 7);
        EXPECT_EQ(SoundVoicePosition(sound, 0), MillisToFrames(loop.afterMillis, loop.rate));
        EXPECT_TRUE(SoundPlaying(sound));
        FreeSound(sound);
    }
}

// The last argument of PlaySound chooses restart (1) or resume (0). 200 ms at 48 kHz is 9600
// frames, and a further 100 ms brings it to 14400.
TEST_F(AudioTest, ResumeContinuesWhereItStoppedAndRestartBeginsAgain) {
    int sound =
        LoadWith(STORE_DECODED, WriteFixtureFile("r.wav", WavBytes(48000, 1, 16, 48000, Ramp)));
    ASSERT_NE(sound, 0);
    PlaySound(sound, PLAY_ONCE, 1);
    AudioAdvanceVirtual(200000);
    StopSound(sound);
    EXPECT_EQ(SoundVoicePosition(sound, 0), -1);
    PlaySound(sound, PLAY_ONCE, 0);
    EXPECT_EQ(SoundVoicePosition(sound, 0), 9600);
    AudioAdvanceVirtual(100000);
    EXPECT_EQ(SoundVoicePosition(sound, 0), 14400);
    StopSound(sound);
    PlaySound(sound, PLAY_ONCE, 1);
    EXPECT_EQ(SoundVoicePosition(sound, 0), 0);
    // Played to its end, it has nothing left to resume: it starts over.
    AudioAdvanceVirtual(1000000);
    EXPECT_FALSE(SoundPlaying(sound));
    PlaySound(sound, PLAY_ONCE, 0);
    EXPECT_EQ(SoundVoicePosition(sound, 0), 0);
}

// Plays start 100 ms (4800 frames) apart, so voice 0 is the oldest. Once it is restarted, voice 1
// is the oldest. The three positions checked assume VOICES_PER_SOUND is three.
TEST_F(AudioTest, FourthPlayRestartsTheOldestOfThreeVoices) {
    int sound =
        LoadWith(STORE_DECODED, WriteFixtureFile("v.wav", WavBytes(48000, 1, 16, 48000, Ramp)));
    ASSERT_NE(sound, 0);
    for (int voice = 0; voice < VOICES_PER_SOUND; voice++) {
        PlaySound(sound, PLAY_ONCE, 1);
        AudioAdvanceVirtual(100000);
    }
    EXPECT_EQ(SoundVoicePosition(sound, 0), 14400);
    EXPECT_EQ(SoundVoicePosition(sound, 1), 9600);
    EXPECT_EQ(SoundVoicePosition(sound, 2), 4800);
    PlaySound(sound, PLAY_ONCE, 1);
    EXPECT_EQ(SoundVoicePosition(sound, 0), 0);
    EXPECT_EQ(SoundVoicePosition(sound, 1), 9600);
    EXPECT_EQ(SoundVoicePosition(sound, 2), 4800);
    PlaySound(sound, PLAY_ONCE, 1);
    EXPECT_EQ(SoundVoicePosition(sound, 1), 0);
    StopSound(sound);
    EXPECT_FALSE(SoundPlaying(sound));
}

TEST_F(AudioTest, MixerPlaysTheSamplesLoopsAndAddsVoices) {
    const int frames = 12000;
    int sound =
        LoadWith(STORE_DECODED, WriteFixtureFile("m.wav", WavBytes(48000, 2, 16, frames, Ramp)));
    ASSERT_NE(sound, 0);
    // Decoded 16-bit data at the device rate must mix bit for bit, which is why the check uses
    // exact equality rather than a tolerance.
    auto expectRamp = [](const std::vector<float>& out, int at, int64_t sourceFrame) {
        EXPECT_EQ(out[2 * at], Ramp(sourceFrame, 0) / 32768.0f) << "frame " << at;
        EXPECT_EQ(out[2 * at + 1], Ramp(sourceFrame, 1) / 32768.0f) << "frame " << at;
    };

    PlaySound(sound, PLAY_ONCE, 1);
    std::vector<float> once = Mix(frames + 100);
    // Ramp(0, c) is 0, so the frames past the end are expected to be silent.
    for (int i = 0; i < frames + 100; i++) expectRamp(once, i, i < frames ? i : 0);
    EXPECT_FALSE(SoundPlaying(sound));

    // A loop start of 100 ms is 4800 frames at 48 kHz, so after frame 12000 the source resumes at
    // 4800. The check starts five frames before the wrap so that the seam itself is covered.
    SetSoundLoopStart(sound, 100);
    PlaySound(sound, PLAY_LOOP, 1);
    std::vector<float> looped = Mix(frames + 3000);
    for (int i = frames - 5; i < frames + 3000; i++)
        expectRamp(looped, i, i < frames ? i : 4800 + (i - frames));
    StopSound(sound);

    // Two voices 1000 frames apart add up.
    PlaySound(sound, PLAY_ONCE, 1);
    Mix(1000);
    PlaySound(sound, PLAY_ONCE, 1);
    std::vector<float> both = Mix(2000);
    // Within these 2000 frames the first voice reaches at most frame 2999, so neither voice wraps.
    // The two ramps are summed, at most 3998 on the left, well inside full scale.
    for (int i = 0; i < 2000; i += 97) {
        EXPECT_EQ(both[2 * i], (Ramp(1000 + i, 0) + Ramp(i, 0)) / 32768.0f);
    }
}

// Decoding ahead into the ring must give what decoding up front gives, through stops, resumes
// and loops.
TEST_F(AudioTest, StreamedAndCompressedMixLikeDecoded) {
    // The first storage's output becomes the reference, and every later storage must match it
    // sample for sample. The file is 500 ms long and the loop starts at 300 ms, so the loop wraps
    // many times in 60 chunks.
    std::string path = WriteFixtureFile("same.ogg", OggBytes(48000, 2, 24000, Tone));
    std::vector<float> reference;
    for (int storage : {STORE_DECODED, STORE_COMPRESSED, STORE_STREAMED}) {
        SCOPED_TRACE(storage);
        int sound = LoadWith(storage, path);
        ASSERT_NE(sound, 0);
        SetSoundLoopStart(sound, 300);
        PlaySound(sound, PLAY_LOOP, 1);
        std::vector<float> out = Mix(20 * kMixChunk);
        StopSound(sound);
        // Resuming with 0 carries on from the stopped position, so the stop-and-resume path is
        // compared as well as plain playback.
        PlaySound(sound, PLAY_LOOP, 0);
        std::vector<float> rest = Mix(40 * kMixChunk);
        out.insert(out.end(), rest.begin(), rest.end());
        FreeSound(sound);
        Mix(FADE_FRAMES); // the freed voice fades out before the next storage starts
        if (reference.empty()) {
            reference = out;
            continue;
        }
        ASSERT_EQ(out.size(), reference.size());
        int differing = 0;
        for (size_t i = 0; i < out.size(); i++) differing += out[i] != reference[i];
        EXPECT_EQ(differing, 0);
    }
}

// Channels stay in order and samples in place through the decoder, mono or stereo.
TEST_F(AudioTest, OggPlaysTheToneItWasMadeFrom) {
    // The tolerance of 0.01 is small next to the tone's amplitude of 12000 / 32768, about 0.37. A
    // mono file is expected to show channel 0 of the tone on both sides.
    const int frames = 12000;
    for (int channels : {1, 2}) {
        std::string path = WriteFixtureFile("tone" + std::to_string(channels),
                                            OggBytes(48000, channels, frames, Tone));
        for (int storage : {STORE_DECODED, STORE_STREAMED}) {
            SCOPED_TRACE(testing::Message() << channels << " channels, storage " << storage);
            int sound = LoadWith(storage, path);
            ASSERT_NE(sound, 0);
            PlaySound(sound, PLAY_ONCE, 1);
            std::vector<float> out = Mix(frames);
            for (int side = 0; side < 2; side++) {
                int source = channels == 1 ? 0 : side;
                double error = RmsDifference(out, side, 0, frames, [source](int frame) {
                    return Tone(frame, source) / 32768.0;
                });
                EXPECT_LT(error, 0.01) << "side " << side;
            }
            FreeSound(sound);
        }
    }
}

// A streamed sound at another rate is interpolated by the mixer; it must come out as close to
// the tone as SDL's conversion of the decoded one does.
TEST_F(AudioTest, OtherRatesAreInterpolatedBetweenFrames) {
    // Frames 1000 to 22999 are compared, which leaves out the start and end of the sound, where
    // the two conversions are not held to the bound.
    std::string path = WriteFixtureFile("slow.ogg", OggBytes(24000, 1, 12000, Tone));
    std::vector<float> outputs[2];
    int storages[2] = {STORE_DECODED, STORE_STREAMED};
    for (int which = 0; which < 2; which++) {
        int sound = LoadWith(storages[which], path);
        ASSERT_NE(sound, 0);
        PlaySound(sound, PLAY_ONCE, 1);
        outputs[which] = Mix(24000);
        FreeSound(sound);
    }
    const std::vector<float>& decoded = outputs[0];
    double error = RmsDifference(outputs[1], 0, 1000, 23000,
                                 [&decoded](int frame) { return decoded[2 * (size_t)frame]; });
    EXPECT_LT(error, 0.0015);
}

// The mixer must wait for a ring that runs dry, not skip or invent frames.
TEST_F(AudioTest, StreamedVoiceThatRunsDryWaitsAndCarriesOn) {
    int sound =
        LoadWith(STORE_STREAMED, WriteFixtureFile("dry.ogg", OggBytes(24000, 1, 24000, Tone)));
    ASSERT_NE(sound, 0);
    PlaySound(sound, PLAY_ONCE, 1);
    // The reference is mixed with a top-up before every chunk. The sound is then stopped and its
    // fade is let run out, so that the replay starts from silence.
    std::vector<float> reference = Mix(40000);
    StopSound(sound);
    Mix(FADE_FRAMES);

    PlaySound(sound, PLAY_ONCE, 1);
    std::vector<float> dry(2 * 20000);
    MixVoices(dry.data(), 20000); // no top-up: only the frames decoded at the start
    // heard is one past the last non-zero left sample, so it marks where the primed data ran out.
    int heard = 0;
    for (int frame = 0; frame < 20000; frame++) {
        if (dry[2 * frame] != 0.0f) heard = frame + 1;
    }
    // heard must fall after most of the primed data and before 20000, which shows the voice
    // stopped for want of frames rather than at the end of its data.
    EXPECT_GT(heard, 2 * PRIME_FRAMES - 8);
    EXPECT_LT(heard, 20000);
    EXPECT_TRUE(SoundPlaying(sound));
    std::vector<float> later = Mix(40000 - heard);
    // Joining the dry prefix to the later mix must reproduce the reference exactly. Any frame
    // skipped or invented while the ring was dry would shift every sample after it.
    for (int frame = 0; frame < 40000; frame++) {
        float got = frame < heard ? dry[2 * frame] : later[2 * (frame - heard)];
        ASSERT_EQ(got, reference[2 * frame]) << "frame " << frame;
    }
}

// Sounds at other rates are stepped through at their own speed.
TEST_F(AudioTest, MixerTakesTheSoundsLengthAtAnyRate) {
    const Fixture cases[] = {
        {"wav 48 kHz", STORE_DECODED, WavBytes(48000, 1, 16, 12000, Ramp), 250000},
        {"ogg 24 kHz streamed", STORE_STREAMED, OggBytes(24000, 1, 6000, Tone), 250000},
        {"ogg 96 kHz compressed", STORE_COMPRESSED, OggBytes(96000, 2, 24000, Tone), 250000},
    };
    for (const Fixture& fixture : cases) {
        SCOPED_TRACE(fixture.name);
        int sound = LoadWith(fixture.storage, WriteFixtureFile("rate", fixture.bytes));
        ASSERT_NE(sound, 0);
        PlaySound(sound, PLAY_ONCE, 1);
        // Mixing one frame per call, and stopping when SoundPlaying turns false, measures the
        // length to within a frame. The cap of 48000 stops a sound that never ends from hanging
        // the test.
        float frame[2];
        int mixed = 0;
        while (SoundPlaying(sound) && mixed < 48000) {
            if (mixed % 512 == 0) AudioPump();
            MixVoices(frame, 1);
            mixed++;
        }
        // The expected count is the length converted to device frames; the tolerance of 2 allows
        // for rounding at the start and end.
        int64_t expected = fixture.micros * DEVICE_RATE / 1000000;
        EXPECT_NEAR(mixed, expected, 2);
        FreeSound(sound);
    }
}

TEST_F(AudioTest, VolumeIsSilentAtZeroFullFromTheTopAndRisesBetween) {
    int sound =
        LoadWith(STORE_DECODED, WriteFixtureFile("l.wav", WavBytes(48000, 1, 16, 4800, HalfScale)));
    ASSERT_NE(sound, 0);
    auto loudness = [sound](int volume) { return PlayedLevel(sound, volume); };
    // HalfScale's constant 16384 mixes to 0.5 when the volume leaves it untouched.
    const float full = 16384 / 32768.0f;
    EXPECT_EQ(loudness(0), 0.0f);
    // Volumes clamp at both ends: anything at or below 0 is silent, and anything at or above 255
    // is full.
    EXPECT_EQ(loudness(-20), 0.0f);
    EXPECT_EQ(loudness(255), full);
    EXPECT_EQ(loudness(256), full);
    EXPECT_EQ(loudness(100000), full);
    float quieter = 0.0f;
    // Each volume must be strictly louder than the one before it and still below full, so the
    // scale rises steadily between its ends.
    for (int volume : {1, 38, 64, 128, 200, 254}) {
        SCOPED_TRACE(volume);
        float now = loudness(volume);
        EXPECT_GT(now, quieter);
        EXPECT_LT(now, full);
        quieter = now;
    }
}

TEST_F(AudioTest, BrokenFilesGiveHandleZero) {
    Bytes wav = WavBytes(48000, 1, 16, 4800, Ramp);
    Bytes ogg = OggBytes(48000, 1, 4800, Tone);
    Bytes noChannels = wav;
    // In the WAV header layout, offset 22 holds the channel count and offset 24 starts the sample
    // rate. 48000 fits in its low two bytes, so writing 1000 into those two bytes leaves a rate of
    // 1000 Hz.
    noChannels[22] = 0;
    Bytes slowRate = wav;
    slowRate[24] = 1000 & 255;
    slowRate[25] = 1000 >> 8;
    Bytes garbageOgg = {'O', 'g', 'g', 'S'};
    garbageOgg.resize(4096, 0x5A);
    // The two links are complete streams of their own. OggBytes uses the channel count as the
    // serial, so the mono link and the stereo link carry serials 1 and 2.
    Bytes chained = ogg;
    Bytes stereo = OggBytes(48000, 2, 4800, Tone);
    chained.insert(chained.end(), stereo.begin(), stereo.end());
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty file", {}},
        {"text", Bytes{'n', 'o', 't', ' ', 's', 'o', 'u', 'n', 'd'}},
        {"wav cut inside its header", Bytes(wav.begin(), wav.begin() + 30)},
        {"wav with no channels", noChannels},
        {"wav at 1000 Hz", slowRate},
        {"ogg cut inside its headers", Bytes(ogg.begin(), ogg.begin() + 200)},
        {"ogg with garbage after its capture pattern", garbageOgg},
        {"ogg with three channels", OggBytes(48000, 3, 4800, Tone)},
        {"ogg chained from two streams", chained},
    };
    // The empty file is written only to get a path; ".absent" is added so that the path names a
    // file that does not exist.
    std::vector<std::string> paths = {WriteFixtureFile("missing", Bytes{}) + ".absent"};
    for (const auto& broken : cases) paths.push_back(WriteFixtureFile(broken.name, broken.bytes));
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        for (int storage : {STORE_DECODED, STORE_COMPRESSED, STORE_STREAMED})
            EXPECT_EQ(LoadWith(storage, path), 0) << "storage " << storage;
        // PlayVoiceFile reports failure with a non-zero result, and it must leave the voice
        // channel silent.
        EXPECT_NE(PlayVoiceFile(path.c_str()), 0);
        EXPECT_FALSE(VoicePlaying());
    }
    EXPECT_EQ(LoadSound(nullptr), 0);
}

// Data cut short plays what is there, to its end, with no hang and no read past the data.
TEST_F(AudioTest, FilesCutInTheirDataPlayWhatIsThere) {
    Bytes wav = WavBytes(48000, 1, 16, 24000, Ramp);
    int wavSound = LoadWith(
        STORE_DECODED, WriteFixtureFile("cut.wav", Bytes(wav.begin(), wav.begin() + 44 + 24000)));
    ASSERT_NE(wavSound, 0);
    PlaySound(wavSound, PLAY_ONCE, 1);
    AudioAdvanceVirtual(240000);
    EXPECT_TRUE(SoundPlaying(wavSound));
    AudioAdvanceVirtual(20000);
    EXPECT_FALSE(SoundPlaying(wavSound));

    // Four seconds, so that the cut falls well past the headers.
    Bytes ogg = OggBytes(48000, 2, 4 * 48000, Tone);
    std::string cutOgg =
        WriteFixtureFile("cut.ogg", Bytes(ogg.begin(), ogg.begin() + ogg.size() * 3 / 4));
    for (int storage : {STORE_DECODED, STORE_COMPRESSED, STORE_STREAMED}) {
        SCOPED_TRACE(storage);
        int sound = LoadWith(storage, cutOgg);
        ASSERT_NE(sound, 0);
        PlaySound(sound, PLAY_ONCE, 1);
        Mix(2 * 48000);
        EXPECT_TRUE(SoundPlaying(sound));
        Mix(2 * 48000);
        EXPECT_FALSE(SoundPlaying(sound));
        // After the natural end, a loop from 100 ms must keep playing over the data that survived.
        SetSoundLoopStart(sound, 100);
        PlaySound(sound, PLAY_LOOP, 1);
        Mix(96000);
        EXPECT_TRUE(SoundPlaying(sound));
        FreeSound(sound);
    }
}

// A WAV whose chunk claims far more than the file holds (the fuzzer's 64-byte file claimed 4 GB,
// and SDL asked for all of it) plays the samples that are there, and nothing is sized from the
// claim. SDL reads a bare WAVE without its RIFF header too.
TEST_F(AudioTest, WavChunkClaimingMoreThanTheFileHoldsPlaysWhatIsThere) {
    // These offsets are the data length, the format chunk length, and the size of the RIFF header.
    // The data actually present is 4800 frames of 2 bytes, 9600 bytes in all.
    const size_t DataLengthAt = 40, FmtLengthAt = 16, RiffHeaderBytes = 8;
    Bytes wav = WavBytes(48000, 1, 16, 4800, Ramp); // a tenth of a second
    Bytes hugeData = wav, hugeFmt = wav;
    for (int i = 0; i < 4; i++) {
        // The four bytes are written low byte first, giving a claimed data length close to 4 GiB.
        hugeData[DataLengthAt + i] = (uint8_t)(0xFF0000C8u >> (8 * i));
        hugeFmt[FmtLengthAt + i] = 0xFF;
    }
    const struct {
        const char* name;
        Bytes bytes;
        bool plays;
    } cases[] = {
        {"data_claims_4gb.wav", hugeData, true},
        {"bare_wave_data_claims_4gb.wav", Bytes(hugeData.begin() + RiffHeaderBytes, hugeData.end()),
         true},
        // A format chunk that swallows the rest of the file leaves no samples: refused.
        {"fmt_claims_4gb.wav", hugeFmt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = WriteFixtureFile(c.name, c.bytes);
        int sound = 0;
        // The size check is made only where AllocationsWatchable says allocations can be observed.
        // The largest single allocation made while loading must stay under 1 MiB.
        size_t largest = LargestAllocationDuring([&] { sound = LoadWith(STORE_DECODED, path); });
        if (AllocationsWatchable()) {
            EXPECT_LT(largest, (size_t)1 << 20);
        }
        if (!c.plays) {
            EXPECT_EQ(sound, 0);
            continue;
        }
        ASSERT_NE(sound, 0);
        PlaySound(sound, PLAY_ONCE, 1);
        // The 4800 frames last 100 ms, so the sound is still alive at 90 ms and has ended by 110
        // ms.
        AudioAdvanceVirtual(90000);
        EXPECT_TRUE(SoundPlaying(sound));
        AudioAdvanceVirtual(20000);
        EXPECT_FALSE(SoundPlaying(sound));
        FreeSound(sound);
    }
}

// A streamed file that is cut short on disk while it plays (dat/ rebuilt under a running game)
// must end where its data ends, or loop on what is left, not wait for frames that never come.
TEST_F(AudioTest, StreamedFileCutShortWhilePlayingEndsWithItsData) {
    Bytes ogg = OggBytes(48000, 2, 4 * 48000, Tone);
    const struct {
        int mode;
        int loopMillis;
        int playing; // after four seconds
    } cases[] = {{PLAY_ONCE, 0, 0}, {PLAY_LOOP, 0, 1}, {PLAY_LOOP, 3000, 0}};
    for (const auto& run : cases) {
        SCOPED_TRACE(testing::Message() << run.mode << " " << run.loopMillis);
        // The file is rewritten whole for each case, because the case before it truncated the
        // file.
        std::string path = WriteFixtureFile("shrinking.ogg", ogg);
        int sound = LoadWith(STORE_STREAMED, path);
        ASSERT_NE(sound, 0);
        SetSoundLoopStart(sound, run.loopMillis);
        PlaySound(sound, run.mode, 1);
        // The file is cut after playback has begun, so the streamed voice only finds the shorter
        // file as it reads ahead.
        ASSERT_EQ(truncate(path.c_str(), (off_t)ogg.size() / 2), 0);
        Mix(4 * 48000);
        EXPECT_EQ(SoundPlaying(sound), run.playing);
        FreeSound(sound);
    }
}

TEST_F(AudioTest, VoiceChannelPlaysOneFileAtATime) {
    // The WAV lasts 14400 / 48000 = 300 ms, and the Ogg lasts 22050 / 44100 = 500 ms.
    std::string shortWav = WriteFixtureFile("voice.wav", WavBytes(48000, 1, 16, 14400, HalfScale));
    std::string longOgg = WriteFixtureFile("voice.ogg", OggBytes(44100, 1, 22050, Tone));
    ASSERT_EQ(PlayVoiceFile(shortWav.c_str()), 0);
    EXPECT_TRUE(VoicePlaying());
    AudioAdvanceVirtual(200000);
    ASSERT_EQ(PlayVoiceFile(longOgg.c_str()), 0);
    AudioAdvanceVirtual(400000); // the first file would have ended by now
    EXPECT_TRUE(VoicePlaying());
    // 600 ms after the switch, the 500 ms file has ended.
    AudioAdvanceVirtual(200000);
    EXPECT_FALSE(VoicePlaying());

    ASSERT_EQ(PlayVoiceFile(longOgg.c_str()), 0);
    StopVoice();
    EXPECT_FALSE(VoicePlaying());
    ASSERT_EQ(PlayVoiceFile(longOgg.c_str()), 0);
    EXPECT_NE(PlayVoiceFile((longOgg + ".absent").c_str()), 0);
    EXPECT_FALSE(VoicePlaying()); // the missing file still replaced the one before

    // The volume holds for the files that follow (once the replaced ones have faded out).
    Mix(FADE_FRAMES);
    SetVoiceVolume(0);
    ASSERT_EQ(PlayVoiceFile(shortWav.c_str()), 0);
    // The half-scale WAV is silent at volume 0. The second Mix shows that raising the volume to
    // 255 changes the file already playing, which then gives 0.5.
    EXPECT_EQ(Mix(1)[0], 0.0f);
    SetVoiceVolume(255);
    EXPECT_EQ(Mix(1)[0], 16384 / 32768.0f);
}

TEST_F(AudioTest, FullTableRefusesLoadsUntilAHandleIsFreed) {
    std::string path = WriteFixtureFile("tiny.wav", WavBytes(48000, 1, 16, 16, Ramp));
    std::vector<int> handles;
    // Loads go on until the table refuses one. The cap of 10000 only guards against a table that
    // never fills.
    for (int attempt = 0; attempt < 10000; attempt++) {
        int sound = LoadWith(STORE_DECODED, path);
        if (sound == 0) break;
        handles.push_back(sound);
    }
    ASSERT_LT(handles.size(), 10000u);
    // Every handle must be distinct, and every one must be playable, without touching the voice
    // channel.
    EXPECT_EQ(std::set<int>(handles.begin(), handles.end()).size(), handles.size());
    size_t playable = 0;
    for (int sound : handles) {
        PlaySound(sound, PLAY_ONCE, 1);
        playable += SoundPlaying(sound) != 0;
    }
    EXPECT_EQ(playable, handles.size());
    EXPECT_FALSE(VoicePlaying());
    EXPECT_EQ(LoadWith(STORE_DECODED, path), 0);
    // A handle from the middle of the table is freed, and the next load must get exactly that
    // handle back.
    int freed = handles[handles.size() / 2];
    FreeSound(freed);
    EXPECT_EQ(LoadWith(STORE_DECODED, path), freed);
}

TEST_F(AudioTest, LoaderThreadsGetDistinctHandles) {
    std::string wav = WriteFixtureFile("t.wav", WavBytes(22050, 1, 16, 2205, Ramp));
    std::string ogg = WriteFixtureFile("t.ogg", OggBytes(44100, 1, 4410, Tone));
    std::vector<int> loaded[2];
    auto loader = [](const std::string& path, std::vector<int>* handles) {
        // Each thread makes 100 loads. Distinct handles across both threads show that two loaders
        // never receive the same slot.
        for (int i = 0; i < 100; i++) handles->push_back(LoadSound(path.c_str()));
    };
    SetSoundStorage(STORE_COMPRESSED);
    std::thread first(loader, wav, &loaded[0]);
    std::thread second(loader, ogg, &loaded[1]);
    for (int frame = 0; frame < 200; frame++) {
        // While the loads run, the main thread plays handles 1 to 50, whether or not they are
        // loaded yet, and advances about 1/60 s and pumps each frame. This makes the loaders
        // compete with playback.
        PlaySound(1 + frame % 50, PLAY_ONCE, 1);
        AudioAdvanceVirtual(16667);
        AudioPump();
    }
    first.join();
    second.join();
    std::set<int> distinct;
    for (const std::vector<int>& handles : loaded) {
        for (int sound : handles) {
            EXPECT_NE(sound, 0);
            distinct.insert(sound);
        }
    }
    EXPECT_EQ(distinct.size(), 200u);
}

} // namespace
