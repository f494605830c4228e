// Playback: the recorded buttons and S key replace the live ones. Keys no slot names stay live,
// so the help panel, vibration and profiler toggles still work while watching.
#include "core/run.h"
#include "input/input.h"
#include "platform/platform.h"
#include "replay/replay.h"
#include "replay/replay_data.h"

int FeedStep() {
    static const uint8_t NoInput[REPLAY_FRAME_BYTES] = {};
    const uint8_t* record =
        ReplayFrame >= 0 && ReplayFrame < REPLAY_FRAMES ? ReplayData.frames[ReplayFrame] : NoInput;
    // In slot order, so a later slot wins when two share a button.
    for (int slot = 0; slot < LOGICAL_BUTTONS; slot++) ButtonState[KeyConfig[slot]] = record[slot];
    KeyState[KEY_S] = (int8_t)record[REPLAY_S_KEY_BYTE];
    if (KeyState[KEY_F1] <= 0) return 0;
    EndReplay(REPLAY_END_TO_MENU);
    return 1;
}
