// A frame of the village, in its fixed order: the prologue's music, the tree, then either the
// open shop or the village itself, and the way out.
#include "village/village.h"

#include "core/catalogue.h"
#include "core/run.h"
#include "core/save.h"
#include "platform/platform.h"
#include "village/prologue.h"
#include "village/village_shop.h"
#include "village/village_state.h"
#include "village/village_talk.h"
#include "village/village_walk.h"

enum { CUT_SOUND_AT = 20, TREE_FALLS_AFTER = 300, WALK_FRAME_STEPS = 8, WALK_CYCLE = 32 };

// The timer only counts once something has set it positive. The cut sound plays at 20. After 300
// frames the timer stops and VillageState 1 switches the map drawn to the second one.
static void TreeEventStep() {
    if (TreeCutTimer <= 0) return;
    TreeCutTimer++;
    if (TreeCutTimer == CUT_SOUND_AT) PlaySound(VillageHandles.cut, PLAY_ONCE, 1);
    if (TreeCutTimer > TREE_FALLS_AFTER) {
        TreeCutTimer = 0;
        VillageState = 1;
    }
}

static void DrawPeople() {
    // A person's steps modulo 32, divided by 8, picks the pose: 13 steps gives index 1 and frame
    // 0. Each direction owns three images, at direction × 3 + frame.
    static const int WalkFrames[WALK_CYCLE / WALK_FRAME_STEPS] = {1, 0, 1, 2};
    for (const VillagePersonRecord& p : VillagePerson) {
        int frame = WalkFrames[(p.steps % WALK_CYCLE) / WALK_FRAME_STEPS];
        int person = (int)(&p - VillagePerson);
        DrawImage(p.x, p.y, VillageHandles.people[person][p.direction * 3 + frame], 1);
    }
}

static void DrawVillage(int alpha) {
    if (alpha <= 0) return;
    // Blending is switched on only for a partial fade; at 255 the village draws opaque.
    if (alpha < 255) SetBlend(BLEND_ALPHA, alpha);
    DrawImage(0, 0, VillageHandles.maps[VillageState != 0], 0);
    DrawPeople();
    SetBlend(BLEND_NONE, 0);
    DrawTalk();
    if (!PrologueRunning())
        DrawText(480, 468, "slow key:speedily move", Colours[COLOUR_WHITE], FontHandles[FONT_11_2],
                 0);
}

static void LeaveVillage() {
    WriteSaveData();
    FreeVillageAssets();
}

void VillageHandler() {
    PrologueMusicCue();
    TreeEventStep();
    if (OpenShop) {
        ShopStep();
    } else {
        // Walking and talks begin only on the frame after VillageFrame reaches PROLOGUE_END.
        if (VillageFrame > PROLOGUE_END) {
            if (TalkingPerson() < 0) WalkStep();
            // Skipped when walking this frame opened a shop or changed the mode.
            if (GameMode == Village && !OpenShop) TalkStep();
        }
        DrawVillage(PrologueStageStep());
        PrologueLinesStep();
    }
    VillageFrame++;
    // Leaving is noticed after this frame's work. The save is written before the village assets
    // are freed.
    if (GameMode == StageStart) LeaveVillage();
}
