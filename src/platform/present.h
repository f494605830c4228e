// Showing the finished 640x480 picture in the window: letterboxed, at a whole multiple of its
// size whenever one fits, so pixels stay square. Only the platform, its tests and benchmarks
// include this.
#pragma once
#include <SDL.h>

#include <cstdint>

// Where the picture goes in an output of width x height.
SDL_Rect PicturePlacement(int width, int height);
// The GPU path: the back buffer texture drawn into the window by the renderer.
void ShowTexture(SDL_Renderer* renderer, SDL_Texture* picture);
// The software path: the back buffer scaled by our own blitter into the window's surface.
void ShowSurface(SDL_Window* window, SDL_Surface* picture);
// The window was resized, uncovered or closed: the next picture is shown in full with its
// borders.
void ForgetShownPicture();
void RecordPresentMicros(int64_t micros);
// Nearest-pixel scaling of 32-bit pixels; pitches count pixels.
void ScalePictureNearest(const uint32_t* from, int fromPitch, int fromW, int fromH, uint32_t* to,
                         int toPitch, int toW, int toH);
