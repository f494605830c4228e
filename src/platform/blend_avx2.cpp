// Blending eight pixels at a time with AVX2. Built with -mavx2 and called only when the
// processor reports AVX2.
#include "blend_lanes.h"

#include <immintrin.h>

namespace {

struct Avx2Lanes {
    typedef __m256i Reg;
    enum { PIXELS = 8, ALL_OPAQUE = 0xFF };
    static Reg Load(const uint32_t* p) { return _mm256_loadu_si256((const __m256i*)p); }
    static void Store(uint32_t* p, Reg v) { _mm256_storeu_si256((__m256i*)p, v); }
    // The first n (1..7) pixels, through a lane mask: the rest are neither read nor written.
    static Reg PartMask(int n) {
        return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    }
    static Reg LoadPart(const uint32_t* p, int n) {
        return _mm256_maskload_epi32((const int*)p, PartMask(n));
    }
    static void StorePart(uint32_t* p, int n, Reg v) {
        _mm256_maskstore_epi32((int*)p, PartMask(n), v);
    }
    static Reg Zero() { return _mm256_setzero_si256(); }
    static Reg Splat16(int v) { return _mm256_set1_epi16((short)v); }
    static Reg Modulation(int b, int g, int r, int a) {
        return _mm256_setr_epi16((short)b, (short)g, (short)r, (short)a, (short)b, (short)g,
                                 (short)r, (short)a, (short)b, (short)g, (short)r, (short)a,
                                 (short)b, (short)g, (short)r, (short)a);
    }
    static int AlphaMask(Reg v) {
        const __m256i alphaBits = _mm256_set1_epi32((int)0xFF000000);
        __m256i alphas = _mm256_and_si256(v, alphaBits);
        int clear = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(alphas, Zero())));
        int full = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(alphas, alphaBits)));
        return clear == 0xFF ? 0 : full == 0xFF ? ALL_OPAQUE : 0x100;
    }
    // The 256-bit unpacks and packs work within each 128-bit half; used in pairs they keep
    // the pixels in order.
    static Reg UnpackLow8(Reg a, Reg b) { return _mm256_unpacklo_epi8(a, b); }
    static Reg UnpackHigh8(Reg a, Reg b) { return _mm256_unpackhi_epi8(a, b); }
    static Reg Pack16(Reg a, Reg b) { return _mm256_packus_epi16(a, b); }
    static Reg Add16(Reg a, Reg b) { return _mm256_add_epi16(a, b); }
    static Reg Sub16(Reg a, Reg b) { return _mm256_sub_epi16(a, b); }
    static Reg Mul16(Reg a, Reg b) { return _mm256_mullo_epi16(a, b); }
    static Reg MulHigh16(Reg a, Reg b) { return _mm256_mulhi_epu16(a, b); }
    static Reg Or(Reg a, Reg b) { return _mm256_or_si256(a, b); }
    static Reg AlphaLaneMax() {
        return _mm256_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255);
    } // 255 in each pixel's alpha lane
    static Reg AddSaturate8(Reg a, Reg b) { return _mm256_adds_epu8(a, b); }
    static Reg Xor(Reg a, Reg b) { return _mm256_xor_si256(a, b); }
    static Reg AllOnes() { return _mm256_set1_epi32(-1); }
    // Each pixel's alpha byte spread over its four 16-bit lanes, for the pixels the 8-bit
    // unpacks would take (both work within each 128-bit half); -128 gives a zero byte.
    static Reg AlphaLanesLow(Reg v) {
        const __m256i low = _mm256_setr_epi8(3, -128, 3, -128, 3, -128, 3, -128, 7, -128, 7, -128,
                                             7, -128, 7, -128, 3, -128, 3, -128, 3, -128, 3, -128,
                                             7, -128, 7, -128, 7, -128, 7, -128);
        return _mm256_shuffle_epi8(v, low);
    }
    static Reg AlphaLanesHigh(Reg v) {
        const __m256i high = _mm256_setr_epi8(
            11, -128, 11, -128, 11, -128, 11, -128, 15, -128, 15, -128, 15, -128, 15, -128, 11,
            -128, 11, -128, 11, -128, 11, -128, 15, -128, 15, -128, 15, -128, 15, -128);
        return _mm256_shuffle_epi8(v, high);
    }
    static Reg AddSaturate16(Reg a, Reg b) { return _mm256_adds_epu16(a, b); }
    static Reg AlphaLanes(Reg v) {
        return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v, 0xFF), 0xFF);
    }
};

} // namespace

void BlendRectAvx2(const uint32_t* source, int sourceStride, uint32_t* target, int targetStride,
                   int w, int h, const RowSpan* spans, int firstColumn,
                   const BlendSetting* setting) {
    BlendRectWith<Avx2Lanes>(source, sourceStride, target, targetStride, w, h, spans, firstColumn,
                             setting);
}
