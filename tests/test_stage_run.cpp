// The whole of the first stage through the real loop: waves, both bosses (their phases cut
// short with the debug key), the result board, the interlude and on into the second stage.
#include "boss/barrage.h"
#include "combat/result.h"
#include "core/save.h"
#include "enemy/enemy.h"
#include "player/player.h"
#include "run_fixture.h"

class StageRun : public DirectRun, public ::testing::WithParamInterface<int> {};

TEST_P(StageRun, FirstStageReachesTheBoardAndTheNextStage) {
    SetDrawingEnabled(0); // a whole stage: the same code runs, only faster
    StartAt(0, GetParam());
    DebugMode = 1;
    int phasesSeen = 0, lastPhase = -2, boardSeen = 0;
    for (int frame = 0; frame < 20000 && !(GameMode == Play && CurrentStage == 1); frame++) {
        Player.invincible = 1; // the run is about the flow, not about dodging
        if (GameMode == Play && !BossPresent() && ResultTimer == 0) {
            if (StageFrame > 400 && StageFrame < 2800) StageFrame = 2800;
            if (StageFrame > 3100 && StageFrame < 4800) StageFrame = 4800;
        }
        const Enemy& boss = Enemies[BOSS_SLOT];
        if (BossPresent() && boss.sizeClass != lastPhase) {
            lastPhase = boss.sizeClass;
            phasesSeen++;
        }
        int cutPhase = BossPresent() && boss.mode == BOSS_ATTACK && BossBulletPool.phaseFrame > 90;
        boardSeen |= ResultTimer > 0;
        int confirm = (GameMode == StageInterlude || ResultTimer > 371) && frame % 2 == 0;
        if (cutPhase)
            Frame({KEY_Q, KEY_Z});
        else if (confirm)
            Frame({KEY_Z});
        else
            Frame({}, frame % 8 < 6 ? 1u << 5 : 0); // shot on the pad, released now and then
    }
    EXPECT_EQ(GameMode, Play);
    EXPECT_EQ(CurrentStage, 1);
    EXPECT_EQ(phasesSeen, 7);
    EXPECT_TRUE(boardSeen);
    EXPECT_GT(Player.score, 100000);             // seven phase bonuses at least
    EXPECT_EQ(SaveData.bestScore, Player.score); // the best score rose with the score
}

INSTANTIATE_TEST_SUITE_P(BothDifficulties, StageRun, ::testing::Values(1, 2));
