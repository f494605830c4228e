#include "barrage_fixture.h"

#include <vector>

// Bullets of every kind and colour, the player's balls and the snow are turned ahead of play:
// drawing busy phases, with their many kinds at every angle, builds none of their tiles in a
// play frame.
class PreparedTiles : public BarrageFight {};

TEST_F(PreparedTiles, NoBulletTileIsBuiltDuringPlay) {
    std::vector<int> handles = {ImageHandles[IMG_PLAYER_BALL], SnowImage};
    for (const auto& kind : BulletImages)
        for (int32_t handle : kind)
            if (handle != 0) handles.push_back(handle);
    std::vector<int> ready;
    for (int handle : handles) {
        ready.push_back(RotatedTilesReady(handle));
        ASSERT_GT(ready.back(), 0) << handle; // loading prepared them
    }
    SetDrawingEnabled(1);
    struct {
        int stage, difficulty, phase;
    } Phases[] = {{0, 2, 5}, {2, 2, 8}, {3, 2, 1}, {3, 1, 5}, {5, 2, 0}};
    for (const auto& p : Phases) {
        SCOPED_TRACE(testing::Message() << "stage " << p.stage << " phase " << p.phase);
        StartPhase(p.stage, p.difficulty, p.phase);
        for (int frame = 0; frame < 240; frame++) SafeFrame({KEY_Z});
        EXPECT_GT(ActiveBullets(), 0);
        for (size_t i = 0; i < handles.size(); i++)
            EXPECT_EQ(RotatedTilesReady(handles[i]), ready[i]) << handles[i];
    }
}
