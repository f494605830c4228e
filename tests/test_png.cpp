// PNG decoding of every colour type to RGBA8, refusal of damaged or oversized files, and writing.
#include "allocation_watch.h"
#include "file_fixture.h"
#include "platform/internal.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// An image in one of the file's own formats; rows hold the file's packing (low depths packed,
// 16-bit samples big-endian).
struct PngImage {
    png_uint_32 width, height;
    int colourType, bitDepth, interlace;
    std::vector<png_color> palette;
    Bytes paletteAlpha;       // tRNS of a palette image
    int transparentGrey = -1; // tRNS of a grey image
    Bytes rows;
};

void AppendToBytes(png_structp png, png_bytep data, size_t count) {
    Bytes* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}
void NoFlush(png_structp) {}

// Encodes with libpng's writer. Without rows only the signature and header are written, which is
// how a file declaring an absurd size is made without writing its pixels.
Bytes EncodePng(const PngImage& image) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, AppendToBytes, NoFlush);
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_set_IHDR(png, info, image.width, image.height, image.bitDepth, image.colourType,
                 image.interlace, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!image.palette.empty())
        png_set_PLTE(png, info, image.palette.data(), (int)image.palette.size());
    if (!image.paletteAlpha.empty())
        png_set_tRNS(png, info, image.paletteAlpha.data(), (int)image.paletteAlpha.size(), nullptr);
    if (image.transparentGrey >= 0) {
        png_color_16 grey = {};
        grey.gray = (png_uint_16)image.transparentGrey;
        png_set_tRNS(png, info, nullptr, 0, &grey);
    }
    png_write_info(png, info);
    if (!image.rows.empty()) {
        size_t rowBytes = image.rows.size() / image.height;
        int passes = png_set_interlace_handling(png);
        for (int pass = 0; pass < passes; pass++)
            for (png_uint_32 y = 0; y < image.height; y++)
                png_write_row(png, image.rows.data() + y * rowBytes);
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    return out;
}

struct Decoded {
    uint8_t* pixels;
    int width, height;
};

Decoded Decode(const Bytes& bytes) {
    Decoded result = {nullptr, -1, -1};
    result.pixels = DecodePng(bytes.data(), bytes.size(), &result.width, &result.height);
    return result;
}

Bytes DecodeToVector(const Bytes& bytes, int* width, int* height) {
    uint8_t* pixels = DecodePng(bytes.data(), bytes.size(), width, height);
    if (!pixels) return {};
    Bytes result(pixels, pixels + (size_t)*width * *height * 4);
    free(pixels);
    return result;
}

// A 9x9 image touches all seven interlace passes; every pixel differs from its neighbours.
Bytes GradientRgba(int width, int height) {
    Bytes rgba;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            rgba.insert(rgba.end(), {(uint8_t)(x * 20), (uint8_t)(y * 20), (uint8_t)(x + y * 9),
                                     (uint8_t)(255 - x - y)});
    return rgba;
}

struct DecodeCase {
    const char* name;
    PngImage image;
    Bytes expectedRgba;
};

std::vector<DecodeCase> DecodeCases() {
    const int palette = PNG_COLOR_TYPE_PALETTE, grey = PNG_COLOR_TYPE_GRAY;
    const int greyAlpha = PNG_COLOR_TYPE_GRAY_ALPHA, rgb = PNG_COLOR_TYPE_RGB;
    const int rgba = PNG_COLOR_TYPE_RGB_ALPHA, flat = PNG_INTERLACE_NONE;
    return {
        // tRNS shorter than the palette: the last entry stays opaque.
        {"palette with tRNS",
         {3, 1, palette, 8, flat, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}, {0, 128}, -1, {2, 1, 0}},
         {0, 0, 255, 255, 0, 255, 0, 128, 255, 0, 0, 0}},
        // Ten 1-bit indices 1011000110 packed most significant bit first.
        {"1-bit palette",
         {10, 1, palette, 1, flat, {{10, 20, 30}, {200, 150, 100}}, {}, -1, {0xB1, 0x80}},
         {200, 150, 100, 255, 10,  20,  30,  255, 200, 150, 100, 255, 200, 150,
          100, 255, 10,  20,  30,  255, 10,  20,  30,  255, 10,  20,  30,  255,
          200, 150, 100, 255, 200, 150, 100, 255, 10,  20,  30,  255}},
        {"2-bit grey scaled to full range",
         {4, 1, grey, 2, flat, {}, {}, -1, {0x1B}},
         {0, 0, 0, 255, 85, 85, 85, 255, 170, 170, 170, 255, 255, 255, 255, 255}},
        {"grey with transparent value",
         {3, 1, grey, 8, flat, {}, {}, 7, {7, 8, 255}},
         {7, 7, 7, 0, 8, 8, 8, 255, 255, 255, 255, 255}},
        {"grey and alpha",
         {2, 1, greyAlpha, 8, flat, {}, {}, -1, {10, 20, 200, 255}},
         {10, 10, 10, 20, 200, 200, 200, 255}},
        // Low bytes differ from high bytes, so reading the wrong byte of a sample shows.
        {"16-bit RGB",
         {2,
          1,
          rgb,
          16,
          flat,
          {},
          {},
          -1,
          {0x12, 0x34, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0xFF, 0x34, 0x56, 0xC0, 0xD0}},
         {0x12, 0xFF, 0x00, 255, 0x80, 0x34, 0xC0, 255}},
        {"RGB gets opaque alpha",
         {2, 2, rgb, 8, flat, {}, {}, -1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
         {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255}},
        {"interlaced RGBA",
         {9, 9, rgba, 8, PNG_INTERLACE_ADAM7, {}, {}, -1, GradientRgba(9, 9)},
         GradientRgba(9, 9)},
    };
}

TEST(PngDecode, EveryFormatBecomesStraightRgba8) {
    for (const DecodeCase& c : DecodeCases()) {
        SCOPED_TRACE(c.name);
        Bytes file = EncodePng(c.image);
        ASSERT_FALSE(file.empty());
        int width = 0, height = 0;
        Bytes rgba = DecodeToVector(file, &width, &height);
        EXPECT_EQ(width, (int)c.image.width);
        EXPECT_EQ(height, (int)c.image.height);
        EXPECT_EQ(rgba, c.expectedRgba);
    }
}

TEST(PngDecode, TruncatedFilesAreRefused) {
    // Everything up to the end of the image data is needed; only the closing chunk may be lost.
    const size_t closingChunkBytes = 12;
    for (const DecodeCase& c : DecodeCases()) {
        SCOPED_TRACE(c.name);
        Bytes file = EncodePng(c.image);
        for (size_t length = 0; length < file.size() - closingChunkBytes; length++) {
            Bytes cut(file.begin(), file.begin() + length);
            Decoded decoded = Decode(cut);
            EXPECT_EQ(decoded.pixels, nullptr) << "length " << length;
            free(decoded.pixels);
        }
    }
}

TEST(PngDecode, CorruptedBytesAreRefused) {
    // Every chunk of this image is critical, so any damaged byte fails its chunk's CRC.
    PngImage image = {9,  9,  PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_ADAM7, {},
                      {}, -1, GradientRgba(9, 9)};
    Bytes file = EncodePng(image);
    const size_t signatureBytes = 8, closingChunkBytes = 12;
    for (uint8_t flip : {0x01, 0x20, 0x80}) {
        for (size_t at = signatureBytes; at < file.size() - closingChunkBytes; at++) {
            Bytes damaged = file;
            damaged[at] ^= flip;
            Decoded decoded = Decode(damaged);
            EXPECT_EQ(decoded.pixels, nullptr) << "byte " << at << " flipped by " << (int)flip;
            free(decoded.pixels);
        }
    }
}

TEST(PngDecode, GarbageIsRefused) {
    const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::mt19937 random(12345);
    for (size_t length : {0, 1, 7, 8, 9, 33, 100, 4096}) {
        for (bool withSignature : {false, true}) {
            Bytes garbage(length);
            for (uint8_t& b : garbage) b = (uint8_t)random();
            if (withSignature && length >= sizeof signature)
                std::copy(std::begin(signature), std::end(signature), garbage.begin());
            Decoded decoded = Decode(garbage);
            EXPECT_EQ(decoded.pixels, nullptr) << length << " bytes";
            free(decoded.pixels);
        }
    }
    int width, height;
    EXPECT_EQ(DecodePng(nullptr, 0, &width, &height), nullptr);
}

// 4096 on each side and 4 Mi pixels: several times the generator's largest picture (1280x474).
TEST(PngDecode, SizeLimitsOnEachSideAndOnThePixelCount) {
    struct SizeCase {
        png_uint_32 width, height;
        bool accepted;
    };
    const SizeCase cases[] = {{4096, 1, true},     {1, 4096, true},     {4097, 1, false},
                              {1, 4097, false},    {4096, 1024, true},  {1024, 4096, true},
                              {2048, 2049, false}, {4096, 1025, false}, {1280, 474, true}};
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // Whole valid grey files, so a refusal can only come from the size.
        PngImage image = {
            c.width, c.height, PNG_COLOR_TYPE_GRAY,          8, PNG_INTERLACE_NONE, {},
            {},      -1,       Bytes(c.width * c.height, 99)};
        Decoded decoded = Decode(EncodePng(image));
        EXPECT_EQ(decoded.pixels != nullptr, c.accepted);
        if (decoded.pixels) {
            EXPECT_EQ(decoded.width, (int)c.width);
            EXPECT_EQ(decoded.height, (int)c.height);
            size_t last = ((size_t)c.width * c.height - 1) * 4;
            EXPECT_EQ(decoded.pixels[last], 99);
            EXPECT_EQ(decoded.pixels[last + 3], 255);
        }
        free(decoded.pixels);
    }
}

TEST(PngDecode, HugeDeclaredSizeIsRefused) {
    // Only a header: sizing the buffer from it would ask for tens of gigabytes or more.
    // 8192 took hundreds of megabytes and seconds to refuse when the decoder went on to size
    // its buffer from the header; 4097 is just past the bound.
    for (png_uint_32 side : {4097u, 8192u, 100000u, (png_uint_32)PNG_UINT_31_MAX}) {
        PngImage header = {side, side, PNG_COLOR_TYPE_RGB_ALPHA, 16, PNG_INTERLACE_NONE, {}, {},
                           -1,   {}};
        Bytes file = EncodePng(header);
        ASSERT_FALSE(file.empty());
        Decoded decoded = Decode(file);
        EXPECT_EQ(decoded.pixels, nullptr) << side;
        free(decoded.pixels);
    }
}

size_t LargestAllocationWhileDecoding(const Bytes& file, bool* decoded) {
    Decoded result = {};
    size_t largest = LargestAllocationDuring([&] { result = Decode(file); });
    *decoded = result.pixels != nullptr;
    free(result.pixels);
    return largest;
}

// The CRC-32 every PNG chunk ends with, over its type and data.
uint32_t ChunkCrc(const uint8_t* bytes, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; i++) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; bit++) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

// The header and the start of an image-data chunk: the decoder reads this far before it sizes
// its buffer, and only finds the data missing afterwards.
Bytes HeaderAndDataStart(png_uint_32 width, png_uint_32 height, int colourType) {
    PngImage header = {width, height, colourType, 8, PNG_INTERLACE_NONE, {}, {}, -1, {}};
    Bytes file = EncodePng(header);
    const uint8_t chunk[] = {0, 0, 0, 16, 'I', 'D', 'A', 'T', 0, 0, 0, 0,
                             0, 0, 0, 0,  0,   0,   0,   0,   0, 0, 0, 0};
    file.insert(file.end(), std::begin(chunk), std::end(chunk));
    uint32_t crc = ChunkCrc(chunk + 4, sizeof chunk - 4);
    for (int shift : {24, 16, 8, 0}) file.push_back((uint8_t)(crc >> shift));
    return file;
}

// A header past the bounds is refused from the header alone: no buffer sized from it is ever
// asked for. (Without the check the 2049x2048 file asks for its 16 MB before finding no data.)
TEST(PngDecode, OversizedHeaderIsRefusedBeforeAnyPixelBufferIsMade) {
    if (!AllocationsWatchable()) GTEST_SKIP() << "watches allocations in the sanitizer build";
    const size_t pixelBuffer = 1024 * 1024 * 4;
    bool decoded = false;
    // The control: a picture within the bounds shows its pixel buffer being made.
    PngImage within = {1024, 1024, PNG_COLOR_TYPE_GRAY,  8, PNG_INTERLACE_NONE, {},
                       {},   -1,   Bytes(1024 * 1024, 7)};
    EXPECT_GE(LargestAllocationWhileDecoding(EncodePng(within), &decoded), pixelBuffer);
    EXPECT_TRUE(decoded);
    struct HeaderCase {
        png_uint_32 width, height;
        int colourType;
    };
    const HeaderCase cases[] = {{2049, 2048, PNG_COLOR_TYPE_GRAY},
                                {4097, 4097, PNG_COLOR_TYPE_RGB_ALPHA},
                                {8192, 8192, PNG_COLOR_TYPE_RGB_ALPHA}};
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Bytes file = HeaderAndDataStart(c.width, c.height, c.colourType);
        EXPECT_LT(LargestAllocationWhileDecoding(file, &decoded), pixelBuffer);
        EXPECT_FALSE(decoded);
    }
}

class PngWrite : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "png_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string PathOf(const char* name) const { return (folder / name).string(); }
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    std::filesystem::path folder;
};

TEST_F(PngWrite, RoundTripsPixelsFromPaddedRows) {
    const int width = 9, height = 9, stride = width * 4 + 12;
    Bytes packed = GradientRgba(width, height);
    Bytes padded(stride * height, 0xEE);
    for (int y = 0; y < height; y++)
        std::copy_n(packed.begin() + y * width * 4, width * 4, padded.begin() + y * stride);
    std::string path = PathOf("shot.png");

    ASSERT_EQ(WritePng(path.c_str(), padded.data(), width, height, stride), 0);
    int readW = 0, readH = 0;
    EXPECT_EQ(DecodeToVector(ReadFixtureFile(path), &readW, &readH), packed);
    EXPECT_EQ(readW, width);
    EXPECT_EQ(readH, height);
    // The temporary file was renamed, not left behind.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"shot.png"});
}

TEST_F(PngWrite, SamePixelsGiveSameBytes) {
    Bytes rgba = GradientRgba(5, 3);
    std::string first = PathOf("a.png"), second = PathOf("b.png");
    ASSERT_EQ(WritePng(first.c_str(), rgba.data(), 5, 3, 20), 0);
    ASSERT_EQ(WritePng(second.c_str(), rgba.data(), 5, 3, 20), 0);
    Bytes firstBytes = ReadFixtureFile(first);
    EXPECT_FALSE(firstBytes.empty());
    EXPECT_EQ(firstBytes, ReadFixtureFile(second));
}

TEST_F(PngWrite, ReplacesAnExistingFileWhole) {
    std::string path = PathOf("shot.png");
    Bytes big = GradientRgba(9, 9), small = GradientRgba(2, 1);
    ASSERT_EQ(WritePng(path.c_str(), big.data(), 9, 9, 36), 0);
    ASSERT_EQ(WritePng(path.c_str(), small.data(), 2, 1, 8), 0);
    int width = 0, height = 0;
    EXPECT_EQ(DecodeToVector(ReadFixtureFile(path), &width, &height), small);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"shot.png"});
}

TEST_F(PngWrite, FailuresLeaveTheFolderAsItWas) {
    std::string path = PathOf("shot.png");
    Bytes rgba = GradientRgba(4, 4);
    ASSERT_EQ(WritePng(path.c_str(), rgba.data(), 4, 4, 16), 0);
    Bytes before = ReadFixtureFile(path);

    struct BadCall {
        const char* name;
        int width, height, stride;
    };
    const BadCall calls[] = {
        {"zero width", 0, 4, 16},
        {"zero height", 4, 0, 16},
        {"stride shorter than a row", 4, 4, 15},
        {"wider than the limit", 8193, 1, 8193 * 4},
    };
    for (const BadCall& c : calls) {
        EXPECT_EQ(WritePng(path.c_str(), rgba.data(), c.width, c.height, c.stride), -1) << c.name;
    }
    std::string missingFolder = PathOf("missing/shot.png");
    EXPECT_EQ(WritePng(missingFolder.c_str(), rgba.data(), 4, 4, 16), -1);
    // A folder in the way is only found at the rename, after the whole file was written.
    std::string folderInTheWay = PathOf("taken");
    ASSERT_TRUE(std::filesystem::create_directory(folderInTheWay));
    EXPECT_EQ(WritePng(folderInTheWay.c_str(), rgba.data(), 4, 4, 16), -1);

    EXPECT_EQ(ReadFixtureFile(path), before);
    std::vector<std::string> entries = FolderEntries();
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"shot.png", "taken"}));
}

} // namespace
