// Recording: each frame's buttons and S key, until the first continue.
#include "core/run.h"
#include "core/save.h"
#include "input/input.h"
#include "platform/platform.h"
#include "player/player.h"
#include "replay/replay.h"
#include "replay/replay_data.h"

void RecordStep() {
    // The best score rises even during playback, before any check returns.
    if (Player.score > SaveData.bestScore) SaveData.bestScore = Player.score;
    // Recording stops during playback, once MoneyDivisor leaves 1, and past the 216000-frame
    // array.
    if (ReplayPlayback || MoneyDivisor != 1 || ReplayFrame < 0 || ReplayFrame >= REPLAY_FRAMES)
        return;
    uint8_t* record = ReplayData.frames[ReplayFrame];
    // One byte per logical slot, read through KeyConfig in the same order FeedStep writes them
    // back.
    for (int slot = 0; slot < LOGICAL_BUTTONS; slot++)
        record[slot] = (uint8_t)ButtonState[KeyConfig[slot]];
    record[REPLAY_S_KEY_BYTE] = (uint8_t)KeyState[KEY_S];
}
