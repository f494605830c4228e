// Pictures: every image under dat/img/.
#include "assetgen.h"

int GenerateImages(const AssetgenOptions* options) { return options->out ? 0 : 1; }
