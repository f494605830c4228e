// The boss's state machine: entry, glide, wait, attack, timer, phase end and defeat.
#include "boss/barrage.h"
#include "boss/boss.h"
#include "bullet/bullet.h"
#include "combat/combat_effects.h"
#include "combat/items.h"
#include "combat/result.h"
#include "core/run.h"
#include "core/save.h"
#include "core/sounds.h"
#include "core/stages.h"
#include "core/talk.h"
#include "draw/effects.h"
#include "draw/shake.h"
#include "enemy/enemy.h"
#include "input/input.h"
#include "platform/platform.h"
#include "player/player.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

// The mid boss sets the phase to -1 so that StartBoss's increment yields 0. The final boss sets it
// to midBossLastPhase, giving the next phase. Going to the next phase just increments.
enum { START_MID_BOSS = 0, START_NEXT_PHASE = 1, START_FINAL_BOSS = 2 };
// Waits are counted in boss->wait frames. The timer tick sounds at 421, 361, …, 61 and 1, which is
// eight ticks.
enum { WAIT_USUAL = 140, WAIT_LAST = 240, WAIT_AFTER_TALK = 150, END_TICKS_FROM = 421 };
// On the last stage, phase 27's captures and tries are kept in record 28.
enum { CLOSING_PHASE = 27, CLOSING_RECORD = 28 };
enum { TALK_STAGE_BOSS = 1, TALK_CLOSING = 2 };

static const StageTiming* Timing() {
    return &StageTimes[CurrentStage];
}

static void ClearSatellites() {
    memset(BossSatellites, 0, sizeof BossSatellites);
}

static void StartBoss(int kind) {
    Enemy* boss = Boss();
    const StageTiming* timing = Timing();
    if (kind != START_NEXT_PHASE) {
        boss->x = 220;
        boss->y = -50;
        boss->kind = ENEMY_BOSS;
        // In practice mode the phase is left as set, and the increment below advances it.
        if (!PracticeMode) boss->sizeClass = kind == START_MID_BOSS ? -1 : timing->midBossLastPhase;
    }
    // The fourth stage's final boss waits above the field; its routine brings it in.
    if (CurrentStage == LAST_MAIN_STAGE && boss->sizeClass == timing->midBossLastPhase) {
        boss->x = boss->targetX = 224;
        boss->y = boss->targetY = -180;
    } else {
        boss->targetX = 224;
        boss->targetY = 100;
    }
    boss->sizeClass++;
    CullMarginX = CullMarginY = USUAL_CULL_MARGIN;
    boss->robeFlag = 0;
    boss->gaugePercent = 100;
    PhaseSpoiled = 0;
    boss->phaseTimer = PHASE_FRAMES;
    boss->movingRight = 1;
    boss->mode = BOSS_APPROACH;
    boss->blinkMode = BLINK_NONE;
    StopVibration();
    int phase = boss->sizeClass;
    // Tries are only counted outside replays and only for phases below SPELL_PHASES.
    if (!ReplayPlayback && phase >= 0 && phase < SPELL_PHASES) {
        int recordPhase =
            CurrentStage == LAST_STAGE && phase == CLOSING_PHASE ? CLOSING_RECORD : phase;
        SpellRecord(Difficulty, CurrentStage, recordPhase)->tries++;
    }
    ClearSatellites();
    // The pool stays off through approach and wait, so no routine runs until StartAttack.
    BossBulletPool.active = 0;
    if (phase >= 0 && phase < SPELL_FLAG_PHASES && SpellPhaseFlags[CurrentStage][phase] == 1)
        SoundRequest[SOUND_BOSS_CHANGE] = 1;
}

// Glides towards the target; returns 1 on arrival.
static int Glide() {
    Enemy* boss = Boss();
    // Beyond 10 pixels the boss moves a twentieth of the gap each frame; for example, 100 away it
    // moves 5. Between 1 and 10 it moves an eighth. Within 1 it counts as arrived without snapping
    // to the target.
    double dx = boss->targetX - boss->x, dy = boss->targetY - boss->y;
    double d = sqrt(dx * dx + dy * dy);
    if (d > 10) {
        boss->x += dx / 20;
        boss->y += dy / 20;
    } else if (d > 1) {
        boss->x += dx / 8;
        boss->y += dy / 8;
    } else {
        return 1;
    }
    return 0;
}

static void StartAttack() {
    Enemy* boss = Boss();
    // Needs LoadBossHpTable to have filled phaseMaxHp. Clearing the whole pool zeroes phaseFrame
    // and used, so the routine first sees PhaseTime 0.
    boss->hitPoints = boss->phaseMaxHp[BossPhase()];
    boss->mode = BOSS_ATTACK;
    memset(&BossBulletPool, 0, sizeof BossBulletPool);
    BossBulletPool.active = 1;
}

static void WaitStep() {
    Enemy* boss = Boss();
    const StageTiming* timing = Timing();
    int phase = BossPhase();
    // The first wait after the mid boss opens the talk once; wait is set to 1 so this branch does
    // not repeat. The counter only advances while TalkState is below 1, so the talk holds the
    // attack back.
    if (phase == timing->midBossLastPhase + 1 && boss->wait == 0) {
        TalkState = TALK_STAGE_BOSS;
        boss->wait = 1;
    } else if (TalkState < 1) {
        boss->wait++;
    }
    // Later assignments win: the last three phases and the first phase after the mid boss override
    // the debug Q shortcut.
    int required = WAIT_USUAL;
    if (DebugMode && KeyState[KEY_Q] > 0) required = 1;
    int last = timing->finalBossLastPhase;
    if (phase == last || phase == last + 1 || phase == last + 2) required = WAIT_LAST;
    if (phase == timing->midBossLastPhase + 1) required = WAIT_AFTER_TALK;
    if (boss->wait > required) {
        StartAttack();
        boss->wait = 0;
    }
}

static void MoveSatellites() {
    for (BossSatellite& s : BossSatellites) {
        if (!s.active) continue;
        s.x += cos(s.angle) * s.speed;
        s.y += sin(s.angle) * s.speed;
        // A homing satellite also closes a twentieth of its distance to home each frame, until age
        // 100.
        if (s.homing == 1) {
            s.x += (s.homeX - s.x) / 20;
            s.y += (s.homeY - s.y) / 20;
            if (s.age == 100) s.homing = 0;
        }
        s.age++;
    }
}

static void StepTimer() {
    Enemy* boss = Boss();
    // Once the timer goes below 0, HP is forced to 0, so the phase ends even if the timer check is
    // missed.
    if (SlowMotionTick()) boss->phaseTimer--;
    if (boss->phaseTimer % 60 == 1 && boss->phaseTimer <= END_TICKS_FROM)
        SoundRequest[SOUND_END_TIME] = 1;
    if (boss->phaseTimer < 0) boss->hitPoints = 0;
}

static void StopLoopingEffects() {
    for (int n : {SOUND_FIREWORK_LAUNCH, SOUND_FREEZE, SOUND_SPEECH_BUBBLE})
        if (SoundPlaying(SoundTable[n])) StopSound(SoundTable[n]);
}

static void AwardPhaseBonus() {
    // A replay shows a capture already counted when it was played: the records stay as they are.
    if (!ReplayPlayback) {
        PhaseRecord* record = SpellRecord(Difficulty, CurrentStage, BossPhase());
        record->captures++;
        // captureState goes from 0 to 1 in practice or to 2 otherwise, and from 1 to 2 on a
        // capture outside practice; 2 stays.
        if (record->captureState == 0)
            record->captureState = PracticeMode ? 1 : 2;
        else if (record->captureState == 1 && !PracticeMode)
            record->captureState = 2;
    }
    int spoilers = TimesHit + BombsUsed;
    // For example, on stage 2 with 3 hits and bombs: (6 + 18 - 3) × 1000 = 21000. Spoilers count
    // at most 10.
    Player.score += (3 * CurrentStage + 18 - (spoilers < 10 ? spoilers : 10)) * 1000;
}

static void EndBoss(int phase) {
    Enemy* boss = Boss();
    const StageTiming* timing = Timing();
    boss->kind = ENEMY_FREE;
    StartDeathBurst(boss->x, boss->y, 0);
    SoundRequest[SOUND_BOSS_DEATH] = 1;
    ShakeTimer = 1;
    int lastStages = CurrentStage == LAST_STAGE || CurrentStage == BONUS_STAGE;
    // On the last and bonus stages the boss runs two phases past finalBossLastPhase.
    int final = lastStages ? timing->finalBossLastPhase + 2 : timing->finalBossLastPhase;
    if (phase == final) ResultTimer = 1;
    if (CurrentStage == 3) TalkState = 0;
}

// Returns 1 when the boss ended.
static int EndPhase() {
    // In practice the phase is reset to midBossLastPhase, so the phase == a test below always ends
    // the boss after one phase.
    Enemy* boss = Boss();
    const StageTiming* timing = Timing();
    StopLoopingEffects();
    // A kill the collision pass did not see (the developer's Q key) clears the field as a shot
    // kill does; otherwise the last phase's bullets would hang frozen after the boss.
    if (BossBulletPool.active) ConvertBossBullets();
    VibratePad(STRONG_RUMBLE_POWER, STRONG_RUMBLE_MS);
    ClearSatellites();
    boss->robeFlag = 0;
    if (!PhaseSpoiled) AwardPhaseBonus();
    SoundRequest[SOUND_SPEECH_BUBBLE] = -1;
    boss->imageIndex = 0;
    if (PracticeMode) {
        boss->sizeClass = timing->midBossLastPhase;
        WriteSaveData();
    }
    int phase = BossPhase(), a = timing->midBossLastPhase, b = timing->finalBossLastPhase;
    int ends;
    // Earlier stages end at a or b, with the stage-boss talk at b. The last stages end at a or b +
    // 2, with the closing talk at b, or at b + 2 on Difficulty 1.
    if (CurrentStage < LAST_STAGE) {
        if (phase == b) TalkState = TALK_STAGE_BOSS;
        ends = phase == a || phase == b;
    } else {
        if ((Difficulty == 1 && phase == b + 2) || phase == b) TalkState = TALK_CLOSING;
        ends = phase == a || phase == b + 2;
    }
    if (ends) {
        EndBoss(phase);
        return 1;
    }
    // Otherwise the next phase begins with a new approach and wait.
    StartBoss(START_NEXT_PHASE);
    return 0;
}

// Before the final boss every enemy and enemy bullet vanishes with a little puff.
static void ClearFieldForFinalBoss() {
    for (const Enemy& e : Enemies)
        if (e.kind == ENEMY_ORDINARY) AddVanish(e.x, e.y);
    for (const ShotGroup& group : ShotGroups)
        for (const Bullet& b : group.bullets)
            if (b.active) AddVanish(b.x, b.y);
    ClearEnemyBullets();
    // This also frees the boss slot, so StartBoss must follow to set it back to ENEMY_BOSS.
    for (Enemy& e : Enemies) e.kind = ENEMY_FREE;
}

static void RunBarrage() {
    // With an out-of-range difficulty or phase no routine runs, but the timer and pool still step.
    BarrageRoutine routine = nullptr;
    int phase = BossPhase();
    if (Difficulty >= 0 && Difficulty < DIFFICULTIES && phase >= 0 && phase < BARRAGE_PHASES)
        routine = BarrageTable[Difficulty][CurrentStage][phase];
    // The routine reads PhaseTime before the increment below. Bullets it fires move in this same
    // frame's pool step.
    if (routine) routine(POOL_ROW);
    StepTimer();
    PoolStep(POOL_ROW);
    if (SlowMotionTick()) BossBulletPool.phaseFrame++;
}

void BossStep() {
    Enemy* boss = Boss();
    if (DebugMode && KeyPressed(KEY_Q)) boss->hitPoints = 0;
    const StageTiming* timing = Timing();
    if (StageFrame == timing->midBossFrame) {
        StartBoss(START_MID_BOSS);
        // Advancing StageFrame past the entry frame stops the same step from starting that boss
        // again.
        StageFrame++;
    }
    if (StageFrame == timing->finalBossFrame) {
        ClearFieldForFinalBoss();
        StartBoss(START_FINAL_BOSS);
        StageFrame++;
    }
    if (boss->kind != ENEMY_BOSS) return;
    // The phase end is checked before movement. A boss that ended returns here, so its pool is not
    // stepped again.
    if (boss->mode == BOSS_ATTACK && (boss->hitPoints <= 0 || boss->phaseTimer <= 0)) {
        if (EndPhase()) return;
    }
    if (boss->mode == BOSS_APPROACH) {
        if (Glide()) WaitStep();
    } else {
        int phase = BossPhase();
        if (phase >= 0 && phase < BOSS_PHASES && HPTable[Difficulty][CurrentStage][phase] != 0)
            boss->gaugePercent = (int)((double)boss->hitPoints / boss->phaseMaxHp[phase] * 100);
        MoveSatellites();
        Glide();
    }
    if (BossBulletPool.active) RunBarrage();
    // Compares against last frame's x, so a boss at rest reads as not moving right.
    boss->movingRight = boss->x > boss->previousX;
    boss->previousX = boss->x;
    boss->previousY = boss->y;
}
