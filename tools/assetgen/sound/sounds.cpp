// Sound effects, music and voices: dat/se/, dat/music/, dat/voice/.
#include "assetgen.h"
#include "effects.h"
#include "music.h"
#include "voices.h"

#include <chrono>
#include <cstdio>

// Runs all three generators and ORs their failure results, so one failing step does not stop the
// others; the counts they fill are printed with the elapsed wall time.
int GenerateSounds(const AssetgenOptions* options) {
    auto started = std::chrono::steady_clock::now();
    int effects = 0, voices = 0, pieces = 0, rendered = 0;
    int failed = GenerateEffects(options->out, &effects);
    failed |= GenerateVoices(options->out, options->content, &voices);
    failed |= GenerateMusic(options, &pieces, &rendered);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    printf("assetgen: %d effects, %d voices, %d pieces of music (%d rendered) in %.1f s\n", effects,
           voices, pieces, rendered, seconds);
    return failed;
}
