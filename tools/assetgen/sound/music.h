// Music: dat/music/**.ogg from the scores in content/music/.
#pragma once
#include "assetgen.h"

// Renders the scores that changed; counts the pieces in *written and the re-rendered ones in
// *rendered. 0 on success.
int GenerateMusic(const AssetgenOptions* options, int* written, int* rendered);
