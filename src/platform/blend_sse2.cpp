// Blending four pixels at a time with SSE2, which every x86-64 processor has.
#include "blend_lanes.h"

#include <emmintrin.h>

namespace {

struct Sse2Lanes {
    typedef __m128i Reg;
    enum { PIXELS = 4, ALL_OPAQUE = 0xF };
    static Reg Load(const uint32_t* p) { return _mm_loadu_si128((const __m128i*)p); }
    static void Store(uint32_t* p, Reg v) { _mm_storeu_si128((__m128i*)p, v); }
    // The first n (1..3) pixels.
    static Reg LoadPart(const uint32_t* p, int n) {
        uint32_t part[PIXELS] = {};
        for (int i = 0; i < n; i++) part[i] = p[i];
        return Load(part);
    }
    static void StorePart(uint32_t* p, int n, Reg v) {
        uint32_t part[PIXELS];
        Store(part, v);
        for (int i = 0; i < n; i++) p[i] = part[i];
    }
    static Reg Zero() { return _mm_setzero_si128(); }
    static Reg Splat16(int v) { return _mm_set1_epi16((short)v); }
    static Reg Modulation(int b, int g, int r, int a) {
        return _mm_setr_epi16((short)b, (short)g, (short)r, (short)a, (short)b, (short)g, (short)r,
                              (short)a);
    }
    // One bit a pixel: set when its alpha is not 0; a pixel fully opaque shows in the second
    // mask. Both folded into one number: 0 = all clear, ALL_OPAQUE = all opaque.
    static int AlphaMask(Reg v) {
        const __m128i alphaBits = _mm_set1_epi32((int)0xFF000000);
        __m128i alphas = _mm_and_si128(v, alphaBits);
        int clear = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(alphas, Zero())));
        int full = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(alphas, alphaBits)));
        return clear == 0xF ? 0 : full == 0xF ? ALL_OPAQUE : 0x10;
    }
    static Reg UnpackLow8(Reg a, Reg b) { return _mm_unpacklo_epi8(a, b); }
    static Reg UnpackHigh8(Reg a, Reg b) { return _mm_unpackhi_epi8(a, b); }
    static Reg Pack16(Reg a, Reg b) { return _mm_packus_epi16(a, b); }
    static Reg Add16(Reg a, Reg b) { return _mm_add_epi16(a, b); }
    static Reg Sub16(Reg a, Reg b) { return _mm_sub_epi16(a, b); }
    static Reg Mul16(Reg a, Reg b) { return _mm_mullo_epi16(a, b); }
    static Reg MulHigh16(Reg a, Reg b) { return _mm_mulhi_epu16(a, b); }
    static Reg Or(Reg a, Reg b) { return _mm_or_si128(a, b); }
    static Reg AlphaLaneMax() {
        return _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
    } // 255 in each pixel's alpha lane
    static Reg AddSaturate8(Reg a, Reg b) { return _mm_adds_epu8(a, b); }
    static Reg Xor(Reg a, Reg b) { return _mm_xor_si128(a, b); }
    static Reg AllOnes() { return _mm_set1_epi32(-1); }
    // Each pixel's alpha byte spread over its four 16-bit lanes, for the low or high pixels.
    static Reg AlphaLanesLow(Reg v) { return AlphaLanes(_mm_unpacklo_epi8(v, Zero())); }
    static Reg AlphaLanesHigh(Reg v) { return AlphaLanes(_mm_unpackhi_epi8(v, Zero())); }
    static Reg AddSaturate16(Reg a, Reg b) { return _mm_adds_epu16(a, b); }
    static Reg AlphaLanes(Reg v) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xFF), 0xFF); }
};

} // namespace

void BlendRectSse2(const uint32_t* source, int sourceStride, uint32_t* target, int targetStride,
                   int w, int h, const RowSpan* spans, int firstColumn,
                   const BlendSetting* setting) {
    BlendRectWith<Sse2Lanes>(source, sourceStride, target, targetStride, w, h, spans, firstColumn,
                             setting);
}
