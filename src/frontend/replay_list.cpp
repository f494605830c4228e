// The replay list: the twenty slots with their date, stage and difficulty, read once a visit;
// Shot on a saved replay plays it, Bomb goes back to the main items.
#include "frontend/replay_list.h"

#include "core/catalogue.h"
#include "core/maths.h"
#include "core/run.h"
#include "core/sounds.h"
#include "core/stages.h"
#include "frontend/front_assets.h"
#include "frontend/front_input.h"
#include "frontend/menu_internal.h"
#include "frontend/menu_state.h"
#include "platform/platform.h"
#include "replay/replay.h"

#include <cmath>

// Cleared when Bomb leaves the list, so the next visit reads every slot again; a failed load in
// StartReplay marks that one slot unreadable without rereading the others.
ReplayListCacheRecord ReplayListCache;

// Slot n's text is drawn at y = 20 + 22n and the cursor 10 pixels lower, at 30 + 22n, so slot 3's
// text sits at 86 and the cursor at 96 before its sway.
enum { ROW_HEIGHT = 22, FIRST_ROW_Y = 20, CURSOR_X = 35, CURSOR_Y = 30, TEXT_X = 50 };
// The cursor completes one sway cycle every 100 frames and one full turn every 60 frames, the sway
// reaching 5 pixels either way.
enum { CURSOR_SWAY_FRAMES = 100, CURSOR_TURN_FRAMES = 60 };
constexpr double CURSOR_SWAY = 5;

// Called once per visit; the state ReadReplaySlotHeader returns decides how DrawRow shows each
// slot, and only READY slots have their header printed.
static void FillCache() {
    for (int slot = 0; slot < REPLAY_SLOTS; slot++)
        ReplayListCache.state[slot] = ReadReplaySlotHeader(slot, &ReplayListCache.headers[slot]);
    ReplayListCache.valid = 1;
}

// Any stage other than the extra stage and the last stage, including one out of range, is labelled
// "Normal Stage".
const char* ReplayStageLabel(int stage) {
    return stage == FIRST_EXTRA_STAGE ? "EX Stage"
           : stage == LAST_STAGE      ? "PH Stage"
                                      : "Normal Stage";
}

// Difficulty 1 means EASY from the first stage and Light from the last; any other difficulty is
// HARD from the first stage and blank from the last, and every other start stage gives a blank
// label.
const char* ReplayDifficultyLabel(const ReplayHeader* header) {
    if (header->startStage == FIRST_STAGE) return header->difficulty == 1 ? "EASY" : "HARD";
    if (header->startStage == LAST_STAGE && header->difficulty == 1) return "Light";
    return "";
}

static void DrawRow(int slot) {
    int y = FIRST_ROW_Y + ROW_HEIGHT * slot, font = FontHandles[FONT_20_3];
    uint32_t white = Colours[COLOUR_WHITE];
    const ReplayHeader* h = &ReplayListCache.headers[slot];
    switch (ReplayListCache.state[slot]) {
    case REPLAY_SLOT_READY:
        // The stored month is printed one higher, so a stored 0 shows as 1.
        DrawTextF(TEXT_X, y, white, font, "%2d: %2dm %2dd %2dh %2dm %12ssec", slot + 1,
                  h->month + 1, h->day, h->hour, h->minute, ReplayStageLabel(h->startStage));
        // The second call draws over the same row, and its run of leading spaces pushes the
        // difficulty label past the date and stage text; extra-stage runs show none.
        if (h->startStage != FIRST_EXTRA_STAGE)
            DrawTextF(TEXT_X + 10, y, white, font, "                                   %4s",
                      ReplayDifficultyLabel(h));
        break;
    case REPLAY_SLOT_UNREADABLE:
        DrawTextF(TEXT_X, y, Colours[COLOUR_GREY], font, "%2d: -- unreadable --", slot + 1);
        break;
    default:
        // Empty slots, and any state other than ready or unreadable, print dashes with no slot
        // number.
        DrawTextF(TEXT_X, y, white, font, "--: --mon --day --hour --min --sec");
        break;
    }
}

// The menu fades out and the replay's first stage starts, as the replay recorded it.
static void StartReplay(int slot) {
    if (ReplayListCache.state[slot] != REPLAY_SLOT_READY) return;
    // A nonzero result is a failed load.
    if (LoadReplaySlot(slot) != 0) {
        // It changed or broke since the list was read: refused, and shown so.
        ReplayListCache.state[slot] = REPLAY_SLOT_UNREADABLE;
        SoundRequest[SOUND_BOO] = 1;
        return;
    }
    SoundRequest[SOUND_BUTTON] = 1;
    BeginPlayback();
    PendingMode = ReplayStart;
    MenuFade = -1;
}

static void ListInput() {
    // Adding REPLAY_SLOTS - 1 instead of subtracting 1 keeps the value non-negative: from slot 0
    // with 20 slots the cursor wraps to 19.
    if (ButtonPressed(Up)) ReplayCursor = (ReplayCursor + REPLAY_SLOTS - 1) % REPLAY_SLOTS;
    if (ButtonPressed(Down)) ReplayCursor = (ReplayCursor + 1) % REPLAY_SLOTS;
    if (ConfirmPressed()) {
        // An unreadable slot is refused here with a sound, while an empty slot goes on to
        // StartReplay, which returns silently.
        if (ReplayListCache.state[ReplayCursor] == REPLAY_SLOT_UNREADABLE)
            SoundRequest[SOUND_BOO] = 1;
        else
            StartReplay(ReplayCursor);
    } else if (ButtonPressed(Bomb)) {
        ReplayListCache.valid = 0;
        CancelToMainItems();
    }
}

void ReplayListScreen(int fading) {
    DrawSelectionBackground();
    if (!ReplayListCache.valid) FillCache();
    DrawImageCentred(RoamingPicture.x, RoamingPicture.y, 1, 0, MenuPictures[RoamingPicture.index],
                     1, 0);
    // The remainder is taken before scaling so the angle restarts every 100 frames, with no growth
    // from the counter.
    double sway =
        CURSOR_SWAY * sin(FullTurn * (FrameCounter % CURSOR_SWAY_FRAMES) / (int)CURSOR_SWAY_FRAMES);
    DrawImageCentred(CURSOR_X, CURSOR_Y + ROW_HEIGHT * ReplayCursor + sway, 1,
                     FullTurn * (FrameCounter % CURSOR_TURN_FRAMES) / (int)CURSOR_TURN_FRAMES,
                     MenuButtonImage, 1, 0);
    for (int slot = 0; slot < REPLAY_SLOTS; slot++) DrawRow(slot);
    // Input is taken only while not fading, so a second confirm cannot start a replay twice.
    if (!fading) ListInput();
}
