// The platform layer: window, drawing, text, sound, input, clocks, chance and data files.
// A small C-style interface over SDL2 and friends; the only place that knows about them.
// Handles are 32-bit integers and 0 means failure; drawing or playing handle 0 does nothing.
// Every call may be made from the loader threads except drawing, which is main-thread only.
#pragma once
#include <cstdint>

// ---- Window and screen ------------------------------------------------------------------------

// How the game draws: the machine's choice (the GPU when it has a real one, else our own
// software path), or either one forced.
enum { DRAW_PATH_CHOSEN = 0, DRAW_PATH_SOFTWARE = 1, DRAW_PATH_GPU = 2 };

struct PlatformSettings {
    int windowed;        // 1 window, 0 desktop full screen
    int colourBits;      // 16 or 32; kept for the settings' sake, the renderer is always 32-bit
    int offscreen;       // 1: no audio device, virtual clock, and no window unless one is asked
    const char* caption; // window caption
    int drawPath;        // a DRAW_PATH_ value; offscreen, CHOSEN draws in software
    // Offscreen: a window this size shows every frame (0: none), so the present can be measured.
    int shownWidth, shownHeight;
};

// The path named "gpu" or "software", else -1.
int DrawPathOfName(const char* name);
// 1 when every frame is shown in a window a player (or a screen grab) can see.
int PlatShowsWindow();
// Microseconds the last PresentScreen took (scaling and showing the finished picture).
int64_t LastPresentMicros();

constexpr int SCREEN_W = 640, SCREEN_H = 480;

int PlatStart(const PlatformSettings* settings); // 0 on success, -1 on failure
void PlatShutdown();
int PlatPumpMessages(); // non-zero once the window's close was requested
int PlatIsOffscreen();
int AskYesNo(const char* caption, const char* text);     // 1 when the answer is Yes
void ShowMessage(const char* caption, const char* text); // an OK box; nothing offscreen

int SetDrawTarget(int image); // 0 selects the back buffer; -1 on failure
int ClearDrawTarget();        // clears the current target to black; -1 on failure
void PresentScreen();
void AddDebugLine(const char* text); // shown top left on every following frame
void SetViewport3D(double centreX, double centreY, int width, int height);

// Offscreen only: switch all drawing calls off (they return at once) for speed.
void SetDrawingEnabled(int on);
// Writes the back buffer as a PNG; 0 on success.
int SaveScreenshot(const char* path);

// Benchmarks pick the sprite path: 0 automatic (batched or pre-rotated), 1 plain rotated copies.
void SetSpritePath(int plain);

// ---- Images -----------------------------------------------------------------------------------

int LoadImage(const char* path);
// Cuts the image into cells row by row into handles[0 .. total-1]; 0 on success, -1 on failure
// (the handles are then all 0).
int LoadImageGrid(const char* path, int total, int columns, int rows, int cellW, int cellH,
                  int* handles);
int MakeScreenImage(); // a 640x480 image that can be a draw target
// Copies the rectangle (x1, y1)-(x2, y2) of the current target into image at (0, 0).
void CaptureToImage(int x1, int y1, int x2, int y2, int image);
void FreeImage(int image);
void GetImageSize(int image, int* width, int* height);
// Main thread: creates the textures of every image decoded since the last call.
void UploadPendingImages();

// ---- Drawing ----------------------------------------------------------------------------------

enum { BLEND_NONE = 0, BLEND_ALPHA = 1, BLEND_ADD = 2 };
enum { FILTER_NEAREST = 0, FILTER_BILINEAR = 1 };

inline uint32_t PackColour(int r, int g, int b) {
    return (uint32_t)((r & 255) << 16 | (g & 255) << 8 | (b & 255));
}

// Makes now what the software path would make the first time the image is drawn (its
// premultiplied copy and every rotated tile), so no play frame pays for a first use; nothing
// on the GPU path. Safe from a loader thread, also while the main thread draws the picture
// (it is drawn another way until its tiles are all there).
void PrepareImageForDrawing(int image);
// How many angle steps the image's rotated tiles have: 0 until all of them are built.
int RotatedTilesReady(int image);
// transparent = 1 honours the image's alpha; 0 draws it opaque.
void DrawImage(double x, double y, int image, int transparent);
void DrawImageCentred(double x, double y, double scale, double angle, int image, int transparent,
                      int mirror);
// Rotates about the pivot (pivotX, pivotY) in image pixels, placed at (x, y).
void DrawImagePivot(double x, double y, double pivotX, double pivotY, double scale, double angle,
                    int image, int transparent, int mirror);
// Corners in order top-left, top-right, bottom-right, bottom-left.
void DrawImageQuad(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4, int image, int transparent);
void DrawImageStretched(double x1, double y1, double x2, double y2, int image, int transparent);

struct Vertex3D {
    float x, y, z;
    uint8_t b, g, r, a;
    float u, v;
};
// Triangles projected through the 3-D viewport; count is the number of vertices.
void DrawTriangles3D(const Vertex3D* vertices, int count, int image, int transparent);

void DrawBox(int x1, int y1, int x2, int y2, uint32_t colour, int filled);
void DrawCircle(int x, int y, int radius, uint32_t colour, int filled);
void DrawLine(int x1, int y1, int x2, int y2, uint32_t colour);

void SetClip(int x1, int y1, int x2, int y2);
void ResetClip();
void SetBlend(int mode, int param);
void SetBrightness(int r, int g, int b);
void SetFiltering(int mode);

// ---- Text (strings are CP932) -----------------------------------------------------------------

enum { DEFAULT_FONT = -1 };
int CreateFont(const char* face, int size, int thickness, int edgeSize);
void SetDefaultTextSize(int size);
void DrawText(int x, int y, const char* text, uint32_t colour, int font, uint32_t edgeColour);
void DrawTextF(int x, int y, uint32_t colour, int font, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
int TextWidth(const char* text, int font);

// ---- Sound ------------------------------------------------------------------------------------

enum { STORE_DECODED = 0, STORE_COMPRESSED = 2, STORE_STREAMED = 3 };
enum { PLAY_ONCE = 1, PLAY_LOOP = 3 };

void SetSoundStorage(int storage); // applies to the loads that follow
int LoadSound(const char* path);   // WAV or OGG, three voices
void FreeSound(int sound);
// fromStart = 0 continues from where the sound last stopped.
void PlaySound(int sound, int mode, int fromStart);
void StopSound(int sound);
int SoundPlaying(int sound);
void SetSoundVolume(int sound, int volume); // 0..255
void SetSoundLoopStart(int sound, int milliseconds);
int PlayVoiceFile(const char* path); // 0 on success
void SetVoiceVolume(int volume);
void StopVoice();
int VoicePlaying();
// Offscreen only: from now on the mixer runs as the virtual clock moves, and what it plays is
// written to path as a device would take it (48 kHz stereo 32-bit float, as SDL's disk driver
// writes). 0 on success; the file is closed at shutdown.
int StartMixCapture(const char* path);
int64_t MixCaptureFrames(); // frames written so far

// ---- Input ------------------------------------------------------------------------------------

// Fills 256 bytes in the DirectInput key numbering with 1 down, 0 up; non-zero on failure.
int ReadKeyboard(int8_t* keys);
uint32_t ReadJoypad(); // bit 0 down, 1 left, 2 right, 3 up, bits 4.. buttons 1, 2, ...
void StartVibration(int power, int milliseconds);
void StopVibration();

// Offscreen input for the next snapshots: keys in the key numbering below, joypad bits.
void SetScriptedInput(const uint8_t* keys, uint32_t pad);

// DirectInput key numbers.
enum {
    KEY_ESCAPE = 0x01,
    KEY_1 = 0x02,
    KEY_2 = 0x03,
    KEY_3 = 0x04,
    KEY_4 = 0x05,
    KEY_5 = 0x06,
    KEY_6 = 0x07,
    KEY_7 = 0x08,
    KEY_8 = 0x09,
    KEY_9 = 0x0A,
    KEY_0 = 0x0B,
    KEY_MINUS = 0x0C,
    KEY_EQUALS = 0x0D,
    KEY_BACK = 0x0E,
    KEY_TAB = 0x0F,
    KEY_Q = 0x10,
    KEY_W = 0x11,
    KEY_E = 0x12,
    KEY_R = 0x13,
    KEY_T = 0x14,
    KEY_Y = 0x15,
    KEY_U = 0x16,
    KEY_I = 0x17,
    KEY_O = 0x18,
    KEY_P = 0x19,
    KEY_LBRACKET = 0x1A,
    KEY_RBRACKET = 0x1B,
    KEY_RETURN = 0x1C,
    KEY_LCONTROL = 0x1D,
    KEY_A = 0x1E,
    KEY_S = 0x1F,
    KEY_D = 0x20,
    KEY_F = 0x21,
    KEY_G = 0x22,
    KEY_H = 0x23,
    KEY_J = 0x24,
    KEY_K = 0x25,
    KEY_L = 0x26,
    KEY_SEMICOLON = 0x27,
    KEY_APOSTROPHE = 0x28,
    KEY_GRAVE = 0x29,
    KEY_LSHIFT = 0x2A,
    KEY_BACKSLASH = 0x2B,
    KEY_Z = 0x2C,
    KEY_X = 0x2D,
    KEY_C = 0x2E,
    KEY_V = 0x2F,
    KEY_B = 0x30,
    KEY_N = 0x31,
    KEY_M = 0x32,
    KEY_COMMA = 0x33,
    KEY_PERIOD = 0x34,
    KEY_SLASH = 0x35,
    KEY_RSHIFT = 0x36,
    KEY_MULTIPLY = 0x37,
    KEY_LALT = 0x38,
    KEY_SPACE = 0x39,
    KEY_CAPITAL = 0x3A,
    KEY_F1 = 0x3B,
    KEY_F2 = 0x3C,
    KEY_F3 = 0x3D,
    KEY_F4 = 0x3E,
    KEY_F5 = 0x3F,
    KEY_F6 = 0x40,
    KEY_F7 = 0x41,
    KEY_F8 = 0x42,
    KEY_F9 = 0x43,
    KEY_F10 = 0x44,
    KEY_NUMLOCK = 0x45,
    KEY_SCROLL = 0x46,
    KEY_NUMPAD7 = 0x47,
    KEY_NUMPAD8 = 0x48,
    KEY_NUMPAD9 = 0x49,
    KEY_SUBTRACT = 0x4A,
    KEY_NUMPAD4 = 0x4B,
    KEY_NUMPAD5 = 0x4C,
    KEY_NUMPAD6 = 0x4D,
    KEY_ADD = 0x4E,
    KEY_NUMPAD1 = 0x4F,
    KEY_NUMPAD2 = 0x50,
    KEY_NUMPAD3 = 0x51,
    KEY_NUMPAD0 = 0x52,
    KEY_DECIMAL = 0x53,
    KEY_F11 = 0x57,
    KEY_F12 = 0x58,
    KEY_NUMPADENTER = 0x9C,
    KEY_RCONTROL = 0x9D,
    KEY_DIVIDE = 0xB5,
    KEY_SYSRQ = 0xB7,
    KEY_RALT = 0xB8,
    KEY_PAUSE = 0xC5,
    KEY_HOME = 0xC7,
    KEY_UP = 0xC8,
    KEY_PRIOR = 0xC9,
    KEY_LEFT = 0xCB,
    KEY_RIGHT = 0xCD,
    KEY_END = 0xCF,
    KEY_DOWN = 0xD0,
    KEY_NEXT = 0xD1,
    KEY_INSERT = 0xD2,
    KEY_DELETE = 0xD3,
    KEY_LWIN = 0xDB,
    KEY_RWIN = 0xDC,
    KEY_APPS = 0xDD,
};

// ---- Time and chance --------------------------------------------------------------------------

int32_t ClockMillis();
int64_t ClockMicros();
void SleepMillis(int milliseconds);
void SpinUntilMicros(int64_t when); // busy-waits on the real clock, jumps on the virtual one
void AdvanceVirtualClock(int64_t microseconds); // offscreen: the time a frame's work takes
int64_t RealClockMicros();                      // always the real clock, for measuring

int Random(int n); // gameplay generator, uniform 0..n inclusive
void SeedRandom(uint32_t seed);
int VisualRandom(int n);      // looks only: never touches the gameplay generator
uint64_t RandomStateDigest(); // a hash of the gameplay generator's state

// Changes to the folder of the executable, where dat/, save_dat/ and replay_dat/ live.
void ChangeToProgramFolder();

// ---- Data files under dat/ --------------------------------------------------------------------

int OpenDatFile(const char* path);                 // 0 on failure
int ReadDatFile(int file, void* buffer, int size); // bytes read
int ReadDatByte(int file);                         // -1 at the end
void CloseDatFile(int file);
