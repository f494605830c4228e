// Small helpers shared by the layers of the play screen.
#pragma once
#include "core/maths.h"
#include "draw/shake.h"
#include "platform/platform.h"

#include <cmath>

constexpr int PLAY_LEFT = 32, PLAY_TOP = 16, PLAY_RIGHT = 416, PLAY_BOTTOM = 464;

// The angle of something that turns once every `period` frames, at frame `count`.
inline double Cycle(int count, int period) {
    return FullTurn * (count % period) / period;
}
inline double Wave(int count, int period) {
    return sin(Cycle(count, period));
}

// Play-field sprites shake with the screen; the HUD does not.
inline double ShakenX(double x) {
    return x + ShakeOffsetX;
}
inline double ShakenY(double y) {
    return y + ShakeOffsetY;
}

inline void BlendOff() {
    SetBlend(BLEND_NONE, 255);
}
inline void FullBrightness() {
    SetBrightness(255, 255, 255);
}
inline void Brightness(int level) {
    SetBrightness(level, level, level);
}

// The common case of a centred sprite: transparent, not mirrored.
inline void DrawSprite(double x, double y, double scale, double angle, int image) {
    DrawImageCentred(x, y, scale, angle, image, 1, 0);
}
