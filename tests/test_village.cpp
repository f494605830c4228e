// The village through the real loop: shops, talks, walking, the tree and the ways out.
#include "run_fixture.h"

#include "core/save.h"
#include "core/shop_items.h"
#include "core/sounds.h"
#include "core/stages.h"
#include "frontend/menu_state.h"
#include "input/input.h"
#include "village/village.h"
#include "village/village_state.h"
#include "village/village_talk.h"

#include <cstdio>
#include <initializer_list>

namespace {

// Runs the village through whole frames of the real loop and checks shops, talks, walking speed,
// the tree-felling talk, both exits and the prologue. VillageRun loads the village in SetUp, and
// most tests then call SkipPrologue and ClearTheWay before moving anyone. Place sets a person
// straight onto a cell in pixels (cell times CELL_SIZE). Frame, Press and WalkTo feed keys one
// frame at a time. The tests share global game state such as Money, OwnedItems and VillagePerson,
// so each case sets every value it checks.
struct Cell {
    int column, row;
};

class VillageRun : public DirectRun {
  protected:
    void SetUp() override {
        DirectRun::SetUp();
        GameMode = VillageLoad;
        Frame({});
        // One keyless frame of VillageLoad must reach Village; otherwise the test stops here.
        ASSERT_EQ(GameMode, Village);
    }
    // The village's handles die with the platform; let them go as leaving the village would,
    // so the next test's village loads its own.
    void TearDown() override {
        FreeVillageAssets();
        DirectRun::TearDown();
    }
    void SkipPrologue() {
        Frame({KEY_ESCAPE});
        Frame({});
        // Escape ends the prologue at once; the pause test below shows VillageFrame then stands at
        // PROLOGUE_END + 1.
        ASSERT_GT(VillageFrame, PROLOGUE_END);
    }
    // The villagers (not the woodcutter) stand in a row in the north-west, off every path used.
    void ClearTheWay() {
        // Person p goes to column p of row 1, so person 3 stands at (3, 1); the persons up to
        // WOODCUTTER keep their places.
        for (int person = WOODCUTTER + 1; person < VILLAGE_PERSONS; person++)
            Place(person, Cell{person, 1}, HEADING_DOWN);
    }
    void Place(int person, Cell cell, int direction) {
        VillagePersonRecord* p = &VillagePerson[person];
        p->x = cell.column * CELL_SIZE;
        p->y = cell.row * CELL_SIZE;
        p->direction = direction;
        // Clearing moving and talking leaves the person standing still with no talk open; a step
        // in progress would carry them off the cell.
        p->moving = p->talking = 0;
    }
    void Press(int key) {
        // A frame with the key down, then one with it up, so each call is a single press rather
        // than a held key.
        Frame({key});
        Frame({});
    }
    // Holds a key until the heroine stands on the cell, within a bound.
    void WalkTo(int key, Cell cell) {
        // The bound of 400 frames keeps a blocked walk from looping forever, and the loop also
        // stops once stepping onto an exit changes GameMode; reaching neither is left for the
        // caller's checks.
        for (int i = 0; i < 400 && GameMode == Village; i++) {
            const VillagePersonRecord* h = &VillagePerson[HEROINE];
            // Arrival needs moving to be clear, so a cell passed through mid-walk does not count.
            if (!h->moving && h->x == cell.column * CELL_SIZE && h->y == cell.row * CELL_SIZE)
                return;
            Frame({key});
        }
    }
    int Heroine(Cell cell) {
        // Gives 1 only when both pixel coordinates sit exactly on the cell; a heroine between
        // cells gives 0.
        return VillagePerson[HEROINE].x == cell.column * CELL_SIZE &&
               VillagePerson[HEROINE].y == cell.row * CELL_SIZE;
    }
};

const Cell ItemStoreDoor = {5, 8}, GeneralStoreDoor = {12, 5}, DressStoreDoor = {13, 10};

struct Purchase {
    const char* name;
    Cell door;
    // downs below zero are presses of Up instead of Down; gate is copied into StoreGate, owned
    // into OwnedItems[entry], and bought is the expected result.
    int downs; // cursor moves from the shop's first entry
    int entry;
    int money, gate, owned;
    int bought;
};

// The first two rows set the price boundary: the ring sells with 100 and is refused with 99.
const Purchase Purchases[] = {
    {"a ring with just enough money", ItemStoreDoor, 0, SHOP_FIRST_RING, 100, 0, 0, 1},
    {"a ring one short", ItemStoreDoor, 0, SHOP_FIRST_RING, 99, 0, 0, 0},
    {"a ring already owned", ItemStoreDoor, 0, SHOP_FIRST_RING, 5000, 0, 1, 0},
    {"the last item store entry", ItemStoreDoor, 9, SHOP_SECOND_SOUL, 1200, 0, 0, 1},
    {"the axe before the store opens", GeneralStoreDoor, 0, SHOP_AXE, 300, 0, 0, 0},
    {"the axe once it opens", GeneralStoreDoor, 0, SHOP_AXE, 300, 1, 0, 1},
    {"the dress", DressStoreDoor, 0, SHOP_DRESS, 200, 0, 0, 1},
    {"the dress no money can buy", DressStoreDoor, 1, 12, 999999, 1, 0, 0},
    {"the last key, wrapping upwards", DressStoreDoor, -1, 19, 4000, 0, 0, 1},
};

TEST_F(VillageRun, ShopsSellOnlyWhatCanBeBought) {
    SkipPrologue();
    ClearTheWay();
    // All cases share one village without reloading, so each one must close its shop before the
    // next begins.
    for (const Purchase& c : Purchases) {
        SCOPED_TRACE(c.name);
        Money = c.money;
        StoreGate = c.gate;
        for (int32_t& owned : OwnedItems) owned = 0;
        OwnedItems[c.entry] = c.owned;
        // Standing on a door facing up, one keyless frame opens that door's shop.
        Place(HEROINE, c.door, HEADING_UP);
        Frame({});
        ASSERT_NE(OpenShop, 0);
        for (int i = 0; i < c.downs; i++) Press(KEY_DOWN);
        // A negative downs presses Up instead; the last row's single Up wraps from the first entry
        // to the last key.
        for (int i = 0; i > c.downs; i--) Press(KEY_UP);
        Frame({KEY_Z});
        // Every case requests exactly one of the two sounds.
        EXPECT_EQ(SoundRequest[SOUND_BOUGHT], c.bought);
        EXPECT_EQ(SoundRequest[SOUND_BOO], !c.bought);
        EXPECT_EQ(OwnedItems[c.entry], c.owned || c.bought);
        EXPECT_EQ(Money, c.bought ? c.money - ShopItems[c.entry].price : c.money);
        // Only the entry under test may change; a purchase adds nothing else.
        for (int entry = 0; entry < OWNED_ITEM_COUNT; entry++) {
            if (entry != c.entry) {
                EXPECT_EQ(OwnedItems[entry], 0) << entry;
            }
        }
        // Z is released before the closing press of X.
        Frame({});
        Press(KEY_X);
        ASSERT_EQ(OpenShop, 0);
    }
}

TEST_F(VillageRun, LeavingAShopStepsOffTheDoorFacingDown) {
    SkipPrologue();
    ClearTheWay();
    ShopCursor[ITEM_STORE] = 3;
    Place(HEROINE, ItemStoreDoor, HEADING_UP);
    Frame({});
    ASSERT_EQ(OpenShop, ITEM_STORE);
    Frame({KEY_X});
    EXPECT_EQ(OpenShop, 0);
    EXPECT_EQ(ShopCursor[ITEM_STORE], 0);
    EXPECT_EQ(VillagePerson[HEROINE].direction, HEADING_DOWN);
    // Leaving starts the step down at once: with the door in row 8, y is 8 * CELL_SIZE + 1.
    EXPECT_EQ(VillagePerson[HEROINE].y, ItemStoreDoor.row * CELL_SIZE + 1);
    // CELL_SIZE frames finish that step onto the cell below, and the shop does not reopen.
    Frames(CELL_SIZE, {});
    EXPECT_TRUE(Heroine(Cell{ItemStoreDoor.column, ItemStoreDoor.row + 1}));
    EXPECT_EQ(OpenShop, 0);
}

TEST_F(VillageRun, SlowDoublesOnlyTheHeroinesSpeedAndEvensAnOddStep) {
    SkipPrologue();
    ClearTheWay();
    Place(HEROINE, Cell{10, 6}, HEADING_LEFT);
    Place(2, Cell{12, 6}, HEADING_LEFT);
    VillagePerson[2].moving = 1; // walking left, toward the heroine's old cell
    Frame({KEY_LEFT});
    // One frame takes both walkers one pixel: 320 becomes 319 and 384 becomes 383, so CELL_SIZE
    // here is 32.
    EXPECT_EQ(VillagePerson[HEROINE].x, 319);
    EXPECT_EQ(VillagePerson[2].x, 383);
    Frame({KEY_LEFT, KEY_LSHIFT});
    // Shift first evens the heroine's odd x by rounding up to 320, then moves her two pixels; the
    // villager still moves one.
    EXPECT_EQ(VillagePerson[HEROINE].x, 318); // 319 rounds up to 320, then two steps
    EXPECT_EQ(VillagePerson[2].x, 382);
    Frame({KEY_LEFT, KEY_LSHIFT});
    EXPECT_EQ(VillagePerson[HEROINE].x, 316);
    // Fourteen more two-pixel frames take her from 316 to 288, which is column 9.
    Frames(14, {KEY_LEFT, KEY_LSHIFT});
    EXPECT_TRUE(Heroine(Cell{9, 6}));
    EXPECT_FALSE(VillagePerson[HEROINE].moving);
}

TEST_F(VillageRun, OnlyAVillagerStandingInFrontCanBeTalkedTo) {
    SkipPrologue();
    ClearTheWay();
    const struct {
        const char* name;
        int dx, dy; // the villager's place against the cell in front of the heroine
        int talks;
    } cases[] = {
        {"standing in front", 0, 0, 1},
        {"between cells", 1, 0, 0},
        {"a cell further on", -CELL_SIZE, 0, 0},
    };
    // dx 1 leaves the villager one pixel off the cell and moving; -CELL_SIZE puts them a full cell
    // further, at column 8.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Place(HEROINE, Cell{10, 6}, HEADING_LEFT);
        Place(3, Cell{9, 6}, HEADING_UP);
        VillagePerson[3].x += c.dx;
        VillagePerson[3].y += c.dy;
        VillagePerson[3].moving = c.dx % CELL_SIZE != 0;
        Frame({KEY_Z});
        EXPECT_EQ(VillagePerson[3].talking, c.talks);
        if (c.talks) {
            // The heroine faces left, so the villager turns right to face her.
            EXPECT_EQ(VillagePerson[3].direction, HEADING_RIGHT); // facing her
        }
        // The talk is closed by hand so the next case starts with none open.
        VillagePerson[3].talking = 0;
        Frame({});
    }
}

// Pages of a talk set up to its first empty page.
int PagesOf(int person, int set) {
    // Counts the pages before the first empty one, at most TALK_PAGES; a set with an empty first
    // page gives 0.
    int pages = 0;
    while (pages < TALK_PAGES && TalkTable[person][set][pages][0] != '\0') pages++;
    return pages;
}

TEST_F(VillageRun, ATalkRunsItsPagesThenTurnsToTheNextSet) {
    SkipPrologue();
    ClearTheWay();
    const int person = 4;
    int pages = PagesOf(person, 0);
    ASSERT_GT(pages, 1);
    Place(HEROINE, Cell{10, 6}, HEADING_LEFT);
    Place(person, Cell{9, 6}, HEADING_UP);
    Frame({KEY_Z});
    ASSERT_EQ(TalkingPerson(), person);
    Frames(5, {});
    // revealed grows with frames: five keyless frames after the opening Z give 5.
    EXPECT_EQ(VillagePerson[HEROINE].revealed, 5);
    for (int page = 1; page < pages; page++) {
        Frame({KEY_Z});
        // Each Z turns one page and restarts revealed at 0.
        EXPECT_EQ(VillagePerson[person].page, page);
        EXPECT_EQ(VillagePerson[HEROINE].revealed, 0);
        Frame({});
        // Nobody walks while a talk runs.
        Frame({KEY_UP});
        EXPECT_TRUE(Heroine(Cell{10, 6}));
    }
    Frame({KEY_Z});
    EXPECT_EQ(TalkingPerson(), -1);
    // Ending a talk moves the person on to the next set and leaves the tree timer alone.
    EXPECT_EQ(VillagePerson[person].talkSet, 1);
    EXPECT_EQ(TreeCutTimer, 0);
}

TEST(VillageText, RevealedPagesNeverCutACharacterInHalf) {
    const struct {
        const char* text;
        int count, bytes;
    } cases[] = {
        {"\x82\xA0\x82\xA2", 0, 0}, {"\x82\xA0\x82\xA2", 1, 2}, {"\x82\xA0\x82\xA2", 2, 2},
        {"\x82\xA0\x82\xA2", 3, 4}, {"\x82\xA0\x82\xA2", 9, 4}, {"a\x82\xA0", 1, 1},
        {"a\x82\xA0", 2, 3},        {"\xB1\x82\xA0", 2, 3},     {"ab", 1, 1},
    };
    // By these cases the count is in bytes and is rounded up to the end of the character it falls
    // in: a count of 1 on a text of two two-byte characters gives 2, a count of 3 gives 4, and a
    // count of 9 stops at the text's 4 bytes.
    for (const auto& c : cases) EXPECT_EQ(RevealedBytes(c.text, c.count), c.bytes) << c.count;
}

int SaveFileTreeCut() {
    SaveImage image;
    FILE* f = fopen(SaveFilePath, "rb");
    // -1 means either no save file or a short read.
    if (!f) return -1;
    size_t read = fread(&image, sizeof image, 1, f);
    fclose(f);
    return read == 1 ? image.treeCut : -1;
}

TEST_F(VillageRun, TheAxeTalkFellsTheTreeAndOpensTheSouthWestForGood) {
    SkipPrologue();
    ClearTheWay();
    OwnedItems[SHOP_AXE] = 1;
    Place(WOODCUTTER, Cell{3, 13}, HEADING_UP);
    Place(HEROINE, Cell{4, 13}, HEADING_LEFT);
    Frame({KEY_Z});
    ASSERT_EQ(TalkingPerson(), WOODCUTTER);
    // Owning the axe makes the woodcutter open set 5.
    EXPECT_EQ(VillagePerson[WOODCUTTER].talkSet, 5);
    // Z is pressed until the talk ends, at most TALK_PAGES times.
    for (int i = 0; i < TALK_PAGES && TalkingPerson() >= 0; i++) Press(KEY_Z);
    ASSERT_EQ(TalkingPerson(), -1);
    ASSERT_GT(TreeCutTimer, 0);
    // The felling takes between 290 and 310 frames from the timer's start; only then does
    // VillageState turn to 1.
    Frames(290, {});
    EXPECT_EQ(VillageState, 0);
    Frames(20, {});
    EXPECT_EQ(TreeCutTimer, 0);
    EXPECT_EQ(VillageState, 1);
    // Nothing is saved while she stays; the south-west corner now leads out.
    EXPECT_EQ(SaveFileTreeCut(), -1);
    WalkTo(KEY_UP, Cell{4, 12});
    // The path goes up, left along row 12, then down into the opened corner at (2, 14).
    WalkTo(KEY_LEFT, Cell{2, 12});
    WalkTo(KEY_DOWN, Cell{2, 14});
    Frame({});
    EXPECT_EQ(CurrentStage, FIRST_EXTRA_STAGE);
    // Leaving through the corner is what writes treeCut to the save.
    EXPECT_EQ(SaveFileTreeCut(), 1);
    EXPECT_NE(GameMode, Village);
}

TEST_F(VillageRun, TheSouthWestStaysShutWhileTheTreeStands) {
    SkipPrologue();
    ClearTheWay();
    Place(HEROINE, Cell{2, 12}, HEADING_DOWN);
    // Forty frames of Down leave her where she stood, because the corner is shut.
    Frames(40, {KEY_DOWN});
    EXPECT_TRUE(Heroine(Cell{2, 12}));
    EXPECT_EQ(GameMode, Village);
}

TEST_F(VillageRun, PauseSkipsThePrologueAndItOtherwiseEndsByItself) {
    Frames(100, {});
    // A zero handle is accepted, since the check allows the music not to be loaded.
    EXPECT_TRUE(SoundPlaying(VillageHandles.prologueMusic) || VillageHandles.prologueMusic == 0);
    Frame({KEY_ESCAPE});
    EXPECT_EQ(VillageFrame, PROLOGUE_END + 1);
    EXPECT_EQ(VillageHandles.prologueMusic, 0);
    if (VillageHandles.music) {
        EXPECT_TRUE(SoundPlaying(VillageHandles.music));
    }
    // Left alone, it hands over to the village at its end.
    GameMode = VillageLoad;
    Frame({});
    // A late frame is set so that 100 frames are enough to pass PROLOGUE_END.
    VillageFrame = 8400;
    Frames(100, {});
    EXPECT_GT(VillageFrame, PROLOGUE_END);
    EXPECT_EQ(VillageHandles.prologueMusic, 0);
}

// A new player: Enter through the title and the menu, Pause through the prologue, then north.
TEST_F(DirectRun, ANewcomerWalksFromTheMenuThroughTheVillageIntoStage0) {
    // As the program starts: the menu never entered, its first item, the first difficulty shown.
    MenuFrame = MenuScreen = MenuNextScreen = MenuFade = PendingMode = ItemCursor = 0;
    Difficulty = 2;
    // Return goes down on every 40th frame, with keyless frames between, so each press is a fresh
    // one; 3000 frames bound the climb through the title and the menu.
    for (int i = 0; i < 3000 && GameMode != Village; i++) Frame({i % 40 == 0 ? KEY_RETURN : 0});
    ASSERT_EQ(GameMode, Village);
    Frame({KEY_ESCAPE});
    Frame({});
    // This does the work of ClearTheWay, which DirectRun does not have.
    for (int person = WOODCUTTER + 1; person < VILLAGE_PERSONS; person++) {
        VillagePerson[person].x = person * CELL_SIZE;
        VillagePerson[person].y = CELL_SIZE;
        VillagePerson[person].moving = 0;
    }
    const struct {
        int key;
        Cell cell;
    } legs[] = {{KEY_RIGHT, {16, 6}}, {KEY_UP, {16, 1}}, {KEY_RIGHT, {17, 1}}, {KEY_UP, {17, 0}}};
    for (const auto& leg : legs)
        for (int i = 0; i < 400 && GameMode == Village; i++) {
            const VillagePersonRecord* h = &VillagePerson[HEROINE];
            if (!h->moving && h->x == leg.cell.column * CELL_SIZE &&
                h->y == leg.cell.row * CELL_SIZE)
                break;
            Frame({leg.key});
        }
    // A few keyless frames let the exit hand over to Play on the first stage.
    Frames(3, {});
    EXPECT_EQ(GameMode, Play);
    EXPECT_EQ(CurrentStage, FIRST_STAGE);
}

} // namespace
