// Every sound effect, piece of music and voice the game plays must exist under dat/ in a form
// the mixer takes: WAVs as clean 16-bit PCM that never reaches full scale, voices short enough
// not to hold up a talk, music as 48 kHz stereo Ogg Vorbis, and looping pieces that join their
// end to their loop point without a jump.
#include "draw/talk_texts.h"
#include "file_fixture.h"
#include "fixtures.h"
#include "platform/loudness.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr long MAX_WAV_BYTES = 16 << 20;
constexpr double MAX_VOICE_SECONDS = 1.5;
constexpr int FULL_SCALE = 32767;
constexpr int SILENT_PEAK = 33; // -60 dBFS: a file this quiet is broken, not soft
constexpr int MUSIC_RATE = 48000;

// The sound table and the effects the screens load.
const char* const Effects[] = {
    "enemy_shot",     "enemy_death_",  "cshot",       "char_death",
    "item_get",       "item_superget", "graze",       "hit",
    "final_hit",      "bom",           "boss_change", "boss_death",
    "bom0",           "bom1",          "button0",     "endtime",
    "bullet_change2", "siren",         "hanabi0",     "hanabi1",
    "niji0",          "boo",           "change",      "1up",
    "bought",         "freeze",        "boss_shot",   "font",
    "lazer",          "put",           "hukidasi",    "coin",
    "title0",         "cut",           "end",
};

// Voices by folder, numbered from 0 by line: the stage-6 stage talk (as many as its lines), the
// boss talk before the fight (slots 0..8), the lines after the fight (a - 10 for a = 10..13,
// a - 16 for a = 16..18), the opening talk (65 lines) and the long ending (29 lines).
struct VoiceFolder {
    const char* folder;
    int lines;
};
std::vector<VoiceFolder> VoiceFolders() {
    if (LoadTalkTexts() != 0) ADD_FAILURE() << "the talk texts do not load";
    int stageLines = 0;
    while (stageLines < STAGE_TALK_SLOTS && StageTalk[LAST_STAGE][stageLines][0]) stageLines++;
    if (stageLines == 0) ADD_FAILURE() << "stage 6 has no stage talk to voice";
    return {{"stage", stageLines}, {"pre_boss", 9}, {"hakyo", 4},
            {"clear", 3},          {"opening", 65}, {"ending", 29}};
}

struct Piece {
    std::string name; // under dat/music/, without ".ogg"
    bool loops;       // played looped by the game
    int loopMs;       // the loop position the game sets, 0 for the whole piece
};

std::vector<Piece> MusicPieces() {
    std::vector<Piece> pieces;
    for (int stage = 0; stage <= 6; stage++)
        for (int section = 0; section <= 1; section++)
            for (int part = 0; part <= 1; part++) {
                std::string name = std::to_string(stage) + "_" + std::to_string(section) + "_" +
                                   std::to_string(part);
                bool loop = part == 1;
                pieces.push_back({name, loop, stage == 6 && section == 1 && loop ? 1196 : 0});
            }
    for (int phase = 0; phase <= 6; phase++)
        pieces.push_back({"omake/" + std::to_string(phase), true, 0});
    pieces.push_back({"omake/7_8", true, 26011});
    for (const char* name : {"menu", "village", "opening", "fant_op"})
        pieces.push_back({name, true, 0});
    for (const char* name : {"ending", "fanta_ed", "niji1"}) pieces.push_back({name, false, 0});
    return pieces;
}

std::string VoicePath(const VoiceFolder& folder, int line) {
    return std::string("dat/voice/") + folder.folder + "/" + std::to_string(line) + ".wav";
}

std::vector<std::string> WavPaths() {
    std::vector<std::string> paths;
    for (const char* effect : Effects) paths.push_back(std::string("dat/se/") + effect + ".wav");
    for (const VoiceFolder& folder : VoiceFolders())
        for (int line = 0; line < folder.lines; line++) paths.push_back(VoicePath(folder, line));
    return paths;
}

// ---- WAV ------------------------------------------------------------------------------------

struct Wav {
    std::string problem; // empty when the file is sound
    int channels = 0, rate = 0;
    long frames = 0;
    int peak = 0;
    std::vector<float> samples = {}; // the first channel, in -1..1
};

uint32_t Little(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; i--) value = value << 8 | b[at + i];
    return value;
}

Wav ReadWav(const std::string& path) {
    Wav wav;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return {"missing"};
    long fileBytes = fseek(f, 0, SEEK_END) == 0 ? ftell(f) : -1;
    if (fileBytes < 0 || fileBytes > MAX_WAV_BYTES || fseek(f, 0, SEEK_SET) != 0) {
        fclose(f);
        return {"unreadable or larger than 16 MB"};
    }
    std::vector<uint8_t> bytes((size_t)fileBytes);
    bytes.resize(fread(bytes.data(), 1, bytes.size(), f));
    fclose(f);
    if (bytes.size() < 12 || memcmp(bytes.data(), "RIFF", 4) != 0 ||
        memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return {"not a RIFF WAVE file"};
    size_t at = 12, dataAt = 0, dataBytes = 0;
    bool format = false;
    while (at + 8 <= bytes.size()) {
        size_t size = Little(bytes, at + 4, 4);
        if (size > bytes.size() - at - 8) return {"a chunk runs past the end of the file"};
        if (memcmp(bytes.data() + at, "fmt ", 4) == 0 && size >= 16) {
            if (Little(bytes, at + 8, 2) != 1) return {"not integer PCM"};
            wav.channels = (int)Little(bytes, at + 10, 2);
            wav.rate = (int)Little(bytes, at + 12, 4);
            if (Little(bytes, at + 22, 2) != 16) return {"not 16-bit"};
            format = true;
        } else if (memcmp(bytes.data() + at, "data", 4) == 0) {
            dataAt = at + 8;
            dataBytes = size;
        }
        at += 8 + size + (size & 1);
    }
    if (!format) return {"no format chunk"};
    if (wav.channels < 1 || wav.channels > 2) return {"neither mono nor stereo"};
    if (wav.rate != 48000 && wav.rate != 44100) return {"rate is neither 48000 nor 44100"};
    if (dataBytes == 0 || dataBytes % (2 * wav.channels) != 0) return {"empty or ragged data"};
    wav.frames = (long)(dataBytes / (2 * wav.channels));
    for (size_t i = 0; i < dataBytes; i += 2) {
        int sample = (int16_t)Little(bytes, dataAt + i, 2);
        wav.peak = std::max(wav.peak, std::abs(sample));
        if (i / 2 % wav.channels == 0) wav.samples.push_back((float)sample / 32768.0f);
    }
    return wav;
}

// ---- Ogg Vorbis -----------------------------------------------------------------------------

struct Ogg {
    bool opened = false;
    int channels = 0;
    long rate = 0;
    int64_t frames = 0;
    OggVorbis_File file;
};

bool OpenOgg(const std::string& path, Ogg* ogg) {
    if (ov_fopen(path.c_str(), &ogg->file) != 0) return false;
    ogg->opened = true;
    vorbis_info* info = ov_info(&ogg->file, -1);
    ogg->channels = info ? info->channels : 0;
    ogg->rate = info ? info->rate : 0;
    ogg->frames = ov_pcm_total(&ogg->file, -1);
    return true;
}

void CloseOgg(Ogg* ogg) {
    if (ogg->opened) ov_clear(&ogg->file);
    ogg->opened = false;
}

// count frames from frame `from`, of the first `channels` channels interleaved.
std::vector<float> DecodeFrames(Ogg* ogg, int64_t from, int64_t count, int channels = 1) {
    std::vector<float> out;
    if (ov_pcm_seek(&ogg->file, from) != 0) return out;
    while ((int64_t)out.size() < count * channels) {
        float** decoded;
        int section;
        int wanted = (int)std::min<int64_t>(count - (int64_t)out.size() / channels, 1 << 16);
        long got = ov_read_float(&ogg->file, &decoded, wanted, &section);
        if (got <= 0) break;
        for (long i = 0; i < got; i++)
            for (int c = 0; c < channels; c++) out.push_back(decoded[c][i]);
    }
    return out;
}

float LargestStep(const std::vector<float>& samples) {
    float largest = 0.0f;
    for (size_t i = 1; i < samples.size(); i++)
        largest = std::max(largest, std::fabs(samples[i] - samples[i - 1]));
    return largest;
}

// ---- tests ----------------------------------------------------------------------------------

// The voice list reads the talk texts: each test leaves them as it found them.
class SoundFiles : public FreshRecords {};

TEST_F(SoundFiles, EveryFileTheGameNamesExists) {
    std::vector<std::string> missing;
    for (const std::string& path : WavPaths())
        if (!FileExists(path)) missing.push_back(path);
    for (const Piece& piece : MusicPieces()) {
        std::string path = "dat/music/" + piece.name + ".ogg";
        if (!FileExists(path)) missing.push_back(path);
    }
    std::string list;
    for (const std::string& path : missing) list += " " + path;
    EXPECT_TRUE(missing.empty()) << missing.size()
                                 << " missing (run from the build folder):" << list;
}

TEST_F(SoundFiles, WavsArePcmAndNeverReachFullScale) {
    for (const std::string& path : WavPaths()) {
        Wav wav = ReadWav(path);
        if (!wav.problem.empty()) {
            ADD_FAILURE() << path << ": " << wav.problem;
            continue;
        }
        EXPECT_LT(wav.peak, FULL_SCALE) << path << " is clipped";
        EXPECT_GT(wav.peak, SILENT_PEAK) << path << " is silent";
    }
}

TEST_F(SoundFiles, VoicesAreShortEnoughNotToHoldUpATalk) {
    for (const VoiceFolder& folder : VoiceFolders())
        for (int line = 0; line < folder.lines; line++) {
            std::string path = VoicePath(folder, line);
            Wav wav = ReadWav(path);
            if (!wav.problem.empty()) continue; // reported by the test above
            EXPECT_LT((double)wav.frames / wav.rate, MAX_VOICE_SECONDS) << path;
        }
}

TEST_F(SoundFiles, MusicIsStereoVorbisLongerThanItsLoopPoint) {
    for (const Piece& piece : MusicPieces()) {
        std::string path = "dat/music/" + piece.name + ".ogg";
        Ogg ogg;
        if (!OpenOgg(path, &ogg)) {
            ADD_FAILURE() << path << " does not open as Ogg Vorbis";
            continue;
        }
        EXPECT_EQ(ogg.channels, 2) << path;
        EXPECT_EQ(ogg.rate, MUSIC_RATE) << path;
        EXPECT_GT(ogg.frames, (int64_t)piece.loopMs * MUSIC_RATE / 1000 + MUSIC_RATE) << path;
        CloseOgg(&ogg);
    }
}

// Across the jump from the last frame back to the loop point the waveform must move no more
// than it does within the few milliseconds on either side, or the loop clicks.
TEST_F(SoundFiles, LoopsJoinTheirEndToTheirLoopPoint) {
    const int window = MUSIC_RATE / 100;
    for (const Piece& piece : MusicPieces()) {
        if (!piece.loops) continue;
        std::string path = "dat/music/" + piece.name + ".ogg";
        Ogg ogg;
        if (!OpenOgg(path, &ogg)) continue; // reported by the test above
        int64_t loopFrame = (int64_t)piece.loopMs * ogg.rate / 1000;
        std::vector<float> before = DecodeFrames(&ogg, ogg.frames - window, window);
        std::vector<float> after = DecodeFrames(&ogg, loopFrame, window);
        CloseOgg(&ogg);
        ASSERT_EQ((int)before.size(), window) << path;
        ASSERT_EQ((int)after.size(), window) << path;
        float seam = std::fabs(after.front() - before.back());
        float nearby = std::max(LargestStep(before), LargestStep(after));
        EXPECT_LE(seam, nearby * 1.5f + 0.002f) << path << " jumps at its loop point";
    }
}

} // namespace

// In a stage the music plays at 80. Each effect the player must hear, at the volume the game
// gives it, sounds a little over the music's integrated loudness: under it, it drowns in the bed;
// far over it, the whole mix gets too loud. The graze, in bursts, sits at the music's level. The
// shot and the hit are steady layers in play (the shot all through a stage, the hit again every
// frame that shots land), so they sit under the music, heard in their own high bands.
TEST_F(SoundFiles, EffectsSitJustOverTheStageMusicAndLayersUnderIt) {
    const double musicVolumeDb = VolumeDecibels(80);
    double loudestMusic = -180.0;
    for (const char* name : {"1_0_1", "3_0_1", "6_1_1"}) {
        Ogg ogg;
        ASSERT_TRUE(OpenOgg(std::string("dat/music/") + name + ".ogg", &ogg)) << name;
        std::vector<float> stereo = DecodeFrames(&ogg, 0, ogg.frames, 2);
        CloseOgg(&ogg);
        double loudness = IntegratedLoudness(stereo.data(), stereo.size() / 2) + musicVolumeDb;
        loudestMusic = std::max(loudestMusic, loudness);
    }
    const double EventLow = 1, EventHigh = 4, BurstLow = -2, BurstHigh = 1, LayerLow = -7,
                 LayerHigh = -3;
    const struct {
        const char* name;
        int volume;           // as in the game's sound table
        double lowLu, highLu; // the band over the music it must sound in
    } heard[] = {
        {"cshot", 38, LayerLow, LayerHigh},        {"hit", 38, LayerLow, LayerHigh},
        {"final_hit", 38, LayerLow, LayerHigh},    {"graze", 38, BurstLow, BurstHigh},
        {"item_get", 38, EventLow, EventHigh},     {"1up", 255, EventLow, EventHigh},
        {"char_death", 38, EventLow, EventHigh},   {"bom", 38, EventLow, EventHigh},
        {"boss_shot", 255, EventLow, EventHigh},   {"endtime", 38, EventLow, EventHigh},
        {"enemy_death_", 38, EventLow, EventHigh},
    };
    for (const auto& effect : heard) {
        Wav wav = ReadWav(std::string("dat/se/") + effect.name + ".wav");
        ASSERT_TRUE(wav.problem.empty()) << effect.name << ": " << wav.problem;
        double overMusic = SoundingLoudness(wav.samples.data(), wav.samples.size()) +
                           VolumeDecibels(effect.volume) - loudestMusic;
        EXPECT_GE(overMusic, effect.lowLu) << effect.name;
        EXPECT_LE(overMusic, effect.highLu) << effect.name;
    }
}
