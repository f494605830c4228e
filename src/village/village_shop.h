// The three shops: their entries, what a purchase takes, and the shop screen.
#pragma once

void BuildShopItems();
// 1 when entry i of the open shop can be bought now: not owned, affordable, and (in the general
// store) the store is open.
int ShopEntryOnSale(int shop, int entry);
// One frame of the open shop: its input, then its screen.
void ShopStep();
