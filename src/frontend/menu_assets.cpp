// The menu's images, its two sound effects and its music.
#include "frontend/front_assets.h"

#include "platform/platform.h"

#include <cstdio>

// Handles of the menu images, indexed by the slot numbers in MenuImageFiles; a handle of 0 marks a
// slot as not loaded, which both LoadImageOnce and FreeImageHandle rely on.
int32_t MenuImages[MENU_IMAGE_SLOTS];
int32_t MenuPictures[MENU_PICTURES];
int32_t MenuPlates[MENU_PLATES];
int32_t MenuButtonImage;

int32_t MenuMusic;
// The background loader; it stays joinable from StartLoadingMenuAssets until
// FinishLoadingMenuAssets joins it.
std::thread MenuLoader;

enum { FRONT_SOUND_VOLUME = 75, MENU_MUSIC_VOLUME = 60, PLATE_W = 170, PLATE_H = 34 };

static const struct {
    int slot;
    const char* path;
} MenuImageFiles[] = {
    {MENU_TITLE_BACK, "dat/img/menu/title_back.png"},
    {MENU_TITLE, "dat/img/menu/menu_title.png"},
    {MENU_LEAF_0, "dat/img/menu/moniji0.png"},
    {MENU_LEAF_1, "dat/img/menu/moniji1.png"},
    {MENU_LEAF_2, "dat/img/menu/moniji2.png"},
    {MENU_DIFFICULTY_0, "dat/img/menu/0.png"},
    {MENU_DIFFICULTY_1, "dat/img/menu/1.png"},
    {MENU_DIFFICULTY_2, "dat/img/menu/4.png"},
    {MENU_FLASH_PLATE, "dat/img/menu/flush0.png"},
    {MENU_FLASH_DIFFICULTY, "dat/img/menu/flush1.png"},
    {MENU_CLEAR_MARK, "dat/img/menu/clear.png"},
    {MENU_TOP_BACK, "dat/img/menu/top_back.png"},
    {MENU_EXTRA_0, "dat/img/menu/3.png"},
    {MENU_EXTRA_1, "dat/img/menu/5.png"},
    {MENU_EXTRA_2, "dat/img/menu/6.png"},
    {MENU_FLASH_EXTRA, "dat/img/menu/flush2.png"},
    {MENU_FLASH_EXTRA_2, "dat/img/menu/flash3.png"},
    {MENU_INTRO_CARD, "dat/img/menu/shokai.png"},
};

// Hands each path to visit in table order with the same context, without loading anything.
void VisitMenuImages(DataFileVisit visit, void* context) {
    for (const auto& file : MenuImageFiles) visit(file.path, context);
}

// Loads only into an empty handle, so calling this again leaves a loaded image alone.
void LoadImageOnce(int32_t* handle, const char* path) {
    if (*handle == 0) *handle = LoadImage(path);
}

void FreeImageHandle(int32_t* handle) {
    if (*handle != 0) FreeImage(*handle);
    *handle = 0;
}

void LoadFrontSound(SoundId sound, const char* path) {
    // A divisor of 0 loads nothing, which also keeps the volume division from dividing by zero; a
    // sound already in its slot is kept.
    if (SoundVolumeDivisor == 0 || SoundTable[sound] != 0) return;
    SoundTable[sound] = LoadSound(path);
    // Integer division: with a divisor of 3, the volume is 75 / 3 = 25.
    SetSoundVolume(SoundTable[sound], FRONT_SOUND_VOLUME / SoundVolumeDivisor);
}

void FreeFrontSound(SoundId sound) {
    if (SoundTable[sound] != 0) FreeSound(SoundTable[sound]);
    // Zeroing the slot lets LoadFrontSound load the sound again later.
    SoundTable[sound] = 0;
}

// Every file of the menu not loaded yet: thread-safe platform calls only, so the title can
// have them loaded on a thread of its own while it shows.
static void LoadMenuFiles() {
    LoadImageOnce(&MenuButtonImage, "dat/img/menu/button.png");
    for (const auto& file : MenuImageFiles) LoadImageOnce(&MenuImages[file.slot], file.path);
    char path[32];
    for (int i = 0; i < MENU_PICTURES; i++) {
        snprintf(path, sizeof path, "dat/img/CG/CG%d.png", i);
        LoadImageOnce(&MenuPictures[i], path);
    }
    // The grid fills every plate handle in one call, so the first handle stands for all of them.
    if (MenuPlates[0] == 0)
        LoadImageGrid("dat/img/menu/menu_plate.png", MENU_PLATES, 1, MENU_PLATES, PLATE_W, PLATE_H,
                      MenuPlates);
    LoadFrontSound(SOUND_BOO, "dat/se/boo.wav");
    LoadFrontSound(SOUND_BUTTON, "dat/se/button0.wav");
    // The same rule as the sound effects: with a divisor of 2, the music plays at 60 / 2 = 30.
    if (MusicVolumeDivisor != 0 && MenuMusic == 0) {
        MenuMusic = LoadSound("dat/music/menu.ogg");
        SetSoundVolume(MenuMusic, MENU_MUSIC_VOLUME / MusicVolumeDivisor);
    }
}

void StartLoadingMenuAssets() {
    // A joinable thread is never replaced, because assigning to a joinable std::thread calls
    // std::terminate.
    if (MenuLoader.joinable()) return;
    try {
        MenuLoader = std::thread(LoadMenuFiles);
    } catch (...) {
        // Without a thread the menu loads its files when it opens.
    }
}

void FinishLoadingMenuAssets() {
    if (MenuLoader.joinable()) MenuLoader.join();
}

void LoadMenuAssets() {
    // Joining first keeps this thread from loading into the same handles while the loader is still
    // running.
    FinishLoadingMenuAssets();
    // Whatever the title freed since, or everything when the menu comes back after play.
    LoadMenuFiles();
    // The music restarts only if it is not already playing, so a return to the menu does not cut
    // it off.
    if (!SoundPlaying(MenuMusic)) PlaySound(MenuMusic, PLAY_LOOP, 1);
}

void FreeMenuAssets() {
    // Every handle ends at 0, so the next LoadMenuAssets reloads everything.
    for (int32_t& image : MenuImages) FreeImageHandle(&image);
    for (int32_t& picture : MenuPictures) FreeImageHandle(&picture);
    for (int32_t& plate : MenuPlates) FreeImageHandle(&plate);
    FreeFrontSound(SOUND_BOO);
    FreeFrontSound(SOUND_BUTTON);
    // The music is stopped before it is freed.
    StopSound(MenuMusic);
    if (MenuMusic != 0) FreeSound(MenuMusic);
    MenuMusic = 0;
}
