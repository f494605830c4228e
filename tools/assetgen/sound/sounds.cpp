// Sound effects, music and voices: dat/se/, dat/music/, dat/voice/.
#include "assetgen.h"

int GenerateSounds(const AssetgenOptions* options) { return options->out ? 0 : 1; }
