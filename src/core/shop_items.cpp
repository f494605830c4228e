// Whether an owned shop item acts in play.
#include "core/shop_items.h"

#include "core/config.h"
#include "core/save.h"

int ItemEffective(ShopItem item) {
    return ConfigData[CONFIG_ITEM_EFFECTS_OFF] == 0 && OwnedItems[item] != 0;
}
