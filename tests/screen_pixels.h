// Reads the offscreen back buffer, and writes small RGBA pictures for image tests.
#pragma once
#include "platform/internal.h"
#include "platform/platform.h"

#include <vector>

inline uint32_t ScreenPixel(int x, int y) {
    FlushSprites();
    uint32_t pixel = 0;
    SDL_Rect one = {x, y, 1, 1};
    SDL_RenderReadPixels(MainRenderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    return pixel & 0xFFFFFF;
}

// A picture of w x h whose pixel colours come from a function of (x, y) as 0xAARRGGBB.
template <typename F> inline int WriteTestPng(const char* path, int w, int h, F colourOf) {
    std::vector<uint8_t> rgba((size_t)w * h * 4);
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            uint32_t c = colourOf(x, y);
            uint8_t* p = &rgba[((size_t)y * w + x) * 4];
            p[0] = (uint8_t)(c >> 16);
            p[1] = (uint8_t)(c >> 8);
            p[2] = (uint8_t)c;
            p[3] = (uint8_t)(c >> 24);
        }
    }
    return WritePng(path, rgba.data(), w, h, w * 4);
}
