// The bullet layer: the player's shots, then every enemy and boss bullet, kind by kind, so that
// a kind always lies above the kinds drawn before it.
#include "boss/barrage.h"
#include "bullet/bullet.h"
#include "core/config.h"
#include "core/image_catalogue.h"
#include "core/maths.h"
#include "core/run.h"
#include "draw/draw_kit.h"
#include "draw/layers.h"
#include "player/player.h"
#include "player/shots.h"

enum BulletStyle {
    UNROTATED, // top-left corner at (x - W/2, y - H/2)
    ROTATED,   // turned to its heading
    SPINNING,  // one turn every 160 frames of its age
};

struct BulletArtRow {
    int style;
    int w, h;
};

static const BulletArtRow BulletArt[BULLET_KIND_COUNT] = {
    {SPINNING, 16, 16}, {ROTATED, 12, 18},   {ROTATED, 14, 16},   {UNROTATED, 36, 36},
    {ROTATED, 19, 34},  {ROTATED, 32, 32},   {UNROTATED, 8, 8},   {ROTATED, 14, 18},
    {ROTATED, 13, 19},  {UNROTATED, 40, 40}, {UNROTATED, 20, 20}, {UNROTATED, 10, 10},
    {ROTATED, 30, 40},  {UNROTATED, 0, 0},   {UNROTATED, 38, 38}, {UNROTATED, 76, 76},
    {ROTATED, 22, 22},  {ROTATED, 19, 34},   {ROTATED, 30, 26},   {ROTATED, 22, 53},
    {ROTATED, 12, 22},  {SPINNING, 25, 25},  {ROTATED, 38, 38},   {ROTATED, 32, 32},
    {ROTATED, 36, 36},  {UNROTATED, 24, 24}, {ROTATED, 10, 120},  {ROTATED, 10, 120},
    {ROTATED, 4, 4},
};

// Big soft bullets at the bottom, small sharp ones on top.
static constexpr int BulletDrawOrder[BULLET_KIND_COUNT] = {9,  13, 15, 10, 24, 16, 26, 27, 17, 4,
                                                           18, 3,  12, 19, 11, 21, 0,  22, 14, 2,
                                                           25, 7,  20, 8,  1,  5,  23, 6,  28};

struct KindRanks {
    int rank[BULLET_KIND_COUNT];
};
static constexpr KindRanks RanksOfKinds() {
    KindRanks ranks{};
    for (int i = 0; i < BULLET_KIND_COUNT; i++) ranks.rank[BulletDrawOrder[i]] = i;
    return ranks;
}
static constexpr KindRanks DrawRank = RanksOfKinds();

enum { MARKED_KIND = 9, SPIN_FRAMES = 160 };
static const double GuideFrom = 1.17809724375, GuideTo = 1.96349540625, GuideReach = 15;

static int ShotImage(const PlayerShot* s) {
    int slot = s->look == LOOK_HOMING        ? IMG_SHOT_01A
               : s->look == LOOK_TRANSFORMED ? IMG_CSHOT_20
                                             : IMG_SHOT_00A;
    return ImageHandles[slot];
}

static void DrawShots(const PlayerShot* shots) {
    for (int i = 0; i < PLAYER_SHOTS; i++) {
        const PlayerShot* s = &shots[i];
        if (s->active) DrawSprite(ShakenX(s->x), ShakenY(s->y), 1, s->angle + Pi / 2, ShotImage(s));
    }
}

// The bullets gathered in storage order (the shot groups, then the boss pool), then sorted
// stably by their kind's place in the drawing order: one pass over the storage instead of one
// pass per kind, with the same picture.
const Bullet* LiveBullets[LIVE_BULLETS_MAX];
const Bullet* SortedBullets[LIVE_BULLETS_MAX];

static int GatherLiveBullets(int* countOfRank) {
    int n = 0;
    auto take = [&](const Bullet* b) {
        if (b->active <= 0 || b->kind < 0 || b->kind >= BULLET_KIND_COUNT) return;
        LiveBullets[n++] = b;
        countOfRank[DrawRank.rank[b->kind]]++;
    };
    for (const ShotGroup& group : ShotGroups) {
        if (group.state == GROUP_FREE) continue;
        int last = group.used < GROUP_BULLETS ? group.used : GROUP_BULLETS - 1;
        for (int i = 0; i <= last; i++) take(&group.bullets[i]);
    }
    if (BossBulletPool.active) {
        int end = BossBulletPool.used < POOL_BULLETS ? BossBulletPool.used : POOL_BULLETS;
        for (int i = 0; i < end; i++) take(&BossBulletPool.bullets[i]);
    }
    return n;
}

static int SortBulletsForDrawing() {
    int countOfRank[BULLET_KIND_COUNT] = {};
    int n = GatherLiveBullets(countOfRank);
    int next[BULLET_KIND_COUNT];
    for (int rank = 0, start = 0; rank < BULLET_KIND_COUNT; rank++) {
        next[rank] = start;
        start += countOfRank[rank];
    }
    for (int i = 0; i < n; i++)
        SortedBullets[next[DrawRank.rank[LiveBullets[i]->kind]]++] = LiveBullets[i];
    return n;
}

// The long needle's aiming line shows when it is about to hit the transformed player, or always
// when the settings ask for it.
static int GuideLineShown(const Bullet* b) {
    if (ConfigData[CONFIG_GUIDE_LINE] != 0) return 1;
    return Player.form == TransformedForm && fabs(Player.x - b->x) < GuideReach &&
           b->angle > GuideFrom && b->angle < GuideTo;
}

static void DrawBullet(const Bullet* b) {
    const BulletArtRow* art = &BulletArt[b->kind];
    int colour = b->colour >= 0 && b->colour < BULLET_COLOURS ? b->colour : 0;
    int image = BulletImages[b->kind][colour];
    double x = ShakenX(b->x), y = ShakenY(b->y);
    if (b->kind == LONG_NEEDLE && GuideLineShown(b))
        DrawSprite(x, y, 1, b->angle + Pi / 2, ImageHandles[IMG_NEEDLE_GUIDE]);
    int glow = b->additive && !LowSpecMode;
    if (glow) SetBlend(BLEND_ADD, b->kind == LONG_NEEDLE ? 255 : 220 + VisualRandom(35));
    if (art->style == UNROTATED)
        DrawImage(x - art->w / 2.0, y - art->h / 2.0, image, 1);
    else
        DrawSprite(x, y, 1, art->style == ROTATED ? b->angle + Pi / 2 : Cycle(b->age, SPIN_FRAMES),
                   image);
    if (glow) BlendOff();
    if (b->kind == MARKED_KIND && colour < MARK_TILES)
        DrawSprite(x, y, 1, Cycle(b->age, SPIN_FRAMES), MarkImages[colour]);
}

void DrawBulletLayer() {
    SetFiltering(FILTER_BILINEAR);
    DrawShots(StraightShots);
    DrawShots(HomingShots);
    int n = SortBulletsForDrawing();
    for (int i = 0; i < n; i++) DrawBullet(SortedBullets[i]);
    SetFiltering(FILTER_NEAREST);
}
