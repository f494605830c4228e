// The sound table, its loading with base volumes, and the frame's sound requests.
#include "core/sounds.h"

#include "core/catalogue.h"
#include "platform/platform.h"

#include <cstdio>
#include <cstring>

// Handles indexed by SoundId; numbers named in neither SoundFiles nor SharedSounds keep their zero
// start value here.
int32_t SoundTable[SOUND_COUNT];
int32_t SoundRequest[SOUND_COUNT];
// Each base volume is divided by this in integer steps, so it must be nonzero before
// LoadSoundTable runs; with 2, a base of 25 becomes 12.
int32_t SoundVolumeDivisor;
int32_t MusicVolumeDivisor;

// Sound number, file under dat/se/ and base volume, in load order.
static const struct {
    SoundId number;
    const char* file;
    int baseVolume;
} SoundFiles[] = {
    {SOUND_ENEMY_SHOT, "enemy_shot.wav", 38},
    {SOUND_ENEMY_DEATH, "enemy_death_.wav", 38},
    {SOUND_PLAYER_SHOT, "cshot.wav", 38},
    {SOUND_PLAYER_DEATH, "char_death.wav", 38},
    {SOUND_ITEM_GET, "item_get.wav", 38},
    {SOUND_ITEM_SUPERGET, "item_superget.wav", 25},
    {SOUND_GRAZE, "graze.wav", 38},
    {SOUND_HIT, "hit.wav", 38},
    {SOUND_FINAL_HIT, "final_hit.wav", 38},
    {SOUND_BOMB, "bom.wav", 38},
    {SOUND_BOSS_CHANGE, "boss_change.wav", 25},
    {SOUND_BOSS_DEATH, "boss_death.wav", 80},
    {SOUND_BOMB_START, "bom0.wav", 80},
    {SOUND_BOMB_ARRIVAL, "bom1.wav", 80},
    {SOUND_BULLET_CHANGE, "bullet_change2.wav", 38},
    {SOUND_END_TIME, "endtime.wav", 38},
    {SOUND_SIREN, "siren.wav", 38},
    {SOUND_FIREWORK_LAUNCH, "hanabi0.wav", 38},
    {SOUND_FIREWORK_BURST, "hanabi1.wav", 255},
    {SOUND_FORM_CHANGE, "change.wav", 255},
    {SOUND_ONE_UP, "1up.wav", 255},
    {SOUND_FREEZE, "freeze.wav", 120},
    {SOUND_BOSS_SHOT, "boss_shot.wav", 255},
    {SOUND_FONT, "font.wav", 255},
    {SOUND_LASER, "lazer.wav", 80},
    {SOUND_PUT, "put.wav", 255},
    {SOUND_SPEECH_BUBBLE, "hukidasi.wav", 25},
    {SOUND_COIN, "coin.wav", 25},
};
// Numbers that share a file share its handle.
static const struct {
    SoundId number, sameAs;
} SharedSounds[] = {
    {SOUND_ENEMY_SHOT_ALIAS, SOUND_ENEMY_SHOT},
    {SOUND_BULLET_CHANGE_ALIAS, SOUND_BULLET_CHANGE},
};

enum { SOUND_PROGRESS_STEPS = 8 };

void LoadSoundTable() {
    const int count = (int)(sizeof SoundFiles / sizeof SoundFiles[0]);
    char path[64];
    // The loading bar moves eight steps over the files, a step every three or four files.
    for (int loaded = 1; loaded <= count; loaded++) {
        snprintf(path, sizeof path, "dat/se/%s", SoundFiles[loaded - 1].file);
        SoundTable[SoundFiles[loaded - 1].number] = LoadSound(path);
        // The bar steps whenever loaded*8/count passes a whole number: with the 28 files that is
        // after files 4, 7, 11, 14, 18, 21, 25 and 28, eight steps in all.
        if (loaded * SOUND_PROGRESS_STEPS / count != (loaded - 1) * SOUND_PROGRESS_STEPS / count)
            LoadProgress++;
    }
    // Aliases are copied only after every file has loaded, so each source handle exists; both
    // numbers then share one handle, and a request on either stops or restarts the same sound.
    for (const auto& shared : SharedSounds) SoundTable[shared.number] = SoundTable[shared.sameAs];
    SetSoundStorage(STORE_COMPRESSED);
    for (const auto& entry : SoundFiles)
        SetSoundVolume(SoundTable[entry.number], entry.baseVolume / SoundVolumeDivisor);
    // One more step after the volume pass, nine in all for this loader.
    LoadProgress++;
}

void VisitCatalogueSounds(DataFileVisit visit, void* context) {
    char path[64];
    for (const auto& entry : SoundFiles) {
        // Builds the same dat/se/ paths that LoadSoundTable loads.
        snprintf(path, sizeof path, "dat/se/%s", entry.file);
        visit(path, context);
    }
    // The rainbow files are visited here though LoadSoundTable does not load them.
    visit(RainbowSoundPath, context);
    visit(RainbowMusicPath, context);
}

void ClearSoundRequests() {
    memset(SoundRequest, 0, sizeof SoundRequest);
}

void CarryOutSoundRequests() {
    // Requests are only read here; ClearSoundRequests is what resets them.
    for (int n = 0; n < SOUND_COUNT; n++) {
        if (SoundRequest[n] == 0) continue;
        // Stopping first makes a request of 1 restart a sound that is already playing from its
        // start.
        if (SoundPlaying(SoundTable[n])) StopSound(SoundTable[n]);
        if (SoundRequest[n] == 1) PlaySound(SoundTable[n], PLAY_ONCE, 1);
    }
}

void StopAllSounds() {
    StopVoice();
    if (SoundPlaying(SoundTable[SOUND_SPEECH_BUBBLE])) StopSound(SoundTable[SOUND_SPEECH_BUBBLE]);
    // The loop covers numbers 0 through 35, so the speech bubble is checked a second time and
    // numbers above 35 are not touched.
    for (int n = 0; n <= SOUND_SPEECH_BUBBLE; n++)
        if (SoundPlaying(SoundTable[n])) StopSound(SoundTable[n]);
}
