// The shop's items by entry, numbered as the save's owned-item flags, and whether one acts in play.
#pragma once

enum ShopItem {
    SHOP_FIRST_RING = 0, // item pick-up radius while slow
    SHOP_SECOND_RING = 1,
    SHOP_FIRST_JEWEL = 2, // the item border line moves down
    SHOP_SECOND_JEWEL = 3,
    SHOP_FIRST_JACKET = 4, // the player's hit radius shrinks
    SHOP_SECOND_JACKET = 5,
    SHOP_FIRST_PHEROMONE = 6, // enemies' hit boxes grow
    SHOP_SECOND_PHEROMONE = 7,
    SHOP_FIRST_SOUL = 8, // the death-bomb window lengthens
    SHOP_SECOND_SOUL = 9,
    SHOP_AXE = 10,
    SHOP_DRESS = 11, // the form change
    // Entries 13..21 are the keys that open the practice-only stage's phases (20 and 21 are never
    // sold).
    SHOP_FIRST_KEY = 13,
    SHOP_KEYS = 9,
};

// Owned items act only while the settings leave item effects on.
int ItemEffective(ShopItem item);
