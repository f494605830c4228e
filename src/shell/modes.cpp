/*
 * Maps each game mode value to the routine RunFrame calls for it, through one fixed table. Lookup
 * and replacement both scan the table in order and stop at the first entry whose mode matches, so
 * an entry repeating an earlier mode is never reached.
 */
#include "shell/modes.h"

#include "frontend/ending.h"
#include "frontend/endings.h"
#include "frontend/extra_opening.h"
#include "frontend/menu.h"
#include "frontend/title.h"

#include "core/catalogue.h"
#include "core/run.h"
#include "shell/mainloop.h"
#include "shell/play_frame.h"
#include "shell/stage_flow.h"
#include "village/village.h"

// One mode a line, so that wiring a mode touches its own line only.
// clang-format off
ModeEntry ModeHandlers[MODE_ENTRIES] = {
    {Loading, LoadingScreen},
    {Title, TitleScreen},
    {MainMenu, MainMenuScreen},
    {VillageLoad, VillageLoadHandler},
    {Village, VillageHandler},
    {ExtraOpening, ExtraOpeningScreen},
    {ExtraEnding, ExtraEndingScreen},
    {ExtraEndingShort, ExtraEndingShortScreen},
    {ReplayStart, ReplayStartHandler},
    {ReplayPlay, ReplayPlayFrame},
    {StageStart, StageStartHandler},
    {Play, PlayFrame},
    {StageInterlude, InterludeStep},
    {Ending, EndingScreen},
    {StaffRoll, StaffRollScreen},
    {Quit, nullptr},
};
// clang-format on

ModeHandler HandlerOfMode(int mode) {
    // This is a linear scan over the 16 entries. A mode with no entry and a mode whose entry holds
    // null both return null, and RunModeHandler treats the two alike by running nothing.
    for (const auto& entry : ModeHandlers)
        if (entry.mode == mode) return entry.handler;
    return nullptr;
}

// Only the first matching entry changes. For a mode that is not in the table nothing changes and
// null comes back, the same result as replacing a null handler, so the caller cannot tell the two
// cases apart.
ModeHandler ReplaceModeHandler(int mode, ModeHandler handler) {
    for (auto& entry : ModeHandlers) {
        if (entry.mode != mode) continue;
        ModeHandler previous = entry.handler;
        entry.handler = handler;
        return previous;
    }
    return nullptr;
}
