// The festival dragon's later spells: the path through the rows, the surge, the kaleidoscope.
#include "boss/stage3/festival_dragon.h"
#include "draw/effects.h"
#include "platform/platform.h"
#include "player/player.h"

#include <cmath>

struct RowConstants {
    int rowEvery;
    double rowSpeed;
};

enum { ROWS_SURVIVAL = 1680, ROW_COLUMNS = 12, GAP_COLUMNS = 4, FIRST_GAP = 4 };
static const double ColumnWidth = 32;

// A survival spell: rows of big bullets fall from the top with a gap four columns wide that
// wanders one column at most from row to row, a path to follow down the field.
void PathThroughTheRows(int) {
    static const RowConstants Spells[2] = {{22, 2.0}, {17, 2.4}};
    const RowConstants* c = &Spells[HardBarrage()];
    Enemy* boss = Boss();
    int t = PhaseTime();
    if (t == 0) {
        StartSurvival(ROWS_SURVIVAL);
        boss->targetX = 224;
        boss->targetY = 100;
        FestivalDragon.gapColumn = FIRST_GAP;
    }
    if (t % c->rowEvery != 0) return;
    int gap = FestivalDragon.gapColumn + Random(2) - 1;
    gap = gap < 0 ? 0 : gap > ROW_COLUMNS - GAP_COLUMNS ? ROW_COLUMNS - GAP_COLUMNS : gap;
    FestivalDragon.gapColumn = gap;
    for (int k = 0; k < ROW_COLUMNS; k++) {
        if (k >= gap && k < gap + GAP_COLUMNS) continue;
        double x = FIELD_LEFT_EDGE + (k + 0.5) * ColumnWidth;
        if (!FireBossBullet(3, t / c->rowEvery % 2, x, FIELD_TOP_EDGE - 20, Pi / 2, c->rowSpeed))
            return;
    }
    PlayFiringSound();
}

struct SurgeConstants {
    int ringCount, followUntil;
    double ringSpeed, swirl;
};

enum {
    SURGE_CYCLE = 800,
    SURGE_MARKERS = 6,
    SURGE_FROM = 100,
    SURGE_UNTIL = 220,
    SURGE_EVERY = 20,
    MARKERS_GONE = 400,
    SURGE_CHARGE = 720,
    AFTERMATH_FROM = 440,
    AFTERMATH_UNTIL = 700
};
static const double MarkerRadius = 25, SurgeRadius = 60;

// Six markers circle the spot where the surge will rise: the player's spot, followed for a while.
static void MarkSurge(const SurgeConstants* c, int s) {
    if (s <= c->followUntil) {
        FestivalDragon.surgeX = Player.x;
        FestivalDragon.surgeY = Player.y;
    }
    if (s >= MARKERS_GONE) {
        if (s == MARKERS_GONE)
            for (int k = 0; k < SURGE_MARKERS; k++) BossSatellites[k].active = 0;
        return;
    }
    for (int k = 0; k < SURGE_MARKERS; k++) {
        BossSatellite* m = &BossSatellites[k];
        double a = k * 2 * Pi / int(SURGE_MARKERS) + s * 2 * Degree;
        m->active = 1;
        m->speed = 0;
        m->homing = 0;
        m->x = FestivalDragon.surgeX + MarkerRadius * cos(a);
        m->y = FestivalDragon.surgeY + MarkerRadius * sin(a);
    }
}

// Rings gather inwards on the marked spot, pass through it and spread over the field.
static void SurgeStep(const SurgeConstants* c) {
    Enemy* boss = Boss();
    int s = PhaseTime() % SURGE_CYCLE;
    MarkSurge(c, s);
    if (s < MARKERS_GONE && s % 40 == 0) {
        double aim = AimAngle();
        for (int k = -2; k <= 2; k++)
            if (!FireBossBullet(2, 0, boss->x, boss->y, aim + k * 15 * Degree, 2.0)) return;
        PlayFiringSound();
    }
    if (s >= SURGE_FROM && s <= SURGE_UNTIL && (s - SURGE_FROM) % SURGE_EVERY == 0) {
        double base = RandomSpread(Pi);
        for (int k = 0; k < c->ringCount; k++) {
            double a = base + k * 2 * Pi / c->ringCount;
            Bullet* b =
                FireBossBullet(0, (s - SURGE_FROM) / SURGE_EVERY, // a colour per ring
                               FestivalDragon.surgeX + SurgeRadius * cos(a),
                               FestivalDragon.surgeY + SurgeRadius * sin(a), a + Pi, c->ringSpeed);
            if (!b) return;
            b->tag = TAG_SURGE;
        }
        PlayFiringSound();
    }
    if (s >= AFTERMATH_FROM && s < AFTERMATH_UNTIL && (s - AFTERMATH_FROM) % 60 == 0) {
        if (!FireRing(0, 8, 20, AimAngle(), 1.6, 0)) return;
        PlayFiringSound();
    }
    if (s == SURGE_CHARGE) StartChargeEffect(80);
    if (c->swirl == 0) return;
    for (int i = 0; i < POOL_BULLETS; i++) {
        Bullet* b = &BossBulletPool.bullets[i];
        if (b->active > 0 && b->tag == TAG_SURGE && b->age < 90) b->angle += c->swirl;
    }
}

// Markers show where the player stood; rings gather on that spot and burst through it.
void EscapeTheSurge(int) {
    static const SurgeConstants Spell = {20, 0, 1.0, 0};
    SurgeStep(&Spell);
}

// Harder: the markers follow the player for longer, the rings are fuller and quicker, and they
// swirl as they gather.
void EscapeTheSwirlingSurge(int) {
    static const SurgeConstants Spell = {32, 60, 1.3, 0.4 * Degree};
    SurgeStep(&Spell);
}

struct KaleidoscopeConstants {
    int fireEvery;
    double speed, turn;
};

enum { KALEIDOSCOPE_CYCLE = 400 };
static const double EllipseWidth = 60, EllipseHeight = 40;

// Two emitters circle the boss on an ellipse and fire four-way crosses whose bearings turn in
// opposite senses from the player's bearing at the start of each cycle.
void InsideKaleidoscope(int) {
    static const KaleidoscopeConstants Spells[2] = {{6, 2.5, 0.5 * Degree},
                                                    {5, 2.8, 0.55 * Degree}};
    const KaleidoscopeConstants* c = &Spells[HardBarrage()];
    Enemy* boss = Boss();
    int s = PhaseTime() % KALEIDOSCOPE_CYCLE;
    if (s == 0) FestivalDragon.crossAim = AimAngle();
    if (s % c->fireEvery != 0) return;
    for (int e = 0; e < 2; e++) {
        double around = 2 * Pi * s / int(KALEIDOSCOPE_CYCLE) + e * Pi;
        double x = boss->x + EllipseWidth * cos(around), y = boss->y + EllipseHeight * sin(around);
        double bearing = FestivalDragon.crossAim + (e == 0 ? 1 : -1) * s * c->turn;
        for (int k = 0; k < 4; k++)
            if (!FireBossBullet(1, e == 0 ? 1 : 5, x, y, bearing + k * Pi / 2, c->speed)) return;
    }
    if (s % 12 == 0) PlayFiringSound();
}
