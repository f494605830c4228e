// What the pause and continue screens share: the captured play picture behind them.
#pragma once
#include <cstdint>

// Copies the whole back buffer into *image, made on first use and kept.
void CapturePlayPicture(int32_t* image);
// The capture, opaque, darker and redder as the screen's timer t grows.
void DrawDimmedPlayPicture(int32_t image, int t);
