/*
 * Keeps three fixed pools of effects: hit sparks, death bursts and graze sparks. Each Start
 * function claims the first inactive record in its pool, and the effect is simply not shown when
 * every record is in use. StepCombatEffects then ages every active record once per collision pass
 * and clears it when its life runs out. Graze sparks also drift outward along the random direction
 * they were given.
 */
#include "combat/combat_effects.h"

#include "core/maths.h"
#include "platform/platform.h"

#include <cmath>

HitSparkRecord HitSpark[HIT_SPARKS];
DeathBurstRecord DeathBurst[DEATH_BURSTS];
GrazeSparkRecord GrazeSparks[GRAZE_SPARKS];

enum { HIT_SPARK_LIFE = 50, DEATH_BURST_LIFE = 30, GRAZE_SPARK_LIFE = 30 };
static const double GrazeSparkSpeed = 2.5;

// Linear scan in array order; returns null once all N records are active, which every caller
// checks before writing.
template <typename Record, int N> static Record* FirstFree(Record (&records)[N]) {
    for (Record& r : records)
        if (!r.active) return &r;
    return nullptr;
}

void StartHitSpark(double x, double y) {
    HitSparkRecord* spark = FirstFree(HitSpark);
    if (spark) *spark = HitSparkRecord{1, 0, x, y};
}

void StartDeathBurst(double x, double y, int variant) {
    DeathBurstRecord* burst = FirstFree(DeathBurst);
    // The burst's angle is drawn at random and converted to radians, so each burst looks
    // different.
    if (burst) *burst = DeathBurstRecord{1, 0, x, y, variant, 2 * Pi * Random(361) / 360};
}

void StartGrazeSpark(double x, double y) {
    GrazeSparkRecord* spark = FirstFree(GrazeSparks);
    if (spark) *spark = GrazeSparkRecord{1, 0, x, y, Random(359) * Pi / 180};
}

void StepCombatEffects() {
    for (HitSparkRecord& s : HitSpark)
        if (s.active && ++s.age > HIT_SPARK_LIFE) s.active = 0;
    for (DeathBurstRecord& b : DeathBurst)
        if (b.active && ++b.age > DEATH_BURST_LIFE) b.active = 0;
    for (GrazeSparkRecord& s : GrazeSparks) {
        if (!s.active) continue;
        s.x += cos(s.direction) * GrazeSparkSpeed;
        s.y += sin(s.direction) * GrazeSparkSpeed;
        if (++s.age >= GRAZE_SPARK_LIFE) s.active = 0;
    }
}
