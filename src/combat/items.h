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

extern Item Items[ITEM_RECORDS];

// Drops up to six types at (x, y), the list ended by ITEM_LIST_END; every entry after the first
// is scattered around the point.
void DropItems(double x, double y, const int32_t* types);
