// The talk in space before the last stage. The heroine fades in over the stars first; from frame
// 575 the lines come one at a time, each fading in, and Shot held fades a line out once it is
// readable. Pause leaves early (after the first second), and everything loaded here is freed on
// the way out, so the talk can run again in the same process.
#include "frontend/extra_opening.h"

#include "core/catalogue.h"
#include "core/image_catalogue.h"
#include "core/run.h"
#include "core/sounds.h"
#include "draw/dialogue.h"
#include "draw/star_field.h"
#include "draw/talk_kit.h"
#include "draw/talk_texts.h"
#include "input/input.h"
#include "platform/platform.h"

OpeningRecord Opening;
int32_t OpeningMusic;

enum {
    MUSIC_START_FRAME = 119,
    PAUSE_FROM = 60, // Pause leaves only after this frame
    HEROINE_FADE_FROM = 200,
    HEROINE_ALPHA_LEAD = 80, // her alpha runs this far ahead of her brightness
    LINES_FROM = 575,
    OPENING_MUSIC_VOLUME = 255,
    TALK_MUSIC_VOLUME = 90,
    OPENING_VOICE_VOLUME = 190,
    LINE_VOICE_VOLUME = 100,
    TEXT_ALPHA_STEP = 14,
    HURRY_ABOVE = 200, // Shot hurries a line only once it is this clear
    SKIP_LABEL_ALPHA = 160,
    LISTENER_BRIGHTNESS = 100,
    FADE_IN_SET = 2,
    OPENING_FACE_SETS = 5, // the heroine's sets 0..4
    SPEAKER_HEROINE = '0',
    TEXT_FROM = 2,
};
// The heroine stands where she faded in; Riria faces her from the right.
static const TalkLayout OpeningLayout = {-40, 100, 240, 50, LISTENER_BRIGHTNESS};

static void SetMusicVolume(int volume) {
    if (MusicVolumeDivisor != 0) SetSoundVolume(OpeningMusic, volume / MusicVolumeDivisor);
}

static void EnterOpening() {
    if (OpeningMusic == 0 && MusicVolumeDivisor != 0)
        OpeningMusic = LoadSound("dat/music/fant_op.ogg");
    SetMusicVolume(OPENING_MUSIC_VOLUME);
    SetViewport3D(SCREEN_W / 2, SCREEN_H / 2, SCREEN_W, SCREEN_H);
    for (int set = 0; set < OPENING_FACE_SETS; set++) LoadPortraitSet(set);
    LoadPortraitSet(OPENING_PORTRAIT_SET);
    SetSoundStorage(STORE_STREAMED);
    Opening = OpeningRecord{0, 0, -1, 0, 0, FADE_IN_SET};
    if (OpeningTalk[0][0]) Opening.faceSet = OpeningTalk[0][1] - '0';
    ResetTalkAnimation();
    BuildStarField();
    SetVoiceVolume(OPENING_VOICE_VOLUME);
}

static void LeaveOpening() {
    StopSound(OpeningMusic);
    if (OpeningMusic != 0) FreeSound(OpeningMusic);
    OpeningMusic = 0;
    StopVoice();
    ReleaseStarField();
    FreeAllPortraits();
    Opening = OpeningRecord{};
    CurrentStage = LAST_STAGE;
    GameMode = StageStart;
}

static void DrawFadingHeroine(int c) {
    int brightness = c - HEROINE_FADE_FROM;
    brightness = brightness > 255 ? 255 : brightness;
    int alpha = c - HEROINE_FADE_FROM + HEROINE_ALPHA_LEAD;
    SetBrightness(brightness, brightness, brightness);
    SetBlend(BLEND_ALPHA, alpha > 255 ? 255 : alpha);
    DrawImage(OpeningLayout.heroineX, OpeningLayout.heroineY, PortraitImages[FADE_IN_SET][0], 1);
    SetBlend(BLEND_NONE, 0);
    SetBrightness(255, 255, 255);
}

static uint32_t LineColour(const char* line, int alpha) {
    int bright = alpha < 0 ? 0 : alpha > 255 ? 255 : alpha;
    int heroine = line[0] == SPEAKER_HEROINE;
    int r = heroine ? 255 : 150, b = heroine ? 150 : 255;
    return PackColour(r * bright / 255, 150 * bright / 255, b * bright / 255);
}

// Takes the next line once the shown one has faded out; 0 when the talk has run out.
static int StepLines() {
    if (Opening.textAlpha < 0) {
        Opening.shownBefore = Opening.line;
        Opening.line++;
        if (Opening.line >= OPENING_TALK_SLOTS || !OpeningTalk[Opening.line][0]) return 0;
        Opening.textAlpha = 0;
        Opening.fading = 0;
        PlayTalkVoice("opening", Opening.line, LINE_VOICE_VOLUME);
    }
    if (!Opening.fading && Opening.textAlpha > HURRY_ABOVE && ButtonHeld(Shot)) Opening.fading = 1;
    if (Opening.fading) {
        Opening.textAlpha -= TEXT_ALPHA_STEP;
    } else {
        Opening.textAlpha += TEXT_ALPHA_STEP;
        if (Opening.textAlpha > 255) Opening.textAlpha = 255;
    }
    return 1;
}

static void DrawLines() {
    const char* line = OpeningTalk[Opening.line];
    int heroineSpeaks = line[0] == SPEAKER_HEROINE;
    Opening.faceSet = line[1] - '0';
    DrawTalkFaces(&OpeningLayout, !heroineSpeaks, Opening.faceSet, 1);
    int font = FontHandles[FONT_18_2];
    DrawText(100, 40, line + TEXT_FROM, LineColour(line, Opening.textAlpha), font, 0);
    if (Opening.shownBefore >= 0) {
        const char* before = OpeningTalk[Opening.shownBefore];
        DrawText(100, 60, before + TEXT_FROM, LineColour(before, Opening.textAlpha), font, 0);
    }
    SetBlend(BLEND_ALPHA, SKIP_LABEL_ALPHA);
    DrawText(0, 0, "Start key:Skip", Colours[COLOUR_WHITE], FontHandles[FONT_11_2], 0);
    SetBlend(BLEND_NONE, 0);
}

void ExtraOpeningScreen() {
    int c = Opening.frame;
    if (c == 0) EnterOpening();
    if (c == MUSIC_START_FRAME) PlaySound(OpeningMusic, PLAY_LOOP, 1);
    DrawStarField();
    if (c < LINES_FROM) {
        if (c >= HEROINE_FADE_FROM) DrawFadingHeroine(c);
        // A talk with nothing to say ends at once; Pause waits out the first second.
        if (!OpeningTalk[0][0] || (c > PAUSE_FROM && ButtonPressed(Pause))) {
            LeaveOpening();
            return;
        }
    } else {
        if (c == LINES_FROM) {
            SetMusicVolume(TALK_MUSIC_VOLUME);
            PlayTalkVoice("opening", 0, LINE_VOICE_VOLUME);
        }
        if (ButtonPressed(Pause) || !StepLines()) {
            LeaveOpening();
            return;
        }
        DrawLines();
    }
    Opening.frame = c + 1;
}
