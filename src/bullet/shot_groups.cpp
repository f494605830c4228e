// Shot groups: opened by enemies, filled and steered by their patterns, moved and culled here.
#include "bullet/bullet.h"

#include "bullet/shot_patterns.h"
#include "core/run.h"
#include "enemy/enemy.h"

#include <cmath>
#include <cstring>

// Indexed by the number OpenShotGroup returns; a zeroed group is GROUP_FREE, since that state is
// 0.
ShotGroup ShotGroups[SHOT_GROUPS];
SprayEmitter SprayEmitters[SPRAY_EMITTERS];

const double BulletHitRadius[BULLET_KIND_COUNT + 1] = {
    1.25, 0.75, 1.75, 3, 1,    0.75, 0.75, 1, 1,    8.5,  4.5,  1.5,  2, 6, 1,
    8.5,  1.5,  1,    3, 2.25, 0.75, 1.25, 1, 0.75, 1.25, 0.75, 1.25, 0, 0, 0};

// Once used reaches this slot, MoveShotGroup stops recomputing it, so the whole array stays in the
// scan.
enum { LAST_BULLET = GROUP_BULLETS - 1 };
static const double SpraySpacing = 40; // pixels between the bullets of a stream

// Zeroing leaves every group GROUP_FREE and every emitter inactive, with all bullets freed.
void ClearEnemyBullets() {
    memset(ShotGroups, 0, sizeof ShotGroups);
    memset(SprayEmitters, 0, sizeof SprayEmitters);
}

// Takes the first free slot and raises used to cover it, so the mover sees it next frame; for
// example, used 3 and first free slot 7 give used 7. Returns -1 when all slots are busy.
int FindFreeGroupBullet(int group) {
    ShotGroup* g = &ShotGroups[group];
    for (int i = 0; i < GROUP_BULLETS; i++) {
        if (g->bullets[i].active != 0) continue;
        if (i > g->used) g->used = i;
        return i;
    }
    return -1;
}

int OpenShotGroup(int owner, int pattern, int colour) {
    for (int group = 0; group < SHOT_GROUPS; group++) {
        ShotGroup* g = &ShotGroups[group];
        if (g->state != GROUP_FREE) continue;
        // The whole group, bullets included, is wiped, so nothing from an earlier owner survives.
        memset(g, 0, sizeof *g);
        g->state = GROUP_ACTIVE;
        g->pattern = pattern;
        g->owner = owner;
        g->colour = colour;
        return group;
    }
    return -1;
}

// Each stage culls its bullets at its own rectangle: wider where backgrounds scroll sideways.
static int InsideCullRectangle(const Bullet* b) {
    switch (CurrentStage) {
    case 2:
    case 4:
        return b->x >= -120 && b->x <= 550 && b->y >= -120 && b->y <= 580;
    case 3:
    case 5:
        return b->x >= -50 && b->x <= 480 && b->y >= -50 && b->y <= 530;
    default:
        return b->x >= 0 && b->x <= 430 && b->y >= 0 && b->y <= 480;
    }
}

// An owner counts as alive only while its enemy record still has the ordinary kind.
static int OwnerAlive(const ShotGroup* g) {
    return Enemies[g->owner].kind == ENEMY_ORDINARY;
}

void MoveShotGroup(int group) {
    ShotGroup* g = &ShotGroups[group];
    // An orphaned group keeps moving its bullets, but RunSprayEmitters stops feeding it.
    if (!OwnerAlive(g)) g->state = GROUP_ORPHANED;
    // With nothing moved the bound still covers slot 0, where the next bullet may land.
    int lastMoved = 0;
    for (int i = 0; i <= g->used && i < GROUP_BULLETS; i++) {
        Bullet* b = &g->bullets[i];
        if (b->active > 0) {
            b->x += cos(b->angle) * b->speed;
            b->y += sin(b->angle) * b->speed;
            b->age++;
            lastMoved = i;
        }
        // Any slot left outside the rectangle is freed, whether or not it moved this frame.
        if (!InsideCullRectangle(b)) b->active = 0;
    }
    // The bound shrinks to one past the last moving bullet: live bullets at slots 0 and 5 give
    // used 6.
    if (g->used != LAST_BULLET) g->used = lastMoved + 1;
    if (OwnerAlive(g)) return;
    // The group is freed only once its owner is gone and no bullet of it is left.
    for (int i = 0; i < GROUP_BULLETS; i++)
        if (g->bullets[i].active) return;
    g->state = GROUP_FREE;
}

int StartSprayEmitter(int group, int owner, int total, int kind, int colour, int tag, double x,
                      double y, double angle, double speed) {
    for (int i = 0; i < SPRAY_EMITTERS; i++) {
        SprayEmitter* e = &SprayEmitters[i];
        if (e->active) continue;
        *e = SprayEmitter{group, 0, total, 0, 1, colour, kind, tag, owner, x, y, angle, speed};
        return i;
    }
    return -1;
}

void RunSprayEmitters() {
    for (int i = 0; i < SPRAY_EMITTERS; i++) {
        SprayEmitter* e = &SprayEmitters[i];
        if (!e->active) continue;
        int state = ShotGroups[e->group].state;
        if (state == GROUP_FREE || state == GROUP_ORPHANED) {
            e->active = 0;
            continue;
        }
        // The interval spaces shots 40 pixels apart along the stream: speed 2 fires every 20
        // frames. A speed of 0 or above 40 gives no positive interval, so nothing fires.
        int interval = e->speed != 0 ? (int)(SpraySpacing / e->speed) : 0;
        if (e->speed != 0 && interval > 0 && e->frame % interval == 0) {
            int slot = FindFreeGroupBullet(e->group);
            if (slot >= 0) {
                Bullet* b = &ShotGroups[e->group].bullets[slot];
                *b = Bullet{};
                b->active = 1;
                b->kind = e->kind;
                b->colour = e->colour;
                b->tag = e->tag;
                b->x = e->x;
                b->y = e->y;
                b->angle = e->angle;
                b->speed = e->speed;
                b->grazeable = 1;
                b->additive = e->kind == LONG_NEEDLE;
            }
            // The count rises even when the group is full, so that shot is dropped rather than
            // retried.
            if (++e->emitted >= e->total) e->active = 0;
        }
        e->frame++;
    }
}

void EnemyShotStep() {
    // Emitters spawn first and the pattern runs before the move, so new bullets move on the frame
    // they appear.
    RunSprayEmitters();
    for (int group = 0; group < SHOT_GROUPS; group++) {
        if (ShotGroups[group].state == GROUP_FREE) continue;
        RunShotPattern(group);
        MoveShotGroup(group);
        ShotGroups[group].frame++;
    }
}
