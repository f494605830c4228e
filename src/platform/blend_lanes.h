// The blending arithmetic, written once over a lane type: blend_sse2.cpp instantiates it with
// four pixels a register, blend_avx2.cpp (built for AVX2) with eight. Included by those two
// files only; everything here has internal linkage, so the two builds never mix.
#pragma once
#include "blend.h"

namespace {

// round(x / 255) for x up to 255 * 255, in 16-bit lanes: ((x + 128) * 257) >> 16.
template <class L> inline typename L::Reg Divide255(typename L::Reg x) {
    return L::MulHigh16(L::Add16(x, L::Splat16(128)), L::Splat16(257));
}

// Pixels widened to 16-bit lanes (B, G, R, A each).
template <class L>
inline typename L::Reg BlendWide(typename L::Reg s, typename L::Reg d, typename L::Reg modulation,
                                 const BlendSetting* b) {
    typedef typename L::Reg Reg;
    if (b->modulated) s = Divide255<L>(L::Mul16(s, modulation));
    if (b->opaque) return s;
    Reg a = L::AlphaLanes(s);
    if (b->additive) return L::AddSaturate16(d, Divide255<L>(L::Mul16(s, a)));
    // s * a + d * (255 - a) never passes 255 * 255, so one rounding covers both terms. The
    // alpha lane takes the source's alpha whole, so what lies under an opaque pixel stays opaque.
    Reg kept = L::Mul16(d, L::Sub16(L::Splat16(255), a));
    return Divide255<L>(L::Add16(L::Mul16(s, L::Or(a, L::AlphaLaneMax())), kept));
}

// Premultiplied pixels need far less work: the source is added as it is, over the target
// weighed by how clear the source is (alpha mode), or onto it (additive mode).
template <class L>
inline typename L::Reg BlendPremultiplied(typename L::Reg source, typename L::Reg target,
                                          typename L::Reg modulation, const BlendSetting* b) {
    typedef typename L::Reg Reg;
    Reg zero = L::Zero();
    if (b->modulated)
        source = L::Pack16(Divide255<L>(L::Mul16(L::UnpackLow8(source, zero), modulation)),
                           Divide255<L>(L::Mul16(L::UnpackHigh8(source, zero), modulation)));
    if (b->additive) return L::AddSaturate8(target, source);
    Reg clearness = L::Xor(source, L::AllOnes()); // 255 - alpha, in each alpha byte
    Reg low = Divide255<L>(L::Mul16(L::UnpackLow8(target, zero), L::AlphaLanesLow(clearness)));
    Reg high = Divide255<L>(L::Mul16(L::UnpackHigh8(target, zero), L::AlphaLanesHigh(clearness)));
    return L::AddSaturate8(source, L::Pack16(low, high));
}

template <class L>
inline typename L::Reg BlendPixels(typename L::Reg source, typename L::Reg target,
                                   typename L::Reg modulation, const BlendSetting* b) {
    typedef typename L::Reg Reg;
    if (b->premultiplied && !b->opaque) return BlendPremultiplied<L>(source, target, modulation, b);
    Reg zero = L::Zero();
    Reg low = BlendWide<L>(L::UnpackLow8(source, zero), L::UnpackLow8(target, zero), modulation, b);
    Reg high =
        BlendWide<L>(L::UnpackHigh8(source, zero), L::UnpackHigh8(target, zero), modulation, b);
    return L::Pack16(low, high);
}

template <class L>
inline void BlendRow(const uint32_t* s, uint32_t* d, int count, typename L::Reg modulation,
                     const BlendSetting* setting) {
    // A local copy: the stores below could alias the setting, so the compiler would reread it.
    const BlendSetting b = *setting;
    // Plain alpha blending of a fully opaque source is a copy; a fully clear one is nothing.
    int copiesOpaque = !b.additive && !b.modulated;
    int i = 0;
    for (; i + L::PIXELS <= count; i += L::PIXELS) {
        typename L::Reg from = L::Load(s + i);
        if (!b.opaque) {
            int alphas = L::AlphaMask(from);
            if (alphas == 0) continue;
            if (copiesOpaque && alphas == L::ALL_OPAQUE) {
                L::Store(d + i, from);
                continue;
            }
        } else if (!b.modulated) {
            L::Store(d + i, from);
            continue;
        }
        L::Store(d + i, BlendPixels<L>(from, L::Load(d + i), modulation, &b));
    }
    // The last few pixels in one partial register; pixels outside it read as clear and are
    // never stored.
    if (i < count) {
        int rest = count - i;
        L::StorePart(
            d + i, rest,
            BlendPixels<L>(L::LoadPart(s + i, rest), L::LoadPart(d + i, rest), modulation, &b));
    }
}

template <class L>
inline void BlendRectWith(const uint32_t* source, int sourceStride, uint32_t* target,
                          int targetStride, int w, int h, const RowSpan* spans, int firstColumn,
                          const BlendSetting* b) {
    typename L::Reg modulation = L::Modulation(b->blue, b->green, b->red, b->alpha);
    for (int row = 0; row < h; row++) {
        int from = 0, to = w;
        if (spans) {
            int start = spans[row].start - firstColumn;
            int end = start + spans[row].length;
            from = start > 0 ? start : 0;
            to = end < w ? end : w;
        }
        if (from < to)
            BlendRow<L>(source + row * sourceStride + from, target + row * targetStride + from,
                        to - from, modulation, b);
    }
}

} // namespace
