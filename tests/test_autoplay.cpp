// The autoplayer and the per-phase report, driven through the real loop on a cleared stage 0
// field with hand-placed bullets (the stage sends its first enemy at frame 120).
#include "run_fixture.h"

#include "bullet/bullet.h"
#include "combat/items.h"
#include "core/maths.h"
#include "enemy/enemy.h"
#include "player/player.h"
#include "sim/autoplay.h"
#include "sim/phase_report.h"

#include <cmath>
#include <fstream>
#include <sstream>

static AutoplayState Autoplayer;
static RunReport Report;

enum { LOOSE_GROUP = 0, NO_PATTERN = 99, NO_OWNER = ENEMY_SLOTS - 1, ROUND_BULLET = 2 };

class Autoplay : public DirectRun {
  protected:
    void SetUp() override {
        DirectRun::SetUp();
        StartAt(0, 1);
        Player.x = PLAYER_START_X;
        Player.y = PLAYER_START_Y;
        Player.invincible = 0;
        Player.state = PlayerNormal;
        StartAutoplay(&Autoplayer, AUTOPLAY_DODGE, 0, 1);
    }
    // A bullet of a group no enemy owns, so only the mover touches it.
    void PlaceBullet(double x, double y, double angle, double speed) {
        ShotGroup* g = &ShotGroups[LOOSE_GROUP];
        g->state = GROUP_ORPHANED;
        g->pattern = NO_PATTERN;
        g->owner = NO_OWNER;
        int i = g->used++;
        g->bullets[i] = Bullet{};
        g->bullets[i].active = 1;
        g->bullets[i].kind = ROUND_BULLET;
        g->bullets[i].grazeable = 1;
        g->bullets[i].x = x;
        g->bullets[i].y = y;
        g->bullets[i].angle = angle;
        g->bullets[i].speed = speed;
    }
    void PlaceAimedBullet(double x, double y, double speed) {
        PlaceBullet(x, y, atan2(Player.y - y, Player.x - x), speed);
    }
    // Frames with the autoplayer's keys, or with none; returns 1 if the player was hit.
    int Play(int frames, int autoplayed) {
        int hit = 0;
        for (int i = 0; i < frames; i++) {
            uint8_t keys[256] = {};
            if (autoplayed) ChooseAutoplayKeys(&Autoplayer, keys);
            SetScriptedInput(keys, 0);
            RunFrame();
            hit |= Player.state != PlayerNormal;
            lowestX = fmin(lowestX, Player.x);
        }
        return hit;
    }
    double lowestX = INFINITY;
};

struct AimedShot {
    const char* name;
    double x, y, speed;
};

static const AimedShot AimedShots[] = {
    {"slow from straight above", PLAYER_START_X, 60, 3},
    {"fast from straight above", PLAYER_START_X, 60, 7},
    {"from the upper left", 60, 120, 4},
    {"from the upper right", 400, 160, 5},
};

TEST_F(Autoplay, StepsOutOfTheWayOfOneAimedBullet) {
    for (const AimedShot& shot : AimedShots) {
        SCOPED_TRACE(shot.name);
        Player.x = PLAYER_START_X;
        Player.y = PLAYER_START_Y;
        ShotGroups[LOOSE_GROUP].used = 0;
        PlaceAimedBullet(shot.x, shot.y, shot.speed);
        EXPECT_EQ(Play(150, 1), 0);
        EXPECT_EQ(Player.state, PlayerNormal);
    }
}

// Without the autoplayer the same bullets hit: the fixture is a real threat.
TEST_F(Autoplay, TheAimedBulletHitsAPlayerWhoStandsStill) {
    PlaceAimedBullet(AimedShots[0].x, AimedShots[0].y, AimedShots[0].speed);
    EXPECT_EQ(Play(150, 0), 1);
}

// A line of still bullets from the top of the field to the bottom, left of the player, with an
// item beyond it that the autoplayer wants.
class BulletWall : public Autoplay {
  protected:
    static constexpr double WallX = 180;
    void Lure() { DropItem(120, 330, PointItem); }
    void Wall() {
        for (double y = PLAYER_MIN_Y - 10; y <= PLAYER_MAX_Y + 10; y += 5)
            PlaceBullet(WallX, y, 0, 0);
    }
};

TEST_F(BulletWall, TheItemAloneDrawsTheAutoplayerLeft) {
    Lure();
    Play(60, 1);
    EXPECT_LT(lowestX, WallX - 20);
}

TEST_F(BulletWall, TheAutoplayerDoesNotWalkIntoAWallItCanSee) {
    Lure();
    Wall();
    EXPECT_EQ(Play(100, 1), 0);
    EXPECT_GT(lowestX, WallX);
}

static std::string ReadAll(const char* path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ReportOfARun : public Autoplay {
  protected:
    // Frames with no keys, except Shot pressed every other frame on the continue question.
    void Observe(int frames) {
        for (int i = 0; i < frames; i++) {
            uint8_t keys[256] = {};
            keys[KEY_Z] = ContinueTimer > 0 && i % 2;
            SetScriptedInput(keys, 0);
            RunFrame();
            ObserveFrame(&Report, frame++);
        }
    }
    int frame = 0;
};

TEST_F(ReportOfARun, CountsTheDeathTheClosestMissAndTheBullets) {
    StartReport(&Report, 0, 1, "keys");
    PlaceAimedBullet(PLAYER_START_X, 60, 3);
    // Passes 30 pixels to the right, well before the aimed one arrives.
    PlaceBullet(PLAYER_START_X + 30, 200, Pi / 2, 3);
    Observe(140);
    FinishReport(&Report, 0);
    const PhaseRow* stage = &Report.rows[STAGE_ROW];
    EXPECT_EQ(Report.deaths, 1);
    EXPECT_EQ(stage->deaths, 1);
    EXPECT_GT(Report.firstDeathFrame, 0);
    EXPECT_EQ(stage->frames, 140);
    EXPECT_EQ(stage->peakBullets, 2);
    // The miss is measured while the player is hit-able: it passes 30 pixels away, less the
    // radii of the bullet and the hit circle.
    EXPECT_NEAR(stage->closest, 30 - BulletHitRadius[ROUND_BULLET] - PlayerHitRadius(), 0.5);
    EXPECT_EQ(Report.rows[1].frames, 0); // no boss phase was met
}

TEST_F(ReportOfARun, CountsAContinueButNotAnExtend) {
    Player.lives = 0;
    StartReport(&Report, 0, 1, "keys");
    PlaceAimedBullet(PLAYER_START_X, 200, 4);
    Observe(300);
    int lives = Player.lives;
    Player.lives++; // as an extend would
    Observe(5);
    FinishReport(&Report, 0);
    EXPECT_GT(Player.lives, lives);
    EXPECT_EQ(Report.deaths, 1);
    EXPECT_GT(Report.gameOverFrame, Report.firstDeathFrame);
    EXPECT_EQ(Report.continues, 1);
    EXPECT_EQ(GameMode, GameModeValue::Play);
}

TEST_F(ReportOfARun, JsonHasEveryField) {
    StartReport(&Report, 0, 1, "keys");
    Observe(30);
    FinishReport(&Report, 0);
    ASSERT_EQ(WriteReportJson(&Report, "report.json"), 0);
    std::string json = ReadAll("report.json");
    for (const char* field :
         {"\"stage\":0",          "\"difficulty\":1",   "\"player\":\"keys\"",
          "\"frames\":30",        "\"cleared\":0",      "\"deaths\":0",
          "\"bombs\":0",          "\"continues\":0",    "\"firstDeathFrame\":-1",
          "\"gameOverFrame\":-1", "\"score\":",         "\"grazes\":",
          "\"rows\":[",           "\"part\":\"stage\"", "\"firstFrame\":0",
          "\"ended\":",           "\"timedOut\":",      "\"captured\":",
          "\"peakBullets\":",     "\"meanBullets\":",   "\"closest\":null",
          "\"frameTimes\":",      "\"overBudget\":",    "\"whole frame\":",
          "\"collision\":",       "\"p99\":",           "\"max\":"})
        EXPECT_NE(json.find(field), std::string::npos) << field;
}
