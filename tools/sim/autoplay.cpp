// The autoplayer's choice: every frame it tries a set of short plans (hold a direction, fast or
// slow, for a few frames or the whole look ahead, then stand), predicts where each takes the hit
// circle and how close every threat comes, and keeps the plan with the most clear space. Among
// plans that are all comfortably clear it takes the one that best serves its aim: under the
// target, low in the field, over the items. It replans every frame, which meets what it cannot
// predict (bullets that turn, enemies that change course).
#include "autoplay.h"

#include "boss/boss.h"
#include "combat/items.h"
#include "combat/result.h"
#include "core/run.h"
#include "core/talk.h"
#include "platform/platform.h"
#include "player/bomb.h"
#include "player/player.h"

#include <cmath>
#include <cstring>

constexpr double TIME_DISCOUNT = 0.5; // pixels of margin forgiven for each frame further ahead
constexpr double SAFE_MARGIN = 10;    // plans this clear may chase the aim
constexpr double HOME_Y = 390;        // low in the field: the most time to see bullets come
constexpr double ITEM_REACH = 160;    // items nearer than this are worth a detour
constexpr double ITEM_TOP = 120;      // items above this line are left to fall
constexpr double ENEMY_BELOW = 40;    // an enemy is a target while this far above the player
enum { AIM_FRAMES = 8, SHORT_FRAMES = 2, WALK_SHORTEST = 10, WALK_LONGEST = 40 };

struct Plan {
    int dx, dy, slow, hold;
};

enum { PLAN_HOLDS = 3, PLAN_COUNT = 1 + 8 * 2 * PLAN_HOLDS };
static const int PlanHolds[PLAN_HOLDS] = {3, 8, AUTOPLAY_LOOKAHEAD};

// Standing still first, so that it wins every tie.
static void ListPlans(Plan* plans) {
    int n = 0;
    plans[n++] = Plan{0, 0, 0, 0};
    for (int hold : PlanHolds)
        for (int slow = 0; slow < 2; slow++)
            for (int dy = -1; dy <= 1; dy++)
                for (int dx = -1; dx <= 1; dx++)
                    if (dx || dy) plans[n++] = Plan{dx, dy, slow, hold};
}

// The hit circle's path under a plan, stepped as the player's movement steps: each axis's step
// taken whole or not at all.
static void PlanPath(const Plan& plan, double (*path)[2]) {
    double divisor = SlowMotionDivisor();
    double diagonal = plan.dx && plan.dy ? sqrt(2.0) : 1.0;
    double step = (plan.slow ? PLAYER_SLOW_SPEED : PLAYER_NORMAL_SPEED) / divisor / diagonal;
    double x = Player.x, y = Player.y;
    path[0][0] = x;
    path[0][1] = y;
    for (int t = 1; t <= AUTOPLAY_LOOKAHEAD; t++) {
        if (t <= plan.hold) {
            if (InsidePlayField(x + plan.dx * step, y)) x += plan.dx * step;
            if (InsidePlayField(x, y + plan.dy * step)) y += plan.dy * step;
        }
        path[t][0] = x;
        path[t][1] = y;
    }
}

struct PlanScore {
    double margin;      // the least discounted clearance over the look ahead
    double shortMargin; // the least clearance in the next frames, undiscounted
};

// Frames from now during which nothing can hit the player.
static int SafeFrames() {
    if (Player.state != PlayerNormal) return AUTOPLAY_LOOKAHEAD;
    return Player.invincible > 0 ? INVINCIBLE_FRAMES - Player.invincible : 0;
}

// Stops early once the plan can no longer be chosen (below both the safe margin and the best).
static PlanScore ScorePlan(const AutoplayState* state, const double (*path)[2], double enough) {
    PlanScore score = {INFINITY, INFINITY};
    for (int t = SafeFrames() + 1; t <= AUTOPLAY_LOOKAHEAD; t++) {
        double worst = INFINITY;
        for (int i = 0; i < state->threatCount; i++)
            worst = fmin(worst, ThreatClearance(&state->threats[i], path[t][0], path[t][1], t));
        if (t <= SHORT_FRAMES) score.shortMargin = fmin(score.shortMargin, worst);
        score.margin = fmin(score.margin, worst + TIME_DISCOUNT * (t - 1));
        if (score.margin < enough && t > SHORT_FRAMES) break;
    }
    return score;
}

// The x the player wants to be under: the boss, else the enemy nearest sideways above it.
static double TargetX() {
    if (BossPresent()) return Boss()->x;
    double best = INFINITY, target = (PLAYER_MIN_X + PLAYER_MAX_X) / 2;
    for (int slot = 1; slot < ENEMY_SLOTS; slot++) {
        const Enemy* e = &Enemies[slot];
        if (e->kind <= 0 || e->y < 0 || e->y > Player.y - ENEMY_BELOW) continue;
        double dx = fabs(e->x - Player.x);
        if (dx < best) {
            best = dx;
            target = e->x;
        }
    }
    return target;
}

// The nearest falling item worth a detour, or null.
static const Item* NearItem() {
    const Item* nearest = nullptr;
    double best = ITEM_REACH;
    for (const Item& item : Items) {
        if (item.state != ITEM_FLOATING || item.y < ITEM_TOP) continue;
        double d = hypot(item.x - Player.x, item.y - Player.y);
        if (d < best) {
            best = d;
            nearest = &item;
        }
    }
    return nearest;
}

static double AimScore(const double (*path)[2], double targetX, const Item* item) {
    double x = path[AIM_FRAMES][0], y = path[AIM_FRAMES][1];
    double score = -fabs(x - targetX) - 0.5 * fabs(y - HOME_Y);
    // An item outweighs the target while it is near: it falls away if left.
    if (item) score -= 1.5 * hypot(item->x - x, item->y - y);
    return score;
}

static void HoldDirection(uint8_t* keys, int dx, int dy) {
    if (dx < 0) keys[KEY_LEFT] = 1;
    if (dx > 0) keys[KEY_RIGHT] = 1;
    if (dy < 0) keys[KEY_UP] = 1;
    if (dy > 0) keys[KEY_DOWN] = 1;
}

// Returns the short-term margin of the best plan: below 0 no plan avoids a hit.
static double Dodge(AutoplayState* state, uint8_t* keys) {
    GatherThreats(state);
    Plan plans[PLAN_COUNT];
    ListPlans(plans);
    double paths[PLAN_COUNT][AUTOPLAY_LOOKAHEAD + 1][2];
    PlanScore scores[PLAN_COUNT];
    double best = -INFINITY, bestShort = -INFINITY;
    for (int p = 0; p < PLAN_COUNT; p++) {
        PlanPath(plans[p], paths[p]);
        scores[p] = ScorePlan(state, paths[p], fmin(best, SAFE_MARGIN));
        best = fmax(best, scores[p].margin);
        bestShort = fmax(bestShort, scores[p].shortMargin);
    }
    double targetX = TargetX();
    const Item* item = NearItem();
    int chosen = 0;
    double chosenAim = -INFINITY;
    for (int p = 0; p < PLAN_COUNT; p++) {
        int eligible =
            best >= SAFE_MARGIN ? scores[p].margin >= SAFE_MARGIN : scores[p].margin >= best;
        if (!eligible) continue;
        double aim = AimScore(paths[p], targetX, item);
        if (aim > chosenAim) {
            chosenAim = aim;
            chosen = p;
        }
    }
    HoldDirection(keys, plans[chosen].dx, plans[chosen].dy);
    if (plans[chosen].slow) keys[KEY_LSHIFT] = 1;
    state->margin = scores[chosen].margin;
    return bestShort;
}

static uint32_t NextWalkNumber(AutoplayState* state) {
    uint32_t x = state->walkSeed;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return state->walkSeed = x;
}

static void RandomWalk(AutoplayState* state, uint8_t* keys) {
    if (state->walkLeft <= 0) {
        state->walkDirection = (int)(NextWalkNumber(state) % 9);
        state->walkLeft =
            WALK_SHORTEST + (int)(NextWalkNumber(state) % (WALK_LONGEST - WALK_SHORTEST + 1));
    }
    state->walkLeft--;
    HoldDirection(keys, state->walkDirection % 3 - 1, state->walkDirection / 3 - 1);
}

void StartAutoplay(AutoplayState* state, int style, int bombs, uint32_t seed) {
    memset(state, 0, sizeof *state);
    state->style = style;
    state->bombs = bombs;
    state->walkSeed = seed ? seed : 1;
}

// A bomb as the last resort: in the hit's rescue window, or when no plan avoids a hit.
static int WantsBomb(const AutoplayState* state, double bestShort) {
    if (!state->bombs || PlayerBomb.active || Player.power < POWER_PER_LEVEL) return 0;
    if (Player.state == PlayerHit) return 1;
    return Player.state == PlayerNormal && Player.invincible == 0 && bestShort < 0;
}

void ChooseAutoplayKeys(AutoplayState* state, uint8_t* keys) {
    memset(keys, 0, 256);
    double bestShort = INFINITY;
    // On the continue question the arrows would move the cursor off "yes".
    int playing = ContinueTimer == 0;
    if (playing && state->style == AUTOPLAY_DODGE) bestShort = Dodge(state, keys);
    if (playing && state->style == AUTOPLAY_RANDOM) RandomWalk(state, keys);
    // The continue question, the result board and the interlude want presses, not a held key.
    int pressing = ContinueTimer > 0 || ResultTimer > 0 || GameMode == StageInterlude;
    int shot = pressing ? !state->shotHeld : 1;
    int bomb = state->style == AUTOPLAY_DODGE && WantsBomb(state, bestShort) && !state->bombHeld;
    if (TalkState != 0 || StageTalkRunning()) keys[KEY_LCONTROL] = 1;
    keys[KEY_Z] = (uint8_t)shot;
    keys[KEY_X] = (uint8_t)bomb;
    state->shotHeld = shot;
    state->bombHeld = bomb;
    state->bombed = bomb;
}
