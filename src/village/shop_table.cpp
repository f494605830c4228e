// The shops' entries as the shops show them: price, name and description; entries 20..49 stay
// empty.
#include "village/village_shop.h"

#include "village/village_state.h"

#include <cstdio>
#include <cstring>

// Only the first 20 entries come from the table; memset leaves the rest zeroed.
enum { DEFINED_SHOP_ITEMS = 20 };

// Entry order is the ShopItems index each entry is copied to, so reordering moves every item's
// price, name and text together to a new index.
static const struct {
    int32_t price;
    const char* name;
    const char* description;
} ShopItemTable[DEFINED_SHOP_ITEMS] = {
    {100, "輝く指輪", "低速移動時のアイテム吸収範囲が    1.5倍にアップ"},
    {500, "魅惑の指輪", "低速移動時のアイテム吸収範囲が更に1.5倍にアップ"},
    {200, "輝く宝石", "アイテムゲットボーダーラインが    40ピクセル下にさがる"},
    {700, "魅惑の宝石", "アイテムゲットボーダーラインが更に40ピクセル下にさがる"},
    {400, "輝くステルスジャケット", "自機の当たり判定が　　0.8倍に縮小"},
    {1200, "魅惑のステルスジャケット", "自機の当たり判定が更に0.8倍に縮小"},
    {200, "輝くフェロモン", "敵の当たり判定が　　1.3倍に拡大"},
    {600, "魅惑のフェロモン", "敵の当たり判定が更に1.3倍に拡大"},
    {400, "輝く親父の根性魂", "食らいボム判定時間が　　1.5倍に延長"},
    {1200, "魅惑の親父の根性魂", "食らいボム判定時間が更に1.5倍に延長"},
    {300, "使い古された斧", "キコリだった頃を思い出させる斧"},
    {200, "魅惑のドレス", "好きな時に変身し、性質の違う強いショットが撃てるようになる"},
    {1000000, "神秘のドレス", "まだ実装されていないがスペース確保の為に置いてある服"},
    {100, "滑り込みのスペルの鍵", "滑り込みのオーラを醸し出している不思議な鍵"},
    {200, "竹取のスペルの鍵", "竹取のオーラを醸し出している不思議な鍵"},
    {300, "悲しみのスペルの鍵", "悲しみのオーラを醸し出している不思議な鍵"},
    {400, "美なるスペルの鍵", "美のオーラを醸し出している不思議な鍵"},
    {500, "芸術のスペルの鍵・壱", "芸術のオーラを醸し出している不思議な鍵"},
    {1000, "芸術のスペルの鍵・弐", "芸術のオーラを醸し出している不思議な鍵"},
    {4000, "？", ""},
};

void BuildShopItems() {
    // Zeroing first leaves every entry past the table with price 0 and empty strings, however
    // often the shops are built.
    memset(ShopItems, 0, sizeof ShopItems);
    for (int i = 0; i < DEFINED_SHOP_ITEMS; i++) {
        ShopItems[i].price = ShopItemTable[i].price;
        // Passing the text through "%s" stops it from being read as a format. Longer text is cut
        // to SHOP_NAME_BYTES − 1 bytes plus the terminator, or SHOP_TEXT_BYTES − 1 for
        // descriptions.
        snprintf(ShopItems[i].name, SHOP_NAME_BYTES, "%s", ShopItemTable[i].name);
        snprintf(ShopItems[i].description, SHOP_TEXT_BYTES, "%s", ShopItemTable[i].description);
    }
}
