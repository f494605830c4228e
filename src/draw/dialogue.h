// The stage talk and the boss talk: steps that advance the lines before the frame is drawn, and
// overlays that draw the current line over the HUD.
#pragma once
#include <cstdint>

// The last boss's picture, chosen by her talk and her last warnings: a tile of her eight, or
// -1 (tile 4) and -2 (tile 4, shaking).
extern int32_t BossPose;
enum BossPoseValue {
    POSE_SHAKEN = -2,
    POSE_STILL = -1,
    POSE_STRUCK = 5,    // shaking
    POSE_FALTERING = 6, // shown on even frames while she blinks out
    POSE_STRAINING = 7, // shaking
};

extern int32_t StageTalkLine; // the stage talk's slot
extern int32_t TalkLine;      // the boss talk's slot; runs on from one boss talk to the next
extern int32_t TalkCounter;   // frames of the timed lines
extern int32_t FaceSet;       // the heroine's portrait set on the line shown

// How the faces move: chances from the visual generator, so drawing never moves the run.
struct TalkFace {
    int32_t blink;        // frames into a blink, 0 when the eyes are open
    int32_t mouthMoving;  // 1 while this speaker's voice plays
    int32_t mouthCounter; // frames since the mouth last changed
    int32_t mouthPhase;   // +1 open, -1 shut
};
struct TalkAnimationRecord {
    TalkFace heroine, boss;
    int32_t voiceStarted; // this line's voice has been started
    int32_t bossTalkSeen; // the boss talk has run its first step since the stage start
};
extern TalkAnimationRecord TalkAnimation;

// The stage's talk frame: the stage clock holds there while the stage talk lasts.
int StageTalkFrame();
void StageTalkStep();
void StageTalkOverlay();
void BossTalkStep();    // while TalkState is raised
void BossTalkOverlay(); // every play frame; draws only while a boss talk runs
