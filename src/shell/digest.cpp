#include "shell/digest.h"

#include "boss/barrage.h"
#include "boss/boss.h"
#include "bullet/bullet.h"
#include "combat/items.h"
#include "combat/result.h"
#include "core/run.h"
#include "core/save.h"
#include "core/talk.h"
#include "draw/dialogue.h"
#include "enemy/enemy.h"
#include "enemy/schedule.h"
#include "frontend/pause.h"
#include "input/input.h"
#include "platform/platform.h"
#include "player/bomb.h"
#include "player/player.h"
#include "player/shots.h"
#include "shell/mainloop.h"
#include "shell/stage_flow.h"

#include <cstddef>

// Every record that play reads or writes. Add a subsystem's records here when it arrives.
static const struct {
    const void* record;
    size_t size;
} GameplayRecords[] = {
    {&GameMode, sizeof GameMode},
    {&StageFrame, sizeof StageFrame},
    {&FrameCounter, sizeof FrameCounter},
    {&ReplayFrame, sizeof ReplayFrame},
    {&CurrentStage, sizeof CurrentStage},
    {&Difficulty, sizeof Difficulty},
    {&PracticeMode, sizeof PracticeMode},
    {&PracticeIndex, sizeof PracticeIndex},
    {&LowSpecMode, sizeof LowSpecMode},
    {&VibrationOff, sizeof VibrationOff},
    {&ScreenEffect, sizeof ScreenEffect},
    {&SaveData, sizeof SaveData},
    {ButtonState, sizeof ButtonState},
    {&MoneyDivisor, sizeof MoneyDivisor},
    {&InterludeCounter, sizeof InterludeCounter},
    {&Player, sizeof Player},
    {&TimesHit, sizeof TimesHit},
    {&BombsUsed, sizeof BombsUsed},
    {StraightShots, sizeof StraightShots},
    {HomingShots, sizeof HomingShots},
    {&ShotTimer, sizeof ShotTimer},
    {&PlayerBomb, sizeof PlayerBomb},
    {Items, sizeof Items},
    {Enemies, sizeof Enemies},
    {&TalkState, sizeof TalkState},
    {&PhaseSpoiled, sizeof PhaseSpoiled},
    {&SlowMode, sizeof SlowMode},
    {&ResultTimer, sizeof ResultTimer},
    {&PauseTimer, sizeof PauseTimer},
    {&ContinueTimer, sizeof ContinueTimer},
    {&StageTalkState, sizeof StageTalkState},
    {ShotGroups, sizeof ShotGroups},
    {SprayEmitters, sizeof SprayEmitters},
    {SpawnWarning, sizeof SpawnWarning},
    {CancelItems, sizeof CancelItems},
    {&CancelItemCount, sizeof CancelItemCount},
    {&BossBulletPool, sizeof BossBulletPool},
    {&StageRank, sizeof StageRank},
};

// FNV-1a over the records' bytes, then the gameplay generator's state.
uint64_t GameplayDigest() {
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](const void* bytes, size_t size) {
        const uint8_t* p = (const uint8_t*)bytes;
        for (size_t i = 0; i < size; i++) hash = (hash ^ p[i]) * 1099511628211ull;
    };
    for (const auto& entry : GameplayRecords) mix(entry.record, entry.size);
    uint64_t generator = RandomStateDigest();
    mix(&generator, sizeof generator);
    return hash;
}
