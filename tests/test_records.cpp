// The records table: the digest reads values and not padding, stage start puts back every record
// the table marks, and a retry from the pause menu keeps nothing of the attempt before it.
#include "boss/boss.h"
#include "bullet/bullet.h"
#include "combat/items.h"
#include "core/records.h"
#include "core/run.h"
#include "core/save.h"
#include "draw/effects.h"
#include "player/player.h"
#include "run_fixture.h"
#include "shell/digest.h"
#include "shell/records_table.h"

#include <cstddef>
#include <cstring>
#include <vector>

// The smallest record with padding: four bytes between its two fields.
struct Padded {
    int32_t kind;
    double x;
};

static uint64_t HashOfPadded(Padded* p) {
    return HashRecordValues<Padded>(FNV_OFFSET, p);
}

TEST(RecordHash, JunkInThePaddingHashesLikeZeroedPadding) {
    Padded zeroed, junk;
    memset(&zeroed, 0, sizeof zeroed);
    memset(&junk, 0xA5, sizeof junk);
    for (Padded* p : {&zeroed, &junk}) { // field by field, so the padding keeps its bytes
        p->kind = 3;
        p->x = 1.5;
    }
    ASSERT_NE(memcmp(&zeroed, &junk, sizeof(Padded)), 0) << "the junk must sit in the padding";
    EXPECT_EQ(HashOfPadded(&junk), HashOfPadded(&zeroed));
    junk.x = 2.5;
    EXPECT_NE(HashOfPadded(&junk), HashOfPadded(&zeroed)) << "a value still counts";
}

// The records that the game fills from stack temporaries: an item and a spray emitter.
static void FillItemAndEmitter() {
    Item* item = &Items[7];
    item->state = ITEM_FLOATING;
    item->age = 12;
    item->type = PointItem;
    item->x = 100.25;
    item->y = 50.5;
    SprayEmitter* e = &SprayEmitters[3];
    e->group = 2;
    e->emitted = 1;
    e->total = 9;
    e->frame = 4;
    e->active = 1;
    e->colour = 5;
    e->kind = 6;
    e->tag = 7;
    e->owner = 8;
    e->x = 1;
    e->y = 2;
    e->angle = 0.5;
    e->speed = 3;
}

static uint8_t ByteAfter(const void* record, size_t offset) {
    return ((const uint8_t*)record)[offset + sizeof(int32_t)];
}

TEST_F(FreshRecords, GameplayDigestReadsValuesNotPadding) {
    FillItemAndEmitter();
    uint64_t zeroedPadding = GameplayDigest();
    memset(&Items[7], 0xA5, sizeof(Item));
    memset(&SprayEmitters[3], 0xA5, sizeof(SprayEmitter));
    FillItemAndEmitter();
    ASSERT_EQ(ByteAfter(&Items[7], offsetof(Item, type)), 0xA5);
    ASSERT_EQ(ByteAfter(&SprayEmitters[3], offsetof(SprayEmitter, owner)), 0xA5);
    EXPECT_EQ(GameplayDigest(), zeroedPadding);
}

static uint64_t HashOfRecord(const RecordEntry* record) {
    return record->hash(FNV_OFFSET, record->address);
}

static std::vector<const RecordEntry*> ClearedRecords() {
    std::vector<const RecordEntry*> cleared;
    for (int i = 0; i < RecordCount; i++)
        if (Records[i].start == CLEARED_AT_STAGE_START) cleared.push_back(&Records[i]);
    return cleared;
}

// Junk in every record that stage start clears, then a stage start: each is back at what the
// first stage start of the same stage left, and the weather at its full value.
TEST_F(DirectRun, StageStartPutsEveryClearedRecordBackToItsStartValue) {
    SetDrawingEnabled(0);
    std::vector<const RecordEntry*> cleared = ClearedRecords();
    StartAt(0, 2);
    std::vector<uint64_t> started;
    for (const RecordEntry* record : cleared) {
        ASSERT_NE(record->hash, nullptr) << record->name;
        started.push_back(HashOfRecord(record));
    }
    Frames(600, {KEY_Z, KEY_LEFT});
    for (size_t i = 0; i < cleared.size(); i++) {
        memset(cleared[i]->address, 0x5A, cleared[i]->size);
        ASSERT_NE(HashOfRecord(cleared[i]), started[i]) << cleared[i]->name;
    }
    StartAt(0, 2);
    for (size_t i = 0; i < cleared.size(); i++)
        EXPECT_EQ(HashOfRecord(cleared[i]), started[i]) << cleared[i]->name;
    EXPECT_EQ(WeatherVisibility, 1.0);
}

// A pause-menu retry starts the run as the menu does: whatever came before, the same keys after
// the retry give the same digests as a fresh run.
class Retry : public DirectRun {
  protected:
    void SetUp() override {
        DirectRun::SetUp();
        SetDrawingEnabled(0); // thousands of frames: the same code runs, only faster
        StartAt(0, 2);
        startingSave = SaveData;
    }

  public:
    // The keys of the frame after stage start: shoot, sweep left and right, now and then a
    // dash up the field and back, and Skip held through the talks.
    void PlayFrame() {
        int f = FrameCounter;
        int sideways = (f / 90) % 2 ? KEY_RIGHT : KEY_LEFT;
        int upDown = f % 600 < 30 ? KEY_UP : f % 600 >= 60 && f % 600 < 90 ? KEY_DOWN : KEY_Z;
        Frame({KEY_Z, KEY_LCONTROL, sideways, upDown});
    }
    void PlayUntil(int frameCounter) {
        while (FrameCounter < frameCounter) PlayFrame();
    }
    // Pause, wait for the menu, move to retry and choose it. The save carries over from run to
    // run by design (the tries at each phase, the money), so the retried run gets back the save
    // the test began with: what is compared is the run.
    void RetryFromPauseMenu() {
        Frame({KEY_ESCAPE});
        Frames(40, {});
        Frame({KEY_DOWN});
        Frame({KEY_Z});
        ASSERT_EQ(GameMode, StageStart) << "the retry goes through the stage start";
        Frame({});
        ASSERT_EQ(FrameCounter, 1) << "the retry started the stage";
        ASSERT_EQ(PauseTimer, 0);
        SaveData = startingSave;
    }
    // The digests at a frame before the mid-boss and at a frame of its fight.
    std::vector<uint64_t> DigestsAfterRetry() {
        std::vector<uint64_t> digests;
        PlayUntil(1200);
        digests.push_back(GameplayDigest());
        PlayUntil(3100);
        EXPECT_TRUE(BossPresent());
        digests.push_back(GameplayDigest());
        return digests;
    }
    SaveImage startingSave;
};

TEST_F(Retry, RetryKeepsNothingOfTheAttemptBeforeIt) {
    // Into the mid-boss, shooting and moving, then the retry.
    PlayUntil(3100);
    ASSERT_TRUE(BossPresent());
    RetryFromPauseMenu();
    std::vector<uint64_t> afterTheMidBoss = DigestsAfterRetry();
    // A fresh start retried at once.
    StartAt(0, 2);
    RetryFromPauseMenu();
    std::vector<uint64_t> atOnce = DigestsAfterRetry();
    // Bombs, shots and items on the field, then the retry.
    StartAt(0, 2);
    for (int i = 0; i < 900; i++) Frame({KEY_Z, KEY_UP, i % 300 == 100 ? KEY_X : KEY_LEFT});
    ASSERT_GT(BombsUsed, 0);
    RetryFromPauseMenu();
    std::vector<uint64_t> afterBombs = DigestsAfterRetry();
    // A fresh run from the stage start, with the same save.
    StartAt(0, 2);
    SaveData = startingSave;
    std::vector<uint64_t> fresh = DigestsAfterRetry();
    EXPECT_EQ(atOnce, afterTheMidBoss);
    EXPECT_EQ(atOnce, afterBombs);
    EXPECT_EQ(fresh, afterTheMidBoss);
}
