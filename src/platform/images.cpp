// Image handles: PNG loading (pixels decoded on any thread, textures made on the main thread),
// grids of cells over one sheet, screen-sized images for captures and draw targets.
#include "blend.h"
#include "image_table.h"
#include "platform.h"

#include <cstdlib>
#include <cstring>

Sheet Sheets[MAX_SHEETS];
ImageRecord Images[MAX_IMAGES];

// Image files larger than this are refused rather than read.
static const size_t MaxImageFileBytes = 64u << 20;

ImageRecord* ImageOf(int handle) {
    if (handle <= 0 || handle >= MAX_IMAGES || Images[handle].sheet == 0) return nullptr;
    return &Images[handle];
}

static int FindFreeSheet() {
    for (int i = 1; i < MAX_SHEETS; i++)
        if (Sheets[i].refs == 0 && !Sheets[i].pixels && !Sheets[i].texture) return i;
    return 0;
}

// Finds a run of count free image records, so the cells of a grid get consecutive handles.
static int FindFreeImageRun(int count) {
    int run = 0;
    for (int i = 1; i < MAX_IMAGES; i++) {
        run = Images[i].sheet == 0 ? run + 1 : 0;
        if (run == count) return i - count + 1;
    }
    return 0;
}

static void ReleaseSheet(int sheet) {
    Sheet* s = &Sheets[sheet];
    if (--s->refs > 0) return;
    if (s->texture) DestroyTexture(s->texture);
    free(s->pixels);
    *s = Sheet{};
}

// Decodes a PNG into a new sheet; returns the sheet index or 0.
static int LoadSheet(const char* path) {
    size_t size = 0;
    uint8_t* bytes = ReadWholeFile(path, MaxImageFileBytes, &size);
    if (!bytes) return 0;
    int width = 0, height = 0;
    uint8_t* rgba = DecodePng(bytes, size, &width, &height);
    free(bytes);
    if (!rgba) return 0;
    // Store as ARGB8888, the software renderer's own format, so copies need no conversion.
    uint32_t* argb = (uint32_t*)rgba;
    for (int i = 0; i < width * height; i++) {
        const uint8_t* p = rgba + 4 * i;
        argb[i] = (uint32_t)p[3] << 24 | (uint32_t)p[0] << 16 | (uint32_t)p[1] << 8 | p[2];
    }
    int sheet = FindFreeSheet();
    if (!sheet) {
        free(rgba);
        return 0;
    }
    Sheets[sheet] = Sheet{0, nullptr, argb, width, height, 0};
    return sheet;
}

int LoadImage(const char* path) {
    int handle = 0;
    LoadImageGrid(path, 1, 1, 1, 0, 0, &handle);
    return handle;
}

int LoadImageGrid(const char* path, int total, int columns, int rows, int cellW, int cellH,
                  int* handles) {
    std::lock_guard<std::recursive_mutex> hold(PlatformLock);
    for (int i = 0; i < total; i++) handles[i] = 0;
    if (total <= 0 || columns <= 0 || rows <= 0 || total > columns * rows) return -1;
    int sheet = LoadSheet(path);
    if (!sheet) return -1;
    Sheet* s = &Sheets[sheet];
    // A single image takes the whole picture; a grid must fit inside it.
    if (cellW <= 0 || cellH <= 0) {
        cellW = s->width;
        cellH = s->height;
    }
    int first = FindFreeImageRun(total);
    if (cellW * columns > s->width || cellH * rows > s->height || !first) {
        s->refs = 1;
        ReleaseSheet(sheet);
        return -1;
    }
    for (int i = 0; i < total; i++) {
        int x = (i % columns) * cellW, y = (i / columns) * cellH;
        RowSpan* spans = (RowSpan*)malloc(cellH * sizeof(RowSpan));
        if (spans) FindRowSpans(s->pixels + y * s->width + x, s->width, cellW, cellH, spans);
        Images[first + i] = ImageRecord{sheet, x, y, cellW, cellH, nullptr, spans, nullptr};
        handles[i] = first + i;
    }
    s->refs = total;
    return 0;
}

int MakeScreenImage() {
    std::lock_guard<std::recursive_mutex> hold(PlatformLock);
    int sheet = FindFreeSheet();
    int handle = FindFreeImageRun(1);
    if (!sheet || !handle || !MainRenderer) return 0;
    SDL_Texture* texture = SDL_CreateTexture(MainRenderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, SCREEN_W, SCREEN_H);
    if (!texture) return 0;
    Sheets[sheet] = Sheet{1, texture, nullptr, SCREEN_W, SCREEN_H, 1};
    Images[handle] = ImageRecord{sheet, 0, 0, SCREEN_W, SCREEN_H, nullptr, nullptr, nullptr};
    return handle;
}

void FreeImage(int handle) {
    std::lock_guard<std::recursive_mutex> hold(PlatformLock);
    ImageRecord* image = ImageOf(handle);
    if (!image) return;
    FlushSprites();
    FreeRotationCache(image);
    free(image->spans);
    free(image->premultiplied);
    int sheet = image->sheet;
    *image = ImageRecord{};
    ReleaseSheet(sheet);
}

// Made whole and then published, so the main thread drawing and the thread turning pictures
// ahead can both ask for it at once: the first to finish wins and the other's copy is freed.
const uint32_t* PremultipliedPixelsOf(ImageRecord* image) {
    const Sheet* sheet = &Sheets[image->sheet];
    uint32_t* made = __atomic_load_n(&image->premultiplied, __ATOMIC_ACQUIRE);
    if (made || !sheet->pixels) return made;
    uint32_t* pixels = (uint32_t*)malloc((size_t)image->width * image->height * 4);
    if (!pixels) return nullptr;
    for (int row = 0; row < image->height; row++)
        PremultiplyPixels(sheet->pixels + (image->y + row) * sheet->width + image->x,
                          pixels + row * image->width, image->width);
    if (__atomic_compare_exchange_n(&image->premultiplied, &made, pixels, false, __ATOMIC_ACQ_REL,
                                    __ATOMIC_ACQUIRE))
        return pixels;
    free(pixels);
    return made;
}

void GetImageSize(int handle, int* width, int* height) {
    ImageRecord* image = ImageOf(handle);
    *width = image ? image->width : 0;
    *height = image ? image->height : 0;
}

SDL_Texture* TextureOf(const ImageRecord* image) {
    Sheet* s = &Sheets[image->sheet];
    if (s->texture || !s->pixels || !MainRenderer) return s->texture;
    s->texture = SDL_CreateTexture(MainRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                   s->width, s->height);
    if (s->texture) {
        SDL_UpdateTexture(s->texture, nullptr, s->pixels, s->width * 4);
        ForgetTextureState();
    }
    return s->texture;
}

SDL_Texture* TargetTextureOf(int handle) {
    ImageRecord* image = ImageOf(handle);
    return image && Sheets[image->sheet].target ? Sheets[image->sheet].texture : nullptr;
}

void UploadPendingImages() {
    // The software path blends from the decoded pixels; SDL's copy of a picture is made only
    // the first time something goes through SDL's own drawing, and most pictures never do.
    if (SoftwareRenderer) return;
    std::lock_guard<std::recursive_mutex> hold(PlatformLock);
    for (int i = 1; i < MAX_IMAGES; i++)
        if (Images[i].sheet) TextureOf(&Images[i]);
}

void CaptureToImage(int x1, int y1, int x2, int y2, int handle) {
    ImageRecord* image = ImageOf(handle);
    if (!image || !DrawingEnabled || !MainRenderer) return;
    SDL_Texture* texture = TextureOf(image);
    SDL_Rect area = {x1, y1, x2 - x1, y2 - y1};
    if (!texture || area.w <= 0 || area.h <= 0 || area.w > image->width || area.h > image->height)
        return;
    FlushSprites();
    // A capture happens a few times per stage, so a read-back is cheap enough on every renderer.
    static uint32_t capture[SCREEN_W * SCREEN_H];
    if (area.w * area.h > SCREEN_W * SCREEN_H) return;
    if (SDL_RenderReadPixels(MainRenderer, &area, SDL_PIXELFORMAT_ARGB8888, capture, area.w * 4))
        return;
    SDL_Rect where = {image->x, image->y, area.w, area.h};
    SDL_UpdateTexture(texture, &where, capture, area.w * 4);
}
