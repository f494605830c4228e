// Our own blending of ARGB pictures into the software back buffer, shared by the direct blits.
#pragma once
#include <cstdint>

// One draw's blend state: brightness on the colours, the blend parameter on alpha.
struct BlendSetting {
    uint8_t blue, green, red, alpha;
    uint8_t modulated; // 0 when all four multipliers are 255
    uint8_t additive;
    uint8_t opaque;        // no blending at all: the source replaces the target
    uint8_t premultiplied; // the source's colours are already multiplied by its alpha
};

// The setting of the current drawing state for a picture drawn with or without transparency,
// from straight or premultiplied pixels. For premultiplied pixels the blend parameter is folded
// into the colour multipliers too.
BlendSetting CurrentBlendSetting(int transparent, int premultiplied);

// Straight ARGB to premultiplied and back, count pixels.
void PremultiplyPixels(const uint32_t* from, uint32_t* to, int count);
void UnpremultiplyPixels(const uint32_t* from, uint32_t* to, int count);

// Where a picture's rows hold visible pixels: per row, the first visible column and how many
// follow. Rotated tiles keep one per row, so a thin needle at a slant costs its own pixels
// rather than its whole bounding box.
struct RowSpan {
    uint16_t start, length;
};

// The spans of a w x h picture's rows: from its first to its last pixel with any alpha.
void FindRowSpans(const uint32_t* pixels, int stride, int w, int h, RowSpan* spans);

// Blends a w x h source rectangle onto the target rectangle; strides in pixels. spans, when
// not null, holds the rectangle's rows, in source columns counted from firstColumn, the
// source column of the rectangle's left edge.
typedef void (*BlendRectRoutine)(const uint32_t* source, int sourceStride, uint32_t* target,
                                 int targetStride, int w, int h, const RowSpan* spans,
                                 int firstColumn, const BlendSetting* setting);
// The widest routine this processor runs.
extern const BlendRectRoutine BlendRect;

// Each width's routine; the wide one only where the processor has AVX2.
void BlendRectSse2(const uint32_t* source, int sourceStride, uint32_t* target, int targetStride,
                   int w, int h, const RowSpan* spans, int firstColumn,
                   const BlendSetting* setting);
void BlendRectAvx2(const uint32_t* source, int sourceStride, uint32_t* target, int targetStride,
                   int w, int h, const RowSpan* spans, int firstColumn,
                   const BlendSetting* setting);
