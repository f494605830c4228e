// Direct blits into the software back buffer. SDL's software blitter blends a pixel at a time
// and was most of a bullet-heavy frame; ours blends eight (or four) at a time, and blits are
// queued and blended by two threads, band of rows by band of rows, so the picture is exactly
// what one thread drawing them in order would make.
#include "blend.h"
#include "image_table.h"
#include "platform.h"
#include "triangles.h"

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <thread>
#include <unistd.h>

static BlendRectRoutine WidestBlendRect() {
    __builtin_cpu_init(); // may run before the library's own start-up code
    return __builtin_cpu_supports("avx2") ? BlendRectAvx2 : BlendRectSse2;
}
const BlendRectRoutine BlendRect = WidestBlendRect();

// The setting for a blend mode, brightness (r, g, b) and blend parameter a.
static BlendSetting MakeBlendSetting(int mode, int transparent, int premultiplied, int r, int g,
                                     int b, int a) {
    int alpha = mode == BLEND_NONE ? 255 : a;
    BlendSetting setting;
    setting.opaque = mode == BLEND_NONE && !transparent;
    setting.premultiplied = (uint8_t)premultiplied;
    // Premultiplied colours carry their alpha, so the parameter scales them too.
    int colourScale = premultiplied && !setting.opaque ? alpha : 255;
    setting.blue = (uint8_t)((b * colourScale + 127) / 255);
    setting.green = (uint8_t)((g * colourScale + 127) / 255);
    setting.red = (uint8_t)((r * colourScale + 127) / 255);
    setting.alpha = (uint8_t)alpha;
    setting.modulated = r != 255 || g != 255 || b != 255 || alpha != 255;
    setting.additive = mode == BLEND_ADD;
    return setting;
}

BlendSetting CurrentBlendSetting(int transparent, int premultiplied) {
    return MakeBlendSetting(CurrentDraw.blendMode, transparent, premultiplied, CurrentDraw.red,
                            CurrentDraw.green, CurrentDraw.blue, CurrentDraw.blendParam);
}

void PremultiplyPixels(const uint32_t* from, uint32_t* to, int count) {
    for (int i = 0; i < count; i++) {
        uint32_t p = from[i], a = p >> 24;
        uint32_t r = ((p >> 16 & 255) * a + 127) / 255, g = ((p >> 8 & 255) * a + 127) / 255,
                 b = ((p & 255) * a + 127) / 255;
        to[i] = a << 24 | r << 16 | g << 8 | b;
    }
}

void UnpremultiplyPixels(const uint32_t* from, uint32_t* to, int count) {
    for (int i = 0; i < count; i++) {
        uint32_t p = from[i], a = p >> 24;
        if (a == 0) {
            to[i] = 0;
            continue;
        }
        auto straight = [&](uint32_t c) {
            uint32_t v = (c * 255 + a / 2) / a;
            return v > 255 ? 255u : v;
        };
        to[i] = a << 24 | straight(p >> 16 & 255) << 16 | straight(p >> 8 & 255) << 8 |
                straight(p & 255);
    }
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

enum BlitKind { UNSCALED_BLIT, SCALED_BLIT, TRIANGLE_BLIT };

struct QueuedBlit {
    const uint32_t* source; // unscaled: the first visible pixel; scaled: the whole picture
    const RowSpan* spans;   // unscaled: the first visible row's span, or null
    int sourceStride;
    int16_t x, y, w, h;  // the visible target rectangle
    int16_t firstColumn; // unscaled: the source column drawn at x
    int16_t kind;        // a BlitKind
    int32_t triangle;    // triangles: its place in the chunk's triangles
    int16_t originX, originY, sourceW, sourceH, targetW, targetH;
    BlendSetting setting;
};

enum {
    CHUNK_BLITS = 8192,
    CHUNK_TRIANGLES = 512,
    // The screen is blended in bands of rows, each band by whichever thread takes it next, so
    // the two threads finish together however the bullets lie.
    BAND_ROWS = 32,
    BANDS = (SCREEN_H + BAND_ROWS - 1) / BAND_ROWS,
    // Below this many pixels waking the second thread costs more than it saves.
    SHARED_PIXELS = 24576,
};

// Blits are queued in chunks. While the main thread fills one, the second thread blends the
// one before; when the main thread has filled its chunk it helps finish the older one, so
// queueing and blending overlap and chunks still land in their order.
struct BlitChunk {
    QueuedBlit entries[CHUNK_BLITS];
    int length;
    int64_t pixels;
    // The entries that reach into each band, in queue order.
    uint16_t bandEntries[BANDS][CHUNK_BLITS];
    int bandLength[BANDS];
    TriangleSetup triangles[CHUNK_TRIANGLES];
    int triangleCount;
    uint32_t* target; // the back buffer's pixels, set when the chunk is handed over
    int targetStride;
    // The hand-over's number in the high half and the next band to take in the low half, in one
    // word: a thread still holding an earlier hand-over of this chunk can then never take a band
    // of the next one, nor count it as blended.
    std::atomic<uint64_t> claim;
    std::atomic<int> bandsDone; // bands blended; BANDS when the chunk has landed
};

static BlitChunk Chunks[2];
static int Filling;           // the chunk the main thread queues into
static BlitChunk* InFlight;   // the chunk being blended, or null
static uint32_t InFlightTurn; // the hand-over in flight, so the second thread takes it once
static uint32_t HandOvers;    // counts hand-overs

// Target rows of a scaled blit, each gathered from the nearest source pixels first.
static void BlendScaledRows(const BlitChunk* c, const QueuedBlit* q, int from, int to,
                            uint32_t* gathered) {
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
        BlendRect(gathered, 0, c->target + row * c->targetStride + q->x, 0, q->w, 1, nullptr, 0,
                  &q->setting);
    }
}

// gathered has room for one scaled row.
static void BlendBand(const BlitChunk* c, int band, uint32_t* gathered) {
    int top = band * BAND_ROWS, bottom = top + BAND_ROWS;
    for (int i = 0; i < c->bandLength[band]; i++) {
        const QueuedBlit* q = &c->entries[c->bandEntries[band][i]];
        int from = q->y > top ? q->y : top, to = q->y + q->h < bottom ? q->y + q->h : bottom;
        if (q->kind == SCALED_BLIT) {
            BlendScaledRows(c, q, from, to, gathered);
            continue;
        }
        if (q->kind == TRIANGLE_BLIT) {
            BlendTriangleRows(&c->triangles[q->triangle], from, to, c->target, c->targetStride,
                              &q->setting, gathered);
            continue;
        }
        BlendRect(q->source + (from - q->y) * q->sourceStride, q->sourceStride,
                  c->target + from * c->targetStride + q->x, c->targetStride, q->w, to - from,
                  q->spans ? q->spans + (from - q->y) : nullptr, q->firstColumn, &q->setting);
    }
}

static std::mutex BandLock;
static std::condition_variable BandWake, ChunkLanded;

// The next band of the chunk's hand-over turn, or -1 when none is left or the turn is over.
static int TakeBand(BlitChunk* c, uint32_t turn) {
    uint64_t claim = c->claim.load();
    do {
        if ((uint32_t)(claim >> 32) != turn || (uint32_t)claim >= BANDS) return -1;
    } while (!c->claim.compare_exchange_weak(claim, claim + 1));
    return (int)(uint32_t)claim;
}

std::atomic<int> BandThreadRestMicros;

// Takes bands of the chunk until none is left; whoever blends its last band says so.
static void BlendBandsInTurn(int rest, BlitChunk* c, uint32_t turn, uint32_t* gathered) {
    for (int band = TakeBand(c, turn); band >= 0; band = TakeBand(c, turn)) {
        BlendBand(c, band, gathered);
        if (++c->bandsDone == BANDS) {
            std::lock_guard<std::mutex> lock(BandLock);
            ChunkLanded.notify_all();
        }
        if (rest) usleep(rest);
    }
}

// ---- The second thread --------------------------------------------------------------------------

static std::thread BandThread;
static int BandQuit;

static void BandThreadMain() {
    static uint32_t gathered[SCREEN_W];
    uint32_t taken = 0;
    std::unique_lock<std::mutex> lock(BandLock);
    for (;;) {
        BandWake.wait(lock, [&] { return BandQuit || (InFlight && InFlightTurn != taken); });
        if (BandQuit) return;
        BlitChunk* c = InFlight;
        taken = InFlightTurn;
        lock.unlock();
        BlendBandsInTurn(BandThreadRestMicros, c, taken, gathered);
        lock.lock();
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

// ---- Hand-over ----------------------------------------------------------------------------------

static uint32_t MainGathered[SCREEN_W];

// Helps blend the chunk in flight and waits until all of it has landed.
static void FinishInFlight() {
    if (!InFlight) return;
    BlendBandsInTurn(0, InFlight, InFlightTurn, MainGathered);
    std::unique_lock<std::mutex> lock(BandLock);
    ChunkLanded.wait(lock, [] { return InFlight->bandsDone == BANDS; });
    InFlight = nullptr;
}

static void ResetChunk(BlitChunk* c) {
    c->length = 0;
    c->triangleCount = 0;
    c->pixels = 0;
    memset(c->bandLength, 0, sizeof c->bandLength);
}

// The filled chunk goes out after the one before it has landed: to the second thread when it is
// worth waking, else blended here at once.
static void HandOverChunk() {
    BlitChunk* c = &Chunks[Filling];
    if (c->length == 0) return;
    FinishInFlight();
    // Changing the target flushes first, so the chunk belongs to the surface there is now.
    SDL_Surface* target = DirectTargetSurface();
    if (target) {
        c->target = (uint32_t*)target->pixels;
        c->targetStride = target->pitch / 4;
        uint32_t turn = ++HandOvers;
        c->bandsDone = 0;
        c->claim = (uint64_t)turn << 32; // bands may be taken from here on
        if (c->pixels < SHARED_PIXELS || !BandThread.joinable()) {
            BlendBandsInTurn(0, c, turn, MainGathered);
        } else {
            {
                std::lock_guard<std::mutex> lock(BandLock);
                InFlight = c;
                InFlightTurn = turn;
            }
            BandWake.notify_one();
            Filling ^= 1;
        }
    }
    ResetChunk(&Chunks[Filling]);
}

void FlushDirectBlits() {
    HandOverChunk();
    FinishInFlight();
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
static QueuedBlit* QueueBlit(const SDL_Rect* visible, const BlendSetting* setting) {
    BlitChunk* c = &Chunks[Filling];
    if (c->length == CHUNK_BLITS) {
        HandOverChunk();
        c = &Chunks[Filling];
    }
    // Everything SDL still holds in its queue must land before the first of ours; any SDL
    // drawing flushes ours first, so nothing of ours is pending then.
    if (c->length == 0 && !InFlight) SDL_RenderFlush(MainRenderer);
    int index = c->length++;
    QueuedBlit* q = &c->entries[index];
    *q = QueuedBlit{};
    q->x = (int16_t)visible->x;
    q->y = (int16_t)visible->y;
    q->w = (int16_t)visible->w;
    q->h = (int16_t)visible->h;
    q->setting = *setting;
    c->pixels += visible->w * visible->h;
    for (int band = visible->y / BAND_ROWS; band <= (visible->y + visible->h - 1) / BAND_ROWS;
         band++)
        c->bandEntries[band][c->bandLength[band]++] = (uint16_t)index;
    return q;
}

int DirectBlit(const uint32_t* source, int sourceStride, int width, int height, int x, int y,
               const RowSpan* spans, int transparent, int premultiplied) {
    SDL_Surface* target = DirectTargetSurface();
    if (!target) return 0;
    SDL_Rect visible;
    if (!ClipTarget(target, x, y, width, height, &visible)) return 1;
    BlendSetting setting = CurrentBlendSetting(transparent, premultiplied);
    QueuedBlit* q = QueueBlit(&visible, &setting);
    q->source = source + (visible.y - y) * sourceStride + (visible.x - x);
    q->spans = spans ? spans + (visible.y - y) : nullptr;
    q->sourceStride = sourceStride;
    q->firstColumn = (int16_t)(visible.x - x);
    return 1;
}

// The same for a picture drawn at another size, from its nearest source pixels.
int DirectBlitScaled(const uint32_t* source, int sourceStride, int width, int height, int x, int y,
                     int targetW, int targetH, int transparent, int premultiplied) {
    SDL_Surface* target = DirectTargetSurface();
    if (!target || targetW <= 0 || targetH <= 0 || targetW > SCREEN_W * 4 ||
        targetH > SCREEN_H * 4 || width > SCREEN_W * 4 || height > SCREEN_H * 4)
        return 0;
    SDL_Rect visible;
    if (!ClipTarget(target, x, y, targetW, targetH, &visible)) return 1;
    BlendSetting setting = CurrentBlendSetting(transparent, premultiplied);
    QueuedBlit* q = QueueBlit(&visible, &setting);
    q->source = source;
    q->sourceStride = sourceStride;
    q->kind = SCALED_BLIT;
    q->originX = (int16_t)x;
    q->originY = (int16_t)y;
    q->sourceW = (int16_t)width;
    q->sourceH = (int16_t)height;
    q->targetW = (int16_t)targetW;
    q->targetH = (int16_t)targetH;
    return 1;
}

int DirectTriangle(const TriangleCorner* corners, const uint32_t* texels, int texW, int texH,
                   int transparent) {
    SDL_Surface* target = DirectTargetSurface();
    if (!target) return 0;
    SDL_Rect clip;
    if (!ClipTarget(target, 0, 0, SCREEN_W, SCREEN_H, &clip)) return 1;
    if (Chunks[Filling].triangleCount == CHUNK_TRIANGLES) HandOverChunk();
    BlitChunk* c = &Chunks[Filling];
    TriangleSetup* t = &c->triangles[c->triangleCount];
    if (!SetUpTriangle(corners, texels, texW, texH, clip.x, clip.x + clip.w, t)) return 1;
    int from, to;
    TriangleRows(t, &from, &to);
    if (from < clip.y) from = clip.y;
    if (to > clip.y + clip.h) to = clip.y + clip.h;
    if (from >= to) return 1;
    // A transparent triangle blends by its texels' and corners' alpha, as SDL's would. One
    // colour for the whole triangle goes into the setting; corners of different colours are
    // applied pixel by pixel instead.
    int mode =
        CurrentDraw.blendMode == BLEND_NONE && transparent ? BLEND_ALPHA : CurrentDraw.blendMode;
    const TriangleCorner* k = &corners[0];
    BlendSetting setting = t->shaded
                               ? MakeBlendSetting(mode, transparent, 1, 255, 255, 255, 255)
                               : MakeBlendSetting(mode, transparent, 1, k->r, k->g, k->b, k->a);
    SDL_Rect visible = {clip.x, from, clip.w, to - from};
    QueuedBlit* q = QueueBlit(&visible, &setting);
    q->kind = TRIANGLE_BLIT;
    q->triangle = c->triangleCount++;
    return 1;
}
