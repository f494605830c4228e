// The festival dragon's festival spells: fireworks and the harvest rain.
#include "boss/stage3/festival_dragon.h"
#include "core/sounds.h"
#include "platform/platform.h"

#include <cmath>

struct FireworkConstants {
    int every, sparksPerRing;
};

enum { BURST_RINGS = 4 };
static const double ShellSlows = 0.98, ShellBursts = 0.8, SparkSlows = 0.95, RingSpeedStep = 2.6;

// Four rings of sparks in one colour where the shell stopped; the shell goes. 0 when the pool ran
// out, and then the shell stays to burst on a later frame.
static int BurstShell(Bullet* shell, int sparksPerRing) {
    int colour = Random(6);
    for (int r = 0; r < BURST_RINGS; r++)
        for (int j = 0; j < sparksPerRing; j++) {
            double angle = 2 * Pi * j / sparksPerRing + Random(1000) * (Pi / 5) / 1000;
            if (!FireBossBullet(FIREWORK_KIND, colour, shell->x, shell->y, angle,
                                RingSpeedStep * r))
                return 0;
        }
    shell->active = 0;
    SoundRequest[SOUND_FIREWORK_BURST] = 1;
    return 1;
}

// Shells rise from below and slow; the one with the highest slot among those nearly stopped
// bursts, at most one a frame. Sparks slow down and, once spent, fall as ordinary bullets.
void Fireworks(int) {
    static const FireworkConstants Spells[2] = {{100, 10}, {70, 12}};
    const FireworkConstants* c = &Spells[HardBarrage()];
    int t = PhaseTime();
    if (t % c->every == 0) {
        int i = FindFreeBullet(POOL_ROW);
        if (i < 0) return;
        Bullet* shell = &BossBulletPool.bullets[i];
        *shell = Bullet{};
        shell->active = 1;
        shell->kind = FIREWORK_KIND;
        shell->colour = SHELL_COLOUR;
        shell->grazeable = 1;
        shell->x = 50 + Random(1000) * 350 / 1000.0;
        shell->y = 350;
        shell->angle = -Pi / 2;
        shell->speed = 4 + 2 * Random(1000) / 1000.0;
        SoundRequest[SOUND_FIREWORK_LAUNCH] = 1;
    }
    Bullet* bursting = nullptr;
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active != 1 || b->kind != FIREWORK_KIND || b->colour != SHELL_COLOUR) continue;
        b->speed *= ShellSlows;
        if (b->speed < ShellBursts) bursting = b;
    }
    if (bursting && !BurstShell(bursting, c->sparksPerRing)) return;
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active != 1 || b->kind != FIREWORK_KIND || b->colour > SPARK_LAST_COLOUR) continue;
        b->speed *= SparkSlows;
        if (b->age <= SPARK_AGE) continue;
        b->kind = 1;
        b->grazeable = 1;
        b->speed = 1 + Random(1000) * 0.5 / 1000;
        b->angle = 1.25663706 + Random(1000) * (Pi / 5) / 1000;
    }
}

enum { RAIN_EVERY = 45, RAIN_DROPS = 30, RISE_UNTIL = 120 };
static const double RainRadius = 30, RiseRate = 0.028;

// A round cloud of rain at a random place above the field; 0 when the pool ran out.
static int RainCloud(double cx, int drops, int colour) {
    for (int i = 0; i < drops; i++) {
        double x = cx + RainRadius * cos(2 * Pi * i / drops);
        double y = -40 + RainRadius * sin(2 * Pi * i / drops);
        double speed = 2.5 + Random(10001) * 0.8 / 10001 - 0.4;
        if (!FireBossBullet(0, colour, x, y, Pi / 2, speed)) return 0;
    }
    return 1;
}

// One big bullet starting below the field, almost still, that will rise.
static Bullet* RisingBullet(int tag) {
    int i = FindFreeBullet(POOL_ROW);
    if (i < 0) return nullptr;
    Bullet* b = &BossBulletPool.bullets[i];
    *b = Bullet{};
    b->active = 1;
    b->kind = 15;
    b->colour = Random(4);
    b->grazeable = 1;
    b->tag = tag;
    b->x = 20 + Random(10001) * 400 / 10001.0;
    b->y = 520;
    b->angle = -Pi / 2;
    b->speed = Random(10001) * 0.4 / 10001 - 0.2;
    return b;
}

// Clouds of rain fall from above while the crop rises from below, quickening as it grows.
void HarvestRain(int) {
    if (PhaseTime() % RAIN_EVERY == 0) {
        int a = Random(400);
        if (!RainCloud(a + 20, RAIN_DROPS, 0)) return;
        RisingBullet(TAG_RISING);
        PlayFiringSound();
    }
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active > 0 && b->age < RISE_UNTIL && b->tag == TAG_RISING) b->speed += RiseRate;
    }
}

enum { SPROUT_EVERY = 36, SPROUT_DROPS = 24, SEEDS = 2, SEED_RISES = 110, SEED_BURSTS = 150 };

// Harder: two clouds a volley, mirrored across the field, and the rising seeds burst into rings
// of grain once they are well inside the field.
void HarvestRainSprouting(int) {
    if (PhaseTime() % SPROUT_EVERY == 0) {
        int a = Random(400);
        if (!RainCloud(a + 20, SPROUT_DROPS, 0)) return;
        if (!RainCloud(440 - a, SPROUT_DROPS, 4)) return;
        for (int k = 0; k < SEEDS; k++) RisingBullet(TAG_SPROUTING);
        PlayFiringSound();
    }
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active <= 0 || b->tag != TAG_SPROUTING) continue;
        if (b->age < SEED_RISES) b->speed += 0.03;
        if (b->age != SEED_BURSTS) continue;
        b->active = 0;
        double base = RandomSpread(Pi);
        for (int k = 0; k < 8; k++)
            if (!FireBossBullet(0, 3, b->x, b->y, base + k * Pi / 4, 1.6)) return;
    }
}
