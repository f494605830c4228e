// Showing the finished picture. SDL's software renderer scales a pixel at a time and, left to
// itself, SDL sends a window's surface through an OpenGL texture, which on a machine without a
// graphics card is drawn in software too; our own nearest-pixel scaler copies whole rows.
#include "present.h"
#include "platform.h"

#include <cmath>
#include <cstring>

enum { MAX_SHOWN_WIDTH = 8192 };

static int64_t PresentMicros;
static int ShownWidth, ShownHeight; // the window's surface at the last present
static int MappedFromW, MappedToW;  // the column map below is for these widths
static uint16_t ColumnOf[MAX_SHOWN_WIDTH];

int64_t LastPresentMicros() {
    return PresentMicros;
}

void RecordPresentMicros(int64_t micros) {
    PresentMicros = micros;
}

void ForgetShownPicture() {
    ShownWidth = ShownHeight = 0;
}

SDL_Rect PicturePlacement(int width, int height) {
    double fit = fmin((double)width / SCREEN_W, (double)height / SCREEN_H);
    double scale = fit >= 1 ? floor(fit) : fit;
    int w = (int)(SCREEN_W * scale), h = (int)(SCREEN_H * scale);
    return SDL_Rect{(width - w) / 2, (height - h) / 2, w, h};
}

void ShowTexture(SDL_Renderer* renderer, SDL_Texture* picture) {
    int width = SCREEN_W, height = SCREEN_H;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_Rect where = PicturePlacement(width, height);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    // Filtered only where the window is too small for the whole picture.
    SDL_SetTextureScaleMode(picture,
                            where.w % SCREEN_W == 0 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderCopy(renderer, picture, nullptr, &where);
    SDL_RenderPresent(renderer);
}

void ScalePictureNearest(const uint32_t* from, int fromPitch, int fromW, int fromH, uint32_t* to,
                         int toPitch, int toW, int toH) {
    if (toW > MAX_SHOWN_WIDTH || toW <= 0 || toH <= 0) return;
    if (MappedFromW != fromW || MappedToW != toW) {
        for (int x = 0; x < toW; x++) ColumnOf[x] = (uint16_t)((int64_t)x * fromW / toW);
        MappedFromW = fromW;
        MappedToW = toW;
    }
    int lastSourceRow = -1;
    const uint32_t* lastRow = nullptr;
    for (int y = 0; y < toH; y++) {
        int sourceRow = (int)((int64_t)y * fromH / toH);
        uint32_t* row = to + (size_t)y * toPitch;
        // A source row drawn again is a copy of the target row just made.
        if (sourceRow == lastSourceRow) {
            memcpy(row, lastRow, (size_t)toW * 4);
        } else {
            const uint32_t* source = from + (size_t)sourceRow * fromPitch;
            for (int x = 0; x < toW; x++) row[x] = source[ColumnOf[x]];
            lastSourceRow = sourceRow;
        }
        lastRow = row;
    }
}

// The window's pixels are laid out as the back buffer's, so rows copy without conversion.
static int SameLayout(const SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface->format;
    return f->BytesPerPixel == 4 && f->Rmask == 0xFF0000 && f->Gmask == 0xFF00 &&
           f->Bmask == 0xFF && surface->pitch % 4 == 0;
}

void ShowSurface(SDL_Window* window, SDL_Surface* picture) {
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    if (!screen) return;
    SDL_Rect where = PicturePlacement(screen->w, screen->h);
    int whole = screen->w != ShownWidth || screen->h != ShownHeight;
    if (whole) {
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
        ShownWidth = screen->w;
        ShownHeight = screen->h;
    }
    if (SameLayout(screen) && where.w <= MAX_SHOWN_WIDTH && SDL_LockSurface(screen) == 0) {
        int pitch = screen->pitch / 4;
        ScalePictureNearest((const uint32_t*)picture->pixels, picture->pitch / 4, SCREEN_W,
                            SCREEN_H, (uint32_t*)screen->pixels + where.y * pitch + where.x, pitch,
                            where.w, where.h);
        SDL_UnlockSurface(screen);
    } else {
        SDL_BlitScaled(picture, nullptr, screen, &where);
    }
    if (whole)
        SDL_UpdateWindowSurface(window);
    else
        SDL_UpdateWindowSurfaceRects(window, &where, 1);
}
