// The festival dragon's last spell: a rainbow over the night, survived rather than fought.
#include "boss/stage3/festival_dragon.h"
#include "core/sounds.h"
#include "platform/platform.h"
#include "player/player.h"

#include <cmath>

struct RainbowConstants {
    int rainEvery, dropEvery, crossRain;
    double dropAim; // 0: drops fall straight down; 1: they lean towards the player
};

enum {
    RAINBOW_SURVIVAL = 3510,
    RAINBOW_WAVE = 1150,
    RAINBOW_WAVES = 3,
    RAIN_FRAMES = 360,
    ARCS_FROM = 400,
    ARCS_CROSS = 600,
    ARCS_GONE = ARCS_FROM + ARCS_CROSS,
    RAINBOW_ARCS = 7,
    DROP_HANGS = 90
};
static const double RainAngle = 108 * Degree, RainSpeed = 4.8, ArcCentreX = 224, ArcCentreY = 520,
                    OutermostArc = 330, ArcSpacing = 20;

static int InsideField(double x, double y) {
    return x >= FIELD_LEFT_EDGE && x <= FIELD_RIGHT_EDGE && y >= FIELD_TOP_EDGE &&
           y <= FIELD_BOTTOM_EDGE;
}

// Seven markers travel along the rainbow's arcs, leaving still drops in their colours.
static void PaintRainbow(const RainbowConstants* c, int w) {
    int travelled = w - ARCS_FROM;
    for (int i = 0; i < RAINBOW_ARCS; i++) {
        BossSatellite* m = &BossSatellites[i];
        if (travelled >= ARCS_CROSS) {
            m->active = 0;
            continue;
        }
        double a = Pi + Pi * travelled / int(ARCS_CROSS), r = OutermostArc - i * ArcSpacing;
        m->active = 1;
        m->speed = 0;
        m->homing = 0;
        m->x = ArcCentreX + r * cos(a);
        m->y = ArcCentreY + r * sin(a);
        if (travelled % c->dropEvery != 0 || !InsideField(m->x, m->y)) continue;
        Bullet* b = FireBossBullet(0, i, m->x, m->y, Pi / 2, 0);
        if (!b) return;
        b->tag = TAG_RAINBOW_DROP;
    }
}

// The drops hang a while, then fall slowly: straight, or leaning towards the player.
static void ReleaseDrops(const RainbowConstants* c) {
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active <= 0 || b->tag != TAG_RAINBOW_DROP || b->age != DROP_HANGS) continue;
        double down = Pi / 2 + RandomSpread(10 * Degree);
        if (c->dropAim != 0) {
            double toPlayer = atan2(Player.y - b->y, Player.x - b->x);
            down = toPlayer + RandomSpread(15 * Degree);
        }
        b->angle = down;
        b->speed = 0.6 + Random(1000) * 0.4 / 1000;
    }
}

static void RainbowStep(const RainbowConstants* c) {
    Enemy* boss = Boss();
    int t = PhaseTime();
    if (t == 0) {
        StartSurvival(RAINBOW_SURVIVAL);
        boss->targetX = 224;
        boss->targetY = 100;
        SoundRequest[SOUND_RAINBOW_MUSIC] = 1;
    }
    // The rainbow's music ends with the phase.
    if (boss->phaseTimer <= 1) SoundRequest[SOUND_RAINBOW_MUSIC] = -1;
    int w = t % RAINBOW_WAVE;
    if (t / RAINBOW_WAVE < RAINBOW_WAVES) {
        if (w == 0) SoundRequest[SOUND_RAINBOW] = 1;
        if (w < RAIN_FRAMES && w % c->rainEvery == 0) {
            // The rain slants left, so it starts across a wider stretch than the field.
            double x = FIELD_LEFT_EDGE + Random(534);
            double speed = RainSpeed + RandomSpread(0.3);
            if (!FireBossBullet(1, 4, x, -20, RainAngle, speed)) return;
            if (c->crossRain && !FireBossBullet(1, 7, 448 - x, -20, Pi - RainAngle, speed)) return;
        }
        if (w >= ARCS_FROM && w <= ARCS_GONE) PaintRainbow(c, w);
    }
    ReleaseDrops(c);
}

// Three waves, each a slanting rain and then a rainbow painted in still drops that drip down.
void RainbowOverTheNight(int) {
    static const RainbowConstants Spell = {2, 6, 0, 0};
    RainbowStep(&Spell);
}

// Harder: the rain comes from both sides, the rainbow is painted thicker and its drops fall
// towards the player.
void RainbowOverTheStormyNight(int) {
    static const RainbowConstants Spell = {1, 4, 1, 1};
    RainbowStep(&Spell);
}
