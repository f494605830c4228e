// A shop screen: the cursor runs over the shop's entries; Shot buys, Bomb leaves.
#include "village/village_shop.h"

#include "core/catalogue.h"
#include "core/maths.h"
#include "core/run.h"
#include "core/shop_items.h"
#include "core/sounds.h"
#include "input/input.h"
#include "platform/platform.h"
#include "village/village_state.h"

#include <cmath>

// Indexed by shop number, so entry 0 is unused; first is the shop's first ShopItems slot and count
// how many follow, so the item store sells SHOP_FIRST_RING to SHOP_FIRST_RING + 9.
static const struct {
    const char* name;
    int first, count;
} Shops[SHOPS + 1] = {
    {"", 0, 0},
    {"Item Store", SHOP_FIRST_RING, 10},
    {"General Store", SHOP_AXE, 1},
    {"Dress Store", SHOP_DRESS, 9},
};

enum { ROW_HEIGHT = 30, CURSOR_SWAY_FRAMES = 100, CURSOR_TURN_FRAMES = 60 };
constexpr double CURSOR_SWAY = 5;

// entry is a ShopItems slot, not a row on the screen.
int ShopEntryOnSale(int shop, int entry) {
    if (OwnedItems[entry] || Money < ShopItems[entry].price) return 0;
    return shop != GENERAL_STORE || StoreGate != 0;
}

// The price is taken only after the check, so a purchase never leaves Money below zero; a refusal
// only requests the boo sound.
static void Buy(int shop, int entry) {
    if (!ShopEntryOnSale(shop, entry)) {
        SoundRequest[SOUND_BOO] = 1;
        return;
    }
    SoundRequest[SOUND_BOUGHT] = 1;
    OwnedItems[entry] = 1;
    Money -= ShopItems[entry].price;
}

// Back to the village: she steps off the door onto the cell below.
static void LeaveShop() {
    for (int32_t& cursor : ShopCursor) cursor = 0;
    OpenShop = 0;
    VillagePersonRecord* heroine = &VillagePerson[HEROINE];
    heroine->direction = HEADING_DOWN;
    // One pixel down leaves her off the cell and walking downward, so Advance takes her to the
    // cell below and the door does not reopen the shop next frame.
    heroine->y += 1;
    heroine->moving = 1;
    heroine->speed = 1;
}

static void ShopInput(int shop) {
    int count = Shops[shop].count;
    int32_t* cursor = &ShopCursor[shop];
    // The cursor wraps: with 10 entries Up from 0 gives (0 + 9) % 10 = 9, and Down from 9 gives 0.
    if (ButtonPressed(Up)) *cursor = (*cursor + count - 1) % count;
    if (ButtonPressed(Down)) *cursor = (*cursor + 1) % count;
    if (ButtonPressed(Shot)) Buy(shop, Shops[shop].first + *cursor);
    if (ButtonPressed(Bomb)) LeaveShop();
}

static void DrawShop(int shop) {
    DrawImage(130, 20, VillageHandles.shop, 0);
    int cursor = ShopCursor[shop];
    // The sway repeats every CURSOR_SWAY_FRAMES frames and the cursor's turn every
    // CURSOR_TURN_FRAMES, both timed by FrameCounter.
    double sway =
        CURSOR_SWAY * sin(FullTurn * (FrameCounter % CURSOR_SWAY_FRAMES) / (int)CURSOR_SWAY_FRAMES);
    // The cursor sits 9 pixels below its row's text: for cursor 2 the text is at y 160 and the
    // cursor at 169 plus the sway.
    DrawImageCentred(140, 109 + ROW_HEIGHT * cursor + sway, 1,
                     FullTurn * (FrameCounter % CURSOR_TURN_FRAMES) / (int)CURSOR_TURN_FRAMES,
                     VillageHandles.cursor, 1, 0);
    int font = FontHandles[FONT_20_3];
    uint32_t white = Colours[COLOUR_WHITE], grey = PackColour(150, 150, 150);
    DrawText(225, 45, Shops[shop].name, white, font, 0);
    DrawTextF(345, 75, white, font, "money %6d", Money);
    for (int row = 0; row < Shops[shop].count; row++) {
        int entry = Shops[shop].first + row;
        int y = 100 + ROW_HEIGHT * row;
        // The cursor row is yellow even when its entry cannot be bought.
        uint32_t colour = row == cursor                   ? Colours[COLOUR_YELLOW]
                          : !ShopEntryOnSale(shop, entry) ? grey
                                                          : white;
        DrawTextF(140, y, colour, font, "%8d", ShopItems[entry].price);
        DrawTextF(240, y, colour, font, "%s", ShopItems[entry].name);
        if (OwnedItems[entry]) DrawImageCentred(280, y + 10, 1, 0, VillageHandles.ownedMark, 1, 0);
    }
    DrawImage(20, 420, VillageHandles.speechBox, 1);
    DrawTextF(30, 435, white, FontHandles[FONT_16_3], "%s",
              ShopItems[Shops[shop].first + cursor].description);
}

void ShopStep() {
    int shop = OpenShop;
    // OpenShop is 0 while no shop is open, so nothing runs or draws then.
    if (shop < ITEM_STORE || shop > DRESS_STORE) return;
    ShopInput(shop);
    // Leaving closes the shop at once; this frame still shows it.
    DrawShop(shop);
}
