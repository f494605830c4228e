// What the pause and continue screens share: the captured play picture behind them, and the
// way out of a stage that ends the run.
#pragma once
#include <cstdint>

// Copies the whole back buffer into *image, made on first use and kept.
void CapturePlayPicture(int32_t* image);
// The capture, opaque, darker and redder as the screen's timer t grows.
void DrawDimmedPlayPicture(int32_t image, int t);
// Stops the music and frees everything the stage loaded.
void LeavePlay();
// Stages 5 and 6 are runs of their own.
int InExtraStage();
