/*
 * Checks the enemy schedule reader, the spawner that turns schedule rows into enemies, and the
 * bullet groups those enemies fire. Schedule tests write CSV text to a file, read it into a zeroed
 * ScheduleRow array with ReadScheduleFile, and then look at the rows and at how many were left
 * out. Spawner tests put rows straight into StageSchedule[1][0], the table the spawner uses for
 * stage 0 at Difficulty 1, and advance StageFrame between calls to SpawnAndMoveEnemies. Bullet
 * tests open one group owned by enemy 1 and move hand-placed bullets one frame per MoveShotGroup
 * call.
 */
#include "bullet/bullet.h"
#include "core/maths.h"
#include "core/run.h"
#include "enemy/enemy.h"
#include "enemy/schedule.h"
#include "file_fixture.h"
#include "fixtures.h"
#include "shell/mainloop.h"
#include "shell/stage_flow.h"

#include <cmath>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Two lines that the reader passes over before its first record, so a file holding only these
// gives no rows.
static const char* const Header =
    "time,move,size,x,y,param,fire,shot,colour,hp,i0,i1,i2,i3,i4,i5,kind,wait\nheader two\n";

class Schedule : public OffscreenPlatform {
  protected:
    // Filled by Read; a time of zero marks a row the file never filled.
    ScheduleRow rows[SCHEDULE_ROWS];
    // How many rows ReadScheduleFile reported as left out.
    int dropped = 0;
    // Zeroes the rows first, so a time of 0 in a check means the reader wrote nothing there.
    void Read(const std::string& text) {
        memset(rows, 0, sizeof rows);
        int file = OpenDatFile(WriteFixtureFile("s.csv", text).c_str());
        ASSERT_NE(file, 0);
        dropped = ReadScheduleFile(file, "s.csv", rows);
        CloseDatFile(file);
    }
};

TEST_F(Schedule, HeaderOnlySpawnsNothing) {
    Read(Header);
    for (const ScheduleRow& row : rows) EXPECT_EQ(row.time, 0);
}

TEST_F(Schedule, FieldsAreCountedAcrossLinesAndParsedAsC) {
    // The second record has only four fields on its line; its fifth field, 5e1, comes from the
    // next line and is parsed as 50, and the closing \r\n is taken as a line end.
    Read(std::string(Header) + "100,3,1,120.5, 40,2.25,30,7,4,500,1,2,-1,0,0,0,16,12\n"
                               "200,4,0,-10\n5e1,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
    EXPECT_EQ(rows[0].time, 100);
    EXPECT_EQ(rows[0].movementPattern, 3);
    EXPECT_EQ(rows[0].sizeClass, 1);
    EXPECT_EQ(rows[0].x, 120.5);
    EXPECT_EQ(rows[0].y, 40); // leading blank skipped
    EXPECT_EQ(rows[0].movementParameter, 2.25);
    EXPECT_EQ(rows[0].fireTime, 30);
    EXPECT_EQ(rows[0].hitPoints, 500);
    EXPECT_EQ(rows[0].itemDrops[1], 2);
    EXPECT_EQ(rows[0].itemDrops[2], -1);
    EXPECT_EQ(rows[0].bulletKind, 16);
    EXPECT_EQ(rows[0].waitTime, 12);
    EXPECT_EQ(rows[1].time, 200);
    EXPECT_EQ(rows[1].x, -10);
    EXPECT_EQ(rows[1].y, 50); // the record went on on the next line
}

TEST_F(Schedule, SlashDiscardsTheFieldSoFarAndItsLine) {
    // The slash throws away "120" and the rest of that line, so the first record's time comes from
    // the 7 on the next line; a line that starts with a slash adds nothing.
    Read(std::string(Header) +
         "120/ a comment, with commas\n7,1,0,100,100,0,0,0,0,10,-1,0,0,0,0,0,0,0\n"
         "/ a comment line between records\n"
         "300,2,0,50,60,0,0,0,0,10,-1,0,0,0,0,0,0,0 / trailing\n");
    EXPECT_EQ(rows[0].time, 7);
    EXPECT_EQ(rows[0].movementPattern, 1);
    EXPECT_EQ(rows[1].time, 300);
    EXPECT_EQ(rows[1].y, 60);
}

TEST_F(Schedule, LongFieldsAreCutAndExtraRowsDropped) {
    std::string text = Header;
    text += std::string(64, '0') + "12,"; // 64 digits, then "12" starts the next field
    // Each line holds 18 fields ending in 9; with the shift described below, row SCHEDULE_ROWS - 1
    // is still filled, so the array is used to its end.
    for (int row = 0; row < 320; row++) text += "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,9\n";
    Read(text);
    EXPECT_EQ(rows[0].movementPattern, 12);
    // Every line is now shifted by two fields: its last one lands in the next row's column 1.
    EXPECT_EQ(rows[SCHEDULE_ROWS - 1].movementPattern, 9);
}

// One bad number in a row leaves out that row alone, whatever the column: not finite, past what
// its field can index, or past what the drawing can place.
TEST_F(Schedule, ARowWithABadNumberIsLeftOutAlone) {
    struct BadField {
        int column;
        const char* text;
    };
    // Each case puts one bad value into one column of the middle row; column 0 is the time.
    const BadField cases[] = {
        {3, "nan"}, {4, "inf"}, {5, "-inf"}, {3, "1e300"},      {4, "-20000"}, {1, "21"},
        {1, "-1"},  {2, "4"},   {7, "68"},   {8, "10"},         {16, "29"},    {16, "-1"},
        {10, "6"},  {15, "-2"}, {0, "-5"},   {9, "4294967296"},
    };
    const char* good[SCHEDULE_COLUMNS] = {"100", "3", "1", "120.5", "40", "2.25", "30", "7",  "4",
                                          "500", "1", "2", "-1",    "0",  "0",    "0",  "16", "12"};
    // Builds one line of SCHEDULE_COLUMNS fields from the good values, with the given time in
    // column 0 and badText in badColumn; a badColumn of -1 changes nothing.
    auto rowText = [&](int time, int badColumn, const char* badText) {
        std::string line;
        for (int column = 0; column < SCHEDULE_COLUMNS; column++) {
            if (column > 0) line += ",";
            line += column == badColumn ? badText
                    : column == 0       ? std::to_string(time)
                                        : good[column];
        }
        return line + "\n";
    };
    for (const BadField& bad : cases) {
        SCOPED_TRACE(std::string("column ") + std::to_string(bad.column) + " = " + bad.text);
        // Times 100, 200 and 300: only 200 carries the bad value, so the rows that stay must be
        // 100 then 300, packed with no gap.
        Read(std::string(Header) + rowText(100, -1, nullptr) + rowText(200, bad.column, bad.text) +
             rowText(300, -1, nullptr));
        EXPECT_EQ(dropped, 1);
        EXPECT_EQ(rows[0].time, 100);
        EXPECT_EQ(rows[1].time, 300);
        EXPECT_EQ(rows[1].x, 120.5);
        EXPECT_EQ(rows[2].time, 0); // nothing after them
    }
}

// The files we ship are read whole: no row of theirs is ever left out.
TEST_F(Schedule, EveryShippedFileIsReadWhole) {
    // Both prefixes, stages 0 to 6, are read from the dat folder in the working folder; each file
    // must lose no row and must have a first row with a nonzero time.
    for (const char* prefix : {"storyE", "story"}) {
        for (int stage = 0; stage < 7; stage++) {
            std::string path = "dat/" + std::string(prefix) + std::to_string(stage) + ".csv";
            int file = OpenDatFile(path.c_str());
            ASSERT_NE(file, 0) << path;
            memset(rows, 0, sizeof rows);
            EXPECT_EQ(ReadScheduleFile(file, path.c_str(), rows), 0) << path;
            CloseDatFile(file);
            EXPECT_NE(rows[0].time, 0) << path;
        }
    }
}

// A missing file empties its own stage and no other.
TEST_F(Schedule, AMissingFileEmptiesOnlyItsStage) {
    // The links made below point at the files under previous + /dat/, which this test takes as the
    // shipped data.
    const std::string shipped = previous + "/dat/";
    ASSERT_EQ(unlink("dat"), 0); // our own data folder instead of the build's
    ASSERT_EQ(mkdir("dat", 0755), 0);
    // Every storyE file but stage 2's is linked in, so only stage 2's file is missing.
    for (int stage = 0; stage < 7; stage++) {
        if (stage == 2) continue;
        std::string name = "storyE" + std::to_string(stage) + ".csv";
        ASSERT_EQ(symlink((shipped + name).c_str(), ("dat/" + name).c_str()), 0);
    }
    // At Difficulty 1 the storyE files fill StageSchedule[1], which the check below reads.
    Difficulty = 1;
    ReadStageSchedules();
    for (int stage = 0; stage < 7; stage++)
        EXPECT_EQ(StageSchedule[1][stage][0].time == 0, stage == 2) << "stage " << stage;
    // StageSchedule is shared, so it is emptied for the tests that follow.
    memset(StageSchedule, 0, sizeof StageSchedule);
}

class Spawner : public OffscreenPlatform {
  protected:
    // Each test begins with no schedule, stage 0 and Difficulty 1, so Row indexes the table the
    // spawner reads.
    void SetUp() override {
        OffscreenPlatform::SetUp();
        memset(StageSchedule, 0, sizeof StageSchedule);
        CurrentStage = 0;
        Difficulty = 1;
    }
    ScheduleRow* Row(int i) { return &StageSchedule[1][0][i]; }
    // A placed row spawns at x = 100 + i, so an enemy's x tells which row it came from; a fireTime
    // of 0 never fires, as the first test shows.
    void Place(int i, int time, int fireTime) {
        *Row(i) = ScheduleRow{};
        Row(i)->time = time;
        Row(i)->movementPattern = 99; // no routine: the enemy stays put
        Row(i)->x = 100 + i;
        Row(i)->y = 100;
        Row(i)->fireTime = fireTime;
        Row(i)->hitPoints = 50;
    }
};

TEST_F(Spawner, RowsSpawnInOrderIntoTheLowestSlotsWithAWarningAhead) {
    Place(0, 200, 0);
    Place(1, 200, 5);
    // At frame 80, 120 frames before the rows' time, both rows already show a warning.
    StageFrame = 80;
    SpawnAndMoveEnemies();
    EXPECT_EQ(SpawnWarning[0].active, 1);
    EXPECT_EQ(SpawnWarning[0].y, 230);
    EXPECT_EQ(SpawnWarning[1].active, 1);
    StageFrame = 200;
    SpawnAndMoveEnemies();
    EXPECT_EQ(Enemies[0].kind, ENEMY_FREE); // the boss's slot is never used
    EXPECT_EQ(Enemies[1].kind, ENEMY_ORDINARY);
    EXPECT_EQ(Enemies[1].x, 100);
    EXPECT_EQ(Enemies[2].x, 101);
    EXPECT_EQ(Enemies[1].width, 32);
    // Age is 1 after the spawning call, so a row is moved in the same call that spawns it.
    EXPECT_EQ(Enemies[1].age, 1);
    // Only the second fires, at age 5.
    for (int frame = 0; frame < 5; frame++) SpawnAndMoveEnemies();
    // The enemy in slot 2 opened group 0, and no second group was opened.
    EXPECT_EQ(ShotGroups[0].state, GROUP_ACTIVE);
    EXPECT_EQ(ShotGroups[0].owner, 2);
    EXPECT_EQ(ShotGroups[1].state, GROUP_FREE);
}

TEST_F(Spawner, FullArrayLosesTheRestOfTheFrame) {
    // Slots 1 to ENEMY_SLOTS - 2 are taken by enemies that stay put, leaving only the last slot
    // free.
    for (int slot = 1; slot < ENEMY_SLOTS - 1; slot++) Enemies[slot].kind = ENEMY_ORDINARY;
    for (int slot = 1; slot < ENEMY_SLOTS - 1; slot++) Enemies[slot].movementPattern = 99;
    Place(0, 300, 0);
    Place(1, 300, 0);
    Place(2, 301, 0);
    StageFrame = 300;
    SpawnAndMoveEnemies();
    EXPECT_EQ(Enemies[ENEMY_SLOTS - 1].x, 100); // row 0 took the last slot, row 1 was lost
    // With slot 5 freed at frame 301, the row for 301 (x 102) takes it: row 1, lost at 300, is not
    // tried again.
    Enemies[5].kind = ENEMY_FREE;
    StageFrame = 301;
    SpawnAndMoveEnemies();
    EXPECT_EQ(Enemies[5].x, 102);
}

TEST_F(Spawner, DifficultyZeroSpawnsNothing) {
    Difficulty = 0;
    StageFrame = 1;
    SpawnAndMoveEnemies();
    for (const Enemy& e : Enemies) EXPECT_EQ(e.kind, ENEMY_FREE);
}

class Bullets : public OffscreenPlatform {
  protected:
    void SetUp() override {
        OffscreenPlatform::SetUp();
        // Enemy 1 must be live to own the group, which is the first free one, index 0.
        Enemies[1].kind = ENEMY_ORDINARY;
        group = OpenShotGroup(1, 0, 0);
        ASSERT_EQ(group, 0);
    }
    Bullet* Fire(double x, double y, double angle, double speed) {
        // Takes the bullet slot the group offers and sets it up from a zeroed Bullet, so only its
        // position, direction and speed differ from the defaults.
        int i = FindFreeGroupBullet(group);
        Bullet* b = &ShotGroups[group].bullets[i];
        *b = Bullet{};
        b->active = 1;
        b->x = x;
        b->y = y;
        b->angle = angle;
        b->speed = speed;
        return b;
    }
    int group = -1;
};

TEST_F(Bullets, CullRectangleDependsOnTheStage) {
    CurrentStage = 0;
    // At stage 0 a bullet at x 431 is culled on its first move without moving; at stage 2 one
    // moving right at 10 a frame is still live at x 541 and gone at x 551, so stage 2's bound lies
    // between those two.
    Bullet* b = Fire(431, 100, 0, 0);
    MoveShotGroup(group);
    EXPECT_EQ(b->active, 0);
    CurrentStage = 2;
    b = Fire(431, 100, 0, 10);
    for (int i = 0; i < 11; i++) MoveShotGroup(group);
    EXPECT_EQ(b->active, 1); // x 541
    MoveShotGroup(group);
    EXPECT_EQ(b->active, 0); // x 551
}

TEST_F(Bullets, OrphanedGroupFliesOnAndIsFreedWhenEmpty) {
    CurrentStage = 0;
    // Angle Pi / 2 moves the bullet down by 4 each frame: 470, 474, 478, then 482, where stage 0
    // culls it.
    Bullet* b = Fire(200, 470, Pi / 2, 4);
    // Freeing the owner makes the group orphaned rather than freed, so its bullets keep moving
    // until none is left.
    Enemies[1].kind = ENEMY_FREE;
    MoveShotGroup(group);
    EXPECT_EQ(ShotGroups[group].state, GROUP_ORPHANED);
    EXPECT_EQ(b->y, 474);
    MoveShotGroup(group);
    EXPECT_EQ(b->active, 1); // y 478
    MoveShotGroup(group);
    EXPECT_EQ(b->active, 0); // y 482
    EXPECT_EQ(ShotGroups[group].state, GROUP_FREE);
}

TEST_F(Bullets, FullGroupOverwritesNothing) {
    for (int i = 0; i < GROUP_BULLETS; i++) Fire(100, 100, 0, 0);
    EXPECT_EQ(ShotGroups[group].used, GROUP_BULLETS - 1);
    EXPECT_EQ(FindFreeGroupBullet(group), -1);
    // Moving bullets that stand still culls none of them, so the count stays the same.
    MoveShotGroup(group);
    EXPECT_EQ(ShotGroups[group].used, GROUP_BULLETS - 1);
}

// Counts the group's active bullets, so the emitter test can spot the frames that added one.
static int ActiveBullets(int group) {
    int count = 0;
    for (const Bullet& b : ShotGroups[group].bullets) count += b.active != 0;
    return count;
}

TEST_F(Bullets, EmitterAtSpeedFiveEmitsEveryEightFrames) {
    ASSERT_GE(StartSprayEmitter(group, 1, 2, LONG_NEEDLE, 3, 0, 50, 60, 1.0, 5), 0);
    std::string emittedOn;
    for (int frame = 0; frame < 20; frame++) {
        int before = ActiveBullets(group);
        RunSprayEmitters();
        if (ActiveBullets(group) > before) emittedOn += std::to_string(frame) + " ";
    }
    // Over 20 calls the emitter adds bullets only on frames 0 and 8 and is inactive afterwards, so
    // it emitted twice.
    EXPECT_EQ(emittedOn, "0 8 ");
    EXPECT_EQ(ShotGroups[group].bullets[1].additive, 1);
    EXPECT_EQ(ShotGroups[group].bullets[1].kind, LONG_NEEDLE);
    EXPECT_EQ(SprayEmitters[0].active, 0);
}
