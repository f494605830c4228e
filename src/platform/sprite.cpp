// The sprite path, where tens of thousands of bullets a frame are drawn.
// GPU renderers: quads are batched into SDL_RenderGeometry calls, flushed only when the
// texture or the blend state changes. The software renderer rotates badly but copies fast,
// so rotated bullets come from tiles pre-rotated in a few dozen angle steps at load, and other
// turned pictures from our own triangles (draw.cpp).
#include "blend.h"
#include "image_table.h"
#include "platform.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

int PlainSpritePath;

void SetSpritePath(int plain) {
    FlushSprites();
    PlainSpritePath = plain;
}

// ---- Batched quads ----------------------------------------------------------------------------

enum { BATCH_VERTICES = 8192, BATCH_INDICES = BATCH_VERTICES * 3 / 2 };

static SDL_Vertex BatchVertices[BATCH_VERTICES];
static int BatchIndices[BATCH_INDICES];
static int BatchVertexCount, BatchIndexCount;
static SDL_Texture* BatchTexture;
static SDL_BlendMode BatchBlend;
static SDL_ScaleMode BatchScale;

void FlushSprites() {
    FlushDirectBlits();
    if (BatchIndexCount > 0 && MainRenderer)
        SDL_RenderGeometry(MainRenderer, BatchTexture, BatchVertices, BatchVertexCount,
                           BatchIndices, BatchIndexCount);
    BatchVertexCount = BatchIndexCount = 0;
}

// Starts a new batch when the texture or its state differs, or when there is no room.
static void PrepareBatch(SDL_Texture* texture, int transparent, int vertices, int indices) {
    SDL_BlendMode blend = SdlBlendOf(transparent);
    SDL_ScaleMode scale =
        CurrentDraw.filter == FILTER_BILINEAR ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    if (texture != BatchTexture || blend != BatchBlend || scale != BatchScale ||
        BatchVertexCount + vertices > BATCH_VERTICES || BatchIndexCount + indices > BATCH_INDICES) {
        FlushSprites();
        BatchTexture = texture;
        BatchBlend = blend;
        BatchScale = scale;
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureScaleMode(texture, scale);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        ForgetTextureState();
    }
}

const int QuadTriangleOrder[6] = {0, 1, 2, 0, 2, 3};

void ImageCornerUvs(const ImageRecord* image, int mirror, SDL_FPoint* uv) {
    const Sheet* sheet = &Sheets[image->sheet];
    float u0 = (float)image->x / sheet->width, v0 = (float)image->y / sheet->height;
    float u1 = (float)(image->x + image->width) / sheet->width;
    float v1 = (float)(image->y + image->height) / sheet->height;
    if (mirror) {
        float swap = u0;
        u0 = u1;
        u1 = swap;
    }
    uv[0] = SDL_FPoint{u0, v0};
    uv[1] = SDL_FPoint{u1, v0};
    uv[2] = SDL_FPoint{u1, v1};
    uv[3] = SDL_FPoint{u0, v1};
}

void QueueImageQuad(const ImageRecord* image, const SDL_FPoint* corners, int transparent,
                    int mirror) {
    SDL_Texture* texture = TextureOf(image);
    if (!texture) return;
    SDL_FPoint uv[4];
    ImageCornerUvs(image, mirror, uv);
    PrepareBatch(texture, transparent, 4, 6);
    SDL_Color colour = CurrentVertexColour();
    int base = BatchVertexCount;
    for (int i = 0; i < 4; i++) BatchVertices[base + i] = SDL_Vertex{corners[i], colour, uv[i]};
    for (int i = 0; i < 6; i++) BatchIndices[BatchIndexCount++] = base + QuadTriangleOrder[i];
    BatchVertexCount += 4;
}

void QueueTriangles(const ImageRecord* image, const SDL_Vertex* vertices, int count,
                    int transparent) {
    SDL_Texture* texture = TextureOf(image);
    if (!texture || count > BATCH_VERTICES) return;
    PrepareBatch(texture, transparent, count, count);
    for (int i = 0; i < count; i++) {
        BatchVertices[BatchVertexCount] = vertices[i];
        BatchIndices[BatchIndexCount++] = BatchVertexCount++;
    }
    // The software renderer keeps no state between geometry calls worth batching for.
    if (SoftwareRenderer) FlushSprites();
}

// ---- Pre-rotated tiles ------------------------------------------------------------------------

// Tiles whose rotated square would be bigger than this are rotated the slow way.
enum { MAX_ROTATED_CELL = 160, MIN_ANGLE_STEPS = 16, MAX_ANGLE_STEPS = 96 };

struct RotationCache {
    SDL_Texture* atlas;
    int cell;  // side of one rotated tile
    int steps; // angle steps over a full turn
    // Each tile trimmed to its visible pixels: fewer pixels to blend on every copy.
    SDL_Rect visible[MAX_ANGLE_STEPS];
    uint32_t* tiles[MAX_ANGLE_STEPS]; // each tile's visible pixels, for our own blending
    RowSpan* spans[MAX_ANGLE_STEPS];  // and where each of its rows holds them
    int columns;                      // tiles per atlas row
    int rows;
};

// Bilinear sample of premultiplied colour, so transparent edges do not darken the tile.
static void SampleBilinear(const uint32_t* pixels, int stride, int x0, int y0, int w, int h,
                           double sx, double sy, double* out) {
    out[0] = out[1] = out[2] = out[3] = 0;
    int ix = (int)floor(sx), iy = (int)floor(sy);
    double fx = sx - ix, fy = sy - iy;
    for (int j = 0; j < 2; j++) {
        for (int i = 0; i < 2; i++) {
            int px = ix + i, py = iy + j;
            if (px < 0 || py < 0 || px >= w || py >= h) continue;
            uint32_t p = pixels[(y0 + py) * stride + x0 + px];
            double weight = (i ? fx : 1 - fx) * (j ? fy : 1 - fy);
            double alpha = (p >> 24) / 255.0 * weight;
            out[0] += alpha * (p >> 16 & 255);
            out[1] += alpha * (p >> 8 & 255);
            out[2] += alpha * (p & 255);
            out[3] += alpha;
        }
    }
}

// Narrows [from, to] to the t where start + t * step lies strictly between lo and hi: the
// tile columns whose source point is near enough to the picture for a bilinear tap to reach it.
static void NarrowColumns(double start, double step, double lo, double hi, double* from,
                          double* to) {
    if (step == 0) {
        if (start <= lo || start >= hi) *to = *from - 1;
        return;
    }
    double a = (lo - start) / step, b = (hi - start) / step;
    *from = fmax(*from, fmin(a, b));
    *to = fmin(*to, fmax(a, b));
}

// Rotates the image into a tile buffer of cell x cell pixels; returns the rectangle of its
// visible pixels within the tile.
static SDL_Rect RotateIntoTile(const ImageRecord* image, double angle, int cell, uint32_t* tile) {
    const Sheet* sheet = &Sheets[image->sheet];
    double c = cos(angle), s = sin(angle);
    double centreX = image->width / 2.0, centreY = image->height / 2.0;
    int left = cell, top = cell, right = -1, bottom = -1;
    memset(tile, 0, (size_t)cell * cell * 4);
    for (int ty = 0; ty < cell; ty++) {
        // Inverse rotation from the tile's pixel centre back into the source image; along a
        // row both source coordinates move linearly with tx.
        double dx0 = 0.5 - cell / 2.0, dy = ty + 0.5 - cell / 2.0;
        double sx0 = dx0 * c + dy * s + centreX - 0.5, sxStep = c;
        double sy0 = -dx0 * s + dy * c + centreY - 0.5, syStep = -s;
        // Only the columns whose point lies within a pixel of the picture can show anything.
        double from = 0, to = cell - 1;
        NarrowColumns(sx0, sxStep, -1, image->width, &from, &to);
        NarrowColumns(sy0, syStep, -1, image->height, &from, &to);
        if (!(from <= to)) continue; // no such column (or a point that is not a number)
        int first = (int)floor(from), last = (int)ceil(to);
        for (int tx = first; tx <= last; tx++) {
            double sum[4];
            SampleBilinear(sheet->pixels, sheet->width, image->x, image->y, image->width,
                           image->height, sx0 + tx * sxStep, sy0 + tx * syStep, sum);
            uint32_t a = (uint32_t)(sum[3] * 255 + 0.5);
            if (a == 0) continue;
            // Kept premultiplied, as our own blending wants them.
            uint32_t r = (uint32_t)(sum[0] + 0.5), g = (uint32_t)(sum[1] + 0.5),
                     b = (uint32_t)(sum[2] + 0.5);
            tile[ty * cell + tx] = a << 24 | r << 16 | g << 8 | b;
            left = tx < left ? tx : left;
            right = tx > right ? tx : right;
            top = ty < top ? ty : top;
            bottom = ty > bottom ? ty : bottom;
        }
    }
    if (right < 0) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

static RotationCache* BuildRotationCache(const ImageRecord* image) {
    const Sheet* sheet = &Sheets[image->sheet];
    double radius =
        sqrt((double)image->width * image->width + (double)image->height * image->height) / 2;
    int cell = (int)ceil(radius * 2) + 2;
    if (!sheet->pixels || cell > MAX_ROTATED_CELL) return nullptr;
    // Enough steps that a tile's outermost pixel moves about a pixel and a half per step.
    int steps = (int)ceil(2 * M_PI * radius / 1.5);
    steps = steps < MIN_ANGLE_STEPS   ? MIN_ANGLE_STEPS
            : steps > MAX_ANGLE_STEPS ? MAX_ANGLE_STEPS
                                      : steps;
    int columns = (int)ceil(sqrt((double)steps));
    int rows = (steps + columns - 1) / columns;
    RotationCache* cache = (RotationCache*)calloc(1, sizeof(RotationCache));
    if (!cache) return nullptr;
    cache->cell = cell;
    cache->rows = rows;
    cache->steps = steps;
    cache->columns = columns;
    return cache;
}

// Copies a tile into the atlas texture.
static void UploadTile(RotationCache* cache, int step) {
    const SDL_Rect* visible = &cache->visible[step];
    if (!cache->tiles[step] || visible->w == 0) return;
    // SDL blends straight colours.
    static uint32_t straight[MAX_ROTATED_CELL * MAX_ROTATED_CELL];
    UnpremultiplyPixels(cache->tiles[step], straight, visible->w * visible->h);
    SDL_UpdateTexture(cache->atlas, visible, straight, visible->w * 4);
}

// Rotates one angle step, ahead of play.
static void BuildTile(RotationCache* cache, const ImageRecord* image, int step) {
    static uint32_t tile[MAX_ROTATED_CELL * MAX_ROTATED_CELL];
    int cell = cache->cell;
    SDL_Rect visible = RotateIntoTile(image, 2 * M_PI * step / cache->steps, cell, tile);
    SDL_Rect where = {(step % cache->columns) * cell, (step / cache->columns) * cell, cell, cell};
    cache->visible[step] = SDL_Rect{where.x + visible.x, where.y + visible.y, visible.w, visible.h};
    if (visible.w == 0) return;
    // The pixels, then the rows' spans, in one block.
    size_t pixelBytes = (size_t)visible.w * visible.h * 4;
    uint32_t* pixels = (uint32_t*)malloc(pixelBytes + visible.h * sizeof(RowSpan));
    if (!pixels) return;
    RowSpan* spans = (RowSpan*)((uint8_t*)pixels + pixelBytes);
    for (int row = 0; row < visible.h; row++)
        memcpy(pixels + row * visible.w, tile + (visible.y + row) * cell + visible.x,
               (size_t)visible.w * 4);
    FindRowSpans(pixels, visible.w, visible.w, visible.h, spans);
    cache->tiles[step] = pixels;
    cache->spans[step] = spans;
}

// The tiles as one texture, made only when a tile has to go through SDL (a target that is not
// the software back buffer); the tiles, all built before the cache was published, go into it.
static SDL_Texture* AtlasOf(RotationCache* cache) {
    if (cache->atlas) return cache->atlas;
    int cell = cache->cell;
    cache->atlas =
        SDL_CreateTexture(MainRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                          cache->columns * cell, cache->rows * cell);
    if (!cache->atlas) return nullptr;
    SDL_SetTextureBlendMode(cache->atlas, SDL_BLENDMODE_BLEND);
    for (int step = 0; step < cache->steps; step++) UploadTile(cache, step);
    return cache->atlas;
}

int DrawPreRotated(ImageRecord* image, double x, double y, double scale, double angle,
                   int transparent, int mirror) {
    // Only tiles prepared ahead are used: building one costs more than drawing the picture
    // turned by our own triangles, which is what every other picture gets.
    RotationCache* cache = __atomic_load_n(&image->rotation, __ATOMIC_ACQUIRE);
    if (!cache || mirror) return 0;
    double turns = angle / (2 * M_PI);
    int step = (int)((turns - floor(turns)) * cache->steps + 0.5) % cache->steps;
    const SDL_Rect* visible = &cache->visible[step];
    if (visible->w == 0) return 1;
    // The visible part keeps its place relative to the tile's centre, which lands on (x, y).
    double tileX = (step % cache->columns) * cache->cell,
           tileY = (step / cache->columns) * cache->cell;
    double half = cache->cell / 2.0;
    double left = x + (visible->x - tileX - half) * scale,
           top = y + (visible->y - tileY - half) * scale;
    if (cache->tiles[step]) {
        int x0 = (int)floor(left + 0.5), y0 = (int)floor(top + 0.5);
        int drawn = scale == 1
                        ? DirectBlit(cache->tiles[step], visible->w, visible->w, visible->h, x0, y0,
                                     transparent ? cache->spans[step] : nullptr, transparent, 1)
                        : DirectBlitScaled(cache->tiles[step], visible->w, visible->w, visible->h,
                                           x0, y0, (int)(visible->w * scale + 0.5),
                                           (int)(visible->h * scale + 0.5), transparent, 1);
        if (drawn) return 1;
    }
    if (!AtlasOf(cache)) return 0;
    SDL_FRect where = {(float)left, (float)top, (float)(visible->w * scale),
                       (float)(visible->h * scale)};
    ApplyTextureState(cache->atlas, transparent);
    SDL_RenderCopyF(MainRenderer, cache->atlas, visible, &where);
    return 1;
}

// Every tile is built before the cache is published, so the main thread, which may be drawing
// the picture by triangles meanwhile, never sees half a cache.
void PrepareRotatedTiles(ImageRecord* image) {
    if (__atomic_load_n(&image->rotation, __ATOMIC_ACQUIRE)) return;
    RotationCache* cache = BuildRotationCache(image);
    if (!cache) return;
    for (int step = 0; step < cache->steps; step++) BuildTile(cache, image, step);
    __atomic_store_n(&image->rotation, cache, __ATOMIC_RELEASE);
}

int RotatedTilesReady(int handle) {
    std::lock_guard<std::recursive_mutex> hold(PlatformLock);
    ImageRecord* image = ImageOf(handle);
    RotationCache* cache = image ? image->rotation : nullptr;
    return cache ? cache->steps : 0;
}

void FreeRotationCache(ImageRecord* image) {
    RotationCache* cache = image->rotation;
    if (!cache) return;
    for (uint32_t* tile : cache->tiles) free(tile);
    DestroyTexture(cache->atlas);
    free(cache);
    image->rotation = nullptr;
}
