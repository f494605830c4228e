// The stage start, the interlude between stages and the end of a practice.
#pragma once
#include <cstdint>

extern int32_t InterludeCounter;
// The interlude's banner, spinning in over the captured last play picture.
struct InterludeBannerRecord {
    double x, y, scale;
};
extern InterludeBannerRecord InterludeBanner;
extern int32_t InterludeImage;

void StartStage();
void InterludeStep();              // the StageInterlude mode's own work
void PracticeEndCheck();           // each play frame
void CaptureInterludeBackground(); // the last play frame, dimmed under the interlude
void StageStartHandler();          // StageStart mode: start the stage, then Play in the same frame
void ReplayStartHandler();         // ReplayStart mode: the same for a replay, then ReplayPlay
