// Shared state of the platform's own files. Only the platform and its tests include this.
#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <mutex>

// Loads from the loader threads and the main thread are serialised by this lock.
extern std::recursive_mutex PlatformLock;

extern SDL_Window* MainWindow;
extern SDL_Renderer* MainRenderer;
extern int OffscreenMode;
extern int DrawingEnabled;
extern int SoftwareRenderer; // 1 when the renderer is SDL's software one

// Reads a whole file into a malloc'd buffer; the caller frees it. nullptr on failure.
// Files above maxBytes are refused, so a damaged or hostile file cannot exhaust memory.
uint8_t* ReadWholeFile(const char* path, size_t maxBytes, size_t* size);

// PNG: decodes to straight-alpha RGBA8888 (bytes R, G, B, A); malloc'd, the caller frees it.
uint8_t* DecodePng(const uint8_t* bytes, size_t size, int* width, int* height);
// Writes RGBA8888 rows as a PNG; 0 on success.
int WritePng(const char* path, const uint8_t* rgba, int width, int height, int stride);

// Drawing state shared by the image and text drawing.
struct DrawState {
    int blendMode;
    int blendParam;
    int red, green, blue;
    int filter;
};
extern DrawState CurrentDraw;

// Sprites queued for the batched path go out before anything else is drawn.
void FlushSprites();
// Every texture goes through here, so the cached drawing state never outlives its texture.
void DestroyTexture(SDL_Texture* texture);
// Code that sets a texture's state directly makes the cached state stale.
void ForgetTextureState();
// Draws a whole texture at a position with the current blend, brightness and filter state.
void DrawTextureAt(SDL_Texture* texture, int x, int y, int w, int h);

// Our key number for an SDL scancode, 0 when the key has none.
int KeyNumberOf(SDL_Scancode scancode);
// Joypads coming and going, and key taps shorter than a frame.
void HandleInputEvent(const SDL_Event* event);

// Audio and text live in their own files; the window code starts and stops them.
int AudioStart(int offscreen);
void AudioStop();
// Offscreen: the virtual clock moved on; voices advance by that much time.
void AudioAdvanceVirtual(int64_t microseconds);
// Main thread, once per frame from PresentScreen: decodes streamed and compressed sounds ahead
// of the mixer.
void AudioPump();
// The mixer: writes frames of interleaved stereo float; the device callback runs it, tests
// drive it offscreen. The bus limiter delays everything by LIMITER_DELAY frames.
void AudioMix(float* out, int frames);
// The voices and the tails of stopped ones, as they go into the bus limiter.
void MixVoices(float* out, int frames);
// Tests: the source frame a sound's voice (0..2) is at, -1 when the voice is idle.
int64_t SoundVoicePosition(int sound, int voice);
int TextStart();
void TextStop();
// Draws the debug lines at the top left of the back buffer.
void DrawDebugLines();
