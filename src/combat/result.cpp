// The result board after a stage's last boss: figures line by line, the rank, a rain of money.
#include "combat/result.h"

#include "boss/boss.h"
#include "combat/items.h"
#include "core/catalogue.h"
#include "core/image_catalogue.h"
#include "core/run.h"
#include "core/save.h"
#include "core/sounds.h"
#include "core/stages.h"
#include "core/talk.h"
#include "draw/music.h"
#include "input/input.h"
#include "platform/platform.h"
#include "player/player.h"

// ResultBoard does nothing while this is 0. Each call after the board starts advances it by one
// frame.
int32_t ResultTimer;
int32_t StageRank;

enum { RANK_D = 4, LINES = 6, LINE_EVERY = 30, LINES_FROM = 50, BONUS_FRAME = 270 };
enum { CONFIRM_AFTER = 370, SMALL_RAIN = 24, EXTRA_STAGE_S_BONUS = 500 };

static const char* const RankLetters[5] = {"S", "A", "B", "C", "D"};
static const int RankFactor[5] = {5, 4, 3, 2, 1};
static const int StageFactor[7] = {1, 3, 5, 9, 15, 30, 40};

// Each bomb costs 0.75 and each hit 1.5, truncated and clamped to 0–4. Example: 1 bomb and 1 hit
// gives 2.25, which is rank 2.
int RankOf(int bombsUsed, int timesHit) {
    int rank = (int)(0.75 * bombsUsed + 1.5 * timesHit);
    return rank < 0 ? 0 : rank > RANK_D ? RANK_D : rank;
}

static void DrawBoard(int t, int rank) {
    static const char* const Labels[LINES] = {"残機数", "被弾数", "ボム使用数",
                                              "GRAZE",  "POINT",  "score"};
    const int32_t values[LINES] = {Player.lives, TimesHit,      BombsUsed,
                                   Player.graze, Player.points, Player.score};
    // The board fades in at 3 alpha per frame and stops at 150 from frame 50.
    SetBlend(BLEND_ALPHA, t * 3 < 150 ? t * 3 : 150);
    DrawImage(45, 80, ImageHandles[IMG_RESULT_BOARD], 1);
    SetBlend(BLEND_NONE, 255);
    // The first line appears at frame 80 and one more every 30 frames, so all six show from frame
    // 230.
    int lines = t < LINES_FROM ? 0 : (t - LINES_FROM) / LINE_EVERY;
    if (lines > LINES) lines = LINES;
    uint32_t white = PackColour(255, 255, 255);
    for (int i = 0; i < lines; i++) {
        DrawText(150, 100 + 30 * i, Labels[i], white, FontHandles[FONT_20_3], 0);
        DrawTextF(260, 100 + 30 * i, white, FontHandles[FONT_20_3], "%d", values[i]);
    }
    // The rank is drawn after frame 270, just below however many lines are shown.
    if (t > BONUS_FRAME)
        DrawTextF(175, 190 + 25 * lines, white, FontHandles[FONT_30_3], "rank %s",
                  RankLetters[rank]);
}

static void MoneyAtTop(int type) {
    int x = Random(290) + 80;
    DropItem(x, Random(100) + 50, type);
}

static void RainMoney(int rank) {
    // Stages from BONUS_STAGE on use LAST_STAGE's factor. Example: rank A (factor 4) on stage 2
    // (factor 5) gives 20 rounds.
    int count = (int)(RankFactor[rank] *
                      StageFactor[CurrentStage < BONUS_STAGE ? CurrentStage : LAST_STAGE]);
    if (InExtraStage() && Difficulty == 2 && rank == 0) count = EXTRA_STAGE_S_BONUS;
    if (rank != RANK_D) {
        for (int j = 0; j < count; j++) {
            // Rounds 0 to 24 drop a large and a small money near the top. Later rounds drop two
            // large anywhere in the field. Rank D gets none of this, but every rank gets the final
            // large money below.
            if (j <= SMALL_RAIN) {
                MoneyAtTop(MoneyLarge);
                MoneyAtTop(MoneySmall);
            } else {
                for (int k = 0; k < 2; k++) {
                    int x = Random(390) + 30;
                    DropItem(x, Random(380) + 50, MoneyLarge);
                }
            }
        }
    }
    MoneyAtTop(MoneyLarge);
    StageRank = rank;
}

static void EndBoard() {
    ResultTimer = 0;
    GameMode = StageInterlude;
    // During replay playback nothing is saved and StoreGate is left as it is.
    if (!ReplayPlayback) {
        if (CurrentStage == LAST_MAIN_STAGE && MoneyDivisor == 1) StoreGate = 1;
        WriteSaveData();
    }
    // The stage itself is left when the interlude ends.
    StopAllSounds();
    StopAllMusic();
}

void ResultBoard() {
    // The board is held while a talk scene is running.
    if (ResultTimer == 0 || TalkState != 0) return;
    int t = ResultTimer;
    int rank = RankOf(BombsUsed, TimesHit);
    DrawBoard(t, rank);
    // The timer rises by one per call, so the money falls exactly once.
    if (t == BONUS_FRAME) RainMoney(rank);
    ResultTimer++;
    // Confirming is accepted only after frame 370, well after the rank and money appear.
    if (t > CONFIRM_AFTER && ButtonPressed(Shot)) EndBoard();
}
