#include "shell/play_frame.h"

#include "input/input.h"
#include "platform/platform.h"
#include "shell/mainloop.h"
#include "shell/pacing.h"

void ToggleStep() {
    if (KeyPressed(KEY_S)) LowSpecMode = !LowSpecMode;
    if (KeyPressed(KEY_O)) VibrationOff = !VibrationOff;
}

static void StepScreenEffect() {
    if (!ScreenEffect.active) return;
    ScreenEffect.elapsed++;
    if (ScreenEffect.elapsed > ScreenEffect.duration) ScreenEffect.active = 0;
}

// The gameplay steps run here as their subsystems arrive; the stage clock, the screen effect
// and the toggles are the loop's own.
void PlayFrame() {
    Checkpoint();
    StepScreenEffect();
    ToggleStep();
    StageFrame++;
    Checkpoint();
}
