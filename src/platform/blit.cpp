// Our own blending of unscaled images straight into the software back buffer: SSE2, two
// pixels at a time, with the current blend mode, blend parameter and brightness. SDL's software
// blitter does the same a pixel at a time and was most of a bullet-heavy frame.
#include "image_table.h"
#include "platform.h"

#include <emmintrin.h>

// (x + 128 + ((x + 128) >> 8)) >> 8: x / 255 rounded, for 16-bit lanes.
static inline __m128i Divide255(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Four source pixels over four destination pixels (one half at a time as 16-bit lanes).
struct BlendSetting {
    __m128i modulation; // B, G, R, A multipliers of both pixels of a half
    int modulated;      // 0 when every multiplier is 255
    int additive;
    int opaque;
};

static inline __m128i BlendHalf(__m128i s, __m128i d, const BlendSetting* b) {
    if (b->modulated) s = Divide255(_mm_mullo_epi16(s, b->modulation));
    if (b->opaque) return s;
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    __m128i weighted = Divide255(_mm_mullo_epi16(s, a));
    if (b->additive) return _mm_adds_epu16(d, weighted);
    __m128i kept = Divide255(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), a)));
    return _mm_add_epi16(weighted, kept);
}

static inline __m128i BlendQuad(__m128i source, __m128i target, const BlendSetting* b) {
    const __m128i zero = _mm_setzero_si128();
    __m128i low = BlendHalf(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(target, zero), b);
    __m128i high = BlendHalf(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(target, zero), b);
    return _mm_packus_epi16(low, high);
}

// The blend state of the current draw, in the lanes BlendQuad works on.
static BlendSetting CurrentBlendSetting(int transparent) {
    int mode = CurrentDraw.blendMode;
    int alpha = mode == BLEND_NONE ? 255 : CurrentDraw.blendParam;
    BlendSetting setting;
    // Lanes are B, G, R, A of each pixel: brightness on the colours, the parameter on alpha.
    setting.modulation = _mm_setr_epi16(
        (short)CurrentDraw.blue, (short)CurrentDraw.green, (short)CurrentDraw.red, (short)alpha,
        (short)CurrentDraw.blue, (short)CurrentDraw.green, (short)CurrentDraw.red, (short)alpha);
    setting.modulated = CurrentDraw.red != 255 || CurrentDraw.green != 255 ||
                        CurrentDraw.blue != 255 || alpha != 255;
    setting.additive = mode == BLEND_ADD;
    setting.opaque = mode == BLEND_NONE && !transparent;
    return setting;
}

static void BlendRow(const uint32_t* s, uint32_t* d, int count, const BlendSetting* setting) {
    // Plain alpha blending of a fully opaque source is a copy.
    int copiesOpaque = !setting->additive && !setting->modulated;
    const __m128i alphaMask = _mm_set1_epi32((int)0xFF000000);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        __m128i from = _mm_loadu_si128((const __m128i*)(s + i));
        __m128i alphas = _mm_and_si128(from, alphaMask);
        if (!setting->opaque &&
            _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_setzero_si128())) == 0xFFFF)
            continue;
        int copyable =
            setting->opaque
                ? !setting->modulated
                : copiesOpaque && _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, alphaMask)) == 0xFFFF;
        if (copyable) {
            _mm_storeu_si128((__m128i*)(d + i), from);
            continue;
        }
        __m128i onto = _mm_loadu_si128((const __m128i*)(d + i));
        _mm_storeu_si128((__m128i*)(d + i), BlendQuad(from, onto, setting));
    }
    for (; i < count; i++) {
        if (!setting->opaque && (s[i] >> 24) == 0) continue;
        __m128i out =
            BlendQuad(_mm_cvtsi32_si128((int)s[i]), _mm_cvtsi32_si128((int)d[i]), setting);
        d[i] = (uint32_t)_mm_cvtsi128_si32(out);
    }
}

// The part of the target rectangle (x, y, w, h) inside the surface and the clip, or 0.
static int ClipTarget(SDL_Surface* target, int x, int y, int w, int h, SDL_Rect* visible) {
    SDL_Rect clip = {0, 0, target->w, target->h};
    if (SDL_RenderIsClipEnabled(MainRenderer)) {
        SDL_Rect set;
        SDL_RenderGetClipRect(MainRenderer, &set);
        SDL_IntersectRect(&clip, &set, &clip);
    }
    SDL_Rect wanted = {x, y, w, h};
    return SDL_IntersectRect(&wanted, &clip, visible);
}

int DirectBlit(const uint32_t* source, int sourceStride, int width, int height, int x, int y,
               int transparent) {
    SDL_Surface* target = DirectTargetSurface();
    if (!target) return 0;
    SDL_Rect visible;
    if (!ClipTarget(target, x, y, width, height, &visible)) return 1;
    // Everything SDL still holds in its queue must land first, to keep the drawing order.
    SDL_RenderFlush(MainRenderer);
    BlendSetting setting = CurrentBlendSetting(transparent);
    uint8_t* base = (uint8_t*)target->pixels;
    for (int row = visible.y; row < visible.y + visible.h; row++) {
        const uint32_t* s = source + (row - y) * sourceStride + (visible.x - x);
        uint32_t* d = (uint32_t*)(base + row * target->pitch) + visible.x;
        BlendRow(s, d, visible.w, &setting);
    }
    return 1;
}

// The same for a picture drawn at another size: each target row is gathered from the nearest
// source pixels, then blended as above.
int DirectBlitScaled(const uint32_t* source, int sourceStride, int width, int height, int x, int y,
                     int targetW, int targetH, int transparent) {
    SDL_Surface* target = DirectTargetSurface();
    if (!target || targetW <= 0 || targetH <= 0 || targetW > SCREEN_W * 4) return 0;
    SDL_Rect visible;
    if (!ClipTarget(target, x, y, targetW, targetH, &visible)) return 1;
    SDL_RenderFlush(MainRenderer);
    BlendSetting setting = CurrentBlendSetting(transparent);
    static uint32_t gathered[SCREEN_W * 4];
    uint8_t* base = (uint8_t*)target->pixels;
    for (int row = visible.y; row < visible.y + visible.h; row++) {
        int sy = (int)((int64_t)(row - y) * height / targetH);
        const uint32_t* s = source + sy * sourceStride;
        for (int col = 0; col < visible.w; col++)
            gathered[col] = s[(int64_t)(visible.x - x + col) * width / targetW];
        BlendRow(gathered, (uint32_t*)(base + row * target->pitch) + visible.x, visible.w,
                 &setting);
    }
    return 1;
}
