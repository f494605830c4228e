#include "draw/music.h"

#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/stage_flow.h"

#include <cstdio>

int32_t MusicTable[MUSIC_TABLE];
int32_t Stage7Music;
int32_t MusicState;

enum { STAGE_MUSIC_VOLUME = 80, LAST_STAGE_BOSS_LOOP_MS = 1196, BONUS_STAGE = 7, LAST_STAGE = 6 };

static int32_t* MusicSlot(int stage, int section, int part) {
    return &MusicTable[stage * MUSIC_PIECES_PER_STAGE + section * 2 + part];
}

void LoadStageMusic(int section, int part) {
    if (CurrentStage < 0 || CurrentStage >= MUSIC_STAGES) return;
    int32_t* slot = MusicSlot(CurrentStage, section, part);
    if (*slot != 0) FreeSound(*slot);
    *slot = 0;
    if (MusicVolumeDivisor == 0) return;
    char path[64];
    snprintf(path, sizeof path, "dat/music/%1d_%1d_%1d.ogg", CurrentStage, section, part);
    *slot = LoadSound(path);
    if (CurrentStage == LAST_STAGE && section == 1 && part == 1)
        SetSoundLoopStart(*slot, LAST_STAGE_BOSS_LOOP_MS);
    SetSoundVolume(*slot, STAGE_MUSIC_VOLUME / MusicVolumeDivisor);
}

void StopAllMusic() {
    for (int32_t handle : MusicTable)
        if (SoundPlaying(handle)) StopSound(handle);
    if (SoundPlaying(Stage7Music)) StopSound(Stage7Music);
}

void UnloadMusic() {
    if (CurrentStage == BONUS_STAGE) {
        StopSound(Stage7Music);
        FreeSound(Stage7Music);
        Stage7Music = 0;
        return;
    }
    for (int32_t& handle : MusicTable) {
        if (handle != 0) FreeSound(handle);
        handle = 0;
    }
}
