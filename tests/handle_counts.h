// How many images and sounds the platform holds: a sequence that lets go of all it loaded
// leaves these as they were before it.
#pragma once
#include "platform/audio_state.h"
#include "platform/image_table.h"

inline int LiveImages() {
    int live = 0;
    for (const ImageRecord& image : Images) live += image.sheet != 0;
    return live;
}

inline int LiveSounds() {
    int live = 0;
    for (const SoundRecord& sound : Sounds) live += sound.used != 0;
    return live;
}
