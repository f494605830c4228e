// The boss talk: the heroine and the stage's god in turn, raised by the boss core before the
// final boss fights and after it falls. Stage 4's lines run on a clock while the boss glides in;
// stage 6's lines after the fight run on a clock and drive the last boss's end.
#include "draw/dialogue.h"

#include "boss/boss.h"
#include "combat/result.h"
#include "core/config.h"
#include "core/run.h"
#include "core/sounds.h"
#include "core/stages.h"
#include "core/talk.h"
#include "draw/shake.h"
#include "draw/talk_kit.h"
#include "draw/talk_texts.h"
#include "platform/platform.h"

enum { GLIDING_STAGE = 4, SPEAKER_BOSS = '0', TEXT_FROM = 2, PRE_BOSS_VOICE_VOLUME = 100 };
enum { CLEAR_VOICE_VOLUME = 255, DYING_LINE = 14, FIRST_CLOSING_LINE = 16, DYING_HOLD = 100 };
enum { GLIDE_SLOW_LINES = 5, GLIDE_SLOW_EVERY = 190, GLIDE_FAST_EVERY = 150, GLIDE_FROM_LINE = 6 };
enum { FIRST_FALLING_LINE = 10, SHAKEN_FROM_LINE = 12 };
enum { FIRST_RUMBLE_POWER = 300, LAST_RUMBLE_POWER = 1000, RUMBLE_MS = 3000 };
constexpr double GLIDE_STEP = 0.4, GLIDE_UNTIL = 100;

// Frames each timed line of stage 6 waits: the falling lines 10..14, the closing lines 16..18.
static const int FallingWaits[] = {60, 150, 270, 180, 30};
static const int ClosingWaits[] = {60, 180, 180};

static const char* const BossNames[STAGE_COUNT] = {
    "シニダシウ神", "カツサン神", "バクレリ神", "ネリシュ神", "????", "謎の屍", "リリア", "リリア",
};

static const char* BossTalkSlot(int line) {
    if (line < 0 || line >= BOSS_TALK_SLOTS) return "";
    return BossTalk[CurrentStage][line];
}

static int LastPhase() {
    return StageTimes[CurrentStage].finalBossLastPhase;
}

static void Rumble(int power) {
    if (ConfigData[CONFIG_VIBRATION_OFF]) return;
    StartVibration(power, RUMBLE_MS);
}

// The last boss falters over lines 10..13 and falls at 14.
static void FallingLines() {
    int a = TalkLine;
    if (a >= FIRST_FALLING_LINE && a <= DYING_LINE &&
        TalkCounter == FallingWaits[a - FIRST_FALLING_LINE]) {
        if (a == DYING_LINE) {
            SoundRequest[SOUND_BOSS_DEATH] = 1;
            SetBossPhase(BossPhase() + 1);
            ShakeTimer = 1;
            BossPose = POSE_STRUCK;
        } else {
            TalkCounter = 0;
            PlayTalkVoice("hakyo", a - FIRST_FALLING_LINE, PRE_BOSS_VOICE_VOLUME);
            BossPose = a < SHAKEN_FROM_LINE ? POSE_STILL : POSE_SHAKEN;
            if (a == SHAKEN_FROM_LINE) Rumble(FIRST_RUMBLE_POWER);
            if (a == SHAKEN_FROM_LINE + 1) {
                StopVibration();
                Rumble(LAST_RUMBLE_POWER);
            }
        }
        TalkLine++;
    }
    TalkCounter++;
}

static void ClosingLines() {
    int a = TalkLine;
    if (a >= FIRST_CLOSING_LINE && a < FIRST_CLOSING_LINE + 3 &&
        TalkCounter == ClosingWaits[a - FIRST_CLOSING_LINE]) {
        TalkCounter = 0;
        PlayTalkVoice("clear", a - FIRST_CLOSING_LINE, CLEAR_VOICE_VOLUME);
        TalkLine++;
    }
    TalkCounter++;
}

// Stage 4's god cannot be hurried: its lines keep their own time while it comes down.
static void GlidingLines() {
    int c = TalkCounter;
    if ((TalkLine <= GLIDE_SLOW_LINES && c % GLIDE_SLOW_EVERY == GLIDE_SLOW_EVERY - 1) ||
        (TalkLine > GLIDE_SLOW_LINES && c % GLIDE_FAST_EVERY == GLIDE_FAST_EVERY - 1))
        TalkLine++;
    TalkCounter = c + 1;
    Enemy* boss = Boss();
    if (TalkLine >= GLIDE_FROM_LINE && boss->targetY <= GLIDE_UNTIL) boss->targetY += GLIDE_STEP;
}

static void EndTalkIfOver() {
    if (TalkState < 1 || BossTalkSlot(TalkLine)[0] != '\0') return;
    // The last boss's dying line holds until its timer says; only stage 6's lines run on a timer
    // there, so elsewhere a talk that ends at that slot ends as any other (it would wait forever).
    if (CurrentStage == LAST_STAGE && TalkLine == DYING_LINE && TalkCounter != DYING_HOLD) return;
    TalkLine++;
    TalkState = 0;
    FreeTalkPortraits();
    TalkCounter = 0;
    if (CurrentStage != LAST_STAGE && BossPhase() >= LastPhase() && ResultTimer == 0)
        ResultTimer = 1;
}

void BossTalkStep() {
    if (!TalkAnimation.bossTalkSeen) {
        TalkAnimation.bossTalkSeen = 1;
        if (BossPhase() <= LastPhase()) ResetTalkAnimation();
    }
    int phase = BossPhase();
    if (CurrentStage == LAST_STAGE && phase == LastPhase() + 1) {
        FallingLines();
    } else if (CurrentStage == LAST_STAGE && phase == LastPhase() + 2) {
        ClosingLines();
    } else if (CurrentStage == GLIDING_STAGE) {
        GlidingLines();
    } else if (BossTalkSlot(TalkLine)[0] != '\0' && LineAdvancePressed()) {
        TalkLine++;
        TalkAnimation.voiceStarted = 0;
    }
    EndTalkIfOver();
}

void BossTalkOverlay() {
    if (StageFrame < StageTimes[CurrentStage].finalBossFrame) return;
    if (TalkState == 0) {
        TalkAnimation.voiceStarted = 0;
        if (TalkLine < DYING_LINE) StopVoice();
        return;
    }
    const char* line = BossTalkSlot(TalkLine);
    if (line[0] == '\0') return;
    int bossSpeaks = line[0] == SPEAKER_BOSS;
    if (!bossSpeaks) FaceSet = line[1] - '0';
    DrawTalkPortraits(bossSpeaks, FaceSet, CurrentStage == LAST_STAGE);
    // Only the talk before the fight has its voices here; the timed lines play their own.
    if (CurrentStage == LAST_STAGE && !TalkAnimation.voiceStarted && TalkLine < FIRST_FALLING_LINE)
        PlayTalkVoice("pre_boss", TalkLine, PRE_BOSS_VOICE_VOLUME);
    TalkAnimation.voiceStarted = 1;
    DrawTalkBox(bossSpeaks ? BossNames[CurrentStage] : "アイシャ", 54, 400, line + TEXT_FROM, 62,
                420);
}
