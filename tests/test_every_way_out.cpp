// No dead ends: every main-menu item and every way a run ends goes through modes that all have a
// handler, and comes back to the title or the menu (or quits, from the menu's quit).
#include "run_fixture.h"

#include "combat/result.h"
#include "core/stages.h"
#include "frontend/menu_state.h"
#include "player/player.h"
#include "shell/modes.h"

#include <functional>

namespace {

// The key held in a frame of a scenario, by the frame's number; 0 for none.
typedef std::function<int(int)> KeysOfFrame;

class EveryWayOut : public DirectRun {
  protected:
    void SetUp() override {
        DirectRun::SetUp();
        SetDrawingEnabled(0);
        // As the program starts: the menu never entered, its first item.
        MenuFrame = MenuScreen = MenuNextScreen = MenuFade = PendingMode = ItemCursor = 0;
    }
    // Runs frames until the mode is one of the goals; every mode met must have a handler.
    // Returns the frames run, or -1 when no goal was reached within the limit.
    int DriveTo(std::initializer_list<int> goals, int limit, const KeysOfFrame& keys) {
        for (int frame = 0; frame < limit; frame++) {
            for (int goal : goals)
                if (GameMode == goal) return frame;
            EXPECT_NE(HandlerOfMode(GameMode), nullptr) << "mode " << GameMode;
            if (!HandlerOfMode(GameMode)) return -1;
            int key = keys(frame);
            if (key)
                Frame({key});
            else
                Frame({});
        }
        return -1;
    }
    // A key pressed every so often, released between presses.
    static KeysOfFrame Pressing(int key, int every) {
        return [key, every](int frame) { return frame % every == 0 ? key : 0; };
    }
    void ToMenu() { ASSERT_GE(DriveTo({MainMenu}, 600, Pressing(KEY_RETURN, 30)), 0); }
};

TEST_F(EveryWayOut, EachMenuItemIsEnteredAndLeft) {
    ToMenu();
    // The items in menu order but the last (quit): each opens and each has its way back.
    const struct {
        int downs;
        int back; // the key that leaves what the item opened
    } items[] = {{0, KEY_X}, {1, KEY_X}, {2, KEY_X}, {3, KEY_X}, {4, KEY_X}, {5, KEY_F1}};
    for (const auto& item : items) {
        SCOPED_TRACE(item.downs);
        Frames(150, {});
        for (int i = 0; i < item.downs; i++) {
            Frame({KEY_DOWN});
            Frame({});
        }
        Frame({KEY_Z});
        Frames(150, {});
        EXPECT_EQ(GameMode, MainMenu);
        EXPECT_NE(MenuScreen, SCREEN_MAIN);
        Frame({item.back});
        Frames(150, {});
        EXPECT_EQ(GameMode, MainMenu);
        EXPECT_EQ(MenuScreen, SCREEN_MAIN);
        // Back at the first item for the next round.
        ItemCursor = 0;
    }
    for (int i = 0; i < 6; i++) {
        Frame({KEY_DOWN});
        Frame({});
    }
    Frame({KEY_Z});
    EXPECT_GE(DriveTo({Quit}, 400, Pressing(0, 1)), 0);
}

// A lost main run: no continue, no replay saved, back at the title.
TEST_F(EveryWayOut, AGameOverGoesBackToTheTitle) {
    StartAt(0, 1);
    Player.lives = 0;
    // Standing still, the first bullets end the last life; then "no" and "no".
    int frames = DriveTo({Title, MainMenu}, 20000, [](int frame) {
        static const int Answer[] = {KEY_DOWN, 0, KEY_Z, 0};
        return ContinueTimer >= 100 && frame % 40 < 4 ? Answer[frame % 4] : 0;
    });
    EXPECT_GT(frames, 100) << "the run should have been played until the continue question";
}

TEST_F(EveryWayOut, EachStageClearLeadsOn) {
    // Main stages 0..3 go on to the next stage; stage 4 to the ending and the title; stage 5 (the
    // hard extra stage) to the title; stage 6 to its ending (by difficulty), the roll and the
    // title.
    const struct {
        int stage, difficulty;
    } clears[] = {{0, 1}, {1, 2}, {2, 1}, {3, 2}, {4, 1}, {5, 2}, {6, 1}, {6, 2}};
    for (const auto& clear : clears) {
        SCOPED_TRACE(clear.stage);
        StartAt(clear.stage, clear.difficulty);
        GameMode = StageInterlude;
        int frames = DriveTo({Title, MainMenu, StageStart}, 30000, [](int frame) {
            static const int Keys[] = {KEY_Z, 0, KEY_ESCAPE, 0};
            return Keys[frame % 4];
        });
        EXPECT_GE(frames, 0) << "stuck in mode " << GameMode;
        if (clear.stage < LAST_MAIN_STAGE)
            EXPECT_EQ(GameMode, StageStart);
        else
            EXPECT_NE(GameMode, StageStart);
    }
}

TEST_F(EveryWayOut, ThePracticeEndsInTheMenu) {
    StartAt(0, 1);
    PracticeMode = 1;
    EXPECT_GE(DriveTo({MainMenu}, 200, Pressing(KEY_ESCAPE, 20)), 0);
    PracticeMode = 0;
}

TEST_F(EveryWayOut, TheExtraStartOnTheLastStagesSideReachesItsStage) {
    CurrentStage = LAST_STAGE;
    Difficulty = 1;
    GameMode = ExtraOpening;
    EXPECT_GE(DriveTo({StageStart}, 3000, Pressing(KEY_ESCAPE, 30)), 0);
    EXPECT_EQ(CurrentStage, LAST_STAGE);
}

} // namespace
