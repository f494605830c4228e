#include "sim_state.h"

#include "shell/digest.h"
#include "shell/mainloop.h"
#include "shell/save.h"
#include "shell/stage_flow.h"

#include <cinttypes>

void PrintState(FILE* out, int frame) {
    fprintf(out,
            "{\"frame\":%d,\"mode\":%d,\"stage\":%d,\"difficulty\":%d,\"stageFrame\":%d,"
            "\"hiScore\":%d,\"money\":%d,\"digest\":\"%016" PRIx64 "\"}\n",
            frame, GameMode, CurrentStage, Difficulty, StageFrame, SaveData.bestScore, Money,
            GameplayDigest());
}
