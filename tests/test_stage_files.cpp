// The authored stage schedules, read through the game's own reader: every row must be one the
// spawner and the pattern tables can run, and the waves must leave the stage talk and the boss
// entries to a quiet field.
#include "boss/boss.h"
#include "bullet/bullet.h"
#include "bullet/shot_patterns.h"
#include "core/run.h"
#include "enemy/enemy.h"
#include "enemy/movement.h"
#include "enemy/schedule.h"
#include "shell/mainloop.h"
#include "shell/stage_flow.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

enum { EASY = 1, HARD = 2 };
enum { FIRST_SPAWN_FRAME = 120, MID_BOSS_QUIET_FRAMES = 300, SIZE_CLASSES = 4, ITEM_TYPES = 6 };
enum { NO_MORE_ITEMS = -1 };

// One tile per colour in each bullet kind's image.
static const int BulletColours[BULLET_KIND_COUNT] = {
    9, 10, 3, 2, 5, 10, 8, 3, 3, 2, 2, 2, 4, 2, 10, 6, 6, 5, 5, 5, 7, 8, 10, 10, 10, 10, 10, 10, 4};

static int TalkFrameOf(int stage) {
    if (stage == LAST_STAGE) return LAST_STAGE_TALK_FRAME;
    return TALK_STAGE_FRAME;
}

static std::string FileName(int difficulty, int stage) {
    return std::string(difficulty == EASY ? "storyE" : "story") + std::to_string(stage) + ".csv";
}

static int RowIsEmpty(const ScheduleRow* row) {
    static const ScheduleRow Empty = {};
    return memcmp(row, &Empty, sizeof Empty) == 0;
}

// Rows a file filled: everything up to the last row that is not all zero.
static int RowCount(int difficulty, int stage) {
    int count = SCHEDULE_ROWS;
    while (count > 0 && RowIsEmpty(&StageSchedule[difficulty][stage][count - 1])) count--;
    return count;
}

class StageFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        SetStageTables();
        int played = Difficulty;
        for (int difficulty : {EASY, HARD}) {
            memset(StageSchedule[difficulty], 0, sizeof StageSchedule[difficulty]);
            Difficulty = difficulty;
            ReadStageSchedules();
        }
        Difficulty = played;
    }
};

// Calls visit(difficulty, stage, row index, row) for every row of every file.
template <typename Visit> static void ForEachRow(Visit visit) {
    for (int difficulty : {EASY, HARD})
        for (int stage = 0; stage <= LAST_STAGE; stage++)
            for (int i = 0; i < RowCount(difficulty, stage); i++)
                visit(difficulty, stage, i, &StageSchedule[difficulty][stage][i]);
}

static std::string RowName(int difficulty, int stage, int index, const ScheduleRow* row) {
    return FileName(difficulty, stage) + " row " + std::to_string(index) + " at " +
           std::to_string(row->time);
}

TEST_F(StageFiles, EveryFileHasRowsAndTheTableKeepsThemAll) {
    for (int difficulty : {EASY, HARD}) {
        for (int stage = 0; stage <= LAST_STAGE; stage++) {
            SCOPED_TRACE(FileName(difficulty, stage));
            int rows = RowCount(difficulty, stage);
            EXPECT_GE(rows, 1);
            // A file that reaches the table's last row may have had rows dropped behind it.
            EXPECT_LT(rows, SCHEDULE_ROWS);
        }
    }
}

TEST_F(StageFiles, EveryRowIsOneTheSpawnerCanRun) {
    ForEachRow([](int difficulty, int stage, int index, const ScheduleRow* row) {
        SCOPED_TRACE(RowName(difficulty, stage, index, row));
        EXPECT_GE(row->time, FIRST_SPAWN_FRAME);
        EXPECT_LE(row->time, StageTimes[stage].finalBossFrame);
        EXPECT_GE(row->movementPattern, 0);
        EXPECT_LT(row->movementPattern, MOVEMENT_PATTERNS);
        EXPECT_GE(row->shotPattern, 0);
        EXPECT_LT(row->shotPattern, SHOT_PATTERNS);
        EXPECT_GE(row->sizeClass, 0);
        EXPECT_LT(row->sizeClass, SIZE_CLASSES);
        EXPECT_GT(row->hitPoints, 0);
        EXPECT_GE(row->fireTime, 0);
        for (int drop = 0; drop < ITEM_DROPS && row->itemDrops[drop] != NO_MORE_ITEMS; drop++) {
            EXPECT_GE(row->itemDrops[drop], 0);
            EXPECT_LT(row->itemDrops[drop], ITEM_TYPES);
        }
        ASSERT_GE(row->bulletKind, 0);
        ASSERT_LT(row->bulletKind, BULLET_KIND_COUNT);
        EXPECT_GE(row->bulletColour, 0);
        EXPECT_LT(row->bulletColour, BulletColours[row->bulletKind]);
    });
}

// Some shot patterns fire a kind of their own in the row's colour, or the row's colour and the
// next one; the colour must exist in the kind actually drawn.
namespace {
struct ColourRule {
    int pattern;
    int difficulty; // 0: both sets
    int kind;       // -1: the row's own kind
    int coloursUsed;
};
const ColourRule ColourRules[] = {
    {0, 0, 0, 1},   {1, 0, 1, 1},   {2, 0, 0, 1},   {17, HARD, 16, 1}, {18, HARD, 16, 1},
    {26, 0, 20, 1}, {40, 0, -1, 2}, {41, 0, -1, 2}, {42, 0, -1, 2},    {47, 0, 20, 1},
    {50, 0, 2, 1},  {51, 0, 2, 1},  {52, 0, 8, 1},  {53, 0, 8, 1},     {63, 0, 15, 1},
};
} // namespace
enum { SPRAY_CYCLE_PATTERN = 62, SPRAY_CYCLE_COLOURS = 9 };

TEST_F(StageFiles, PatternsThatPickTheirKindStillFindTheRowsColour) {
    ForEachRow([](int difficulty, int stage, int index, const ScheduleRow* row) {
        SCOPED_TRACE(RowName(difficulty, stage, index, row));
        // A kind out of range is reported by the test above.
        if (row->bulletKind < 0 || row->bulletKind >= BULLET_KIND_COUNT) return;
        // This pattern cycles through nine colours of the row's kind whatever the row says.
        if (row->shotPattern == SPRAY_CYCLE_PATTERN) {
            EXPECT_GE(BulletColours[row->bulletKind], SPRAY_CYCLE_COLOURS);
        }
        for (const ColourRule& rule : ColourRules) {
            if (rule.pattern != row->shotPattern) continue;
            if (rule.difficulty != 0 && rule.difficulty != difficulty) continue;
            int kind = rule.kind >= 0 ? rule.kind : row->bulletKind;
            EXPECT_LE(row->bulletColour + rule.coloursUsed, BulletColours[kind])
                << "shot pattern " << row->shotPattern;
        }
    });
}

// The stage clock stands still during the stage talk and while the mid-boss fights: a row due on
// such a frame would spawn, or open its warning, on every frame of the wait.
TEST_F(StageFiles, NoRowFallsOnAFrameTheClockHolds) {
    ForEachRow([](int difficulty, int stage, int index, const ScheduleRow* row) {
        SCOPED_TRACE(RowName(difficulty, stage, index, row));
        for (int held : {TalkFrameOf(stage), StageTimes[stage].midBossFrame + 1}) {
            EXPECT_NE(row->time, held);
            EXPECT_NE(row->time - WARNING_LEAD, held);
        }
    });
}

TEST_F(StageFiles, TheMidBossEntersAfterAQuietStretch) {
    ForEachRow([](int difficulty, int stage, int index, const ScheduleRow* row) {
        int entry = StageTimes[stage].midBossFrame;
        EXPECT_FALSE(row->time > entry - MID_BOSS_QUIET_FRAMES && row->time <= entry)
            << RowName(difficulty, stage, index, row);
    });
}

static void ClearField() {
    memset(Enemies, 0, sizeof Enemies);
    memset(ShotGroups, 0, sizeof ShotGroups);
    memset(SpawnWarning, 0, sizeof SpawnWarning);
}

// Runs the real spawner and movement patterns through a stage (nobody shoots, so every enemy
// lives until it leaves); returns the first of the talk and boss frames that finds an enemy on
// the field, or 0 when all of them find it empty.
static int FirstCrowdedQuietFrame(int difficulty, int stage) {
    const int quietFrames[] = {TalkFrameOf(stage), StageTimes[stage].midBossFrame,
                               StageTimes[stage].finalBossFrame};
    ClearField();
    Difficulty = difficulty;
    CurrentStage = stage;
    for (StageFrame = 1; StageFrame <= StageTimes[stage].finalBossFrame; StageFrame++) {
        for (int quiet : quietFrames) {
            if (StageFrame != quiet) continue;
            for (int slot = 1; slot < ENEMY_SLOTS; slot++)
                if (Enemies[slot].kind == ENEMY_ORDINARY) return quiet;
        }
        SpawnAndMoveEnemies();
    }
    return 0;
}

TEST_F(StageFiles, TheFieldIsEmptyForTheTalkAndEachBoss) {
    int played = Difficulty, playedStage = CurrentStage, clock = StageFrame;
    for (int difficulty : {EASY, HARD})
        for (int stage = 0; stage <= LAST_STAGE; stage++)
            EXPECT_EQ(FirstCrowdedQuietFrame(difficulty, stage), 0) << FileName(difficulty, stage);
    ClearField();
    Difficulty = played;
    CurrentStage = playedStage;
    StageFrame = clock;
}

TEST_F(StageFiles, EveryMovementAndShotPatternAppears) {
    std::set<int> movements, shots;
    ForEachRow([&](int, int, int, const ScheduleRow* row) {
        movements.insert(row->movementPattern);
        shots.insert(row->shotPattern);
    });
    for (int pattern = 0; pattern < MOVEMENT_PATTERNS; pattern++)
        EXPECT_TRUE(movements.count(pattern)) << "movement pattern " << pattern;
    for (int pattern = 0; pattern < SHOT_PATTERNS; pattern++)
        EXPECT_TRUE(shots.count(pattern)) << "shot pattern " << pattern;
}

TEST_F(StageFiles, TheEasySetHasFewerEnemiesInEveryStage) {
    for (int stage = 0; stage <= LAST_STAGE; stage++)
        EXPECT_LT(RowCount(EASY, stage), RowCount(HARD, stage)) << "stage " << stage;
}
