#include "barrage_fixture.h"
#include "platform/image_table.h"

#include <vector>

// Every picture drawn turned in numbers (bullets of every kind and colour, items, the player's
// balls and shots, the snow, petals and maple leaves, and the stage's river lights) is turned
// ahead of play, and no play frame builds a tile of any picture: busy phases with a bomb, their
// many kinds at every angle, leave every picture's tiles as loading and the stage start made
// them.
class PreparedTiles : public BarrageFight {};

// Tiles built so far over every image there is.
static long TilesOfEveryImage() {
    long tiles = 0;
    for (int handle = 1; handle < MAX_IMAGES; handle++) tiles += RotatedTilesReady(handle);
    return tiles;
}

TEST_F(PreparedTiles, NoTileIsBuiltDuringPlay) {
    std::vector<int> prepared = {ImageHandles[IMG_PLAYER_BALL], ImageHandles[IMG_SHOT_00A],
                                 ImageHandles[IMG_ENEMY_HIT], SnowImage, PetalImage};
    for (int32_t handle : MapleImages) prepared.push_back(handle);
    for (const auto& kind : ItemImages)
        for (int32_t handle : kind) prepared.push_back(handle);
    for (const auto& kind : BulletImages)
        for (int32_t handle : kind)
            if (handle != 0) prepared.push_back(handle);
    for (int handle : prepared) ASSERT_GT(RotatedTilesReady(handle), 0) << handle;
    SetDrawingEnabled(1);
    struct {
        int stage, difficulty, phase;
    } Phases[] = {{0, 2, 5}, {2, 2, 8}, {3, 2, 1}, {3, 1, 5}, {5, 2, 0}};
    for (const auto& p : Phases) {
        SCOPED_TRACE(testing::Message() << "stage " << p.stage << " phase " << p.phase);
        StartPhase(p.stage, p.difficulty, p.phase);
        // The stage start prepared its river lights, where it has them.
        for (int32_t handle : RiverLightImages) {
            if (handle == 0) continue;
            EXPECT_GT(RotatedTilesReady(handle), 0) << handle;
        }
        long before = TilesOfEveryImage();
        for (int frame = 0; frame < 240; frame++) {
            if (frame == 10) SafeFrame({KEY_Z, KEY_X});
            SafeFrame({KEY_Z});
        }
        EXPECT_GT(ActiveBullets(), 0);
        EXPECT_EQ(TilesOfEveryImage(), before);
    }
}
