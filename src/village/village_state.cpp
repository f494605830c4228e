/*
 * Storage for the village records declared in village_state.h; as globals they start zeroed until
 * the village load fills them.
 */
#include "village/village_state.h"

VillagePersonRecord VillagePerson[VILLAGE_PERSONS];
ShopItemRecord ShopItems[SHOP_ITEM_SLOTS];
int32_t VillageMap[VILLAGE_MAPS][MAP_ROWS][MAP_COLUMNS];
int32_t VillageFrame;
int32_t TreeCutTimer;
int32_t OpenShop;
int32_t ShopCursor[SHOPS + 1];
PrologueSlot PrologueSlots[PROLOGUE_SLOTS];
int32_t NextPrologueLine;
VillageHandleRecord VillageHandles;
