#include "combat/items.h"

#include "platform/platform.h"
#include "player/player.h"

Item Items[ITEM_RECORDS];

enum { DROP_LIST_MAX = 6, DROP_SCATTER = 40, DROP_START_AGE = 20, FULL_POWER_FROM = 500 };

void DropItems(double x, double y, const int32_t* types) {
    for (int entry = 0; entry < DROP_LIST_MAX && types[entry] != ITEM_LIST_END; entry++) {
        int slot = 0;
        while (slot < ITEM_RECORDS && Items[slot].state != ITEM_FREE) slot++;
        if (slot == ITEM_RECORDS) continue;
        int32_t type = types[entry];
        // At full power the power items turn into money.
        if (Player.power >= FULL_POWER_FROM) {
            if (type == PowerMedium)
                type = MoneyLarge;
            else if (type == PowerSmall)
                type = MoneySmall;
        }
        Item* item = &Items[slot];
        *item = Item{ITEM_FLOATING, DROP_START_AGE, type, x, y};
        if (entry > 0) {
            item->x += Random(100) - DROP_SCATTER;
            item->y += Random(100) - DROP_SCATTER;
        }
    }
}
