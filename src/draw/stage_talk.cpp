// The stage talk: the heroine alone, once a stage; the stage clock holds while it lasts.
#include "draw/dialogue.h"

#include "boss/boss.h"
#include "core/image_catalogue.h"
#include "core/run.h"
#include "core/stages.h"
#include "core/talk.h"
#include "draw/talk_kit.h"
#include "draw/talk_texts.h"
#include "platform/platform.h"

enum { STAGE_VOICE_VOLUME = 100, TEXT_FROM = 1 };

int StageTalkFrame() {
    return CurrentStage == LAST_STAGE ? LAST_STAGE_TALK_FRAME : TALK_STAGE_FRAME;
}

static const char* StageTalkSlot() {
    if (StageTalkLine < 0 || StageTalkLine >= STAGE_TALK_SLOTS) return "";
    return StageTalk[CurrentStage][StageTalkLine];
}

// State 0 runs only once per talk, then 1 while lines remain, then 2.
void StageTalkStep() {
    if (StageTalkState == 0) {
        if (BossPhase() <= StageTimes[CurrentStage].finalBossLastPhase) ResetTalkAnimation();
        StageTalkState = 1;
    }
    if (StageTalkState != 1) return;
    // Advances at most one line per frame. Clearing voiceStarted lets the overlay start the next
    // line's voice on the last stage.
    if (StageTalkSlot()[0] != '\0' && LineAdvancePressed()) {
        StageTalkLine++;
        TalkAnimation.voiceStarted = 0;
    }
    // The first empty slot, or a line past the table, ends the talk.
    if (StageTalkSlot()[0] == '\0') {
        StageTalkState = 2;
        FreeTalkPortraits();
    }
}

static void EndStageTalk() {
    StopVoice();
    FreeImage(StageImages[STAGE_SUBJECT]);
    StageImages[STAGE_SUBJECT] = 0;
    FreeTalkPortraits();
}

void StageTalkOverlay() {
    const char* line = StageTalkSlot();
    if (line[0] == '\0') {
        // Once, as the clock moves on past the talk frame.
        if (StageImages[STAGE_SUBJECT] || VoicePlaying()) EndStageTalk();
        return;
    }
    // Byte 0 is the heroine's set digit, which loading checked is 0..5.
    FaceSet = line[0] - '0';
    DrawTalkPortraits(0, FaceSet, 0);
    if (CurrentStage == LAST_STAGE && !TalkAnimation.voiceStarted)
        PlayTalkVoice("stage", StageTalkLine, STAGE_VOICE_VOLUME);
    TalkAnimation.voiceStarted = 1;
    DrawTalkBox(nullptr, 0, 0, line + TEXT_FROM, 60, 410);
    // Stepping StageFrame back keeps it equal to StageTalkFrame(), so DrawPlayFrame keeps calling
    // the step and the overlay until the talk ends.
    StageFrame--;
}
