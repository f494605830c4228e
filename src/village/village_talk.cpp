/*
 * Runs the heroine's talks with villagers. TalkStep starts one when she stands on a cell, presses
 * Shot and faces a villager who also stands on one; that villager's talking flag is the only
 * record of the talk, found again by TalkingPerson. Each frame then raises her revealed count by
 * one, DrawTalk shows that many bytes of the page rounded up to whole characters, and Shot turns
 * the page until an empty or last page ends the talk.
 */
#include "village/village_talk.h"

#include "core/catalogue.h"
#include "core/shop_items.h"
#include "input/input.h"
#include "platform/platform.h"
#include "village/village_state.h"
#include "village/village_walk.h"

#include <cstring>

enum { TREE_TALK_STANDING = 5, TREE_TALK_FELLED = 6, TURN_SETS = 4, SPEECH_BOX_ALPHA = 180 };

int TalkingPerson() {
    for (int person = HEROINE + 1; person < VILLAGE_PERSONS; person++)
        if (VillagePerson[person].talking) return person;
    return -1;
}

// A CP932 lead byte: the byte after it belongs to the same character.
static int LeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Rounds up to whole characters: for two double-byte characters, count 1 gives 2 and count 3 gives
// 4; a lead byte at the very end would step past the length, so the result is clamped to it.
int RevealedBytes(const char* text, int count) {
    int length = (int)strnlen(text, TEXT_SLOT_BYTES);
    int shown = 0;
    while (shown < count && shown < length) shown += LeadByte((unsigned char)text[shown]) ? 2 : 1;
    return shown < length ? shown : length;
}

static const char* PageOf(int person) {
    const VillagePersonRecord* p = &VillagePerson[person];
    return TalkTable[person][p->talkSet][p->page];
}

static void StartTalk() {
    VillagePersonRecord* heroine = &VillagePerson[HEROINE];
    int column = heroine->x / CELL_SIZE + HeadingStepX[heroine->direction];
    int row = heroine->y / CELL_SIZE + HeadingStepY[heroine->direction];
    for (int person = HEROINE + 1; person < VILLAGE_PERSONS; person++) {
        VillagePersonRecord* p = &VillagePerson[person];
        if (!OnCell(person) || p->x != column * CELL_SIZE || p->y != row * CELL_SIZE) continue;
        p->talking = 1;
        // The villager turns to face her: a heroine heading right (1) makes him head (1 + 2) % 4 =
        // 3, left.
        p->direction = (heroine->direction + 2) % HEADINGS;
        p->page = 0;
        heroine->revealed = 0;
        if (person == WOODCUTTER && OwnedItems[SHOP_AXE])
            p->talkSet = VillageState == 0 ? TREE_TALK_STANDING : TREE_TALK_FELLED;
        return;
    }
}

static void EndTalk(int person) {
    VillagePersonRecord* p = &VillagePerson[person];
    p->talking = 0;
    // Talk sets cycle through 0..3 for the next talk; the woodcutter's set 5 becomes (5 + 1) % 4 =
    // 2.
    p->talkSet = (p->talkSet + 1) % TURN_SETS;
    p->page = 0;
    // The woodcutter, given the axe, goes off to fell the old tree.
    if (person == WOODCUTTER && VillageState == 0 && OwnedItems[SHOP_AXE]) TreeCutTimer = 1;
}

void TalkStep() {
    int person = TalkingPerson();
    if (person < 0) {
        if (OnCell(HEROINE) && ButtonPressed(Shot)) StartTalk();
        return;
    }
    VillagePerson[HEROINE].revealed++;
    if (!ButtonPressed(Shot)) return;
    VillagePersonRecord* p = &VillagePerson[person];
    VillagePerson[HEROINE].revealed = 0;
    p->page++;
    // The page limit is tested first so PageOf never reads past TALK_PAGES; Shot turns the page
    // even before it is fully revealed.
    if (p->page >= TALK_PAGES || PageOf(person)[0] == '\0') EndTalk(person);
}

void DrawTalk() {
    int person = TalkingPerson();
    if (person < 0) return;
    SetBlend(BLEND_ALPHA, SPEECH_BOX_ALPHA);
    DrawImage(20, 420, VillageHandles.speechBox, 1);
    SetBlend(BLEND_NONE, 0);
    int font = FontHandles[FONT_14_2];
    uint32_t white = Colours[COLOUR_WHITE];
    DrawText(30, 425, VillagePerson[person].name, white, font, 0);
    const char* page = PageOf(person);
    char shown[TEXT_SLOT_BYTES];
    int bytes = RevealedBytes(page, VillagePerson[HEROINE].revealed);
    memcpy(shown, page, bytes);
    shown[bytes] = '\0';
    DrawText(45, 447, shown, white, font, 0);
}
