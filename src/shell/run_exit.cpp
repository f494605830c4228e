/*
 * Writes the save when asked, stops music and sounds before freeing stage, music and portrait
 * assets, then clears the talk state and sets the next mode.
 */
#include "shell/run_exit.h"

#include "core/image_catalogue.h"
#include "core/run.h"
#include "core/save.h"
#include "core/sounds.h"
#include "core/talk.h"
#include "draw/music.h"

void EndRun(int mode, int writeSave) {
    if (writeSave) WriteSaveData();
    StopAllMusic();
    StopAllSounds();
    UnloadStageAssets();
    UnloadMusic();
    FreeEndingFaces();
    FreeAllPortraits();
    StageTalkState = 0;
    GameMode = mode;
}
