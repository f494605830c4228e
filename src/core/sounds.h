// The sound table by number, the frame's sound requests and the volume divisors.
#pragma once
#include "core/data_files.h"

#include <cstdint>

enum { SOUND_COUNT = 100 };

// Sound numbers, named after the file each plays. Numbers nothing loads stay empty.
enum SoundId {
    SOUND_ENEMY_SHOT_ALIAS = 0, // the enemy-shot handle under a second number
    SOUND_ENEMY_DEATH = 1,
    SOUND_PLAYER_SHOT = 2,  // cshot
    SOUND_PLAYER_DEATH = 3, // char_death: the hit that opens the death-bomb window
    SOUND_ITEM_GET = 4,
    SOUND_ITEM_SUPERGET = 5,
    SOUND_GRAZE = 6,
    SOUND_ENEMY_SHOT = 7,
    SOUND_HIT = 8,
    SOUND_FINAL_HIT = 9,
    SOUND_BOMB = 10,
    SOUND_BOSS_CHANGE = 11,
    SOUND_BOSS_DEATH = 12,
    SOUND_BOMB_START = 14,   // bom0
    SOUND_BOMB_ARRIVAL = 15, // bom1: the circles reach their end
    SOUND_BUTTON = 16,       // loaded by the title and the menu
    SOUND_BULLET_CHANGE_ALIAS = 17,
    SOUND_END_TIME = 18,
    SOUND_BULLET_CHANGE = 19,
    SOUND_SIREN = 20,
    SOUND_FIREWORK_LAUNCH = 21, // hanabi0
    SOUND_FIREWORK_BURST = 22,  // hanabi1
    SOUND_TITLE = 23,           // loaded by the title
    SOUND_RAINBOW = 24,         // niji0, loaded with its stage
    SOUND_RAINBOW_MUSIC = 25,   // niji1, loaded with its stage
    SOUND_BOO = 26,             // loaded by the menu
    SOUND_FORM_CHANGE = 27,     // change
    SOUND_ONE_UP = 28,
    SOUND_BOUGHT = 29, // loaded by the village
    SOUND_FREEZE = 30,
    SOUND_BOSS_SHOT = 31,
    SOUND_FONT = 32, // a bullet-art character is stamped
    SOUND_LASER = 33,
    SOUND_PUT = 34,
    SOUND_SPEECH_BUBBLE = 35, // hukidasi
    SOUND_COIN = 36,
};

extern int32_t SoundTable[SOUND_COUNT];
extern int32_t SoundRequest[SOUND_COUNT]; // 1 play from the start, -1 stop; cleared each frame
extern int32_t SoundVolumeDivisor;
extern int32_t MusicVolumeDivisor;

// The loader thread's share: every file of the table, with its base volume.
void LoadSoundTable();
// The third stage's rainbow: its sound and its music, loaded with the stage.
constexpr const char* RainbowSoundPath = "dat/se/niji0.wav";
constexpr const char* RainbowMusicPath = "dat/music/niji1.ogg";
// Every sound file of the table and the stage-loaded ones.
void VisitCatalogueSounds(DataFileVisit visit, void* context);
void ClearSoundRequests();
void StopAllSounds();
void CarryOutSoundRequests();
