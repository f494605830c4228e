/*
 * Developer shortcuts that write run globals directly: one routine sets the stage clock, money or
 * power on key presses, and the other picks the stage from the held digit keys.
 */
#include "shell/devkeys.h"

#include "core/run.h"
#include "core/save.h"
#include "input/input.h"
#include "platform/platform.h"
#include "player/player.h"
#include "shell/mainloop.h"
#include "shell/stage_flow.h"

static const int32_t DeveloperMoney = 10000;

// In table order, so a later key wins when several are pressed in the same frame.
void ApplyDeveloperKeys() {
    if (KeyPressed(KEY_A)) StageFrame = 4199;
    if (KeyPressed(KEY_D)) StageFrame = 3931;
    if (KeyPressed(KEY_E)) StageFrame = 5920;
    if (KeyPressed(KEY_B)) StageFrame = 9139;
    if (KeyPressed(KEY_C)) Money = DeveloperMoney;
    // This adds to whatever an earlier key set in the same frame, so A with F gives 4399. H is
    // checked last and overrides both.
    if (KeyPressed(KEY_F)) StageFrame += 200;
    if (KeyPressed(KEY_G)) Player.power = POWER_MAX;
    if (KeyPressed(KEY_H)) StageFrame = 4000;
}

void ApplyStageDigitKeys() {
    static const int DigitKeys[6] = {KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6};
    // The loop runs upward and every held digit assigns, so with 2 and 5 held the stage ends at 5.
    // With none held, CurrentStage is left as it was.
    for (int digit = 1; digit <= 6; digit++)
        if (KeyState[DigitKeys[digit - 1]] > 0) CurrentStage = digit;
}
