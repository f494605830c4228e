// Direct blits into the software back buffer. SDL's software blitter blends a pixel at a time
// and was most of a bullet-heavy frame; ours blends eight (or four) at a time, and a long run
// of blits is queued and then blended by two threads, each owning one band of rows, so the
// picture is exactly what one thread drawing them in order would make.
#include "blend.h"
#include "image_table.h"
#include "platform.h"

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <thread>

static BlendRectRoutine WidestBlendRect() {
    __builtin_cpu_init(); // may run before the library's own start-up code
    return __builtin_cpu_supports("avx2") ? BlendRectAvx2 : BlendRectSse2;
}
const BlendRectRoutine BlendRect = WidestBlendRect();

BlendSetting CurrentBlendSetting(int transparent) {
    int mode = CurrentDraw.blendMode;
    int alpha = mode == BLEND_NONE ? 255 : CurrentDraw.blendParam;
    BlendSetting setting;
    setting.blue = (uint8_t)CurrentDraw.blue;
    setting.green = (uint8_t)CurrentDraw.green;
    setting.red = (uint8_t)CurrentDraw.red;
    setting.alpha = (uint8_t)alpha;
    setting.modulated = CurrentDraw.red != 255 || CurrentDraw.green != 255 ||
                        CurrentDraw.blue != 255 || alpha != 255;
    setting.additive = mode == BLEND_ADD;
    setting.opaque = mode == BLEND_NONE && !transparent;
    return setting;
}

void FindRowSpans(const uint32_t* pixels, int stride, int w, int h, RowSpan* spans) {
    for (int row = 0; row < h; row++) {
        const uint32_t* line = pixels + row * stride;
        int first = 0, last = w - 1;
        while (first <= last && (line[first] >> 24) == 0) first++;
        while (last >= first && (line[last] >> 24) == 0) last--;
        spans[row] = RowSpan{(uint16_t)first, (uint16_t)(last - first + 1)};
    }
}

// ---- The queue ----------------------------------------------------------------------------------

struct QueuedBlit {
    const uint32_t* source; // unscaled: the first visible pixel; scaled: the whole picture
    const RowSpan* spans;   // unscaled: the first visible row's span, or null
    int sourceStride;
    int16_t x, y, w, h;  // the visible target rectangle
    int16_t firstColumn; // unscaled: the source column drawn at x
    int16_t scaled;      // 1: the picture is drawn at the size below
    int16_t originX, originY, sourceW, sourceH, targetW, targetH;
    BlendSetting setting;
};

enum {
    QUEUED_BLITS = 16384,
    // The screen is blended in bands of rows, each band by whichever thread takes it next, so
    // the two threads finish together however the bullets lie.
    BAND_ROWS = 32,
    BANDS = (SCREEN_H + BAND_ROWS - 1) / BAND_ROWS,
    // Below this many pixels waking the second thread costs more than it saves.
    SHARED_PIXELS = 24576,
};

static QueuedBlit Queue[QUEUED_BLITS];
static int QueueLength;
static int64_t QueuedPixels;
// The queue entries that reach into each band, in queue order.
static uint16_t BandEntries[BANDS][QUEUED_BLITS];
static int BandLength[BANDS];

// The back buffer the queue is blended into, set before each flush.
static uint32_t* BandPixels;
static int BandStride;

// Target rows of a scaled blit, each gathered from the nearest source pixels first.
static void BlendScaledRows(const QueuedBlit* q, int from, int to, uint32_t* gathered) {
    int left = q->x - q->originX;
    for (int row = from; row < to; row++) {
        int sy = (row - q->originY) * q->sourceH / q->targetH;
        const uint32_t* s = q->source + sy * q->sourceStride;
        // Source column (left + col) * sourceW / targetW, stepped without dividing.
        int column = left * q->sourceW / q->targetW, rest = left * q->sourceW % q->targetW;
        for (int col = 0; col < q->w; col++) {
            gathered[col] = s[column];
            rest += q->sourceW;
            while (rest >= q->targetW) {
                rest -= q->targetW;
                column++;
            }
        }
        BlendRect(gathered, 0, BandPixels + row * BandStride + q->x, 0, q->w, 1, nullptr, 0,
                  &q->setting);
    }
}

// gathered has room for one scaled row.
static void BlendBand(int band, uint32_t* gathered) {
    int top = band * BAND_ROWS, bottom = top + BAND_ROWS;
    for (int i = 0; i < BandLength[band]; i++) {
        const QueuedBlit* q = &Queue[BandEntries[band][i]];
        int from = q->y > top ? q->y : top, to = q->y + q->h < bottom ? q->y + q->h : bottom;
        if (q->scaled) {
            BlendScaledRows(q, from, to, gathered);
            continue;
        }
        BlendRect(q->source + (from - q->y) * q->sourceStride, q->sourceStride,
                  BandPixels + from * BandStride + q->x, BandStride, q->w, to - from,
                  q->spans ? q->spans + (from - q->y) : nullptr, q->firstColumn, &q->setting);
    }
}

static std::atomic<int> NextBand;

static void BlendBandsInTurn(uint32_t* gathered) {
    for (int band = NextBand++; band < BANDS; band = NextBand++) BlendBand(band, gathered);
}

// ---- The second thread --------------------------------------------------------------------------

static std::thread BandThread;
static std::mutex BandLock;
static std::condition_variable BandWake, BandFinished;
static int BandsOffered; // 1 while the second thread is taking bands
static int BandQuit;

static void BandThreadMain() {
    static uint32_t gathered[SCREEN_W];
    std::unique_lock<std::mutex> lock(BandLock);
    for (;;) {
        BandWake.wait(lock, [] { return BandsOffered || BandQuit; });
        if (BandQuit) return;
        lock.unlock();
        BlendBandsInTurn(gathered);
        lock.lock();
        BandsOffered = 0;
        BandFinished.notify_one();
    }
}

void StartBlitThread() {
    if (BandThread.joinable() || std::thread::hardware_concurrency() < 2) return;
    BandQuit = 0;
    BandThread = std::thread(BandThreadMain);
}

void StopBlitThread() {
    if (!BandThread.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(BandLock);
        BandQuit = 1;
    }
    BandWake.notify_one();
    BandThread.join();
}

static void BlendQueue(SDL_Surface* target) {
    static uint32_t gathered[SCREEN_W];
    BandPixels = (uint32_t*)target->pixels;
    BandStride = target->pitch / 4;
    NextBand = 0;
    if (QueuedPixels < SHARED_PIXELS || !BandThread.joinable()) {
        BlendBandsInTurn(gathered);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(BandLock);
        BandsOffered = 1;
    }
    BandWake.notify_one();
    BlendBandsInTurn(gathered);
    std::unique_lock<std::mutex> lock(BandLock);
    BandFinished.wait(lock, [] { return !BandsOffered; });
}

void FlushDirectBlits() {
    if (QueueLength == 0) return;
    // Changing the target flushes first, so the queue always belongs to the surface there is.
    SDL_Surface* target = DirectTargetSurface();
    if (target) BlendQueue(target);
    QueueLength = 0;
    QueuedPixels = 0;
    memset(BandLength, 0, sizeof BandLength);
}

// ---- Blits --------------------------------------------------------------------------------------

// The part of the target rectangle (x, y, w, h) inside the surface and the clip, or 0.
static int ClipTarget(SDL_Surface* target, int x, int y, int w, int h, SDL_Rect* visible) {
    SDL_Rect clip = {0, 0, target->w < SCREEN_W ? target->w : SCREEN_W,
                     target->h < SCREEN_H ? target->h : SCREEN_H};
    if (SDL_RenderIsClipEnabled(MainRenderer)) {
        SDL_Rect set;
        SDL_RenderGetClipRect(MainRenderer, &set);
        SDL_IntersectRect(&clip, &set, &clip);
    }
    SDL_Rect wanted = {x, y, w, h};
    return SDL_IntersectRect(&wanted, &clip, visible);
}

// A new queue entry for the visible rectangle, or null when the blit is not ours to make.
static QueuedBlit* QueueBlit(const SDL_Rect* visible, int transparent) {
    if (QueueLength == QUEUED_BLITS) FlushDirectBlits();
    // Everything SDL still holds in its queue must land before the first of ours.
    if (QueueLength == 0) SDL_RenderFlush(MainRenderer);
    QueuedBlit* q = &Queue[QueueLength++];
    *q = QueuedBlit{};
    q->x = (int16_t)visible->x;
    q->y = (int16_t)visible->y;
    q->w = (int16_t)visible->w;
    q->h = (int16_t)visible->h;
    q->setting = CurrentBlendSetting(transparent);
    QueuedPixels += visible->w * visible->h;
    int index = QueueLength - 1;
    for (int band = visible->y / BAND_ROWS; band <= (visible->y + visible->h - 1) / BAND_ROWS;
         band++)
        BandEntries[band][BandLength[band]++] = (uint16_t)index;
    return q;
}

int DirectBlit(const uint32_t* source, int sourceStride, int width, int height, int x, int y,
               const RowSpan* spans, int transparent) {
    SDL_Surface* target = DirectTargetSurface();
    if (!target) return 0;
    SDL_Rect visible;
    if (!ClipTarget(target, x, y, width, height, &visible)) return 1;
    QueuedBlit* q = QueueBlit(&visible, transparent);
    q->source = source + (visible.y - y) * sourceStride + (visible.x - x);
    q->spans = spans ? spans + (visible.y - y) : nullptr;
    q->sourceStride = sourceStride;
    q->firstColumn = (int16_t)(visible.x - x);
    return 1;
}

// The same for a picture drawn at another size, from its nearest source pixels.
int DirectBlitScaled(const uint32_t* source, int sourceStride, int width, int height, int x, int y,
                     int targetW, int targetH, int transparent) {
    SDL_Surface* target = DirectTargetSurface();
    if (!target || targetW <= 0 || targetH <= 0 || targetW > SCREEN_W * 4 ||
        targetH > SCREEN_H * 4 || width > SCREEN_W * 4 || height > SCREEN_H * 4)
        return 0;
    SDL_Rect visible;
    if (!ClipTarget(target, x, y, targetW, targetH, &visible)) return 1;
    QueuedBlit* q = QueueBlit(&visible, transparent);
    q->source = source;
    q->sourceStride = sourceStride;
    q->scaled = 1;
    q->originX = (int16_t)x;
    q->originY = (int16_t)y;
    q->sourceW = (int16_t)width;
    q->sourceH = (int16_t)height;
    q->targetW = (int16_t)targetW;
    q->targetH = (int16_t)targetH;
    return 1;
}
