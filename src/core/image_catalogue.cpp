// What the image loader thread loads, in order, with the loading bar's steps among it.
#include "core/image_catalogue.h"

#include "core/catalogue.h"
#include "core/config.h"
#include "core/sounds.h"
#include "core/stages.h"
#include "platform/platform.h"

#include <cstdio>

// Handle tables filled from ImageLoads. A 0 means not loaded, which FreeHandles and the zero
// checks before preparing pictures depend on.
int32_t ImageHandles[IMAGE_SLOTS];
int32_t BossSprites[BOSS_TILES];
int32_t PlayerSprites[PLAYER_FORMS][PLAYER_TILES];
int32_t PetalImage, SnowImage, MapleImages[MAPLE_TILES];
int32_t BulletImages[BULLET_KINDS][BULLET_COLOURS];
int32_t MarkImages[MARK_TILES];
int32_t EnemyImages[ENEMY_SETS][ENEMY_TILES];
int32_t HitEffectImages[HIT_EFFECT_TILES];
int32_t DigitImages[10];
int32_t ItemImages[ITEM_KINDS][2];
int32_t AppearImages[APPEAR_TILES];
int32_t BossAppearImages[2][BOSS_APPEAR_TILES];
int32_t BossTimerDigits[10];

// Advances LoadProgress by one after an entry loads.
enum { STEP = 1 }; // the loading bar moves on after this entry

// One row of the load table: a single image or a grid cut into consecutive handles.
struct ImageLoad {
    const char* path;
    int32_t* handles;
    // With cells 0, the handle comes from LoadImage. Otherwise LoadImageGrid cuts cells of cellW ×
    // cellH on a columns × rows layout into handles[0 … cells-1].
    int cells, columns, rows, cellW, cellH; // cells 0: a single image
    int progress;
    // After loading, handles[1] through handles[copies] are set to handles[0]. With 4 copies, the
    // entry starting at IMG_ENEMY_BACK_0 fills that slot and the next four with one picture.
    int copies;      // further handles that share the first one
    // When altPath is set and this setting is nonzero, altPath is loaded instead of path.
    int configField; // with altPath: the setting that picks the other picture
    const char* altPath;
};

// SINGLE loads one picture into an ImageHandles slot. SINGLE_STEP does the same and then moves the
// bar. CUT loads a grid into the given handles with an optional step.
#define SINGLE(path, slot)                                                                         \
    { path, &ImageHandles[slot], 0, 0, 0, 0, 0, 0, 0, 0, nullptr }
#define SINGLE_STEP(path, slot)                                                                    \
    { path, &ImageHandles[slot], 0, 0, 0, 0, 0, STEP, 0, 0, nullptr }
#define CUT(path, handles, cells, columns, rows, w, h, step)                                       \
    { path, handles, cells, columns, rows, w, h, step, 0, 0, nullptr }

// Loaded top to bottom by LoadImageTables. A path listed twice is loaded once per entry. The STEP
// entries spread the progress count through the table.
static const ImageLoad ImageLoads[] = {
    SINGLE("dat/img/menu/pouse0.png", IMG_PAUSE_0),
    SINGLE("dat/img/menu/pouse1.png", IMG_PAUSE_1),
    SINGLE("dat/img/menu/pouse2.png", IMG_PAUSE_2),
    SINGLE_STEP("dat/img/menu/yajirushi.png", IMG_PAUSE_ARROW),
    SINGLE("dat/img/board/0.png", IMG_BOARD),
    SINGLE("dat/img/board/hoshi.png", IMG_BOARD_STAR),
    SINGLE("dat/img/board/kekka_board.png", IMG_RESULT_BOARD),
    SINGLE_STEP("dat/img/board/help.png", IMG_HELP),
    SINGLE("dat/img/board/meter.png", IMG_BOARD_METER),
    SINGLE("dat/img/board/10.png", IMG_BOARD_10),
    SINGLE("dat/img/board/11.png", IMG_BOARD_11),
    SINGLE_STEP("dat/img/board/12.png", IMG_BOARD_12),
    SINGLE("dat/img/board/20.png", IMG_BOARD_20),
    SINGLE("dat/img/board/21.png", IMG_BOARD_21),
    SINGLE("dat/img/board/29.png", IMG_INTERLUDE_BANNER),
    SINGLE_STEP("dat/img/board/30.png", IMG_BOARD_30),
    SINGLE("dat/img/enemy/enemy_rabel.png", IMG_ENEMY_LABEL),
    SINGLE("dat/img/board/caution.png", IMG_CAUTION),
    SINGLE_STEP("dat/img/board/31.png", IMG_BOARD_31),
    SINGLE("dat/img/char/boss0_up.png", IMG_BOSS_UP),
    SINGLE_STEP("dat/img/back/string_back.png", IMG_STRING_BACK),
    SINGLE("dat/img/char/bl_00.png", IMG_SHOT_00A),
    SINGLE("dat/img/char/bl_00.png", IMG_SHOT_00B),
    SINGLE("dat/img/char/bl_10.png", IMG_SHOT_10),
    SINGLE_STEP("dat/img/char/bl_11.png", IMG_SHOT_11),
    SINGLE("dat/img/char/cshot20.png", IMG_CSHOT_20),
    SINGLE("dat/img/char/cshot_middle.png", IMG_CSHOT_MIDDLE),
    SINGLE_STEP("dat/img/char/cshot30.png", IMG_CSHOT_30),
    SINGLE("dat/img/char/bl_01.png", IMG_SHOT_01A),
    SINGLE("dat/img/char/bl_01.png", IMG_SHOT_01B),
    {"dat/img/char/body.png", &ImageHandles[IMG_PLAYER_BODY], 0, 0, 0, 0, 0, 0, 0,
     CONFIG_BODY_PICTURE, "dat/img/char/body2.png"},
    SINGLE_STEP("dat/img/char/bl_12.png", IMG_SHOT_12),
    SINGLE("dat/img/enemy/hit.png", IMG_ENEMY_HIT),
    SINGLE("dat/img/enemy/hp1.png", IMG_ENEMY_HP_1),
    SINGLE_STEP("dat/img/enemy/hp2.png", IMG_ENEMY_HP_2),
    SINGLE("dat/img/bullet/bom_title0.png", IMG_BOMB_TITLE_0),
    SINGLE_STEP("dat/img/bullet/bom_title1.png", IMG_BOMB_TITLE_1),
    SINGLE("dat/img/char/atari.png", IMG_HIT_MARK),
    SINGLE("dat/img/char/death.png", IMG_PLAYER_DEATH),
    SINGLE("dat/img/char/ball.png", IMG_PLAYER_BALL),
    SINGLE_STEP("dat/img/char/graze.png", IMG_GRAZE),
    SINGLE("dat/img/back/bk2.png", IMG_BACK_BK2),
    SINGLE("dat/img/back/retry.png", IMG_CONTINUE_BACK),
    SINGLE_STEP("dat/img/enemy/hp.png", IMG_ENEMY_HP),
    SINGLE("dat/img/enemy/bossback.png", IMG_BOSS_BACK),
    SINGLE("dat/img/enemy/bossback3.png", IMG_BOSS_BACK_3),
    SINGLE_STEP("dat/img/enemy/bossback4.png", IMG_BOSS_BACK_4),
    SINGLE("dat/img/effect/bkefct.png", IMG_EFFECT_BACK),
    SINGLE_STEP("dat/img/enemy/hp_boss.png", IMG_BOSS_HP),
    {"dat/img/enemy/eback.png", &ImageHandles[IMG_ENEMY_BACK_0], 0, 0, 0, 0, 0, 0, 4, 0, nullptr},
    SINGLE_STEP("dat/img/enemy/eback.png", IMG_ENEMY_BACK_5),
    SINGLE("dat/img/effect/bom0.png", IMG_BOMB_EFFECT_0),
    SINGLE_STEP("dat/img/effect/bom1.png", IMG_BOMB_EFFECT_1),
    CUT("dat/img/char/boss.png", BossSprites, 16, 2, 8, 100, 100, 0),
    CUT("dat/img/char/0.png", PlayerSprites[0], 12, 4, 3, 73, 73, 0),
    CUT("dat/img/char/1.png", PlayerSprites[1], 12, 4, 3, 73, 73, STEP),
    CUT("dat/img/effect/sakura.png", &PetalImage, 1, 1, 1, 50, 80, 0),
    CUT("dat/img/effect/yuki.png", &SnowImage, 1, 1, 1, 50, 50, 0),
    CUT("dat/img/effect/kaede2.png", MapleImages, MAPLE_TILES, 4, 1, 100, 118, STEP),
    CUT("dat/img/bullet/0.png", BulletImages[0], 9, 9, 1, 16, 16, 0),
    CUT("dat/img/bullet/1.png", BulletImages[1], 10, 10, 1, 14, 22, 0),
    CUT("dat/img/bullet/2.png", BulletImages[2], 3, 3, 1, 14, 16, 0),
    CUT("dat/img/bullet/3.png", BulletImages[3], 2, 2, 1, 36, 36, 0),
    CUT("dat/img/bullet/4.png", BulletImages[4], 5, 5, 1, 19, 34, 0),
    CUT("dat/img/bullet/5.png", BulletImages[5], 10, 10, 1, 32, 32, 0),
    CUT("dat/img/bullet/6.png", BulletImages[6], 8, 8, 1, 8, 8, STEP),
    CUT("dat/img/bullet/7.png", BulletImages[7], 3, 3, 1, 14, 18, 0),
    CUT("dat/img/bullet/8.png", BulletImages[8], 3, 3, 1, 13, 19, 0),
    CUT("dat/img/bullet/9.png", BulletImages[9], 2, 2, 1, 40, 40, 0),
    CUT("dat/img/bullet/10.png", BulletImages[10], 2, 2, 1, 20, 20, 0),
    CUT("dat/img/bullet/11.png", BulletImages[11], 2, 2, 1, 10, 10, 0),
    CUT("dat/img/bullet/12.png", BulletImages[12], 4, 4, 1, 30, 40, 0),
    CUT("dat/img/bullet/13.png", BulletImages[13], 2, 2, 1, 44, 44, STEP),
    CUT("dat/img/bullet/14.png", BulletImages[14], 10, 10, 1, 38, 38, 0),
    CUT("dat/img/bullet/15.png", BulletImages[15], 6, 6, 1, 76, 76, 0),
    CUT("dat/img/bullet/16.png", BulletImages[16], 6, 6, 1, 22, 22, 0),
    CUT("dat/img/bullet/17.png", BulletImages[17], 5, 5, 1, 19, 34, 0),
    CUT("dat/img/bullet/18.png", BulletImages[18], 5, 5, 1, 30, 26, 0),
    CUT("dat/img/bullet/19.png", BulletImages[19], 5, 5, 1, 22, 53, 0),
    CUT("dat/img/bullet/20.png", BulletImages[20], 7, 7, 1, 12, 22, STEP),
    CUT("dat/img/bullet/21.png", BulletImages[21], 8, 8, 1, 25, 25, 0),
    CUT("dat/img/bullet/22.png", BulletImages[22], 10, 10, 1, 38, 38, 0),
    CUT("dat/img/bullet/23.png", BulletImages[23], 10, 10, 1, 32, 32, 0),
    CUT("dat/img/bullet/24.png", BulletImages[24], 10, 10, 1, 36, 36, 0),
    CUT("dat/img/bullet/25.png", BulletImages[25], 10, 10, 1, 24, 24, 0),
    CUT("dat/img/bullet/26.png", BulletImages[26], 10, 10, 1, 7, 120, 0),
    SINGLE("dat/img/bullet/laz.png", IMG_NEEDLE_GUIDE),
    CUT("dat/img/bullet/27.png", BulletImages[27], 10, 10, 1, 6, 120, 0),
    CUT("dat/img/bullet/28.png", BulletImages[28], 4, 4, 1, 6, 6, 0),
    CUT("dat/img/bullet/mark.png", MarkImages, MARK_TILES, 2, 1, 34, 34, STEP),
    CUT("dat/img/enemy/0.png", EnemyImages[0], 9, 3, 3, 32, 32, 0),
    CUT("dat/img/enemy/1.png", EnemyImages[1], 9, 3, 3, 80, 60, 0),
    CUT("dat/img/enemy/2.png", EnemyImages[2], 1, 1, 1, 42, 42, 0),
    CUT("dat/img/enemy/3.png", EnemyImages[3], 9, 3, 3, 32, 32, STEP),
    CUT("dat/img/enemy/hit_effect.png", HitEffectImages, HIT_EFFECT_TILES, 5, 1, 140, 140, 0),
    CUT("dat/img/num/1.png", BossTimerDigits, 10, 11, 1, 15, 19, 0),
    CUT("dat/img/num/2.png", DigitImages, 10, 10, 1, 16, 18, STEP),
    CUT("dat/img/item/p0.png", ItemImages[0], 2, 2, 1, 35, 35, 0),
    CUT("dat/img/item/p1.png", ItemImages[1], 2, 2, 1, 35, 35, 0),
    CUT("dat/img/item/p2.png", ItemImages[2], 2, 2, 1, 15, 15, 0),
    CUT("dat/img/item/p3.png", ItemImages[3], 2, 2, 1, 35, 35, 0),
    CUT("dat/img/item/p4.png", ItemImages[4], 2, 2, 1, 35, 35, 0),
    CUT("dat/img/item/p5.png", ItemImages[5], 2, 2, 1, 35, 35, STEP),
    CUT("dat/img/enemy/appear.png", AppearImages, APPEAR_TILES, 4, 4, 32, 32, 0),
    CUT("dat/img/enemy/appear20.png", BossAppearImages[0], BOSS_APPEAR_TILES, 6, 1, 100, 100, 0),
    CUT("dat/img/enemy/appear21.png", BossAppearImages[1], BOSS_APPEAR_TILES, 6, 1, 100, 100, STEP),
};

static void LoadEntry(const ImageLoad* entry) {
    const char* path = entry->path;
    // The alternate picture is chosen at load time. A later change to the setting has no effect
    // until the entry is loaded again.
    if (entry->altPath && ConfigData[entry->configField] != 0) path = entry->altPath;
    if (entry->cells == 0)
        entry->handles[0] = LoadImage(path);
    else
        LoadImageGrid(path, entry->cells, entry->columns, entry->rows, entry->cellW, entry->cellH,
                      entry->handles);
    // Copies come from handles[0] even for a grid entry, so they must not overlap its cells.
    for (int i = 1; i <= entry->copies; i++) entry->handles[i] = entry->handles[0];
}

// The catalogue's single pictures drawn turned by the dozen.
static const int TurnedInNumbers[] = {
    IMG_PLAYER_BALL, IMG_SHOT_00A, IMG_SHOT_00B, IMG_SHOT_10,   IMG_SHOT_11,
    IMG_SHOT_01A,    IMG_SHOT_01B, IMG_SHOT_12,  IMG_ENEMY_HIT,
};

void LoadImageTables() {
    // LoadProgress is atomic, so the loading screen can read the count while the loader thread
    // raises it here.
    for (const auto& entry : ImageLoads) {
        LoadEntry(&entry);
        if (entry.progress) LoadProgress++;
    }
}

void PrepareTurnedPictures() {
    // Every picture drawn turned in numbers is turned ahead of play, at every angle step: any
    // bullet may fill the field at any angle at once, a phase's end turns them all into items,
    // and the player's shots, the hits and the falling leaves and petals come by the dozen.
    // Any other turned picture is drawn by triangles.
    for (const auto& kind : BulletImages)
        for (int32_t handle : kind)
            if (handle != 0) PrepareImageForDrawing(handle);
    for (const auto& kind : ItemImages)
        for (int32_t handle : kind) PrepareImageForDrawing(handle);
    for (int32_t handle : MapleImages) PrepareImageForDrawing(handle);
    for (int image : TurnedInNumbers) PrepareImageForDrawing(ImageHandles[image]);
    PrepareImageForDrawing(SnowImage);
    PrepareImageForDrawing(PetalImage);
}

// ---- Per stage --------------------------------------------------------------------------------

int32_t StageImages[STAGE_IMAGE_SLOTS];
// Per-stage grids, loaded by LoadStageAssets and emptied by UnloadStageAssets.
int32_t RiverLightImages[RIVER_LIGHT_TILES];
int32_t RiriaImages[RIRIA_TILES];

enum { ALL_STAGES = -1 };

// Pairs a stage number with one picture for a StageImages slot.
#define STAGE_SINGLE(stage, path, slot)                                                            \
    {                                                                                              \
        stage, {                                                                                   \
            path, &StageImages[slot], 0, 0, 0, 0, 0, 0, 0, 0, nullptr                              \
        }                                                                                          \
    }
// The stage's robe picture, swapped for the second file when CONFIG_ROBE_PICTURE is set.
#define STAGE_ROBE_IMAGE(stage)                                                                    \
    {                                                                                              \
        stage, {                                                                                   \
            "dat/img/enemy/hagoromo.png", &StageImages[STAGE_ROBE], 0, 0, 0, 0, 0, 0, 0,           \
                CONFIG_ROBE_PICTURE, "dat/img/enemy/hagoromo2.png"                                 \
        }                                                                                          \
    }
// Each per-stage grid is eight 100 × 100 cells in one row.
#define STAGE_CUT(stage, path, handles)                                                            \
    { stage, CUT(path, handles, 8, 8, 1, 100, 100, 0) }

// Only entries whose stage matches are loaded. A file shared by several stages appears once per
// stage, because the slots are freed between stages.
static const struct {
    int stage;
    ImageLoad load;
} StageLoads[] = {
    STAGE_SINGLE(0, "dat/img/back/0/iwa.png", STAGE_BACK_0_IWA),
    STAGE_SINGLE(0, "dat/img/back/0/iwa2.png", STAGE_BACK_0_IWA2),
    STAGE_SINGLE(0, "dat/img/back/0/kawa0.png", STAGE_BACK_0_KAWA0),
    STAGE_SINGLE(0, "dat/img/back/16/kotei1.png", STAGE_BACK_16_KOTEI1),
    STAGE_SINGLE(0, "dat/img/back/10/material0.png", STAGE_BACK_10_MATERIAL0),
    STAGE_CUT(0, "dat/img/back/0/kawa_hikari0.png", RiverLightImages),
    STAGE_SINGLE(1, "dat/img/back/0/kawa0.png", STAGE_BACK_0_KAWA0),
    STAGE_CUT(1, "dat/img/back/0/kawa_hikari0.png", RiverLightImages),
    STAGE_SINGLE(1, "dat/img/back/1/iwa21.png", STAGE_BACK_1_IWA21),
    STAGE_SINGLE(1, "dat/img/back/1/iwa22.png", STAGE_BACK_1_IWA22),
    STAGE_SINGLE(1, "dat/img/back/1/back0.png", STAGE_BACK_1_BACK0),
    STAGE_SINGLE(1, "dat/img/back/1/back1.png", STAGE_BACK_1_BACK1),
    STAGE_SINGLE(1, "dat/img/back/1/back2.png", STAGE_BACK_1_BACK2),
    STAGE_SINGLE(1, "dat/img/back/1/kotei.png", STAGE_BACK_1_KOTEI),
    STAGE_SINGLE(1, "dat/img/back/1/bright.png", STAGE_BACK_1_BRIGHT),
    STAGE_SINGLE(1, "dat/img/back/11/material0.png", STAGE_BACK_11_MATERIAL0),
    STAGE_SINGLE(2, "dat/img/back/2/scroll0.png", STAGE_BACK_2_SCROLL0),
    STAGE_SINGLE(2, "dat/img/back/12/scroll0.png", STAGE_BACK_12_SCROLL0),
    STAGE_SINGLE(3, "dat/img/back/4/scroll0.png", STAGE_BACK_4_SCROLL0),
    STAGE_SINGLE(3, "dat/img/back/4/scroll1.png", STAGE_BACK_4_SCROLL1),
    STAGE_SINGLE(3, "dat/img/back/13/scroll0.png", STAGE_BACK_13_SCROLL0),
    STAGE_SINGLE(4, "dat/img/back/3/kotei0.png", STAGE_BACK_3_KOTEI0),
    STAGE_SINGLE(4, "dat/img/back/3/kotei1.png", STAGE_BACK_3_KOTEI1),
    STAGE_SINGLE(4, "dat/img/back/3/scroll0.png", STAGE_BACK_3_SCROLL0),
    STAGE_SINGLE(4, "dat/img/back/3/scroll1.png", STAGE_BACK_3_SCROLL1),
    STAGE_SINGLE(4, "dat/img/back/14/kotei0.png", STAGE_BACK_14_KOTEI0),
    STAGE_SINGLE(4, "dat/img/back/14/scroll0.png", STAGE_BACK_14_SCROLL0),
    STAGE_SINGLE(5, "dat/img/back/16/kotei1.png", STAGE_BACK_16_KOTEI1),
    STAGE_SINGLE(5, "dat/img/back/5/kawa6.png", STAGE_BACK_5_KAWA6),
    STAGE_SINGLE(5, "dat/img/back/5/extra_iwa.png", STAGE_BACK_5_EXTRA_IWA),
    STAGE_SINGLE(5, "dat/img/back/5/extra_iwa2.png", STAGE_BACK_5_EXTRA_IWA2),
    STAGE_SINGLE(5, "dat/img/back/15/kotei0.png", STAGE_BACK_15_KOTEI0),
    STAGE_SINGLE(5, "dat/img/back/15/scroll0.png", STAGE_BACK_15_SCROLL0),
    STAGE_CUT(5, "dat/img/back/5/kawa_hikari5.png", RiverLightImages),
    STAGE_SINGLE(6, "dat/img/back/16/kotei1.png", STAGE_BACK_16_KOTEI1),
    STAGE_ROBE_IMAGE(6),
    STAGE_CUT(6, "dat/img/char/riria.png", RiriaImages),
    STAGE_SINGLE(6, "dat/img/char/boss_back.png", STAGE_BOSS_BACK),
    STAGE_SINGLE(6, "dat/img/back/17/back.png", STAGE_BACK_17_BACK),
    STAGE_SINGLE(7, "dat/img/char/boss_back.png", STAGE_BOSS_BACK),
    STAGE_SINGLE(7, "dat/img/back/17/back.png", STAGE_BACK_17_BACK),
    STAGE_ROBE_IMAGE(7),
    STAGE_CUT(7, "dat/img/char/riria.png", RiriaImages),
};

// The rainbow sounds load only on stage 3. Their volume is 80 divided by SoundVolumeDivisor, so a
// divisor of 2 gives 40.
enum { RAINBOW_STAGE = 3, RAINBOW_VOLUME = 80 };
#define SUBJECT_PATH "dat/img/board/subject%d.png" // each stage's name plate

void LoadStageAssets(int stage) {
    // Name plates exist for stages 0 to LAST_STAGE. The formatted path fits the 64-byte buffer,
    // and snprintf truncates rather than overrunning it.
    if (stage >= 0 && stage <= LAST_STAGE) { // the bonus stage has no name plate
        char path[64];
        snprintf(path, sizeof path, SUBJECT_PATH, stage);
        StageImages[STAGE_SUBJECT] = LoadImage(path);
    }
    for (const auto& entry : StageLoads)
        if (entry.stage == stage) LoadEntry(&entry.load);
    // The river's lights turn by the dozen over the whole stage.
    for (int32_t handle : RiverLightImages)
        if (handle != 0) PrepareImageForDrawing(handle);
    // A divisor of 0 skips both sounds, which also keeps the volume division from dividing by
    // zero.
    if (stage == RAINBOW_STAGE && SoundVolumeDivisor != 0) {
        SoundTable[SOUND_RAINBOW] = LoadSound(RainbowSoundPath);
        SoundTable[SOUND_RAINBOW_MUSIC] = LoadSound(RainbowMusicPath);
        SetSoundVolume(SoundTable[SOUND_RAINBOW], RAINBOW_VOLUME / SoundVolumeDivisor);
        SetSoundVolume(SoundTable[SOUND_RAINBOW_MUSIC], RAINBOW_VOLUME / SoundVolumeDivisor);
    }
}

static void VisitLoad(const ImageLoad* load, DataFileVisit visit, void* context) {
    visit(load->path, context);
    // Entries with an alternate picture report both files, so the check covers whichever one the
    // settings pick.
    if (load->altPath) visit(load->altPath, context);
}

// Reports every path the two load tables and the name plates can open. A path listed in several
// entries is reported once per entry.
void VisitCatalogueImages(DataFileVisit visit, void* context) {
    for (const auto& entry : ImageLoads) VisitLoad(&entry, visit, context);
    for (const auto& entry : StageLoads) VisitLoad(&entry.load, visit, context);
    char path[64];
    for (int stage = 0; stage <= LAST_STAGE; stage++) {
        snprintf(path, sizeof path, SUBJECT_PATH, stage);
        visit(path, context);
    }
}

static void FreeHandles(int32_t* handles, int count) {
    // Frees only nonzero handles and zeroes every slot, so a second call finds only zeros and
    // frees nothing.
    for (int i = 0; i < count; i++) {
        if (handles[i] != 0) FreeImage(handles[i]);
        handles[i] = 0;
    }
}

void UnloadStageAssets() {
    // Vibration is stopped before the stage's images and its rainbow sounds are released.
    StopVibration();
    FreeHandles(StageImages, STAGE_IMAGE_SLOTS);
    FreeHandles(RiverLightImages, RIVER_LIGHT_TILES);
    FreeHandles(RiriaImages, RIRIA_TILES);
    for (int n : {SOUND_RAINBOW, SOUND_RAINBOW_MUSIC}) {
        if (SoundTable[n] != 0) FreeSound(SoundTable[n]);
        SoundTable[n] = 0;
    }
}

// ---- Portraits and ending faces ---------------------------------------------------------------

int32_t PortraitImages[PORTRAIT_SETS][PORTRAITS_PER_SET];
int32_t OpeningPortraitImages[PORTRAITS_PER_SET];
int32_t EndingFaceImages[ENDING_FACES];

// This portrait set has one picture instead of PORTRAITS_PER_SET.
enum { SINGLE_PORTRAIT_SET = 5 };

void LoadPortraitSet(int set) {
    // The opening set uses its own array and the OP_ED paths. The other sets use PortraitImages
    // and their set number in the path.
    if (set < OPENING_PORTRAIT_SET || set >= PORTRAIT_SETS) return;
    int32_t* handles = set == OPENING_PORTRAIT_SET ? OpeningPortraitImages : PortraitImages[set];
    // A nonzero first handle means the set is already loaded, so repeated calls load nothing.
    if (handles[0] != 0) return;
    int count = set == SINGLE_PORTRAIT_SET ? 1 : PORTRAITS_PER_SET;
    char path[64];
    for (int i = 0; i < count; i++) {
        if (set == OPENING_PORTRAIT_SET)
            snprintf(path, sizeof path, "dat/img/OP_ED/r%d.png", i);
        else
            snprintf(path, sizeof path, "dat/img/char/aisha/%d_%d.png", set, i);
        handles[i] = LoadImage(path);
    }
}

// Zeroing the handles lets LoadPortraitSet load any set again afterwards.
void FreeAllPortraits() {
    FreeHandles(&PortraitImages[0][0], PORTRAIT_SETS * PORTRAITS_PER_SET);
    FreeHandles(OpeningPortraitImages, PORTRAITS_PER_SET);
}

void LoadEndingFaces() {
    char path[64];
    // The faces load as face0 upward. No loaded check is made, so a second call replaces the
    // stored handles without freeing them.
    for (int i = 0; i < ENDING_FACES; i++) {
        snprintf(path, sizeof path, "dat/img/char/face%d.png", i);
        EndingFaceImages[i] = LoadImage(path);
    }
}

void FreeEndingFaces() {
    // Frees and zeroes every ending face handle.
    FreeHandles(EndingFaceImages, ENDING_FACES);
}
