// The village's records: its people, its map, its shops, the prologue and the tree event.
#pragma once
#include "core/save.h"
#include "village/village_texts.h"

#include <cstdint>

enum { MAP_COLUMNS = 20, MAP_ROWS = 15, CELL_SIZE = 32, VILLAGE_MAPS = 2 };
enum { CELL_FREE = 0, CELL_BLOCKED = 1, CELL_HEROINE_ONLY = 2 };
enum { HEADING_UP = 0, HEADING_RIGHT = 1, HEADING_DOWN = 2, HEADING_LEFT = 3, HEADINGS = 4 };
// One cell's step along each heading.
constexpr int HeadingStepX[HEADINGS] = {0, 1, 0, -1}, HeadingStepY[HEADINGS] = {-1, 0, 1, 0};
enum { HEROINE = 0, WOODCUTTER = 1, PERSON_NAME_BYTES = 64 };
enum { SHOP_ITEM_SLOTS = 50, SHOP_NAME_BYTES = 64, SHOP_TEXT_BYTES = 256 };
enum { ITEM_STORE = 1, GENERAL_STORE = 2, DRESS_STORE = 3, SHOPS = 3 };
enum { PROLOGUE_SLOTS = 10 };
// The prologue's frames: the village fades in from PROLOGUE_FADE_FROM; PROLOGUE_END is where
// the free village begins (the prologue jumps there when it is over or skipped).
enum { PROLOGUE_FADE_FROM = 6300, PROLOGUE_END = 10000 };

struct VillagePersonRecord {
    int32_t talking;
    int32_t direction; // HEADING_*
    int32_t talkSet;   // 0..8
    int32_t page;      // 0..7
    int32_t revealed;  // the heroine's slot: bytes of the page shown so far
    int32_t x, y;      // pixels; multiples of CELL_SIZE when standing on a cell
    int32_t steps;     // frames spent walking, for the walking picture
    int32_t moving;
    int32_t speed;
    char name[PERSON_NAME_BYTES];
};

struct ShopItemRecord {
    int32_t price;
    char name[SHOP_NAME_BYTES];
    char description[SHOP_TEXT_BYTES];
};

// A prologue line on its way up the screen; line -1 is a free slot.
struct PrologueSlot {
    int32_t line;
    int32_t counter; // frames since it started: its alpha rises to 255, then falls
    double y;
};

// Images and sounds the village loads for itself and frees when the heroine leaves.
enum { PERSON_TILES = 12 };
struct VillageHandleRecord {
    int32_t maps[VILLAGE_MAPS];
    int32_t people[VILLAGE_PERSONS][PERSON_TILES];
    int32_t speechBox, shop, ownedMark, cursor;
    int32_t cut; // the tree falling; not in the sound table
    int32_t music, prologueMusic;
};

extern VillagePersonRecord VillagePerson[VILLAGE_PERSONS];
extern ShopItemRecord ShopItems[SHOP_ITEM_SLOTS];
extern int32_t VillageMap[VILLAGE_MAPS][MAP_ROWS][MAP_COLUMNS];
extern int32_t VillageFrame;
extern int32_t TreeCutTimer;
extern int32_t OpenShop;              // 0 none, else ITEM_STORE..DRESS_STORE
extern int32_t ShopCursor[SHOPS + 1]; // by shop number
extern PrologueSlot PrologueSlots[PROLOGUE_SLOTS];
extern int32_t NextPrologueLine;
extern VillageHandleRecord VillageHandles;

// The grid the village walks on now.
inline int32_t (*CurrentVillageMap())[MAP_COLUMNS] {
    return VillageMap[VillageState != 0];
}
