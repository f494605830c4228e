// The key-configuration screen of the main menu, and the developer sequence typed on it.
#include "frontend/key_config_screen.h"

#include "core/catalogue.h"
#include "core/run.h"
#include "frontend/menu_state.h"
#include "input/input.h"
#include "input/key_config.h"
#include "platform/platform.h"

// Eleven letters and three digits that no one types by accident: "RIVERDRAGON731".
const int DebugSequence[DEBUG_SEQUENCE_LENGTH] = {KEY_R, KEY_I, KEY_V, KEY_E, KEY_R, KEY_D, KEY_R,
                                                  KEY_A, KEY_G, KEY_O, KEY_N, KEY_7, KEY_3, KEY_1};

// FIRST_ACTION_SLOT places the five captured buttons in KeyConfig from Shot's index onward, in
// prompt order; 1 is the menu screen both exits hand back to.
enum { ACTION_STEPS = 5, FIRST_ACTION_SLOT = Shot, KEY_CONFIG_SCREEN_MENU_LIST = 1 };

int32_t KeyConfigStep;
int32_t DebugSequenceIndex;

static void StepDebugSequence() {
    for (int k = 0; k < KEY_COUNT; k++)
        if (KeyPressed(k) && k != DebugSequence[DebugSequenceIndex]) DebugSequenceIndex = 0;
    if (KeyPressed(DebugSequence[DebugSequenceIndex])) DebugSequenceIndex++;
    if (DebugSequenceIndex < DEBUG_SEQUENCE_LENGTH) return;
    // The voice is chosen from the mode before it is toggled.
    PlayVoiceFile(DebugMode ? "dat/voice/pre_boss/7.wav" : "dat/voice/opening/9.wav");
    DebugMode = !DebugMode;
    DrawBox(0, 0, SCREEN_W, SCREEN_H, PackColour(255, 255, 255), 1);
    DebugSequenceIndex = 0;
}

static void DrawKeyConfigText() {
    static const char* const Prompts[ACTION_STEPS] = {
        "Press a normal shot key", "Press a bom shot key", "Press a slow move key",
        "Press a pause key", "Press a skip/transformation key"};
    uint32_t white = PackColour(255, 255, 255), grey = PackColour(200, 200, 200);
    DrawTextF(100, 50, white, FontHandles[FONT_20_3], "pad key config");
    for (int step = 0; step < ACTION_STEPS; step++) {
        int y = 100 + 50 * step;
        DrawTextF(100, y, white, FontHandles[FONT_16_3], "%s", Prompts[step]);
        DrawTextF(150, y + 20, grey, FontHandles[FONT_16_3], "key->%d",
                  KeyConfig[FIRST_ACTION_SLOT + step]);
    }
    DrawTextF(100, 350, white, FontHandles[FONT_16_3], "We save key config data.");
    DrawTextF(150, 400, PackColour(255, 255, 0), FontHandles[FONT_20_3],
              "Press F1 key when you do nothing.");
    // Each channel gets a fresh random lift above 100 every frame, so the cursor box flickers.
    int red = 100 + VisualRandom(155);
    int green = 100 + VisualRandom(155);
    int blue = 100 + VisualRandom(155);
    // Rows are 50 pixels apart; at step 5 the box spans y 340 to 395, framing the save line at
    // 350.
    DrawBox(80, 90 + 50 * KeyConfigStep, 490, 145 + 50 * KeyConfigStep,
            PackColour(red, green, blue), 0);
}

void KeyConfigScreen() {
    StepDebugSequence();
    // F1 resets the capture and starts a fade toward the menu screen through MenuNextScreen and
    // MenuFade -1; the rest of the frame still runs.
    if (KeyPressed(KEY_F1)) {
        KeyConfigStep = 0;
        MenuNextScreen = KEY_CONFIG_SCREEN_MENU_LIST;
        MenuFade = -1;
    }
    DrawKeyConfigText();
    // A keyboard key must not be taken for a joypad button.
    if (MappedKeysDown != 0) return;
    int button = 0;
    while (button < BUTTON_COUNT && ButtonState[button] != 2) button++;
    if (button == BUTTON_COUNT) return;
    // Steps 0 to 4 store a button; the sixth press, at step 5, confirms.
    if (KeyConfigStep < ACTION_STEPS) {
        KeyConfig[FIRST_ACTION_SLOT + KeyConfigStep] = button;
        KeyConfigStep++;
        return;
    }
    KeyConfigStep = 0;
    // Unlike F1, confirming switches MenuScreen at once as well as the next screen, then saves the
    // configuration.
    MenuScreen = MenuNextScreen = KEY_CONFIG_SCREEN_MENU_LIST;
    MenuFade = 1;
    SaveKeyConfig();
}
