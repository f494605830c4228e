// The first stage's bosses: the river dragon's mid-boss and final phases on both difficulties.
// Where the harder difficulty only changes numbers, one routine reads them from a table.
#include "boss/barrage_kit.h"
#include "boss/stage_barrages.h"
#include "core/catalogue.h"
#include "core/run.h"
#include "platform/platform.h"
#include "player/player.h"

#include <cmath>

enum { TAG_CURL_LEFT = 1, TAG_CURL_RIGHT = 2, SOUND_BULLET_CHANGE = 19 };

// Gives 0 on difficulty 1 and 1 on difficulty 2, so it can index each phase's two-row table
// directly. Any other value of Difficulty also reads the easy row.
static int Hard() {
    return Difficulty == 2;
}

// ---- Phases 0, 2 and 4: curling rings with turning three-way groups -----------------------------

struct CurlingRings {
    // ringKind is the bullet kind passed to FireRing; the ring colour is chosen by each phase
    // instead.
    int cycle, ringCount, ringKind;
    double ringSpeed, groupSpeed;
};

// Shared by phases 0, 2 and 4. FireTurningGroups reads it, so each phase must set it before firing
// its groups.
static double CurlAim;

// Turning T-groups: d = -1 then +1, the two copies turning apart by half a degree per frame.
static int FireTurningGroups(int kind, int colour, int s, double offset, double speed) {
    for (int d = -1; d <= 1; d += 2) {
        for (int k = 0; k < 3; k++) {
            // k gives aim-90°, aim and aim+90°, a T shape. The d*s term parts the two copies: at s
            // = 14 they sit 7° either side.
            double angle = CurlAim - Pi / 2 + k * Pi / 2 + d * s * Pi / 360 + offset;
            Enemy* boss = TheBoss();
            // Stops at the first bullet that cannot be fired. The rest of the groups and the sound
            // are then skipped.
            if (!FireBossBullet(kind, colour, boss->x, boss->y, angle, speed)) return 0;
        }
    }
    PlayFiringSound();
    return 1;
}

static void CurlBothWays() {
    CurlTagged(TAG_CURL_LEFT, TAG_CURL_RIGHT, Pi / 720);
}

// The first attack of the game: two curling rings, then T-groups turning apart twice over.
static void RiverOpening(const CurlingRings* c) {
    // Ring timing repeats every cycle frames: 140 on easy, 80 on hard.
    int s = PhaseTime() % c->cycle;
    if (s == 0) {
        CurlAim = AimAngle();
        // If the left ring fails, the right ring is never fired. The return also skips the groups
        // and the curling for this frame.
        if (!FireRing(c->ringKind, 0, c->ringCount, CurlAim, c->ringSpeed, TAG_CURL_LEFT) ||
            !FireRing(c->ringKind, 1, c->ringCount, CurlAim, c->ringSpeed, TAG_CURL_RIGHT))
            return;
    }
    // On frames 0, 2 and so on to 14, eight groups are fired, parting up to 7° from the aim taken
    // at s = 0.
    if (s % 2 == 0 && s < 15) FireTurningGroups(1, 1, s, 0, c->groupSpeed);
    if (s % 2 == 0 && s >= 15 && s < 30) {
        // On frames 16 to 28, s - 15 is odd from 1 to 13. Two pairs are offset ±0.1309 rad (Pi/24,
        // 7.5°) from the T.
        FireTurningGroups(1, 1, s - 15, 0.1309, c->groupSpeed);
        FireTurningGroups(1, 1, s - 15, -0.1309, c->groupSpeed);
    }
    CurlBothWays();
}

static void Stage0Phase0(int row) {
    // Rows are {cycle, ringCount, ringKind, ringSpeed, groupSpeed}. Hard shortens the cycle and
    // doubles the ring.
    static const CurlingRings Rings[2] = {{140, 7, 1, 1.5, 2.2}, {80, 14, 1, 1.5, 2.2}};
    (void)row;
    RiverOpening(&Rings[Hard()]);
}

// A curling aimed ring every cycle, and pairs of T-groups every six frames turning both ways.
static void Stage0Phase2(int row) {
    static const CurlingRings Rings[2] = {{160, 9, 1, 1.7, 1.5}, {120, 17, 1, 1.7, 1.5}};
    const CurlingRings* c = &Rings[Hard()];
    (void)row;
    // The ring follows the cycle, but the groups follow the raw phase time t.
    int t = PhaseTime(), s = t % c->cycle;
    if (s == 0) {
        CurlAim = AimAngle();
        if (!FireRing(c->ringKind, 2, c->ringCount, CurlAim, c->ringSpeed, TAG_CURL_LEFT)) return;
    }
    // Every 6 frames the aim is retaken. t % 60 widens the split by 3° per group and resets each
    // 60 frames, peaking at ±27°.
    if (t % 6 == 0) {
        CurlAim = AimAngle();
        FireTurningGroups(1, 3, t % 60, 0, c->groupSpeed);
    }
    // Runs every frame unless a ring failed earlier.
    CurlBothWays();
}

// Two rings curling apart, and T-groups in windows of the cycle.
static void Stage0Phase4(int row) {
    static const CurlingRings Rings[2] = {{140, 9, 1, 1.9, 1.5}, {90, 20, 1, 1.9, 1.5}};
    const CurlingRings* c = &Rings[Hard()];
    (void)row;
    int s = PhaseTime() % c->cycle;
    if (s == 0) {
        CurlAim = AimAngle();
        // The second ring is offset by half the ring spacing. For example, 9 bullets gives 40°
        // spacing and a 20° offset, so its bullets fill the first ring's gaps.
        if (!FireRing(c->ringKind, 4, c->ringCount, CurlAim, c->ringSpeed, TAG_CURL_LEFT) ||
            !FireRing(c->ringKind, 5, c->ringCount, CurlAim + Pi / c->ringCount, c->ringSpeed,
                      TAG_CURL_RIGHT))
            return;
    }
    // Easy: four windows of fifteen frames spread over the cycle; hard: the first fifteen only.
    int windowLength = 15, windows = Hard() ? 1 : 4, spacing = c->cycle / 4;
    // spacing is cycle/4. On easy that is 35, so windows open at s = 0, 35, 70 and 105.
    for (int w = 0; w < windows; w++) {
        int into = s - w * spacing;
        // into is the frame count since this window opened. Even frames 0 to 14 give eight groups
        // per window.
        if (into >= 0 && into < windowLength && into % 2 == 0) {
            // Each window aims afresh at its first frame.
            if (into == 0) CurlAim = AimAngle();
            FireTurningGroups(1, 6, into, 0, c->groupSpeed);
        }
    }
    CurlBothWays();
}

// ---- Phase 1: the hopping mid-boss -------------------------------------------------------------

struct HoppingRings {
    int ringCount, streamEvery;
    double ringSpeed, streamSpeed;
};

static double StreamAngle;

static void Stage0Phase1(int row) {
    // Rows are {ringCount, streamEvery, ringSpeed, streamSpeed}.
    static const HoppingRings Hops[2] = {{12, 4, 2.0, 3.0}, {18, 3, 2.3, 3.4}};
    const HoppingRings* h = &Hops[Hard()];
    (void)row;
    Enemy* boss = TheBoss();
    // A 300-frame cycle. In the first half the boss hops every 30 frames (five hops), and in the
    // second half it streams and fires triplets.
    int s = PhaseTime() % 300;
    if (s < 150 && s % 30 == 0) {
        boss->targetX = 50 + Random(350);
        boss->targetY = 20 + Random(200);
        // Each hop fires an aimed ring. A failure skips the rest of the frame.
        if (!FireRing(3, 0, h->ringCount, AimAngle(), h->ringSpeed, 0)) return;
        PlayFiringSound();
    }
    // At s = 150 the boss returns to the centre and the stream angle is seeded. The stream only
    // starts after this frame.
    if (s == 150) {
        boss->targetX = 220;
        boss->targetY = 120;
        StreamAngle = AimAngle();
    }
    if (s > 150 && s % h->streamEvery == 0) {
        // Each shot adds 0.21 rad, about 12°, so the stream spirals.
        StreamAngle += 0.21;
        if (!FireBossBullet(15, 2, boss->x, boss->y, StreamAngle, h->streamSpeed)) return;
    }
    if (s > 150 && s % 25 == 0) {
        double aim = AimAngle(), speed = 2.4 + Random(600) / 1000.0;
        // Three bullets 0.2 rad apart around the aim, sharing one speed.
        for (int k = -1; k <= 1; k++)
            if (!FireBossBullet(0, 4, boss->x, boss->y, aim + k * 0.2, speed)) return;
        PlayFiringSound();
    }
}

// ---- Phase 3: aimed circle and spiral arms ------------------------------------------------------

struct CircleAndSpiral {
    int circleEvery, circleCount;
    double circleSpeed, armMinSpeed, armMaxSpeed;
};

static double ArmAngle, CircleRadius;

static void Stage0Phase3(int row) {
    // Rows are {circleEvery, circleCount, circleSpeed, armMinSpeed, armMaxSpeed}. Both circleEvery
    // values divide 240 evenly.
    static const CircleAndSpiral Spells[2] = {{40, 10, 1.9, 1.3, 1.9}, {30, 14, 2.2, 1.5, 2.2}};
    const CircleAndSpiral* c = &Spells[Hard()];
    (void)row;
    Enemy* boss = TheBoss();
    int t = PhaseTime(), s = t % 240;
    // ArmAngle is reset only when the phase starts, not each cycle.
    if (t == 0) ArmAngle = 0;
    if (s == 180) {
        boss->targetX = 220 + RandomSpread(40);
        boss->targetY = 100 + RandomSpread(20);
    }
    // A widening circle of bullets appears round the boss, each aimed at the player.
    if (s % c->circleEvery == 0) CircleRadius = 20;
    // On easy, frames 0, 3, 6 and 9 of each 40 give four circles. Their radii are 32, 44, 56 and
    // 68 after the reset to 20.
    if (s % c->circleEvery < 12 && s % 3 == 0) {
        CircleRadius += 12;
        for (int k = 0; k < c->circleCount; k++) {
            // s * 0.05 turns each circle, so successive circles do not line up.
            double a = k * 2 * Pi / c->circleCount + s * 0.05;
            double x = boss->x + CircleRadius * cos(a), y = boss->y + CircleRadius * sin(a);
            // Each bullet aims from its own spawn point, so the circle narrows as it nears the
            // player.
            double aim = atan2(Player.y - y, Player.x - x);
            if (!FireBossBullet(15, k % 6, x, y, aim, c->circleSpeed)) return;
        }
    }
    if (t % 3 == 0) {
        // Each arm bullet goes about a third of a turn from the last, plus a random spread.
        ArmAngle += 2 * Pi / 3 + RandomSpread(Pi / 6);
        int kind = Random(3);
        // The speed is linear between armMinSpeed and armMaxSpeed, at a random fraction in
        // thousandths.
        double speed = c->armMinSpeed + Random(1000) * (c->armMaxSpeed - c->armMinSpeed) / 1000;
        if (!FireBossBullet(kind, 1, boss->x, boss->y, ArmAngle, speed)) return;
        PlayFiringSound();
    }
}

// ---- Phase 5: braking rings --------------------------------------------------------------------

enum { TAG_BRAKE_TURN = 10, TAG_BRAKE_BACK = 11, TAG_RESTARTED = 12 };

// jumpRing and bigRing are ring sizes, bigEvery is the big-ring period, and turn is the jump
// ring's turn after braking.
struct BrakingRings {
    int jumpRing, bigRing, bigEvery;
    double turn;
};

static double MoverX, MoverAngle;

static void BrakeAndRestart(Bullet* b, double turn, double restartSpeed) {
    if (b->age < 100) {
        b->speed *= 0.96;
        return;
    }
    // Retagging makes the turn happen once: the phase loop no longer matches the bullet.
    if (b->age == 100) {
        b->angle += turn;
        b->speed = restartSpeed;
        b->tag = TAG_RESTARTED;
    }
}

static void Stage0Phase5(int row) {
    static const BrakingRings Spells[2] = {{25, 50, 50, Pi / 3}, {32, 64, 40, Pi / 3}};
    const BrakingRings* c = &Spells[Hard()];
    (void)row;
    Enemy* boss = TheBoss();
    // An 840-frame cycle. Four hops with braking rings come while s < 240, then big rings follow.
    int t = PhaseTime(), s = t % 840;
    if (t == 0) MoverX = 60;
    if (s < 240 && s % 60 == 0) {
        boss->targetX = 60 + Random(300);
        boss->targetY = 40 + Random(120);
        if (!FireRing(0, 2, c->jumpRing, AimAngle(), 1.8, TAG_BRAKE_TURN)) return;
        PlayFiringSound();
    }
    // A point sweeping the top of the field fires aimed bullets every ten frames.
    MoverX += 2;
    // The point moves 2 per frame and wraps from 400 to 60, a sweep of 170 frames.
    if (MoverX > 400) MoverX = 60;
    if (t % 10 == 0) {
        MoverAngle = atan2(Player.y - 40, Player.x - MoverX);
        Bullet* b = FireBossBullet(1, 6, MoverX, 40, MoverAngle, 2.2);
        if (!b) return;
    }
    if (s >= 240 && s % c->bigEvery == 0) {
        // Big rings brake, then turn fully back at 1.6.
        if (!FireRing(8, 0, c->bigRing, AimAngle(), 3.0, TAG_BRAKE_BACK)) return;
        PlayFiringSound();
    }
    // Runs every frame so the braking is applied each frame to all live tagged bullets.
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active <= 0) continue;
        if (b->tag == TAG_BRAKE_TURN)
            BrakeAndRestart(b, c->turn, 2.0);
        else if (b->tag == TAG_BRAKE_BACK)
            BrakeAndRestart(b, Pi, 1.6);
    }
}

// ---- Phase 6: the rotating cross ---------------------------------------------------------------

enum { TAG_CROSS = 20, TAG_CROSS_AIMED = 21 };

struct RotatingCross {
    int reaimEvery;
    double speed, reaimSpeed;
};

static double CrossAngle;

// The cross fires faster as the cycle goes on: frames between bursts, by 50-frame stretch.
static const int CrossIntervals[12] = {12, 10, 9, 8, 7, 6, 6, 5, 5, 4, 4, 3};

static void Stage0Phase6(int row) {
    static const RotatingCross Spells[2] = {{40, 1.6, 2.4}, {25, 1.9, 2.9}};
    const RotatingCross* c = &Spells[Hard()];
    (void)row;
    Enemy* boss = TheBoss();
    // A 600-frame cycle. Bursts start at s = 40 and quicken in 50-frame stretches; for example, s
    // = 140 is stretch 2, with interval 9.
    int t = PhaseTime(), s = t % 600;
    if (t == 0) CrossAngle = 0;
    if (s >= 40) {
        // The largest s gives (599 - 40)/50 = 11, and the test keeps the index within the 12
        // entries.
        int interval = CrossIntervals[(s - 40) / 50 < 12 ? (s - 40) / 50 : 11];
        if ((s - 40) % interval == 0) {
            CrossAngle += 0.13;
            for (int k = 0; k < 4; k++) {
                Bullet* b =
                    FireBossBullet(2, k % 3, boss->x, boss->y, CrossAngle + k * Pi / 2, c->speed);
                // A failed bullet ends the frame, including the bending and re-aiming below.
                if (!b) return;
                b->tag = TAG_CROSS;
            }
            PlayFiringSound();
        }
    }
    // Re-aiming begins after frame 200, only on multiples of reaimEvery.
    int reaimNow = s > 200 && s % c->reaimEvery == 0;
    int reaimed = 0;
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active <= 0) continue;
        if (b->tag == TAG_CROSS) {
            // Bending three degrees a frame, the other way every sixty frames of age.
            b->angle += ((b->age / 60) % 2 ? -3 : 3) * Pi / 180;
            // Only bullets well inside the field can be chosen.
            int inside = b->x > 40 && b->x < 408 && b->y > 24 && b->y < 456;
            if (reaimNow && inside && Random(4) == 0) {
                b->angle = atan2(Player.y - b->y, Player.x - b->x);
                // The new tag stops the bending and lets the bullet accelerate.
                b->tag = TAG_CROSS_AIMED;
                reaimed = 1;
            }
        } else if (b->tag == TAG_CROSS_AIMED && b->speed < c->reaimSpeed) {
            // Speed rises 0.03 a frame until it reaches reaimSpeed.
            b->speed += 0.03;
        }
    }
    // One sound request per frame, however many bullets were re-aimed.
    if (reaimed) SoundRequest[SOUND_BULLET_CHANGE] = 1;
}

void SetStage0Barrages() {
    // Array order is the phase number.
    BarrageRoutine routines[7] = {Stage0Phase0, Stage0Phase1, Stage0Phase2, Stage0Phase3,
                                  Stage0Phase4, Stage0Phase5, Stage0Phase6};
    // Both difficulties get the same routines under stage index 0; each routine picks its numbers
    // through Hard().
    for (int difficulty = 1; difficulty <= 2; difficulty++)
        for (int phase = 0; phase < 7; phase++)
            BarrageTable[difficulty][0][phase] = routines[phase];
}
