// Window, renderer and back buffer. On the GPU path the game draws into a 640x480 target
// texture; on the software path it draws with our own blitter and SDL's software renderer into
// a 640x480 surface, which the window shows through its own surface (present.cpp).
#include "image_table.h"
#include "platform.h"
#include "present.h"

#include <cstring>

std::recursive_mutex PlatformLock;
SDL_Window* MainWindow;
SDL_Renderer* MainRenderer;
int OffscreenMode;
int DrawingEnabled = 1;
int SoftwareRenderer;
static SDL_Texture* BackBufferTexture; // GPU path only
static SDL_Surface* BackBufferSurface; // software path only
static int QuitRequested;
static SDL_Texture* CurrentTarget;

// Joypad and window events are handled in input.cpp.
void CloseJoypad();

int PlatIsOffscreen() {
    return OffscreenMode;
}

int PlatShowsWindow() {
    return MainWindow && !(SDL_GetWindowFlags(MainWindow) & SDL_WINDOW_HIDDEN);
}

int DrawPathOfName(const char* name) {
    if (!name) return -1;
    if (strcmp(name, "gpu") == 0) return DRAW_PATH_GPU;
    if (strcmp(name, "software") == 0) return DRAW_PATH_SOFTWARE;
    return -1;
}

void SetDrawingEnabled(int on) {
    FlushSprites();
    DrawingEnabled = on || !OffscreenMode;
}

// The largest whole multiple of 640x480 that fits comfortably on the desktop.
static int InitialWindowScale() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    int scale = 1;
    while (SCREEN_W * (scale + 1) <= usable.w * 9 / 10 &&
           SCREEN_H * (scale + 1) <= usable.h * 9 / 10)
        scale++;
    return scale;
}

// OpenGL without a graphics card (Mesa's llvmpipe and the like) draws sprites far slower than
// our own software path, so on such machines the game draws in software unless told otherwise.
static int RendererIsSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return 0;
    if (SDL_strncmp(info.name, "opengl", 6) != 0) return 0;
    typedef const unsigned char* (*GetString)(unsigned int);
    GetString getString = (GetString)SDL_GL_GetProcAddress("glGetString");
    const unsigned int GlRenderer = 0x1F01;
    const char* name = getString ? (const char*)getString(GlRenderer) : nullptr;
    return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe") ||
                    SDL_strstr(name, "Software"));
}

static int StartSoftwareBackBuffer() {
    BackBufferSurface =
        SDL_CreateRGBSurfaceWithFormat(0, SCREEN_W, SCREEN_H, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!BackBufferSurface) return -1;
    MainRenderer = SDL_CreateSoftwareRenderer(BackBufferSurface);
    return MainRenderer ? 0 : -1;
}

// The window: sized to a whole multiple of 640x480 for play, to what was asked offscreen, where
// an unseen one only carries the GPU renderer.
static int OpenWindow(const PlatformSettings* settings) {
    int width = SCREEN_W, height = SCREEN_H;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!OffscreenMode) {
        int scale = settings->windowed ? InitialWindowScale() : 1;
        width *= scale;
        height *= scale;
        if (!settings->windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    } else if (settings->shownWidth > 0 && settings->shownHeight > 0) {
        width = settings->shownWidth;
        height = settings->shownHeight;
    } else {
        flags |= SDL_WINDOW_HIDDEN;
    }
    MainWindow = SDL_CreateWindow(settings->caption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, flags);
    if (!MainWindow) return -1;
    SDL_SetWindowMinimumSize(MainWindow, SCREEN_W / 2, SCREEN_H / 2);
    return 0;
}

// The GPU path when it is forced, or chosen on a machine with a real graphics card; 0 when the
// game draws by it, 1 when it goes to the software path instead, -1 when forced and impossible.
static int StartGpuPath(int drawPath) {
    if (drawPath == DRAW_PATH_SOFTWARE || (OffscreenMode && drawPath != DRAW_PATH_GPU)) return 1;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(MainWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (renderer && (drawPath == DRAW_PATH_GPU || !RendererIsSoftwareGl(renderer))) {
        MainRenderer = renderer;
        BackBufferTexture = SDL_CreateTexture(MainRenderer, SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_TARGET, SCREEN_W, SCREEN_H);
        return BackBufferTexture ? 0 : -1;
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    return drawPath == DRAW_PATH_GPU ? -1 : 1;
}

static int StartDisplay(const PlatformSettings* settings) {
    int wantsWindow = !OffscreenMode || settings->drawPath == DRAW_PATH_GPU ||
                      (settings->shownWidth > 0 && settings->shownHeight > 0);
    Uint32 systems = OffscreenMode ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;
    if (wantsWindow) systems |= SDL_INIT_VIDEO;
    if (SDL_Init(systems) != 0) return -1;
    if (!wantsWindow) return StartSoftwareBackBuffer();
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The software path shows its picture through the window's own surface: straight to the
    // X server, not through an OpenGL texture drawn in software.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (OpenWindow(settings) != 0) return -1;
    int gpu = StartGpuPath(settings->drawPath);
    if (gpu <= 0) return gpu;
    return StartSoftwareBackBuffer();
}

int PlatStart(const PlatformSettings* settings) {
    OffscreenMode = settings->offscreen;
    DrawingEnabled = 1;
    CurrentDraw = DrawState{BLEND_NONE, 255, 255, 255, 255, FILTER_NEAREST};
    QuitRequested = 0;
    int failed = StartDisplay(settings);
    if (!failed) {
        SDL_RendererInfo info;
        SoftwareRenderer = SDL_GetRendererInfo(MainRenderer, &info) == 0 &&
                           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        failed = TextStart() != 0 || SetDrawTarget(0) != 0;
        if (BackBufferSurface) StartBlitThread();
    }
    if (failed) {
        PlatShutdown();
        return -1;
    }
    // Sound is not essential: a machine without an audio device still plays, silently.
    AudioStart(OffscreenMode);
    return 0;
}

void PlatShutdown() {
    FlushSprites();
    StopBlitThread();
    AudioStop();
    TextStop();
    CloseJoypad();
    for (int i = 1; i < MAX_IMAGES; i++) FreeImage(i);
    if (BackBufferTexture) DestroyTexture(BackBufferTexture);
    if (MainRenderer) SDL_DestroyRenderer(MainRenderer);
    ForgetShownPicture();
    if (BackBufferSurface) SDL_FreeSurface(BackBufferSurface);
    if (MainWindow) SDL_DestroyWindow(MainWindow);
    BackBufferTexture = nullptr;
    MainRenderer = nullptr;
    BackBufferSurface = nullptr;
    MainWindow = nullptr;
    SDL_Quit();
}

int PlatPumpMessages() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) QuitRequested = 1;
        HandleInputEvent(&event);
        // An uncovered window has lost its black borders too.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            ForgetShownPicture();
        // Alt+Enter switches between a window and the full screen, as players expect.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_RETURN &&
            (event.key.keysym.mod & KMOD_ALT) && MainWindow) {
            Uint32 full = SDL_GetWindowFlags(MainWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP;
            SDL_SetWindowFullscreen(MainWindow, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
    }
    return QuitRequested;
}

void ShowMessage(const char* caption, const char* text) {
    if (OffscreenMode) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, caption, text, MainWindow);
}

int AskYesNo(const char* caption, const char* text) {
    if (OffscreenMode) return 0;
    const SDL_MessageBoxButtonData buttons[2] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
    };
    const SDL_MessageBoxData box = {
        SDL_MESSAGEBOX_INFORMATION, nullptr, caption, text, 2, buttons, nullptr};
    int answer = 0;
    if (SDL_ShowMessageBox(&box, &answer) != 0) return 0;
    return answer == 1;
}

SDL_Surface* DirectTargetSurface() {
    return BackBufferSurface && CurrentTarget == nullptr ? BackBufferSurface : nullptr;
}

int SetDrawTarget(int image) {
    if (!MainRenderer) return -1;
    FlushSprites();
    SDL_Texture* target = BackBufferTexture;
    if (image != 0) {
        target = TargetTextureOf(image);
        if (!target) return -1;
    }
    if (SDL_SetRenderTarget(MainRenderer, target) != 0) return -1;
    CurrentTarget = target;
    SDL_RenderSetClipRect(MainRenderer, nullptr);
    return 0;
}

int ClearDrawTarget() {
    if (!MainRenderer) return -1;
    FlushSprites();
    if (!DrawingEnabled) return 0;
    SDL_SetRenderDrawBlendMode(MainRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(MainRenderer, 0, 0, 0, 255);
    return SDL_RenderClear(MainRenderer);
}

void PresentScreen() {
    AudioPump();
    if (!MainRenderer) return;
    FlushSprites();
    if (DrawingEnabled) DrawDebugLines();
    FlushSprites();
    int64_t started = RealClockMicros();
    if (PlatShowsWindow()) {
        if (BackBufferTexture) {
            SDL_SetRenderTarget(MainRenderer, nullptr);
            ForgetTextureState();
            ShowTexture(MainRenderer, BackBufferTexture);
            SDL_SetRenderTarget(MainRenderer, CurrentTarget);
        } else {
            SDL_RenderFlush(MainRenderer);
            ShowSurface(MainWindow, BackBufferSurface);
        }
    }
    RecordPresentMicros(RealClockMicros() - started);
}

int SaveScreenshot(const char* path) {
    if (!MainRenderer) return -1;
    FlushSprites();
    static uint32_t pixels[SCREEN_W * SCREEN_H];
    static uint8_t rgba[SCREEN_W * SCREEN_H * 4];
    SDL_Texture* previous = CurrentTarget;
    if (previous != BackBufferTexture) SDL_SetRenderTarget(MainRenderer, BackBufferTexture);
    SDL_Rect all = {0, 0, SCREEN_W, SCREEN_H};
    int failed =
        SDL_RenderReadPixels(MainRenderer, &all, SDL_PIXELFORMAT_ARGB8888, pixels, SCREEN_W * 4);
    if (previous != BackBufferTexture) SDL_SetRenderTarget(MainRenderer, previous);
    if (failed) return -1;
    for (int i = 0; i < SCREEN_W * SCREEN_H; i++) {
        rgba[4 * i] = (uint8_t)(pixels[i] >> 16);
        rgba[4 * i + 1] = (uint8_t)(pixels[i] >> 8);
        rgba[4 * i + 2] = (uint8_t)pixels[i];
        rgba[4 * i + 3] = 255;
    }
    return WritePng(path, rgba, SCREEN_W, SCREEN_H, SCREEN_W * 4);
}
