// The mixer's levels: the volume curve, the limiter on the bus, and the fade of a stopped voice.
#include "audio_fixture.h"
#include "platform/loudness.h"

namespace {

// Half scale at 50 Hz: a cut anywhere but a zero crossing would be a step.
int Slow(int64_t frame, int) {
    return (int)(16384 * std::sin(frame * 2 * M_PI * 50 / 48000));
}
// Full scale, flipping every 40 frames: the loudest thing a file can hold.
int Square(int64_t frame, int) {
    return frame / 40 % 2 ? 32767 : -32767;
}

double Decibels(double gain) {
    return 20.0 * std::log10(gain);
}

class MixerLevels : public AudioTest {
  protected:
    // The level a constant half-scale sound plays at, at the given volume.
    float LevelAt(int volume) {
        int sound = LoadWith(
            STORE_DECODED, WriteFixtureFile("level.wav", WavBytes(48000, 1, 16, 4800, HalfScale)));
        float level = PlayedLevel(sound, volume);
        FreeSound(sound);
        return level;
    }
};

// The game's volumes keep their order, and every ratio between two of them is the same step
// wherever it falls on the scale: a quarter is always 6 dB down, as the divisor 4 means.
TEST_F(MixerLevels, CurveKeepsTheGamesOrderAndRatios) {
    const float full = LevelAt(255);
    EXPECT_EQ(full, 0.5f);
    EXPECT_EQ(LevelAt(0), 0.0f);
    const struct {
        int louder, quieter;
    } pairs[] = {
        {80, 38},     {255, 80},    {255, 100}, {128, 100},   {80, 25},      {38, 25},
        {80, 80 / 4}, {38, 38 / 4}, {255, 63},  {60, 60 / 4}, {256 / 4, 16},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(testing::Message() << pair.louder << " over " << pair.quieter);
        float louder = LevelAt(pair.louder), quieter = LevelAt(pair.quieter);
        EXPECT_GT(louder, quieter);
        double step = Decibels(louder / quieter);
        EXPECT_NEAR(step, 10.0 * std::log10((double)pair.louder / pair.quieter), 0.01);
    }
    // Effects at 38 sit a few dB under music at 80, not tens of dB: both can be heard.
    EXPECT_LT(Decibels(LevelAt(80) / LevelAt(38)), 4.0);
}

// However many full-scale voices play at once, nothing leaves the bus above -1 dBFS.
TEST_F(MixerLevels, LimiterKeepsLoudVoicesUnderTheCeiling) {
    const float ceiling = (float)std::pow(10.0, -1.0 / 20.0);
    std::string path = WriteFixtureFile("square.wav", WavBytes(48000, 2, 16, 48000, Square));
    for (int voices : {1, 2, 6, 15}) {
        SCOPED_TRACE(voices);
        std::vector<int> sounds;
        for (int i = 0; i < (voices + 2) / 3; i++) sounds.push_back(LoadWith(STORE_DECODED, path));
        for (int i = 0; i < voices; i++) PlaySound(sounds[i / 3], PLAY_ONCE, 1);
        std::vector<float> out(2 * 24000);
        AudioMix(out.data(), 24000);
        float peak = 0.0f;
        for (float sample : out) peak = std::fmax(peak, std::fabs(sample));
        EXPECT_LE(peak, ceiling);
        EXPECT_GT(peak, ceiling * 0.9f); // turned down to the ceiling, not far below it
        for (int sound : sounds) FreeSound(sound);
        std::vector<float> rest(2 * 48000);
        AudioMix(rest.data(), 48000);
    }
}

// Under the ceiling the bus only delays; after a loud burst the gain comes back.
TEST_F(MixerLevels, LimiterLeavesQuietSoundAloneAndRecovers) {
    int quiet =
        LoadWith(STORE_DECODED, WriteFixtureFile("tone.wav", WavBytes(48000, 2, 16, 96000, Tone)));
    int loud = LoadWith(STORE_DECODED,
                        WriteFixtureFile("square.wav", WavBytes(48000, 2, 16, 4800, Square)));
    std::vector<float> bus(2 * 96000), voices(2 * 96000);
    PlaySound(quiet, PLAY_ONCE, 1);
    for (int at = 0; at < 96000; at += kMixChunk) {
        if (at == 24000) PlaySound(loud, PLAY_ONCE, 1);
        int frames = std::min(kMixChunk, 96000 - at);
        AudioMix(bus.data() + 2 * at, frames);
    }
    StopSound(quiet);
    Mix(FADE_FRAMES);
    PlaySound(quiet, PLAY_ONCE, 1);
    for (int at = 0; at < 96000; at += kMixChunk) {
        if (at == 24000) PlaySound(loud, PLAY_ONCE, 1);
        MixVoices(voices.data() + 2 * at, std::min(kMixChunk, 96000 - at));
    }
    for (int frame = 0; frame + LIMITER_DELAY < 24000 - LIMITER_WINDOW; frame++) {
        ASSERT_EQ(bus[2 * (frame + LIMITER_DELAY)], voices[2 * frame]) << "frame " << frame;
    }
    // Half a second after the burst the tone is back within a tenth of a dB.
    for (int frame = 60000; frame < 96000 - LIMITER_DELAY; frame++) {
        ASSERT_NEAR(bus[2 * (frame + LIMITER_DELAY)], voices[2 * frame], 0.012 * 12000 / 32768.0)
            << "frame " << frame;
    }
}

// Every way a playing voice is cut short ends it in a few milliseconds of smooth fall, never a
// step: this tone cut dead would jump by 0.2.
TEST_F(MixerLevels, StoppedOrCutVoicesFadeInsteadOfClicking) {
    std::string wav = WriteFixtureFile("slow.wav", WavBytes(48000, 2, 16, 96000, Slow));
    std::string ogg = WriteFixtureFile("slow.ogg", OggBytes(48000, 2, 96000, Slow));
    const struct {
        const char* name;
        int storage;
        std::function<void(int sound)> cut;
    } cuts[] = {
        {"stopped", STORE_DECODED, [](int sound) { StopSound(sound); }},
        {"freed", STORE_DECODED, [](int sound) { FreeSound(sound); }},
        {"stopped while streamed", STORE_STREAMED, [](int sound) { StopSound(sound); }},
        {"freed while kept compressed", STORE_COMPRESSED, [](int sound) { FreeSound(sound); }},
        {"restarted from the start", STORE_DECODED,
         [](int sound) {
             StopSound(sound);
             PlaySound(sound, PLAY_ONCE, 1);
             SetSoundVolume(sound, 0);
         }},
    };
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.name);
        int sound = LoadWith(cut.storage, cut.storage == STORE_DECODED ? wav : ogg);
        ASSERT_NE(sound, 0);
        PlaySound(sound, PLAY_LOOP, 1);
        float before = Mix(kMixChunk)[2 * kMixChunk - 2];
        cut.cut(sound);
        std::vector<float> after = Mix(2 * FADE_FRAMES);
        float last = before, largestStep = 0.0f;
        for (int frame = 0; frame < 2 * FADE_FRAMES; frame++) {
            largestStep = std::fmax(largestStep, std::fabs(after[2 * frame] - last));
            last = after[2 * frame];
        }
        EXPECT_GT(std::fabs(before), 0.15f);
        EXPECT_LT(largestStep, 0.01f);
        for (int frame = FADE_FRAMES; frame < 2 * FADE_FRAMES; frame++)
            ASSERT_EQ(after[2 * frame], 0.0f) << "frame " << frame; // gone after 5 ms
        FreeSound(sound);
        Mix(FADE_FRAMES);
    }
}

TEST_F(MixerLevels, ReplacedVoiceFileFadesOut) {
    std::string first = WriteFixtureFile("first.wav", WavBytes(48000, 1, 16, 48000, HalfScale));
    std::string absent = first + ".absent";
    ASSERT_EQ(PlayVoiceFile(first.c_str()), 0);
    Mix(kMixChunk);
    EXPECT_NE(PlayVoiceFile(absent.c_str()), 0);
    std::vector<float> after = Mix(FADE_FRAMES + 1);
    EXPECT_GT(after[0], 0.45f);
    EXPECT_LT(after[2 * (FADE_FRAMES / 2)], 0.3f);
    EXPECT_EQ(after[2 * FADE_FRAMES], 0.0f);
}

} // namespace

// A 1 kHz tone on both channels reads its own level in LUFS; a short sound is measured while it
// sounds, so the silence after it does not pull it down; the block meter agrees on a long tone.
TEST(AudioLoudness, ShortSoundsAreMeasuredWhileTheySound) {
    const struct {
        double levelDb;
        double soundingSeconds, silentSeconds;
    } cases[] = {{-20.0, 0.05, 0.0}, {-20.0, 0.05, 1.0}, {-6.0, 0.5, 2.0}, {-35.0, 2.0, 0.0}};
    // The weighting filters ring for a moment after a tone stops, a little under its level.
    const double tolerance = 1.0, rate = LOUDNESS_RATE;
    for (const auto& c : cases) {
        size_t sounding = (size_t)(c.soundingSeconds * rate);
        std::vector<float> mono(sounding + (size_t)(c.silentSeconds * rate), 0.0f);
        for (size_t i = 0; i < sounding; i++)
            mono[i] =
                (float)(std::pow(10.0, c.levelDb / 20.0) * std::sin(i * 2 * M_PI * 1000 / rate));
        EXPECT_NEAR(SoundingLoudness(mono.data(), mono.size()), c.levelDb, tolerance)
            << c.soundingSeconds << " s then " << c.silentSeconds << " s of silence";
        std::vector<float> stereo;
        for (float sample : mono) stereo.insert(stereo.end(), {sample, sample});
        if (c.soundingSeconds >= 2.0) {
            EXPECT_NEAR(IntegratedLoudness(stereo.data(), mono.size()), c.levelDb, tolerance);
        }
    }
}
