// One collision pass per play frame, in a fixed order; an enemy destroyed by a shot ends the
// shot tests (and the pickup) for the frame, while bodies and bullets are still tested.
#include "combat/collision.h"

#include "boss/barrage.h"
#include "boss/boss.h"
#include "bullet/bullet.h"
#include "combat/combat_effects.h"
#include "combat/items.h"
#include "core/run.h"
#include "core/shop_items.h"
#include "core/sounds.h"
#include "core/stages.h"
#include "enemy/enemy.h"
#include "input/input.h"
#include "platform/platform.h"
#include "player/bomb.h"
#include "player/player.h"
#include "player/shots.h"

#include <cmath>
#include <initializer_list>

// NeedleTouches samples this many points 2 units apart, at offsets 0, 2, …, 38 along the bullet's
// angle.
enum { NEEDLE_POINTS = 20 };
// KILL_SCORE is added once per death in EnemyDeathCheck, for bosses and ordinary enemies alike.
// GRAZE_SCORE is added once per grazed bullet.
enum { KILL_SCORE = 15, GRAZE_SCORE = 100 };
// Example: a reach of 5 gives a band of 25, so a bullet whose squared distance lies in [25, 625)
// grazes without hitting.
static const double GrazeBand = 20; // a bullet this much beyond a hit is a graze

// Cleared at the start of each CollisionPass and set by PlayHitSound, so all the hits in one pass
// share a single sound request.
int32_t HitSoundPlayed;

// Every piece of damage code gates boss damage on this check. A boss that is blinking or not
// attacking takes no shot, beam or bomb damage.
static int BossVulnerable() {
    return Boss()->mode == BOSS_ATTACK && Boss()->blinkMode == BLINK_NONE;
}
// While the robe is raised, the beam reaches every enemy and shots near the top of the field count
// as hits, whatever their position.
static int RobeRaised() {
    return Boss()->robeFlag == 1;
}

// Chooses the final-hit sound once the boss has under 15% of its current phase's maximum. Example:
// phaseMaxHp 1000 and hitPoints 140 gives 0.14, so the final-hit sound plays. The phase range
// check and the > 0 test guard the array index and the division.
static void PlayHitSound() {
    if (HitSoundPlayed) return;
    HitSoundPlayed = 1;
    const Enemy* boss = Boss();
    int phase = BossPhase();
    int dying = boss->kind == ENEMY_BOSS && phase >= 0 && phase < BOSS_PHASES &&
                boss->phaseMaxHp[phase] > 0 &&
                (double)boss->hitPoints / boss->phaseMaxHp[phase] < 0.15;
    SoundRequest[dying ? SOUND_FINAL_HIT : SOUND_HIT] = 1;
}

// The hit box is asymmetric. Horizontally, the enemy centre must be within 6 + w/2 of the shot.
// Vertically, it must lie between h/2 above the shot and 40 below it. Each effective pheromone
// item scales w and h by 1.3, or by 1.69 with both. Example: width 32 gives a half-width of 22,
// 26.8 with one item and 33.04 with both.
int EnemyBox(double shotX, double shotY, double enemyX, double enemyY, int width, int height) {
    double w = width, h = height;
    for (ShopItem item : {SHOP_FIRST_PHEROMONE, SHOP_SECOND_PHEROMONE}) {
        if (!ItemEffective(item)) continue;
        w *= 1.3;
        h *= 1.3;
    }
    return fabs(enemyX - shotX) < 6 + w / 2 && shotY - h / 2 < enemyY && enemyY < shotY + 40;
}

// Copies the brace list into a terminated array for DropItems. Seven slots hold six entries plus
// ITEM_LIST_END, matching the six that DropItems reads at most.
static void DropList(double x, double y, std::initializer_list<int32_t> types) {
    int32_t list[7];
    int n = 0;
    for (int32_t type : types) list[n++] = type;
    list[n] = ITEM_LIST_END;
    DropItems(x, y, list);
}

// On the last stage, twelve items drop from two lists at the boss. On other stages a power-heavy
// list drops at the boss and six point items drop 40 above it. In each list the first entry lands
// exactly on the point and the rest are scattered.
static void DropBossPhaseItems(const Enemy* boss) {
    if (CurrentStage == LAST_STAGE) {
        DropList(boss->x, boss->y,
                 {PointItem, PointItem, PointItem, PointItem, PointItem, PointItem});
        DropList(boss->x, boss->y,
                 {PowerMedium, PointItem, PointItem, PointItem, PointItem, PointItem});
        return;
    }
    if (CurrentStage == LAST_MAIN_STAGE && BossPhase() > 13)
        DropList(boss->x, boss->y,
                 {PowerMedium, PowerSmall, PowerSmall, PointItem, PowerSmall, PointItem});
    else
        DropList(boss->x, boss->y,
                 {PowerMedium, PowerSmall, PointItem, PowerSmall, PointItem, PowerSmall});
    DropList(boss->x, boss->y - 40,
             {PointItem, PointItem, PointItem, PointItem, PointItem, PointItem});
}

// Only the live group: an older group of this slot may still be orphaned and emptying.
static void OrphanGroupOf(int slot) {
    for (ShotGroup& group : ShotGroups) {
        // Only an orphaned group's state changes here. TestGroupBullets skips only GROUP_FREE
        // groups, so the bullets of an orphaned group keep hitting and grazing the player.
        if (group.state != GROUP_ACTIVE || group.owner != slot) continue;
        group.state = GROUP_ORPHANED;
        return;
    }
}

// A boss's slot is not freed here: it keeps ENEMY_BOSS, its pool bullets become cancel items and
// its phase items drop. An ordinary enemy is freed, its live bullet group is orphaned and its own
// drop list falls.
int EnemyDeathCheck(int slot) {
    Enemy* e = &Enemies[slot];
    // Either an empty hit-point bar or a run-out phaseTimer kills. For example, 50 hit points with
    // phaseTimer 0 still counts as a death.
    if (e->hitPoints > 0 && e->phaseTimer > 0) return -1;
    if (e->kind == ENEMY_BOSS) {
        ConvertBossBullets();
        DropBossPhaseItems(e);
        VibratePad(STRONG_RUMBLE_POWER, STRONG_RUMBLE_MS);
    } else {
        // Freeing the slot first makes every later loop in this pass skip the enemy, since they
        // all test kind <= 0.
        e->kind = ENEMY_FREE;
        OrphanGroupOf(slot);
        DropItems(e->x, e->y, e->itemDrops);
        VibratePad(LIGHT_RUMBLE_POWER, LIGHT_RUMBLE_MS);
    }
    Player.score += KILL_SCORE;
    StartDeathBurst(e->x, e->y, e->deathVariant);
    SoundRequest[SOUND_ENEMY_DEATH] = 1;
    return 1;
}

// Runs on every collision pass while the bomb is active. With no boss, each enemy loses 10 × level
// + 10, so level 3 deals 40 a frame. When a boss is present, the vulnerability test reads the
// boss, not e, so every enemy is spared while the boss is not vulnerable.
void BombDamage() {
    int level = PowerLevel();
    for (int slot = 0; slot < ENEMY_SLOTS; slot++) {
        Enemy* e = &Enemies[slot];
        // Slots skipped here get no death check. Every other live slot is checked even if it took
        // no damage, so a run-out phase timer also ends an enemy here.
        if (e->kind <= 0 || e->hitPoints <= 0) continue;
        if (Boss()->kind != ENEMY_BOSS) {
            e->hitPoints -= 10 * level + 10;
        } else if (BossVulnerable()) {
            // The extra stages' bosses shrug off bombs on the harder difficulty.
            if (InExtraStage()) {
                // On that difficulty the damage is halved: level 3 deals 20 instead of 40. On any
                // other difficulty in an extra stage, nothing is taken.
                if (Difficulty == 1) e->hitPoints -= 5 * level + 5;
            } else {
                e->hitPoints -= 10 * level + 10;
            }
        }
        EnemyDeathCheck(slot);
    }
}

// Every shot, homing shot or beam hit: the sound, a point and a spark.
static void CountHit(double sparkX, double sparkY) {
    PlayHitSound();
    // One point per hit, however much damage the hit did.
    Player.score += 1;
    StartHitSpark(sparkX, sparkY);
}

// Returns 1 when an enemy was destroyed, which ends the shot tests for this frame.
static int ApplyBeam() {
    for (int slot = 0; slot < ENEMY_SLOTS; slot++) {
        Enemy* e = &Enemies[slot];
        // Enemies at y 10 or above the field's top are ignored, so the beam cannot kill enemies
        // before they enter.
        if (e->kind <= 0 || e->hitPoints <= 0 || e->y <= 10) continue;
        double halfWidth = e->kind == ENEMY_BOSS ? 30 : 20;
        // The beam is the column above the player: the enemy must have a smaller y and lie within
        // 30 horizontally for a boss or 20 for others. A raised robe makes every remaining enemy
        // count.
        int hit = (e->y < Player.y && fabs(e->x - Player.x) < halfWidth) || RobeRaised();
        if (!hit) continue;
        // The beam always counts as a hit; only a vulnerable boss loses hit points to it.
        if (e->kind == ENEMY_BOSS) {
            // Boss damage is computed in double and then truncated. Example: 300 points gives
            // 300/25 + 55 = 67. Other enemies use integer division: 300/50 + 55 = 61.
            if (BossVulnerable()) e->hitPoints = (int)(e->hitPoints - (Player.points / 25.0 + 55));
        } else {
            e->hitPoints -= Player.points / 50 + 55;
        }
        // Two random offsets, each shifted back by 7, scatter the spark around a point 10 below
        // the enemy.
        int r1 = Random(15), r2 = Random(15);
        CountHit(e->x + r1 - 7, e->y + 10 + r2 - 7);
        // Returning on the first kill means enemies later in slot order get no beam damage this
        // pass.
        if (EnemyDeathCheck(slot) == 1) return 1;
    }
    return 0;
}

static int ApplyStraightShots() {
    for (PlayerShot& shot : StraightShots) {
        // The shot.active condition ends the slot loop once the shot has hit, so each shot damages
        // at most one enemy, the first in slot order.
        for (int slot = 0; slot < ENEMY_SLOTS && shot.active; slot++) {
            Enemy* e = &Enemies[slot];
            // Enemies at y -30 or above are skipped. This is a looser cut than the beam's 10.
            if (e->kind <= 0 || e->hitPoints <= 0 || e->y <= -30) continue;
            int boxHit = EnemyBox(shot.x, shot.y, e->x, e->y, e->width, e->height);
            // A robe hit counts only when the box test misses and the shot is above y 70.
            int robeHit = !boxHit && RobeRaised() && shot.y < 70;
            if (!boxHit && !robeHit) continue;
            if (e->kind == ENEMY_BOSS) {
                // Against a boss that cannot be hurt, the shot stays active and goes on testing
                // the later slots.
                if (!BossVulnerable()) continue;
                // Robe hits on a boss do 65% damage before truncation. Example: damage 10 against
                // 100 hit points gives 93.5, stored as 93.
                e->hitPoints = (int)(e->hitPoints - shot.damage * (boxHit ? 1.0 : 0.65));
            } else {
                e->hitPoints -= shot.damage;
            }
            shot.active = 0;
            // The spark sits at y 70 for a robe hit. Otherwise it sits at the larger y of shot and
            // enemy, the lower of the two on screen.
            CountHit(shot.x, robeHit ? 70 : fmax(shot.y, e->y));
            if (EnemyDeathCheck(slot) == 1) return 1;
        }
    }
    return 0;
}

static int ApplyHomingShots() {
    const Enemy* boss = Boss();
    // Unlike straight shots, homing shots are switched off entirely while a boss exists but is not
    // vulnerable, so they then hit no ordinary enemy either.
    if (boss->kind == ENEMY_BOSS && !BossVulnerable()) return 0;
    for (PlayerShot& shot : HomingShots) {
        for (int slot = 0; slot < ENEMY_SLOTS && shot.active; slot++) {
            Enemy* e = &Enemies[slot];
            if (e->kind <= 0 || e->hitPoints <= 0 || e->y <= 10) continue;
            // The hit area is a circle of radius width/2 + 10. Width 32 gives reach 26, compared
            // as a squared distance of 676.
            double reach = e->width / 2 + 10;
            double dx = shot.x - e->x, dy = shot.y - e->y;
            int closeHit = dx * dx + dy * dy < reach * reach;
            int robeHit = !closeHit && RobeRaised() && shot.y < 50;
            if (!closeHit && !robeHit) continue;
            // Boss or not, a homing shot does its full damage, including on robe hits below y 50.
            e->hitPoints -= shot.damage;
            shot.active = 0;
            CountHit(fmax(shot.x, e->x), robeHit ? 50 : fmax(shot.y, e->y));
            if (EnemyDeathCheck(slot) == 1) return 1;
        }
    }
    return 0;
}

static void TestEnemyBodies() {
    // While the boss blinks, no enemy body can touch the player.
    if (Boss()->kind == ENEMY_BOSS && Boss()->blinkMode != BLINK_NONE) return;
    for (int slot = 0; slot < ENEMY_SLOTS; slot++) {
        const Enemy* e = &Enemies[slot];
        if (e->kind <= 0) continue;
        double dx = e->x - Player.x, dy = e->y - Player.y;
        // Contact means the two centres are closer than 10, compared as squares.
        if (dx * dx + dy * dy >= 100) continue;
        // While the player is invincible, the scan ends at the first touching enemy. Otherwise
        // HitPlayer is called for each touching enemy found while invincible stays 0.
        if (Player.invincible != 0) return;
        HitPlayer(HIT_BY_BODY);
    }
}

static double SquaredDistanceToPlayer(double x, double y) {
    double dx = x - Player.x, dy = y - Player.y;
    return dx * dx + dy * dy;
}

// Needles are long: points along their direction of motion are tested too.
static int NeedleTouches(const Bullet* b, double reach) {
    for (int i = 0; i < NEEDLE_POINTS; i++) {
        // At i = 0 the sample is the bullet's own centre, which the caller has already tested.
        double x = b->x + 2 * i * cos(b->angle), y = b->y + 2 * i * sin(b->angle);
        if (SquaredDistanceToPlayer(x, y) < reach * reach) return 1;
    }
    return 0;
}

// Fast boss bullets are also tested along the stretch they crossed this frame.
static int SweptTouches(const Bullet* b, double reach) {
    // Steps back from 1 in steps of 2 while below the speed. Speed 6 tests 1, 3 and 5 units
    // behind. A speed of 1 or less tests nothing, which is why the caller requires speed > 1.
    for (double back = 1; back < b->speed; back += 2) {
        double x = b->x - back * cos(b->angle), y = b->y - back * sin(b->angle);
        if (SquaredDistanceToPlayer(x, y) < reach * reach) return 1;
    }
    return 0;
}

static int IsNeedle(int kind) {
    return kind == LONG_NEEDLE || kind == THIN_NEEDLE;
}

static void Graze(Bullet* b, double d2, double reach) {
    double band = reach + GrazeBand;
    // Callers reach this only after a miss, so d2 is already at least reach². A bullet grazes
    // once: clearing grazeable stops repeats on later frames.
    if (!b->grazeable || d2 >= band * band) return;
    Player.graze++;
    b->grazeable = 0;
    StartGrazeSpark(Player.x, Player.y);
    Player.score += GRAZE_SCORE;
    SoundRequest[SOUND_GRAZE] = 1;
}

static double KindRadius(int kind) {
    // A kind outside the table gets radius 0, so reach falls back to the player's radius alone.
    return kind >= 0 && kind <= BULLET_KIND_COUNT ? BulletHitRadius[kind] : 0;
}

// Returns 1 when a hit on a vulnerable player ends the bullet tests.
static int TestGroupBullets(double r, int bombing) {
    for (ShotGroup& group : ShotGroups) {
        if (group.state == GROUP_FREE || group.used <= 0) continue;
        for (int i = 0; i < group.used; i++) {
            Bullet* b = &group.bullets[i];
            if (b->active != 1) continue;
            // While the bomb is active, every active group bullet becomes a cancel item and no hit
            // or graze test runs.
            if (bombing) {
                b->active = 0;
                AddCancelItem(b->x, b->y);
                continue;
            }
            double reach = KindRadius(b->kind) + r;
            double d2 = SquaredDistanceToPlayer(b->x, b->y);
            // Here the needle samples use the full reach, kind radius included. Pool needles use a
            // fixed 2 + r.
            if (d2 < reach * reach || (IsNeedle(b->kind) && NeedleTouches(b, reach))) {
                // The bullet is erased even when the player is invincible, so it cannot hit again.
                b->active = 0;
                if (Player.invincible == 0) {
                    HitPlayer(HIT_BY_BULLET);
                    // Returning skips the remaining groups and the whole pool for this pass.
                    return 1;
                }
                continue;
            }
            Graze(b, d2, reach);
        }
    }
    return 0;
}

static void TestPoolBullets(double r, int bombing) {
    if (!BossBulletPool.active || BossBulletPool.used <= 0) return;
    // Both bounds are tested, so a used count above the pool's size cannot index past it.
    for (int i = 0; i < BossBulletPool.used && i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        // Bullets marked noCollide neither hit nor graze.
        if (b->active <= 0 || b->noCollide != 0) continue;
        // A protected tag survives both the bomb and hitting the player.
        int protectedTag = b->tag >= PROTECTED_TAG;
        if (bombing) {
            if (!protectedTag) {
                b->active = 0;
                AddCancelItem(b->x, b->y);
            }
            continue;
        }
        double reach = KindRadius(b->kind) + r;
        double d2 = SquaredDistanceToPlayer(b->x, b->y);
        // Three tests: the centre; the path crossed this frame, for bullets faster than 1; and,
        // for needles, points along the body within 2 + r.
        int hit = d2 < reach * reach || (b->speed > 1 && SweptTouches(b, reach)) ||
                  (IsNeedle(b->kind) && NeedleTouches(b, 2.0 + r));
        if (hit) {
            if (!protectedTag) b->active = 0;
            if (Player.invincible == 0) {
                HitPlayer(HIT_BY_BOSS_BULLET);
                return;
            }
            continue;
        }
        Graze(b, d2, reach);
    }
}

static void TestBullets(double r) {
    // In the hit state the player's hit window is advanced once. No bullet is tested, cancelled or
    // grazed in that pass.
    if (Player.state == PlayerHit) {
        HitPlayer(HIT_WINDOW_TICK);
        return;
    }
    int bombing = PlayerBomb.active;
    // Group bullets come first. A hit there leaves the pool untested this pass.
    if (TestGroupBullets(r, bombing)) return;
    TestPoolBullets(r, bombing);
}

static int ApplyShots() {
    // The beam is tried only while Player.beam is 1. Beam, straight shots and homing shots run in
    // that order, and the first kill ends the rest.
    if (Player.beam == 1 && ApplyBeam()) return 1;
    if (ApplyStraightShots()) return 1;
    return ApplyHomingShots();
}

void CollisionPass() {
    HitSoundPlayed = 0;
    // The radius is read before any damage is dealt, and both bullet tests use it.
    double r = PlayerHitRadius();
    // Bomb damage comes first, so bomb kills happen before any shot is counted.
    if (PlayerBomb.active) BombDamage();
    int enemyDestroyed = 0;
    int bossPresent = Boss()->kind == ENEMY_BOSS;
    // A boss whose hit points a bomb has emptied, or whose timer ran out, is caught here. A death
    // marks the pass as having a kill.
    if (bossPresent && Boss()->mode == BOSS_ATTACK && EnemyDeathCheck(BOSS_SLOT) == 1)
        enemyDestroyed = 1;
    // During a boss fight a bomb takes the place of shot damage.
    int shotsCount = !(Boss()->kind == ENEMY_BOSS && PlayerBomb.active);
    if (!enemyDestroyed && shotsCount) enemyDestroyed = ApplyShots();
    // On a frame with a kill, the sky drops and the item pickup are both skipped.
    if (!enemyDestroyed) {
        SkyDrops();
        PickUpItems();
    }
    // Body and bullet tests run on every pass, kill or not.
    TestEnemyBodies();
    TestBullets(r);
    // Effects and items are stepped after every hit, kill and drop of this pass has started them.
    StepCombatEffects();
    ItemStep();
    CancelItemStep();
    // Invincible is 0 while the player can be hit. Any positive value counts up once per pass and
    // drops back to 0 once it passes INVINCIBLE_FRAMES; a count started at 1 lasts
    // INVINCIBLE_FRAMES passes.
    if (Player.invincible > 0 && ++Player.invincible > INVINCIBLE_FRAMES) Player.invincible = 0;
}
