/*
 * Loads, plays and frees the stage music, stepped once a frame by StageMusicStep. MusicTable holds
 * one sound handle per stage, section and part, 0 meaning empty. MusicState walks from 0 to 5:
 * stage intro waiting, intro playing, stage loop playing, waiting for the boss, boss intro
 * playing, boss loop playing. The bonus stage instead uses Stage7Music and only states 0 and 1. A
 * MusicVolumeDivisor of 0 keeps music from being loaded.
 */
#include "draw/music.h"

#include "boss/boss.h"
#include "core/run.h"
#include "core/sounds.h"
#include "core/stages.h"
#include "core/talk.h"
#include "enemy/enemy.h"
#include "platform/platform.h"

#include <cstdio>

int32_t MusicTable[MUSIC_TABLE];
int32_t Stage7Music;
int32_t MusicState;

enum { STAGE_MUSIC_VOLUME = 80, LAST_STAGE_BOSS_LOOP_MS = 1196, BONUS_LOOP_MS = 26011 };

#define StageMusicPath "dat/music/%1d_%1d_%1d.ogg" // stage, section, part

// Visits four files per stage, two sections by two parts, for every stage up to LAST_STAGE; stage
// 1's boss loop, for example, is dat/music/1_1_1.ogg.
void VisitStageMusicFiles(DataFileVisit visit, void* context) {
    char path[64];
    for (int stage = 0; stage <= LAST_STAGE; stage++)
        for (int section = 0; section < 2; section++)
            for (int part = 0; part < 2; part++) {
                snprintf(path, sizeof path, StageMusicPath, stage, section, part);
                visit(path, context);
            }
}

static int32_t* MusicSlot(int stage, int section, int part) {
    // A stage's pieces sit at section*2+part: stage 2's boss intro is at
    // 2*MUSIC_PIECES_PER_STAGE+2.
    return &MusicTable[stage * MUSIC_PIECES_PER_STAGE + section * 2 + part];
}

void LoadStageMusic(int section, int part) {
    if (CurrentStage < 0 || CurrentStage > LAST_STAGE) return;
    int32_t* slot = MusicSlot(CurrentStage, section, part);
    // Any earlier handle is freed first, and the slot is left at 0 if loading is then skipped.
    if (*slot != 0) FreeSound(*slot);
    *slot = 0;
    if (MusicVolumeDivisor == 0) return;
    char path[64];
    snprintf(path, sizeof path, StageMusicPath, CurrentStage, section, part);
    *slot = LoadSound(path);
    // Only the last stage's boss loop gets a loop point.
    if (CurrentStage == LAST_STAGE && section == 1 && part == 1)
        SetSoundLoopStart(*slot, LAST_STAGE_BOSS_LOOP_MS);
    // With a divisor of 2, for example, the piece plays at volume 40.
    SetSoundVolume(*slot, STAGE_MUSIC_VOLUME / MusicVolumeDivisor);
}

void StopAllMusic() {
    for (int32_t handle : MusicTable)
        if (SoundPlaying(handle)) StopSound(handle);
    if (SoundPlaying(Stage7Music)) StopSound(Stage7Music);
}

void UnloadMusic() {
    // The bonus stage frees only its own piece and leaves MusicTable as it is.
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

enum { INTRO = 0, LOOP = 1, STAGE_SECTION = 0, BOSS_SECTION = 1, MUSIC_START_FRAME = 90 };
enum { LAST_PHASE_QUIET_AT = 30, LAST_PHASE_LOUD_AT = 220, QUIET_VOLUME = 16, LOUD_VOLUME = 256 };

static int32_t* StagePiece(int section, int part) {
    return MusicSlot(CurrentStage, section, part);
}

static void PlayPiece(int32_t handle, int mode) {
    PlaySound(handle, mode, 1);
}

static void FreePiece(int32_t* slot) {
    if (SoundPlaying(*slot)) StopSound(*slot);
    if (*slot != 0) FreeSound(*slot);
    *slot = 0;
}

static void SetMusicVolume(int32_t handle, int volume) {
    if (MusicVolumeDivisor != 0) SetSoundVolume(handle, volume / MusicVolumeDivisor);
}

// The bonus stage plays one piece per phase, looped, from the phase's entry.
static void BonusStageMusicStep() {
    // Acts only while MusicState is 0 and a boss is present; setting MusicState to 1 keeps the
    // piece from being loaded again each frame.
    if (MusicState != 0 || !BossPresent()) return;
    int phase = BossPhase();
    if (MusicVolumeDivisor != 0) {
        char path[64];
        // Phases 0 to 3 use files 0 to 3 and phases 4 to 7 use files 3 to 6, so phases 3 and 4
        // share a piece; phase 8 and later loop a separate file.
        if (phase >= 8)
            snprintf(path, sizeof path, "dat/music/omake/7_8.ogg");
        else
            snprintf(path, sizeof path, "dat/music/omake/%d.ogg", phase <= 3 ? phase : phase - 1);
        Stage7Music = LoadSound(path);
        if (phase >= 8)
            SetSoundLoopStart(Stage7Music, BONUS_LOOP_MS);
        else
            SetMusicVolume(Stage7Music, STAGE_MUSIC_VOLUME);
    }
    PlayPiece(Stage7Music, PLAY_LOOP);
    MusicState = 1;
}

void StageMusicStep() {
    if (CurrentStage == BONUS_STAGE) {
        BonusStageMusicStep();
        return;
    }
    if (CurrentStage < 0 || CurrentStage > LAST_STAGE) return;
    const StageTiming* timing = &StageTimes[CurrentStage];
    const Enemy* boss = &Enemies[BOSS_SLOT];
    int t = StageFrame;
    int finalBossHere = BossPresent() && t >= timing->finalBossFrame;
    // A run that starts at a boss skips the stage's own music.
    if (t > timing->midBossFrame + 1 && MusicState <= 1) MusicState = 3;
    switch (MusicState) {
    case 0:
        // The stage intro starts once, on frame 91.
        if (t > MUSIC_START_FRAME) {
            PlayPiece(*StagePiece(STAGE_SECTION, INTRO), PLAY_ONCE);
            MusicState = 1;
        }
        break;
    case 1:
        // When the intro ends it is freed and the loop starts at once.
        if (!SoundPlaying(*StagePiece(STAGE_SECTION, INTRO))) {
            FreePiece(StagePiece(STAGE_SECTION, INTRO));
            PlayPiece(*StagePiece(STAGE_SECTION, LOOP), PLAY_LOOP);
            MusicState = 2;
        }
        break;
    case 2:
        // The stage loop is dropped once the final boss is present and its frame is reached; state
        // 3 then waits for the approach.
        if (finalBossHere && SoundPlaying(*StagePiece(STAGE_SECTION, LOOP))) {
            FreePiece(StagePiece(STAGE_SECTION, LOOP));
            MusicState = 3;
        }
        break;
    case 3:
        // Both boss pieces are loaded here, before the intro plays, so the loop is ready when
        // state 4 needs it.
        if (finalBossHere && boss->mode == BOSS_APPROACH && TalkState == 0 && boss->wait > 2) {
            LoadStageMusic(BOSS_SECTION, INTRO);
            LoadStageMusic(BOSS_SECTION, LOOP);
            PlayPiece(*StagePiece(BOSS_SECTION, INTRO), PLAY_ONCE);
            MusicState = 4;
        }
        break;
    case 4:
        if (!SoundPlaying(*StagePiece(BOSS_SECTION, INTRO))) {
            FreePiece(StagePiece(BOSS_SECTION, INTRO));
            PlayPiece(*StagePiece(BOSS_SECTION, LOOP), PLAY_LOOP);
            MusicState = 5;
        }
        break;
    }
    // Before the last phase the music dips while the warning plays, then returns.
    if (BossPresent() && boss->mode == BOSS_APPROACH && BossPhase() == timing->finalBossLastPhase) {
        // wait passes each exact value once, so each change happens once per announcement; the
        // loud level is 256, above the base 80.
        if (boss->wait == LAST_PHASE_QUIET_AT)
            SetMusicVolume(*StagePiece(BOSS_SECTION, LOOP), QUIET_VOLUME);
        if (boss->wait == LAST_PHASE_LOUD_AT)
            SetMusicVolume(*StagePiece(BOSS_SECTION, LOOP), LOUD_VOLUME);
    }
}
