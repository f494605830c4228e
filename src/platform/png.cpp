// PNG reading and writing through libpng. Errors longjmp back to a single cleanup path in
// each function, so a damaged file costs a nullptr and nothing else.
#include "platform/internal.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Our largest picture is 1280x474 and the tallest 1020 high; anything beyond these bounds is
// damage or hostility, and is refused from its header before a byte of it is decoded. The pixel
// bound keeps the largest buffer a file can ask for at 16 MB.
constexpr png_uint_32 MaxPngSide = 4096;
constexpr png_uint_32 MaxPngPixels = 4096 * 1024;
// Bounds what one ancillary chunk (text, colour profile) may allocate, compressed ones included.
constexpr png_alloc_size_t MaxPngChunkBytes = 1 << 20;
constexpr size_t PngSignatureBytes = 8;
constexpr int RgbaBytesPerPixel = 4;
constexpr png_byte OpaqueAlpha = 0xFF;
constexpr mode_t WrittenFileMode = 0644;
constexpr char TempSuffix[] = ".XXXXXX";

struct PngSource {
    const uint8_t* bytes;
    size_t size;
    size_t offset;
};

// The callers report failure with the file name; libpng's own messages would only be noise.
[[noreturn]] void StopOnPngError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void IgnorePngWarning(png_structp, png_const_charp) {}

void ReadPngSource(png_structp png, png_bytep out, size_t count) {
    PngSource* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source->size - source->offset) png_error(png, "file truncated");
    memcpy(out, source->bytes + source->offset, count);
    source->offset += count;
}

// Every colour type and depth becomes 8-bit R, G, B, A, with opaque alpha where there was none.
void RequestRgba8(png_structp png) {
    png_set_expand(png); // palette to RGB, grey below 8 bits to 8, tRNS to alpha
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, OpaqueAlpha, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
}

// Writes the whole image to an open file; 0 on success.
int WritePngToFile(FILE* file, const uint8_t* rgba, int width, int height, int stride) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, StopOnPngError, IgnorePngWarning);
    if (!png) return -1;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return -1;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return -1;
    }
    png_init_io(png, file);
    // No time or text chunks: the same pixels always give the same bytes.
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; y++) png_write_row(png, rgba + (size_t)y * stride);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return 0;
}

} // namespace

uint8_t* DecodePng(const uint8_t* bytes, size_t size, int* width, int* height) {
    if (!bytes || size < PngSignatureBytes || png_sig_cmp(bytes, 0, PngSignatureBytes) != 0)
        return nullptr;
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, StopOnPngError, IgnorePngWarning);
    if (!png) return nullptr;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return nullptr;
    }
    // Written after setjmp and read by the cleanup, hence volatile.
    uint8_t* volatile pixels = nullptr;
    png_bytep* volatile rows = nullptr;
    if (setjmp(png_jmpbuf(png))) {
        free(rows);
        free(pixels);
        png_destroy_read_struct(&png, &info, nullptr);
        return nullptr;
    }
    PngSource source = {bytes, size, 0};
    png_set_read_fn(png, &source, ReadPngSource);
    png_set_chunk_malloc_max(png, MaxPngChunkBytes);
    png_read_info(png, info);

    png_uint_32 imageW = png_get_image_width(png, info);
    png_uint_32 imageH = png_get_image_height(png, info);
    if (imageW > MaxPngSide || imageH > MaxPngSide || imageW * imageH > MaxPngPixels)
        png_error(png, "image too large");
    RequestRgba8(png);
    png_read_update_info(png, info);
    size_t rowBytes = png_get_rowbytes(png, info);
    if (rowBytes != (size_t)imageW * RgbaBytesPerPixel) png_error(png, "unexpected row size");
    if (imageH > SIZE_MAX / rowBytes) png_error(png, "image too large");

    pixels = static_cast<uint8_t*>(malloc(rowBytes * imageH));
    rows = static_cast<png_bytep*>(malloc(sizeof(png_bytep) * imageH));
    if (!pixels || !rows) png_error(png, "out of memory");
    for (png_uint_32 y = 0; y < imageH; y++) rows[y] = pixels + y * rowBytes;
    png_read_image(png, rows);

    free(rows);
    png_destroy_read_struct(&png, &info, nullptr);
    *width = (int)imageW;
    *height = (int)imageH;
    return pixels;
}

// Writes beside the target and renames over it, so a failure never leaves half a file.
int WritePng(const char* path, const uint8_t* rgba, int width, int height, int stride) {
    if (!path || !rgba || width <= 0 || height <= 0 || width > (int)MaxPngSide ||
        height > (int)MaxPngSide || stride < width * RgbaBytesPerPixel)
        return -1;
    char tempPath[PATH_MAX];
    if (snprintf(tempPath, sizeof tempPath, "%s%s", path, TempSuffix) >= (int)sizeof tempPath)
        return -1;
    int fd = mkstemp(tempPath);
    if (fd < 0) return -1;
    FILE* file = fdopen(fd, "wb");
    if (!file) {
        close(fd);
        unlink(tempPath);
        return -1;
    }
    int result = fchmod(fd, WrittenFileMode);
    if (result == 0) result = WritePngToFile(file, rgba, width, height, stride);
    if (fflush(file) != 0 || ferror(file)) result = -1;
    if (fclose(file) != 0) result = -1;
    if (result == 0 && rename(tempPath, path) != 0) result = -1;
    if (result != 0) unlink(tempPath);
    return result;
}
