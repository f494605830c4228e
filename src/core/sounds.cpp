// The sound table, its loading with base volumes, and the frame's sound requests.
#include "core/catalogue.h"
#include "platform/platform.h"

#include <cstdio>
#include <cstring>

int32_t SoundTable[SOUND_COUNT];
int32_t SoundRequest[SOUND_COUNT];
int32_t SoundVolumeDivisor;
int32_t MusicVolumeDivisor;

enum { SAME_HANDLE_AS_NEXT = -1 };

// Sound number, file under dat/se/ and base volume. Numbers that share a file share a handle.
static const struct {
    int number;
    const char* file;
    int baseVolume;
} SoundFiles[] = {
    {7, "enemy_shot.wav", 38}, {1, "enemy_death_.wav", 38}, {2, "cshot.wav", 38},
    {3, "char_death.wav", 38}, {4, "item_get.wav", 38},     {5, "item_superget.wav", 25},
    {6, "graze.wav", 38},      {8, "hit.wav", 38},          {9, "final_hit.wav", 38},
    {10, "bom.wav", 38},       {11, "boss_change.wav", 25}, {12, "boss_death.wav", 80},
    {14, "bom0.wav", 80},      {15, "bom1.wav", 80},        {19, "bullet_change2.wav", 38},
    {18, "endtime.wav", 38},   {20, "siren.wav", 38},       {21, "hanabi0.wav", 38},
    {22, "hanabi1.wav", 255},  {27, "change.wav", 255},     {28, "1up.wav", 255},
    {30, "freeze.wav", 120},   {31, "boss_shot.wav", 255},  {32, "font.wav", 255},
    {33, "lazer.wav", 80},     {34, "put.wav", 255},        {35, "hukidasi.wav", 25},
    {36, "coin.wav", 25},
};
static const struct { int number, sameAs; } SharedSounds[] = {{0, 7}, {17, 19}};

enum { SOUND_PROGRESS_STEPS = 8 };

void LoadSoundTable() {
    const int count = (int)(sizeof SoundFiles / sizeof SoundFiles[0]);
    char path[64];
    // The loading bar moves eight steps over the files, a step every three or four files.
    for (int loaded = 1; loaded <= count; loaded++) {
        snprintf(path, sizeof path, "dat/se/%s", SoundFiles[loaded - 1].file);
        SoundTable[SoundFiles[loaded - 1].number] = LoadSound(path);
        if (loaded * SOUND_PROGRESS_STEPS / count != (loaded - 1) * SOUND_PROGRESS_STEPS / count)
            LoadProgress++;
    }
    for (const auto& shared : SharedSounds) SoundTable[shared.number] = SoundTable[shared.sameAs];
    SetSoundStorage(STORE_COMPRESSED);
    for (const auto& entry : SoundFiles)
        SetSoundVolume(SoundTable[entry.number], entry.baseVolume / SoundVolumeDivisor);
    LoadProgress++;
}

void ClearSoundRequests() {
    memset(SoundRequest, 0, sizeof SoundRequest);
}

void CarryOutSoundRequests() {
    for (int n = 0; n < SOUND_COUNT; n++) {
        if (SoundRequest[n] == 0) continue;
        if (SoundPlaying(SoundTable[n])) StopSound(SoundTable[n]);
        if (SoundRequest[n] == 1) PlaySound(SoundTable[n], PLAY_ONCE, 1);
    }
}

enum { SPEECH_BUBBLE_SOUND = 35 };

void StopAllSounds() {
    StopVoice();
    if (SoundPlaying(SoundTable[SPEECH_BUBBLE_SOUND])) StopSound(SoundTable[SPEECH_BUBBLE_SOUND]);
    for (int n = 0; n <= SPEECH_BUBBLE_SOUND; n++)
        if (SoundPlaying(SoundTable[n])) StopSound(SoundTable[n]);
}
