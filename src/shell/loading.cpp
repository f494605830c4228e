// The loading screen: two loader threads fill the handle tables while a bar shows progress.
#include "shell/loading.h"

#include "core/catalogue.h"
#include "core/image_catalogue.h"
#include "core/run.h"
#include "core/save.h"
#include "core/sounds.h"
#include "frontend/title.h"
#include "platform/platform.h"
#include "shell/mainloop.h"

int32_t FontHandles[FONT_COUNT];
uint32_t Colours[COLOUR_COUNT];
std::atomic<int32_t> LoadProgress;

LoaderThread ImageLoader, SoundAndFontLoader, TurningLoader;
int32_t LoadingFrames;
int32_t LoadingDigits[LOADING_DIGITS];
int32_t LoadingMeterBack, LoadingMeterBar;
int32_t LogoImage;

enum { DIGIT_PERCENT = 10, BAR_PIXELS = 500 };

static const struct {
    int size, thickness;
} FontSizes[FONT_COUNT] = {{40, 3}, {20, 3}, {30, 3}, {20, 3}, {60, 3}, {16, 3},
                           {13, 2}, {16, 2}, {14, 2}, {11, 2}, {25, 2}, {18, 2}};
static const int FontEdge = 1;

static void MakeColours() {
    Colours[COLOUR_WHITE] = PackColour(255, 255, 255);
    Colours[COLOUR_YELLOW] = PackColour(255, 255, 0);
    LoadProgress++;
    Colours[COLOUR_CYAN] = PackColour(0, 255, 255);
    Colours[COLOUR_GREY] = PackColour(128, 128, 128);
    Colours[COLOUR_BLACK] = PackColour(0, 0, 0);
    Colours[COLOUR_RED] = PackColour(255, 0, 0);
    Colours[COLOUR_GREEN] = PackColour(0, 255, 0);
    Colours[COLOUR_BLUE] = PackColour(0, 0, 255);
    Colours[COLOUR_PINK] = PackColour(255, 150, 150);
    Colours[COLOUR_LIGHT_BLUE] = PackColour(150, 150, 255);
    LoadProgress++;
}

static void LoadSoundsAndFonts() {
    ReadSaveData();
    LoadProgress++;
    MakeColours();
    if (SoundVolumeDivisor != 0) LoadSoundTable();
    for (int i = 0; i < FONT_COUNT; i++)
        FontHandles[i] =
            CreateFont("MS UI Gothic", FontSizes[i].size, FontSizes[i].thickness, FontEdge);
    // After the sound table, so its two sounds are stored as the table's are.
    LoadTitleFiles();
    SoundAndFontLoader.exitCode = 0;
    SoundAndFontLoader.finished = 1;
}

static void LoadImages() {
    LoadImageTables();
    // Offscreen the pictures are turned before the title, so every run draws alike.
    if (PlatIsOffscreen()) PrepareTurnedPictures();
    ImageLoader.exitCode = 0;
    ImageLoader.finished = 1;
}

// In the game the title comes at once, while this thread turns the pictures play needs; the
// first stage start waits for it.
static void TurnPictures() {
    PrepareTurnedPictures();
    TurningLoader.exitCode = 0;
    TurningLoader.finished = 1;
}

static int StartLoader(LoaderThread* loader, void (*body)()) {
    loader->finished = 0;
    try {
        loader->thread = std::thread(body);
    } catch (...) {
        return -1;
    }
    return 0;
}

static void WaitForLoaders() {
    if (ImageLoader.thread.joinable()) ImageLoader.thread.join();
    if (SoundAndFontLoader.thread.joinable()) SoundAndFontLoader.thread.join();
}

void WaitForTurnedPictures() {
    if (TurningLoader.thread.joinable()) TurningLoader.thread.join();
}

void JoinLoaderThreads() {
    WaitForLoaders();
    WaitForTurnedPictures();
    LoadingFrames = 0;
}

static void DrawLoadingProgress() {
    int32_t progress = LoadProgress;
    DrawImage(129, 250, LogoImage, 0);
    DrawImage(340, 440, LoadingDigits[DIGIT_PERCENT], 1);
    int percent = progress * 100 / LOAD_STEPS_FULL;
    for (int x = 320; percent > 0; percent /= 10, x -= 20)
        DrawImage(x, 440, LoadingDigits[percent % 10], 1);
    DrawImage(70, 420, LoadingMeterBack, 1);
    for (int i = 0; i < progress * BAR_PIXELS / LOAD_STEPS_FULL; i++)
        DrawImage(70 + i, 420, LoadingMeterBar, 0);
}

void LoadingScreen() {
    if (LoadingFrames == 0) {
        LoadProgress = 0;
        if (StartLoader(&ImageLoader, LoadImages) != 0 ||
            StartLoader(&SoundAndFontLoader, LoadSoundsAndFonts) != 0) {
            // Without threads the loads still happen, on this thread, behind a still screen.
            WaitForLoaders();
            if (!ImageLoader.finished) LoadImages();
            if (!SoundAndFontLoader.finished) LoadSoundsAndFonts();
        }
        LoadImageGrid("dat/img/num/1.png", 11, 11, 1, 15, 19, LoadingDigits);
        LoadingMeterBack = LoadImage("dat/img/menu/meter0.png");
        LoadingMeterBar = LoadImage("dat/img/menu/meter1.png");
        LogoImage = LoadImage("dat/img/menu/logo1.png");
    }
    DrawLoadingProgress();
    // Offscreen, the threads are waited for on the second frame so frame numbers repeat.
    if (PlatIsOffscreen() && LoadingFrames == 1) WaitForLoaders();
    LoadingFrames++;
    if (ImageLoader.finished && SoundAndFontLoader.finished) {
        JoinLoaderThreads();
        UploadPendingImages();
        if (!PlatIsOffscreen() && StartLoader(&TurningLoader, TurnPictures) != 0) TurnPictures();
        // Said before the first run rather than after the first lost save.
        if (!SaveFileWritable()) WarnSaveNotWritable();
        GameMode = Title;
    }
}
