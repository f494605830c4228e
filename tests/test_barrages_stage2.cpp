#include "barrage_fixture.h"
#include "boss/stage2/rain_dragon.h"

#include <algorithm>
#include <cmath>

namespace {

enum { STAGE = 2, LAST_PHASE = 13, SURVIVAL_PHASE = 3 };

class Stage2Barrages : public BarrageFight {
  protected:
    void StartPhase(int difficulty, int phase) {
        BarrageFight::StartPhase(STAGE, difficulty, phase);
    }
    // Bullets of this kind the routine fired in the frame just run (one pool step has aged them).
    static int FiredLastFrame(int kind) {
        int n = 0;
        for (const Bullet& b : BossBulletPool.bullets)
            if (b.active > 0 && b.age == 1 && b.kind == kind) n++;
        return n;
    }
};

struct TemplateCase {
    int difficulty, phase, drizzleEvery, fanEvery, burstFrames, fanKind;
};

// The plain phases' shared template: a single kind-21 bullet on every drizzle frame, fans on the
// first frames of each burst and on no other frame.
TEST_F(Stage2Barrages, TemplateDrizzleAndFanTiming) {
    const TemplateCase Cases[] = {
        {1, 0, 6, 60, 3, 7},     {1, 2, 12, 60, 3, 7}, {1, 4, 10, 80, 3, 7},  {1, 7, 11, 100, 3, 7},
        {1, 10, 12, 120, 7, 17}, {2, 0, 4, 50, 3, 7},  {2, 10, 8, 96, 7, 17},
    };
    for (const TemplateCase& c : Cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " phase " << c.phase);
        StartPhase(c.difficulty, c.phase);
        int fanFrames = 0;
        for (int frames = 0; frames < 2 * c.fanEvery; frames++) {
            int t = BossBulletPool.phaseFrame - 1;
            ASSERT_EQ(FiredLastFrame(21), t % c.drizzleEvery == 0 ? 1 : 0) << "t " << t;
            int fan = FiredLastFrame(c.fanKind);
            EXPECT_EQ(fan > 0, t % c.fanEvery < c.burstFrames) << "t " << t;
            fanFrames += fan > 0;
            SafeFrame();
        }
        EXPECT_EQ(fanFrames, 2 * c.burstFrames);
    }
}

// The survival phase runs for its own length whatever is shot at the boss; a plain phase under

// The survival phase runs for its own length whatever is shot at the boss; a plain phase under
// the same fire loses hit points, so the shooting does reach the boss.
TEST_F(Stage2Barrages, SurvivalPhaseEndsByItsTimerAndTakesNoDamage) {
    struct {
        int difficulty, phase, length; // 0: a plain phase, ended by damage
    } Cases[] = {{1, SURVIVAL_PHASE, 1200}, {2, SURVIVAL_PHASE, 1120}, {1, 0, 0}};
    for (const auto& c : Cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " phase " << c.phase);
        StartPhase(c.difficulty, c.phase);
        int startHp = Boss()->hitPoints, frames = 1;
        for (; frames < 200; frames++) {
            Player.x = Boss()->x;
            Player.y = 420;
            SafeFrame({KEY_Z});
        }
        if (c.length == 0) {
            EXPECT_LT(Boss()->hitPoints, startHp);
            continue;
        }
        EXPECT_EQ(Boss()->hitPoints, startHp);
        EXPECT_EQ(Boss()->blinkMode, BLINK_HIDDEN);
        for (; frames < 2000 && Boss()->kind == ENEMY_BOSS && Boss()->mode == BOSS_ATTACK; frames++)
            SafeFrame();
        EXPECT_NEAR(frames, c.length, 2);
    }
}

// A bullet crossing an edge comes back mirrored; one that has used up its bounces flies on out.
TEST_F(Stage2Barrages, SurvivalBulletsBounceOffTheFieldEdges) {
    StartPhase(1, SURVIVAL_PHASE);
    struct {
        double x, y, angle, bouncedAngle;
        int bouncesUsed;
    } Cases[] = {
        {FIELD_RIGHT - 0.2, 240, 0.3, Pi - 0.3, 0}, {FIELD_LEFT + 0.2, 240, Pi - 0.3, 0.3, 0},
        {224, FIELD_BOTTOM - 0.2, 1.2, -1.2, 0},    {224, FIELD_TOP + 0.2, -1.2, 1.2, 1},
        {FIELD_RIGHT - 0.2, 240, 0.3, 0.3, 2},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << "," << c.y);
        BossBulletPool.bullets[POOL_BULLETS - 1] = Bullet{};
        Bullet* b = &BossBulletPool.bullets[POOL_BULLETS - 1];
        b->active = 1;
        b->kind = 7;
        b->tag = TAG_BOUNCER;
        b->x = c.x;
        b->y = c.y;
        b->angle = c.angle;
        b->speed = 1.5;
        b->aux = c.bouncesUsed;
        SafeFrame();
        SafeFrame();
        EXPECT_NEAR(remainder(b->angle - c.bouncedAngle, 2 * Pi), 0, 1e-9);
        int inside =
            b->x >= FIELD_LEFT && b->x <= FIELD_RIGHT && b->y >= FIELD_TOP && b->y <= FIELD_BOTTOM;
        EXPECT_EQ(inside, c.bouncesUsed < 2);
    }
}

// With every slot taken (never culled, out of sight) each phase keeps attacking, harms none of
// the taken slots, and fires again once slots come free.
TEST_F(Stage2Barrages, FullPoolCutsVolleysShortWithoutHarm) {
    for (int difficulty = 1; difficulty <= 2; difficulty++)
        for (int phase = 0; phase <= LAST_PHASE; phase++)
            CheckFullPoolCutsVolleysShortWithoutHarm(STAGE, difficulty, phase, 420);
}

struct PhaseCase {
    int phase, cycle; // frames of one full cycle of the routine (at most 1200)
};

const PhaseCase Phases[] = {{0, 120},  {1, 480},  {2, 120},  {3, 1200}, {4, 160},
                            {5, 440},  {6, 700},  {7, 200},  {8, 200},  {9, 500},
                            {10, 240}, {11, 360}, {12, 550}, {13, 720}};

// Every phase on both difficulties, for one full cycle of its routine.
TEST_F(Stage2Barrages, EveryPhaseFiresDrawableBulletsAndClearsThemAtItsEnd) {
    for (int difficulty = 1; difficulty <= 2; difficulty++)
        for (const PhaseCase& c : Phases)
            CheckPhaseFiresDrawableBulletsAndEndsClean(STAGE, difficulty, c.phase, c.cycle,
                                                       c.phase == SURVIVAL_PHASE);
}

} // namespace
