// The image handle tables: what the loader threads load once, and what each stage loads.
#pragma once
#include "core/data_files.h"
#include <cstdint>

// Single images loaded once at start-up, named after what they show.
enum ImageSlot {
    IMG_PAUSE_0,
    IMG_PAUSE_1,
    IMG_PAUSE_2,
    IMG_PAUSE_ARROW,
    IMG_BOARD,
    IMG_BOARD_STAR,
    IMG_RESULT_BOARD,
    IMG_HELP,
    IMG_BOARD_METER,
    IMG_BOARD_10,
    IMG_BOARD_11,
    IMG_BOARD_12,
    IMG_BOARD_20,
    IMG_BOARD_21,
    IMG_INTERLUDE_BANNER,
    IMG_BOARD_30,
    IMG_ENEMY_LABEL,
    IMG_CAUTION,
    IMG_BOARD_31,
    IMG_BOSS_UP,
    IMG_STRING_BACK,
    IMG_SHOT_00A,
    IMG_SHOT_00B,
    IMG_SHOT_10,
    IMG_SHOT_11,
    IMG_CSHOT_20,
    IMG_CSHOT_MIDDLE,
    IMG_CSHOT_30,
    IMG_SHOT_01A,
    IMG_SHOT_01B,
    IMG_PLAYER_BODY,
    IMG_SHOT_12,
    IMG_ENEMY_HIT,
    IMG_ENEMY_HP_1,
    IMG_ENEMY_HP_2,
    IMG_BOMB_TITLE_0,
    IMG_BOMB_TITLE_1,
    IMG_HIT_MARK,
    IMG_PLAYER_DEATH,
    IMG_PLAYER_BALL,
    IMG_GRAZE,
    IMG_BACK_BK2,
    IMG_CONTINUE_BACK,
    IMG_ENEMY_HP,
    IMG_BOSS_BACK,
    IMG_BOSS_BACK_3,
    IMG_BOSS_BACK_4,
    IMG_EFFECT_BACK,
    IMG_BOSS_HP,
    IMG_ENEMY_BACK_0,
    IMG_ENEMY_BACK_1,
    IMG_ENEMY_BACK_2,
    IMG_ENEMY_BACK_3,
    IMG_ENEMY_BACK_4,
    IMG_ENEMY_BACK_5,
    IMG_BOMB_EFFECT_0,
    IMG_BOMB_EFFECT_1,
    IMG_NEEDLE_GUIDE,
    IMAGE_SLOTS
};

enum {
    BULLET_KINDS = 29,
    BULLET_COLOURS = 10,
    PLAYER_FORMS = 2,
    PLAYER_TILES = 12,
    BOSS_TILES = 16,
    ENEMY_SETS = 4,
    ENEMY_TILES = 9,
    ITEM_KINDS = 6,
    RIVER_LIGHT_TILES = 8,
    RIRIA_TILES = 8,
    PORTRAIT_SETS = 6,
    PORTRAITS_PER_SET = 3,
    ENDING_FACES = 6,
    MAPLE_TILES = 4,
    MARK_TILES = 2, // the marks over kind-9 bullets
    HIT_EFFECT_TILES = 5,
    APPEAR_TILES = 16,
    BOSS_APPEAR_TILES = 6 // each side's figure of the boss's entry
};

extern int32_t ImageHandles[IMAGE_SLOTS];
extern int32_t BossSprites[BOSS_TILES];
extern int32_t PlayerSprites[PLAYER_FORMS][PLAYER_TILES];
extern int32_t PetalImage, SnowImage, MapleImages[MAPLE_TILES];
extern int32_t BulletImages[BULLET_KINDS][BULLET_COLOURS];
extern int32_t MarkImages[MARK_TILES];
extern int32_t EnemyImages[ENEMY_SETS][ENEMY_TILES];
extern int32_t HitEffectImages[HIT_EFFECT_TILES];
extern int32_t DigitImages[10];
extern int32_t ItemImages[ITEM_KINDS][2];
extern int32_t AppearImages[APPEAR_TILES];
extern int32_t BossAppearImages[2][BOSS_APPEAR_TILES];
extern int32_t BossTimerDigits[10]; // dat/img/num/1.png, 15x19 tiles

// Images a stage loads at its start and frees when it is left, named after their files.
enum StageImageSlot {
    STAGE_BACK_0_IWA,
    STAGE_BACK_0_IWA2,
    STAGE_BACK_0_KAWA0,
    STAGE_BACK_16_KOTEI1,
    STAGE_BACK_10_MATERIAL0,
    STAGE_BACK_11_MATERIAL0,
    STAGE_BACK_1_IWA21,
    STAGE_BACK_1_IWA22,
    STAGE_BACK_1_BACK0,
    STAGE_BACK_1_BACK1,
    STAGE_BACK_1_BACK2,
    STAGE_BACK_1_KOTEI,
    STAGE_BACK_1_BRIGHT,
    STAGE_BACK_2_SCROLL0,
    STAGE_BACK_12_SCROLL0,
    STAGE_BACK_4_SCROLL0,
    STAGE_BACK_4_SCROLL1,
    STAGE_BACK_13_SCROLL0,
    STAGE_BACK_3_KOTEI0,
    STAGE_BACK_3_KOTEI1,
    STAGE_BACK_3_SCROLL0,
    STAGE_BACK_3_SCROLL1,
    STAGE_BACK_14_KOTEI0,
    STAGE_BACK_14_SCROLL0,
    STAGE_BACK_5_KAWA6,
    STAGE_BACK_5_EXTRA_IWA,
    STAGE_BACK_5_EXTRA_IWA2,
    STAGE_BACK_15_KOTEI0,
    STAGE_BACK_15_SCROLL0,
    STAGE_ROBE,
    STAGE_BOSS_BACK,
    STAGE_BACK_17_BACK,
    STAGE_CORRIDOR_TREES, // the corridor loads these two itself
    STAGE_CORRIDOR_WALL,
    STAGE_SUBJECT, // the stage's name plate
    STAGE_IMAGE_SLOTS
};
extern int32_t StageImages[STAGE_IMAGE_SLOTS];
extern int32_t RiverLightImages[RIVER_LIGHT_TILES]; // kawa_hikari0 or kawa_hikari5
extern int32_t RiriaImages[RIRIA_TILES];

extern int32_t PortraitImages[PORTRAIT_SETS][PORTRAITS_PER_SET];
extern int32_t OpeningPortraitImages[PORTRAITS_PER_SET]; // set -1
extern int32_t EndingFaceImages[ENDING_FACES];

// The image loader thread's list, with its progress steps.
void LoadImageTables();
// Turns every picture play draws turned by the dozen at all its angles (after LoadImageTables,
// on any thread; drawing may go on meanwhile).
void PrepareTurnedPictures();
// Every picture the catalogue and the stages' lists name, the other choice of a setting too.
void VisitCatalogueImages(DataFileVisit visit, void* context);
void LoadStageAssets(int stage);
void UnloadStageAssets();
enum { OPENING_PORTRAIT_SET = -1 }; // the other speaker's face in the last stage and the opening
void LoadPortraitSet(int set);      // 0..5, or OPENING_PORTRAIT_SET
void FreeAllPortraits();
void LoadEndingFaces();
void FreeEndingFaces();
