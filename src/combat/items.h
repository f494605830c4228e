// Items: dropped by enemies, bosses and lost lives, collected for power, points and money.
#pragma once
#include <cstdint>

enum { ITEM_RECORDS = 400, ITEM_LIST_END = -1 };
enum ItemType { PowerLarge, PowerMedium, PowerSmall, PointItem, MoneyLarge, MoneySmall };
enum { ITEM_FREE = 0, ITEM_FLOATING = 1, ITEM_HOMING = 2 };

struct Item {
    int32_t state;
    int32_t age;
    int32_t type;
    double x, y;
};

enum { CANCEL_ITEMS = 4900 };

struct CancelItem {
    int32_t active;
    int32_t age;
    double x, y;
};

extern Item Items[ITEM_RECORDS];
extern CancelItem CancelItems[CANCEL_ITEMS];
extern int32_t CancelItemCount;

// Drops up to six types at (x, y), the list ended by ITEM_LIST_END; every entry after the first
// is scattered around the point.
void DropItems(double x, double y, const int32_t* types);
void DropItem(double x, double y, int32_t type);
void AddCancelItem(double x, double y);
void ItemStep();
void PickUpItems();
void SkyDrops();
void CancelItemStep();
// A beaten boss phase: every boss bullet becomes a cancel item and the pool stops.
void ConvertBossBullets();
