// What both talks share: the line advance, the portraits with their animation, the voices and
// the text box.
#pragma once

// Shot pressed this frame, or Skip held: one line a frame.
int LineAdvancePressed();
void ResetTalkAnimation();
// The faces of a frame: the listener dimmed, then the speaker. The boss's face only in stage 6's
// boss talk; nothing once the boss is past its last phase.
void DrawTalkPortraits(int bossSpeaks, int heroineSet, int withBoss);
void FreeTalkPortraits();
// Where the faces sit and how dim the listener is: the talks in play and the talk in space
// before the last stage place them differently.
struct TalkLayout {
    int heroineX, heroineY, otherX, otherY, listenerBrightness;
};
extern const TalkLayout PlayTalkLayout;
// The faces as DrawTalkPortraits draws them, at any layout and whatever the boss's state.
void DrawTalkFaces(const TalkLayout* layout, int bossSpeaks, int heroineSet, int withBoss);
// Plays dat/voice/FOLDER/INDEX.wav at the volume unless voices are switched off.
void PlayTalkVoice(const char* folder, int index, int volume);
// The text box and its line: at alpha 180 and 220, in the 14-pixel font.
void DrawTalkBox(const char* name, int nameX, int nameY, const char* text, int textX, int textY);
