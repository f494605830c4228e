// A direct run through the real game loop offscreen: start-up, the title, then a stage.
#pragma once
#include "core/run.h"
#include "fixtures.h"
#include "shell/mainloop.h"
#include "shell/stage_flow.h"

#include <cstring>
#include <initializer_list>

class DirectRun : public InTempFolder {
  protected:
    void SetUp() override {
        InTempFolder::SetUp();
        // No key is held from an earlier test.
        uint8_t none[256] = {};
        SetScriptedInput(none, 0);
        ASSERT_EQ(StartUp(1), 0);
        for (int i = 0; i < 10 && GameMode == Loading; i++) ASSERT_EQ(RunFrame(), 0);
        ASSERT_EQ(GameMode, Title);
    }
    void TearDown() override {
        ShutDown();
        InTempFolder::TearDown();
    }

  public:
    void StartAt(int stage, int difficulty) {
        CurrentStage = stage;
        Difficulty = difficulty;
        GameMode = StageStart;
        Frame({});
    }
    // One loop pass with these keys held and these joypad bits.
    int Frame(std::initializer_list<int> keys, uint32_t pad = 0) {
        uint8_t held[256];
        memset(held, 0, sizeof held);
        for (int key : keys) held[key] = 1;
        SetScriptedInput(held, pad);
        return RunFrame();
    }
    void Frames(int count, std::initializer_list<int> keys) {
        for (int i = 0; i < count; i++) Frame(keys);
    }
};
