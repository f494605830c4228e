// Images and sounds the title and the menu load for themselves and free when they leave.
#pragma once
#include "core/sounds.h"

#include <cstdint>
#include <thread>

enum MenuImageSlot {
    MENU_TOP_BACK,
    MENU_TITLE_BACK, // the glow behind the menu's title
    MENU_TITLE,
    MENU_LEAF_0,
    MENU_LEAF_1,
    MENU_LEAF_2,
    MENU_DIFFICULTY_0,
    MENU_DIFFICULTY_1,
    MENU_DIFFICULTY_2,
    MENU_EXTRA_0,
    MENU_EXTRA_1,
    MENU_EXTRA_2,
    MENU_FLASH_PLATE,
    MENU_FLASH_DIFFICULTY,
    MENU_FLASH_EXTRA,
    MENU_FLASH_EXTRA_2,
    MENU_CLEAR_MARK, // the records screen's capture mark
    MENU_INTRO_CARD,
    MENU_IMAGE_SLOTS
};
enum { MENU_PICTURES = 7, MENU_PLATES = 7 };

extern int32_t MenuImages[MENU_IMAGE_SLOTS];
extern int32_t MenuPictures[MENU_PICTURES]; // the roaming pictures
extern int32_t MenuPlates[MENU_PLATES];     // one plate per main item
extern int32_t MenuButtonImage;             // loaded once and shared with other screens
extern int32_t MenuMusic;

enum TitleImageSlot { TITLE_BACK, TITLE_FRONT, TITLE_LETTERING, TITLE_LIGHT_SWEEP, TITLE_IMAGES };
enum { TITLE_SPARKLE_TILES = 8 };
extern int32_t TitleImages[TITLE_IMAGES];
extern int32_t SparkleTiles[TITLE_SPARKLE_TILES];

// Loads into an empty handle only, so a second load of the same thing never leaks.
void LoadImageOnce(int32_t* handle, const char* path);
void FreeImageHandle(int32_t* handle);
// A front-end sound effect at volume 75; nothing when sound effects are off.
void LoadFrontSound(SoundId sound, const char* path);
void FreeFrontSound(SoundId sound);

// The title has the menu's files loaded on a thread while it shows, so opening the menu costs
// no frame; finishing waits for that thread (the title's end, the menu's entry, shutdown).
extern std::thread MenuLoader;
void StartLoadingMenuAssets();
void FinishLoadingMenuAssets();
void LoadMenuAssets(); // and starts the menu music unless it plays already
void FreeMenuAssets(); // and stops the music
// Every picture of the menu's own table.
void VisitMenuImages(DataFileVisit visit, void* context);
