#include "sim_state.h"

#include "core/run.h"
#include "core/save.h"
#include "player/player.h"
#include "shell/digest.h"
#include "shell/mainloop.h"
#include "shell/stage_flow.h"

#include <cinttypes>

void PrintState(FILE* out, int frame) {
    fprintf(out,
            "{\"frame\":%d,\"mode\":%d,\"stage\":%d,\"difficulty\":%d,\"stageFrame\":%d,"
            "\"score\":%d,\"hiScore\":%d,\"lives\":%d,\"power\":%d,\"graze\":%d,"
            "\"points\":%d,\"money\":%d,\"playerX\":%.4f,\"playerY\":%.4f,"
            "\"playerState\":%d,\"digest\":\"%016" PRIx64 "\"}\n",
            frame, GameMode, CurrentStage, Difficulty, StageFrame, Player.score, SaveData.bestScore,
            Player.lives, Player.power, Player.graze, Player.points, Money, Player.x, Player.y,
            Player.state, GameplayDigest());
}
