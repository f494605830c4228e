// Entering the village: its tables, its images and sounds, and where everyone stands.
#include "village/village.h"

#include "core/run.h"
#include "core/sounds.h"
#include "platform/platform.h"
#include "village/village_map.h"
#include "village/village_shop.h"
#include "village/village_state.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

// Volumes are divided by the player's divisors: at a sound divisor of 2 a village sound plays at
// 80 / 2 = 40.
enum { VILLAGE_SOUND_VOLUME = 80, VILLAGE_MUSIC_VOLUME = 70, TILE_W = 24, TILE_H = 32 };
// The ranges of random cells tried for each villager placed after the woodcutter.
enum { TILE_COLUMNS = 3, TILE_ROWS = 4, STRAY_COLUMNS = 18, STRAY_ROWS = 13 };

static const char* const PersonNames[VILLAGE_PERSONS] = {
    "アイシャ",
    "陽気な元ｷｺﾘ",
    "恐怖に駆られた村人",
    "ドレスショップの回し者",
    "アイテムショップの回し者",
    "他力本願な村人",
    "村長",
    "中途半端な勇者",
};

// Loads once: a nonzero handle is already loaded, and a zero divisor leaves the sound unloaded,
// which also keeps the volume from dividing by zero.
static void LoadVillageSound(int32_t* handle, const char* path) {
    if (SoundVolumeDivisor == 0 || *handle != 0) return;
    *handle = LoadSound(path);
    SetSoundVolume(*handle, VILLAGE_SOUND_VOLUME / SoundVolumeDivisor);
}

static void LoadVillageMusic(int32_t* handle, const char* path) {
    if (MusicVolumeDivisor == 0 || *handle != 0) return;
    *handle = LoadSound(path);
    SetSoundVolume(*handle, VILLAGE_MUSIC_VOLUME / MusicVolumeDivisor);
}

// Images load on every entry, while sounds pass the loaders above, so FreeVillageAssets must zero
// their handles for the next entry to load them again.
static void LoadVillageAssets() {
    VillageHandleRecord* h = &VillageHandles;
    h->maps[0] = LoadImage("dat/img/village/map0.png");
    h->maps[1] = LoadImage("dat/img/village/map1.png");
    char path[48];
    for (int person = 0; person < VILLAGE_PERSONS; person++) {
        snprintf(path, sizeof path, "dat/img/village/human%d.png", person);
        // Each person's picture is cut into 3 × 4 = 12 tiles of 24 by 32 pixels, filling that
        // person's row of the handle record.
        LoadImageGrid(path, PERSON_TILES, TILE_COLUMNS, TILE_ROWS, TILE_W, TILE_H,
                      h->people[person]);
    }
    h->speechBox = LoadImage("dat/img/village/serihu.png");
    h->shop = LoadImage("dat/img/village/shop.png");
    h->ownedMark = LoadImage("dat/img/village/bought.png");
    h->cursor = LoadImage("dat/img/menu/button.png");
    LoadVillageSound(&SoundTable[SOUND_BOUGHT], "dat/se/bought.wav");
    LoadVillageSound(&SoundTable[SOUND_BOO], "dat/se/boo.wav");
    LoadVillageSound(&h->cut, "dat/se/cut.wav");
    LoadVillageMusic(&h->music, "dat/music/village.ogg");
    LoadVillageMusic(&h->prologueMusic, "dat/music/opening.ogg");
}

// Zeroing the handle makes a second free do nothing and lets the loaders load it again.
static void FreeHandle(int32_t* handle, void (*release)(int)) {
    if (*handle != 0) release(*handle);
    *handle = 0;
}

void FreeVillageAssets() {
    VillageHandleRecord* h = &VillageHandles;
    for (int32_t& map : h->maps) FreeHandle(&map, FreeImage);
    for (auto& tiles : h->people)
        for (int32_t& tile : tiles) FreeHandle(&tile, FreeImage);
    for (int32_t* image : {&h->speechBox, &h->shop, &h->ownedMark, &h->cursor})
        FreeHandle(image, FreeImage);
    // The two shared sound table entries are freed as well; any sound still playing is stopped
    // before its handle goes.
    for (int32_t* sound : {&SoundTable[SOUND_BOUGHT], &SoundTable[SOUND_BOO], &h->cut, &h->music,
                           &h->prologueMusic}) {
        if (SoundPlaying(*sound)) StopSound(*sound);
        FreeHandle(sound, FreeSound);
    }
}

// 1 when a person numbered below before stands on the cell; pixels are compared, which holds
// because everyone placed so far stands exactly on a cell.
static int CellHeld(int column, int row, int before) {
    for (int person = 0; person < before; person++)
        if (VillagePerson[person].x == column * CELL_SIZE &&
            VillagePerson[person].y == row * CELL_SIZE)
            return 1;
    return 0;
}

// The heroine and the woodcutter have their places; the others stand anywhere free, each on a
// cell of their own.
static void PlacePeople() {
    // Clears every field, so talks, walks, steps and talk sets start over on each entry.
    memset(VillagePerson, 0, sizeof VillagePerson);
    for (int person = 0; person < VILLAGE_PERSONS; person++) {
        snprintf(VillagePerson[person].name, PERSON_NAME_BYTES, "%s", PersonNames[person]);
        VillagePerson[person].speed = 1;
    }
    // The heroine starts on cell (10, 6), pixel (320, 192), and the woodcutter on cell (3, 13),
    // pixel (96, 416).
    VillagePerson[HEROINE].x = 10 * CELL_SIZE;
    VillagePerson[HEROINE].y = 6 * CELL_SIZE;
    VillagePerson[HEROINE].direction = HEADING_LEFT;
    VillagePerson[WOODCUTTER].x = 3 * CELL_SIZE;
    VillagePerson[WOODCUTTER].y = 13 * CELL_SIZE;
    // Each later villager draws cell and heading again until the cell is free on the current map
    // and held by no one placed before it.
    for (int person = WOODCUTTER + 1; person < VILLAGE_PERSONS; person++) {
        VillagePersonRecord* p = &VillagePerson[person];
        int column, row;
        do {
            column = Random(STRAY_COLUMNS) + 1;
            row = Random(STRAY_ROWS) + 1;
            p->direction = Random(HEADINGS - 1);
        } while (CurrentVillageMap()[row][column] != CELL_FREE || CellHeld(column, row, person));
        p->x = column * CELL_SIZE;
        p->y = row * CELL_SIZE;
    }
    VillagePerson[WOODCUTTER].direction = Random(HEADINGS - 1);
}

// Maps are read before PlacePeople, which looks up free cells on them; the mode changes last, once
// every table and position is set.
void VillageLoadHandler() {
    BuildShopItems();
    LoadVillageTexts();
    LoadVillageMaps();
    LoadVillageAssets();
    PlacePeople();
    VillageFrame = TreeCutTimer = OpenShop = NextPrologueLine = 0;
    for (int32_t& cursor : ShopCursor) cursor = 0;
    // Line -1 marks each prologue slot free.
    for (PrologueSlot& slot : PrologueSlots) slot = PrologueSlot{-1, 0, 0};
    GameMode = Village;
}
