// Damaged Ogg files, played, restarted, looped and resumed through the platform's sound calls.
// The system's decoder can corrupt its memory when it seeks through a damaged stream, so a
// damaged file must play only its intact pages (or nothing) and never bring the game down; the
// sanitizer build is what catches a decoder that was handed the damage.
#include "audio_fixture.h"

#include <functional>

namespace {

constexpr int kRate = 48000;
constexpr int kSeconds = 3;

// A tone with hiss, so that the file runs to many pages.
int Hissing(int64_t frame, int channel) {
    uint32_t hash = (uint32_t)(frame * 2 + channel) * 2654435761u;
    return Tone(frame, channel) + (int)(hash >> 20) - 2048;
}

// Where each page of an Ogg file starts; bytes must be whole pages.
std::vector<size_t> PageStarts(const Bytes& bytes) {
    std::vector<size_t> starts;
    for (size_t at = 0; at + 27 <= bytes.size();) {
        starts.push_back(at);
        size_t segments = bytes[at + 26], length = 27 + segments;
        for (size_t i = 0; i < segments; i++) length += bytes[at + 27 + i];
        at += length;
    }
    return starts;
}

// Recomputes one page's checksum, so that damage to its fields passes the sync layer.
void ResealPage(Bytes* bytes, size_t start, size_t end) {
    size_t headerBytes = 27 + (*bytes)[start + 26];
    ogg_page page = {bytes->data() + start, (long)headerBytes, bytes->data() + start + headerBytes,
                     (long)(end - start - headerBytes)};
    ogg_page_checksum_set(&page);
}

struct Damage {
    const char* name;
    int intactPages; // pages before the damage that must still play; 0: nothing plays
    std::function<Bytes(const Bytes& file, const std::vector<size_t>& pages, size_t at)> apply;
};

// Each kind of damage is done to the page at `at` (half-way through the file) or after it.
const Damage kDamages[] = {
    {"byte flipped in a page", 1,
     [](const Bytes& file, const std::vector<size_t>& pages, size_t at) {
         Bytes out = file;
         out[(pages[at] + pages[at + 1]) / 2] ^= 0x10;
         return out;
     }},
    {"span zeroed across two pages", 1,
     [](const Bytes& file, const std::vector<size_t>& pages, size_t at) {
         Bytes out = file;
         std::fill(out.begin() + (long)pages[at] + 100, out.begin() + (long)pages[at + 1] + 100, 0);
         return out;
     }},
    {"cut inside a page", 1,
     [](const Bytes& file, const std::vector<size_t>& pages, size_t at) {
         return Bytes(file.begin(), file.begin() + (long)(pages[at] + pages[at + 1]) / 2);
     }},
    {"page spliced in from another recording of the same stream", 1,
     [](const Bytes& file, const std::vector<size_t>& pages, size_t at) {
         Bytes other = OggBytes(kRate, 2, kRate * kSeconds, [](int64_t frame, int channel) {
             return Hissing(frame + 1000, channel);
         });
         std::vector<size_t> otherPages = PageStarts(other);
         Bytes out(file.begin(), file.begin() + (long)pages[at]);
         out.insert(out.end(), other.begin() + (long)otherPages[at - 1],
                    other.begin() + (long)otherPages[at]);
         out.insert(out.end(), file.begin() + (long)pages[at], file.end());
         return out;
     }},
    {"granule position set back, checksum sealed again", 1,
     [](const Bytes& file, const std::vector<size_t>& pages, size_t at) {
         Bytes out = file;
         std::fill(out.begin() + (long)pages[at] + 6, out.begin() + (long)pages[at] + 14, 0);
         ResealPage(&out, pages[at], pages[at + 1]);
         return out;
     }},
    {"continuation flag flipped, checksum sealed again", 1,
     [](const Bytes& file, const std::vector<size_t>& pages, size_t at) {
         Bytes out = file;
         out[pages[at] + 5] ^= 1;
         ResealPage(&out, pages[at], pages[at + 1]);
         return out;
     }},
    {"codebook page zeroed", 0,
     [](const Bytes& file, const std::vector<size_t>& pages, size_t) {
         Bytes out = file;
         std::fill(out.begin() + (long)pages[1] + 27, out.begin() + (long)pages[2], 0);
         return out;
     }},
};

class DamagedOgg : public AudioTest {
  protected:
    void SetUp() override {
        AudioTest::SetUp();
        file = OggBytes(kRate, 2, kRate * kSeconds, Hissing);
        pages = PageStarts(file);
        ASSERT_GT(pages.size(), 8u);
        damagedPage = pages.size() / 2;
    }
    Bytes file;
    std::vector<size_t> pages;
    size_t damagedPage = 0;
};

// Mixes until the sound stops or limit frames have passed; the frames mixed.
int PlayedFrames(int sound, int limit) {
    int mixed = 0;
    while (SoundPlaying(sound) && mixed < limit) {
        Mix(kMixChunk);
        mixed += kMixChunk;
    }
    return mixed;
}

TEST_F(DamagedOgg, PlaysItsIntactPagesThenEnds) {
    std::string whole = WriteFixtureFile("whole.ogg", file);
    int reference = LoadWith(STORE_DECODED, whole);
    ASSERT_NE(reference, 0);
    PlaySound(reference, PLAY_ONCE, 1);
    std::vector<float> expected = Mix(kRate / 2);
    FreeSound(reference);
    Mix(FADE_FRAMES);

    for (const Damage& damage : kDamages) {
        std::string path = WriteFixtureFile("damaged.ogg", damage.apply(file, pages, damagedPage));
        for (int storage : {STORE_DECODED, STORE_COMPRESSED, STORE_STREAMED}) {
            SCOPED_TRACE(testing::Message() << damage.name << ", storage " << storage);
            int sound = LoadWith(storage, path);
            if (damage.intactPages == 0) {
                EXPECT_EQ(sound, 0);
                continue;
            }
            ASSERT_NE(sound, 0);
            PlaySound(sound, PLAY_ONCE, 1);
            // The pages before the damage sound exactly as in the whole file.
            std::vector<float> heard = Mix(kRate / 2);
            EXPECT_EQ(heard, expected);
            // Half-way through the file it ends, where an undamaged copy would go on.
            int played = kRate / 2 + PlayedFrames(sound, kRate * kSeconds);
            EXPECT_LT(played, kRate * kSeconds * 2 / 3);
            EXPECT_GT(played, kRate * kSeconds / 3);
            FreeSound(sound);
        }
    }
}

// Restarts and loops seek the decoder again and again: the path the fault was found on.
TEST_F(DamagedOgg, RestartsLoopsAndResumesGoOnWithoutHarm) {
    for (const Damage& damage : kDamages) {
        std::string path = WriteFixtureFile("damaged.ogg", damage.apply(file, pages, damagedPage));
        for (int storage : {STORE_COMPRESSED, STORE_STREAMED}) {
            SCOPED_TRACE(testing::Message() << damage.name << ", storage " << storage);
            int sound = LoadWith(storage, path);
            for (int restart = 0; restart < 3; restart++) {
                PlaySound(sound, PLAY_ONCE, 1);
                Mix(kRate / 4);
            }
            SetSoundLoopStart(sound, 250);
            PlaySound(sound, PLAY_LOOP, 1);
            Mix(kRate * kSeconds * 2); // loops over the intact part several times
            EXPECT_EQ(SoundPlaying(sound), damage.intactPages > 0);
            StopSound(sound);
            PlaySound(sound, PLAY_LOOP, 0);
            Mix(kRate);
            EXPECT_EQ(SoundPlaying(sound), damage.intactPages > 0);
            FreeSound(sound);
        }
        EXPECT_EQ(PlayVoiceFile(path.c_str()) == 0, damage.intactPages > 0);
        Mix(kRate * kSeconds);
        EXPECT_FALSE(VoicePlaying());
    }
}

} // namespace
