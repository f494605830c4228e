/*
 * Encodes float samples to WAV or Ogg Vorbis bytes entirely in memory through libsndfile's virtual
 * I/O. MemoryFile and the Memory callbacks act as a seekable file over a byte vector, and
 * EncodeInMemory opens, writes and closes through them. WAV bytes then go to WriteIfChanged.
 * Vorbis bytes go through SetOggSerial, which stamps a fixed serial on every page and recomputes
 * each page's CRC from a compile-time table.
 */
#include "sound_files.h"

#include "dsp.h"
#include "output.h"

#include <sndfile.h>

#include <array>
#include <cstdio>
#include <cstring>

// Frames per sf_writef_float call; e.g. 10000 frames go out as 4096, 4096 and 1808.
constexpr size_t WRITE_CHUNK_FRAMES = 4096; // libsndfile's Vorbis writer crashes on huge writes
// Ogg page header layout: 27 fixed bytes, followed by as many lacing bytes as the count at offset
// 26.
constexpr size_t OGG_HEADER_BYTES = 27;
constexpr size_t OGG_SERIAL_AT = 14;
constexpr size_t OGG_CHECKSUM_AT = 22;
constexpr size_t OGG_SEGMENT_COUNT_AT = 26;
static const double VORBIS_QUALITY = 0.4; // libsndfile's 0..1 scale; about 128 kbit/s stereo

namespace {
// A growing byte buffer that libsndfile reads and writes as if it were a file.
struct MemoryFile {
    std::vector<uint8_t>* bytes;
    sf_count_t position;
};
} // namespace

static sf_count_t MemoryLength(void* user) {
    return (sf_count_t)((MemoryFile*)user)->bytes->size();
}

// Any whence other than SEEK_SET or SEEK_CUR counts from the end. Seeking past the end is allowed:
// a later read returns 0 and a later write grows the vector.
static sf_count_t MemorySeek(sf_count_t offset, int whence, void* user) {
    MemoryFile* file = (MemoryFile*)user;
    sf_count_t base = whence == SEEK_SET   ? 0
                      : whence == SEEK_CUR ? file->position
                                           : (sf_count_t)file->bytes->size();
    if (base + offset < 0) return -1;
    file->position = base + offset;
    return file->position;
}

// Reads clamp to what lies after position; e.g. asking 10 with 4 left copies 4, and at or past the
// end copies 0.
static sf_count_t MemoryRead(void* data, sf_count_t count, void* user) {
    MemoryFile* file = (MemoryFile*)user;
    sf_count_t available = (sf_count_t)file->bytes->size() - file->position;
    if (count > available) count = available > 0 ? available : 0;
    if (count > 0) memcpy(data, file->bytes->data() + file->position, (size_t)count);
    file->position += count;
    return count;
}

// resize zero-fills any gap left by a seek past the end before the copy lands.
static sf_count_t MemoryWrite(const void* data, sf_count_t count, void* user) {
    MemoryFile* file = (MemoryFile*)user;
    size_t end = (size_t)(file->position + count);
    if (end > file->bytes->size()) file->bytes->resize(end);
    memcpy(file->bytes->data() + file->position, data, (size_t)count);
    file->position += count;
    return count;
}

static sf_count_t MemoryTell(void* user) {
    return ((MemoryFile*)user)->position;
}

static SF_VIRTUAL_IO MemoryIo = {MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};

// Returns 0 or -1. The MemoryFile lives in this frame, so sf_close must run before returning.
static int EncodeInMemory(int format, const float* samples, size_t frames, int channels,
                          std::vector<uint8_t>* encoded) {
    encoded->clear();
    MemoryFile file = {encoded, 0};
    SF_INFO info = {};
    info.samplerate = SOUND_RATE;
    info.channels = channels;
    info.format = format;
    SNDFILE* sound = sf_open_virtual(&MemoryIo, SFM_WRITE, &info, &file);
    if (!sound) return -1;
    int failed = 0;
    // The quality is set before any samples are written.
    if ((format & SF_FORMAT_SUBMASK) == SF_FORMAT_VORBIS) {
        double quality = VORBIS_QUALITY;
        failed =
            sf_command(sound, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality) != SF_TRUE;
    }
    for (size_t done = 0; !failed && done < frames; done += WRITE_CHUNK_FRAMES) {
        sf_count_t count =
            (sf_count_t)(frames - done < WRITE_CHUNK_FRAMES ? frames - done : WRITE_CHUNK_FRAMES);
        // The samples are interleaved, so frame done starts done*channels floats in.
        failed = sf_writef_float(sound, samples + done * channels, count) != count;
    }
    // Close runs even after a failed write, so the handle is always released, and a failed close
    // also fails the encode.
    failed |= sf_close(sound) != 0;
    return failed ? -1 : 0;
}

int WriteWave(const char* path, const float* samples, size_t frames, int channels) {
    std::vector<uint8_t> encoded;
    if (EncodeInMemory(SF_FORMAT_WAV | SF_FORMAT_PCM_16, samples, frames, channels, &encoded) != 0)
        return -1;
    return WriteIfChanged(path, encoded.data(), encoded.size());
}

static int SetOggSerial(uint8_t* bytes, size_t size, uint32_t serial);

int EncodeVorbis(const float* interleaved, size_t frames, int channels, uint32_t serial,
                 std::vector<uint8_t>* encoded) {
    if (EncodeInMemory(SF_FORMAT_OGG | SF_FORMAT_VORBIS, interleaved, frames, channels, encoded) !=
        0)
        return -1;
    return SetOggSerial(encoded->data(), encoded->size(), serial);
}

// The Ogg page checksum: CRC-32 with polynomial 0x04c11db7, MSB first, no reflection.
static constexpr std::array<uint32_t, 256> MakeOggCrcTable() {
    std::array<uint32_t, 256> table = {};
    for (uint32_t i = 0; i < 256; i++) {
        // Entry i is the remainder of byte i shifted to the top 8 bits; e.g. i=1 gives 0x04c11db7.
        uint32_t r = i << 24;
        for (int bit = 0; bit < 8; bit++) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
        table[i] = r;
    }
    return table;
}
static constexpr std::array<uint32_t, 256> OggCrcTable = MakeOggCrcTable();

// Least significant byte first, as Ogg stores its header fields.
static void PutLittle32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; i++) at[i] = (uint8_t)(value >> (8 * i));
}

// Sets the serial number of every Ogg page and recomputes the page checksums. 0 on success,
// -1 when the bytes are not a well-formed run of Ogg pages.
static int SetOggSerial(uint8_t* bytes, size_t size, uint32_t serial) {
    size_t page = 0;
    while (page < size) {
        if (size - page < OGG_HEADER_BYTES || memcmp(bytes + page, "OggS", 4) != 0) return -1;
        size_t segments = bytes[page + OGG_SEGMENT_COUNT_AT];
        size_t headerBytes = OGG_HEADER_BYTES + segments;
        if (size - page < headerBytes) return -1;
        // A page is its header plus the sum of its lacing values; e.g. segments 255 and 10 give
        // 27+2+265 = 294 bytes.
        size_t pageBytes = headerBytes;
        for (size_t i = 0; i < segments; i++) pageBytes += bytes[page + OGG_HEADER_BYTES + i];
        if (size - page < pageBytes) return -1;
        uint8_t* header = bytes + page;
        PutLittle32(header + OGG_SERIAL_AT, serial);
        // The checksum field must read zero while the CRC runs over the whole page.
        PutLittle32(header + OGG_CHECKSUM_AT, 0);
        uint32_t crc = 0;
        for (size_t i = 0; i < pageBytes; i++)
            crc = (crc << 8) ^ OggCrcTable[((crc >> 24) ^ header[i]) & 0xff];
        PutLittle32(header + OGG_CHECKSUM_AT, crc);
        page += pageBytes;
    }
    return 0;
}
