// Every global the game writes, outside the platform layer, in one table. A scripts/checks test
// fails the build's tests when an object file holds a writable global that is not listed here.
#include "shell/records_table.h"

#include "boss/barrage.h"
#include "boss/boss.h"
#include "boss/stage0/river_dragon.h"
#include "boss/stage1/sky_dragon.h"
#include "boss/stage2/rain_dragon.h"
#include "boss/stage3/festival_dragon.h"
#include "boss/stage5/nameless_corpse.h"
#include "bullet/bullet.h"
#include "bullet/shot_patterns.h"
#include "combat/collision.h"
#include "combat/combat_effects.h"
#include "combat/items.h"
#include "combat/result.h"
#include "core/catalogue.h"
#include "core/config.h"
#include "core/image_catalogue.h"
#include "core/run.h"
#include "core/save.h"
#include "core/seed.h"
#include "core/talk.h"
#include "draw/background_routines.h"
#include "draw/backgrounds.h"
#include "draw/corridor.h"
#include "draw/dialogue.h"
#include "draw/effects.h"
#include "draw/layers.h"
#include "draw/music.h"
#include "draw/play_draw.h"
#include "draw/shake.h"
#include "draw/star_field.h"
#include "draw/talk_texts.h"
#include "draw/warning_banner.h"
#include "enemy/enemy.h"
#include "enemy/schedule.h"
#include "frontend/ending.h"
#include "frontend/endings.h"
#include "frontend/epilogue_text.h"
#include "frontend/extra_opening.h"
#include "frontend/front_assets.h"
#include "frontend/key_config_screen.h"
#include "frontend/menu_internal.h"
#include "frontend/menu_state.h"
#include "frontend/pause.h"
#include "frontend/replay_list.h"
#include "frontend/title.h"
#include "input/input.h"
#include "player/bomb.h"
#include "player/player.h"
#include "player/shots.h"
#include "replay/replay.h"
#include "replay/replay_data.h"
#include "shell/loading.h"
#include "shell/mainloop.h"
#include "shell/modes.h"
#include "shell/pacing.h"
#include "shell/play_frame.h"
#include "shell/stage_flow.h"
#include "village/village_state.h"
#include "village/village_texts.h"

#include <cstring>

// The few records whose start value is not all zero bytes.
static void StartGameMode() {
    // StartUp also sets Loading, so ResetRunRecords, which reaches GameMode through its RECORD_RUN
    // role, returns the game to the loading screen. Without this routine it would go to whatever
    // mode the value zero names. GameMode is kept at stage start, so ClearStageRecords never calls
    // this routine.
    GameMode = Loading;
}
// CullMarginX is kept across stage starts, so whatever value it holds at a stage start carries
// into the next stage. Only ResetRunRecords calls this routine, and it sets USUAL_CULL_MARGIN
// rather than zero.
static void StartCullMarginX() {
    CullMarginX = USUAL_CULL_MARGIN;
}
// The vertical margin follows the same rule. It is a separate record with its own routine, so each
// margin is set back on its own.
static void StartCullMarginY() {
    CullMarginY = USUAL_CULL_MARGIN;
}
// WeatherVisibility is a drawing record cleared at stage start, so ClearStageRecords calls this at
// every stage start and sets 1.0 instead of zeroing it. ResetRunRecords skips it, because its role
// is not RECORD_RUN.
static void StartWeather() {
    WeatherVisibility = 1.0; // the falling leaves at full strength
}

// A replay digests as the run it replays, frame for frame. Three records differ between the two
// by design and are digested in the view they share: the mode (a replay plays in ReplayStart and
// ReplayPlay), the playback flag itself, and the save, whose best score, spell history and clear
// flag are the player's own progress that a replay leaves alone; what play reads of the save is
// the money and the items a replay carries.
static uint64_t HashPlayedMode(uint64_t hash, void*) {
    // ReplayPlay counts as Play and ReplayStart as StageStart; every other mode goes in as itself.
    // So a recorded frame in Play and the same frame replayed in ReplayPlay feed identical bytes,
    // while Title and StageStart, for example, still hash differently.
    int32_t mode = GameMode == ReplayPlay ? Play : GameMode == ReplayStart ? StageStart : GameMode;
    // The mapped value is put in a local int32_t and hashed from there. The address argument,
    // which points at GameMode itself, is not used, and neither of the other two views below uses
    // it.
    return HashBytes(hash, &mode, sizeof mode);
}
// The running hash comes back untouched, so ReplayPlayback adds nothing to GameplayDigest. The
// record stays in the table, so ResetRunRecords still zeroes it with the other run records and the
// global check still finds it.
static uint64_t HashNothing(uint64_t hash, void*) {
    return hash;
}
// Money goes in first and the carried items after it. Every other field of SaveData can differ
// between a replay and its run without changing the digest, and swapping these two calls would
// change the digest for the same save.
static uint64_t HashPlayedSave(uint64_t hash, void*) {
    hash = HashBytes(hash, &SaveData.money, sizeof SaveData.money);
    // This reads the first REPLAY_CARRIED_ITEMS entries of ownedItems as raw int32_t bytes, so
    // ownedItems must hold at least that many values. Items past that count are not part of the
    // digest.
    return HashBytes(hash, SaveData.ownedItems, REPLAY_CARRIED_ITEMS * sizeof(int32_t));
}
// Play reads the schedules of the current difficulty only; the other thirds hold whatever an
// earlier run of another difficulty left, which must not tell a replay after it from a fresh one.
static uint64_t HashPlayedSchedule(uint64_t hash, void*) {
    using Third = std::remove_reference_t<decltype(StageSchedule[0])>;
    // A Difficulty outside 0 to DIFFICULTIES - 1 falls back to set 0, which keeps the index inside
    // StageSchedule. With Difficulty 2, the value StartUp sets, only StageSchedule[2] is hashed.
    int set = Difficulty >= 0 && Difficulty < DIFFICULTIES ? Difficulty : 0;
    // Third is the element type of StageSchedule with the reference removed, so HashRecordValues
    // hashes exactly one difficulty's schedules. Its size comes from the element type, not from
    // the whole array.
    return HashRecordValues<Third>(hash, StageSchedule[set]);
}

// The name is the identifier itself, so the checks can match it against the object files.
// clang-format off
#define RECORD(name, role, start, reset) \
    {#name, (void*)&name, sizeof name, role, start, reset, RecordHashOf<decltype(name)>()}
// RECORD takes its hash routine from the declared type through RecordHashOf; this form takes a
// named view instead. Both store the global's address and full sizeof, so ResetRecord zeroes or
// resets the whole object whatever the view hashes. #name keeps the identifier as written, which
// the object file check matches.
#define RECORD_VIEWED(name, role, start, reset, view) \
    {#name, (void*)&name, sizeof name, role, start, reset, view}
// clang-format on

const RecordEntry Records[] = {
    // The run: modes, clocks, stage, difficulty, flags and the screens that freeze play.
    RECORD_VIEWED(GameMode, RECORD_RUN, KEPT_AT_STAGE_START, StartGameMode, HashPlayedMode),
    RECORD(FrameCounter, RECORD_RUN, KEPT_AT_STAGE_START, nullptr),
    RECORD(StageFrame, RECORD_RUN, KEPT_AT_STAGE_START, nullptr),
    RECORD(ReplayFrame, RECORD_RUN, KEPT_AT_STAGE_START, nullptr),
    RECORD(CurrentStage, RECORD_RUN, KEPT_AT_STAGE_START, nullptr),
    RECORD(Difficulty, RECORD_RUN, KEPT_AT_STAGE_START, nullptr),
    RECORD(PracticeMode, RECORD_RUN, KEPT_AT_STAGE_START, nullptr),
    RECORD(PracticeIndex, RECORD_RUN, KEPT_AT_STAGE_START, nullptr),
    RECORD(MoneyDivisor, RECORD_RUN, KEPT_AT_STAGE_START, nullptr),
    RECORD(DebugMode, RECORD_RUN, KEPT_AT_STAGE_START, nullptr),
    RECORD_VIEWED(ReplayPlayback, RECORD_RUN, KEPT_AT_STAGE_START, nullptr, HashNothing),
    RECORD(LowSpecMode, RECORD_RUN, KEPT_AT_STAGE_START, nullptr),
    RECORD(VibrationOff, RECORD_RUN, KEPT_AT_STAGE_START, nullptr),
    RECORD(RunSeed, RECORD_RUN, KEPT_AT_STAGE_START, nullptr),
    RECORD(InterludeCounter, RECORD_RUN, KEPT_AT_STAGE_START, nullptr),
    RECORD(PauseTimer, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(ContinueTimer, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(ScreenEffect, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(TalkState, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(StageTalkState, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(StageTalkLine, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(TalkLine, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(TalkCounter, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(FaceSet, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    // Input.
    RECORD(KeyState, RECORD_RUN, KEPT_AT_STAGE_START, nullptr),
    RECORD(ButtonState, RECORD_RUN, KEPT_AT_STAGE_START, nullptr),
    // The keyboard behind the buttons: a replay feeds the buttons, not the keys, so these are the
    // input update's own memory and not digested.
    RECORD(PreviousKeys, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(PreviousButtons, RECORD_RUN, KEPT_AT_STAGE_START, nullptr),
    RECORD(MappedKeysDown, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    // The player, its shots and its bomb.
    RECORD(Player, RECORD_RUN, KEPT_AT_STAGE_START, nullptr),
    RECORD(TimesHit, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(BombsUsed, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(StraightShots, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(HomingShots, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(ShotTimer, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(LastActionFrame, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(PlayerBomb, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    // Enemies and their bullets.
    RECORD(Enemies, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(SpawnWarning, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(ShotGroups, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(SprayEmitters, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(PatternShared, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    // Combat, items and the result board.
    RECORD(Items, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(CancelItems, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(CancelItemCount, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(HitSoundPlayed, RECORD_RUN, KEPT_AT_STAGE_START, nullptr),
    RECORD(ResultTimer, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(StageRank, RECORD_RUN, KEPT_AT_STAGE_START, nullptr),
    // Bosses.
    RECORD(BossBulletPool, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(SlowMode, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(CullMarginX, RECORD_RUN, KEPT_AT_STAGE_START, StartCullMarginX),
    RECORD(CullMarginY, RECORD_RUN, KEPT_AT_STAGE_START, StartCullMarginY),
    RECORD(PhaseSpoiled, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(BossSatellites, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(RiverDragon, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(SkyDragon, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(RainDragon, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(FestivalDragon, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),
    RECORD(NamelessCorpse, RECORD_RUN, CLEARED_AT_STAGE_START, nullptr),

    // Read from files or filled at start-up and at stage loads, then read by play.
    RECORD(ConfigData, RECORD_SETUP, KEPT_AT_STAGE_START, nullptr),
    RECORD(KeyConfig, RECORD_SETUP, KEPT_AT_STAGE_START, nullptr),
    RECORD_VIEWED(SaveData, RECORD_SETUP, KEPT_AT_STAGE_START, nullptr, HashPlayedSave),
    RECORD(SaveDataReady, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(SaveWarningShown, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(StageTimes, RECORD_SETUP, KEPT_AT_STAGE_START, nullptr),
    RECORD(SpellPhaseFlags, RECORD_SETUP, KEPT_AT_STAGE_START, nullptr),
    RECORD_VIEWED(StageSchedule, RECORD_SETUP, KEPT_AT_STAGE_START, nullptr, HashPlayedSchedule),
    RECORD(PrologueLines, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(TalkTable, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(StageTalk, RECORD_SETUP, KEPT_AT_STAGE_START, nullptr),
    RECORD(BossTalk, RECORD_SETUP, KEPT_AT_STAGE_START, nullptr),
    RECORD(OpeningTalk, RECORD_SETUP, KEPT_AT_STAGE_START, nullptr),
    RECORD(EpilogueLines, RECORD_SETUP, KEPT_AT_STAGE_START, nullptr),
    RECORD(CreditLines, RECORD_SETUP, KEPT_AT_STAGE_START, nullptr),

    // What the player sees and hears of play: effects, particles, the shake, music and sounds.
    RECORD(HitSpark, RECORD_DRAWING, CLEARED_AT_STAGE_START, nullptr),
    RECORD(DeathBurst, RECORD_DRAWING, CLEARED_AT_STAGE_START, nullptr),
    RECORD(GrazeSparks, RECORD_DRAWING, CLEARED_AT_STAGE_START, nullptr),
    RECORD(FallingLeaves, RECORD_DRAWING, CLEARED_AT_STAGE_START, nullptr),
    RECORD(PanelLeaves, RECORD_DRAWING, KEPT_AT_STAGE_START,
           nullptr), // their spin runs on between stages
    RECORD(RiverSparkles, RECORD_DRAWING, CLEARED_AT_STAGE_START, nullptr),
    RECORD(WeatherVisibility, RECORD_DRAWING, CLEARED_AT_STAGE_START, StartWeather),
    RECORD(FormChangeBurst, RECORD_DRAWING, CLEARED_AT_STAGE_START, nullptr),
    RECORD(VanishEffects, RECORD_DRAWING, CLEARED_AT_STAGE_START, nullptr),
    RECORD(VanishCount, RECORD_DRAWING, CLEARED_AT_STAGE_START, nullptr),
    RECORD(ChargeEffect, RECORD_DRAWING, CLEARED_AT_STAGE_START, nullptr),
    RECORD(ChargeSparks, RECORD_DRAWING, CLEARED_AT_STAGE_START, nullptr),
    RECORD(SpawnFlashes, RECORD_DRAWING, CLEARED_AT_STAGE_START, nullptr),
    RECORD(PointSparkles, RECORD_DRAWING, CLEARED_AT_STAGE_START, nullptr),
    RECORD(WarningBanner, RECORD_DRAWING, CLEARED_AT_STAGE_START, nullptr),
    RECORD(DimTimer, RECORD_DRAWING, CLEARED_AT_STAGE_START, nullptr),
    RECORD(BossPose, RECORD_DRAWING, CLEARED_AT_STAGE_START, nullptr),
    RECORD(TalkAnimation, RECORD_DRAWING, CLEARED_AT_STAGE_START, nullptr),
    RECORD(ShakeTimer, RECORD_DRAWING, CLEARED_AT_STAGE_START, nullptr),
    RECORD(ShakeOffsetX, RECORD_DRAWING, CLEARED_AT_STAGE_START, nullptr),
    RECORD(ShakeOffsetY, RECORD_DRAWING, CLEARED_AT_STAGE_START, nullptr),
    RECORD(MusicState, RECORD_DRAWING, CLEARED_AT_STAGE_START, nullptr),
    RECORD(Stage0Particles, RECORD_DRAWING, CLEARED_AT_STAGE_START, nullptr),
    RECORD(RainPillars, RECORD_DRAWING, CLEARED_AT_STAGE_START, nullptr),
    RECORD(Stage1Particles, RECORD_DRAWING, CLEARED_AT_STAGE_START, nullptr),
    RECORD(ColourCycleA, RECORD_DRAWING, KEPT_AT_STAGE_START, nullptr),
    RECORD(ColourCycleB, RECORD_DRAWING, KEPT_AT_STAGE_START, nullptr),
    RECORD(Corridor, RECORD_DRAWING, KEPT_AT_STAGE_START, nullptr),
    RECORD(BossGlowColour, RECORD_DRAWING, KEPT_AT_STAGE_START, nullptr),
    RECORD(LiveBullets, RECORD_DRAWING, KEPT_AT_STAGE_START, nullptr),
    RECORD(SortedBullets, RECORD_DRAWING, KEPT_AT_STAGE_START, nullptr),
    RECORD(ScreenFlashFlag, RECORD_DRAWING, KEPT_AT_STAGE_START, nullptr),
    RECORD(SoundRequest, RECORD_DRAWING, KEPT_AT_STAGE_START, nullptr),
    RECORD(SoundVolumeDivisor, RECORD_DRAWING, KEPT_AT_STAGE_START, nullptr),
    RECORD(MusicVolumeDivisor, RECORD_DRAWING, KEPT_AT_STAGE_START, nullptr),

    // The loop, its meters and the screens around play.
    RECORD(LoopPass, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(LoadingFrames, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(LoadProgress, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(FrameLength, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(PreviousMark, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(PacingCalls, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(MeterSamples, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(MeterIndex, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(MeterAverage, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(ProfilerOn, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(ProfilerCheckpoints, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(ProfilerIndex, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(ProfilerTiming, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(ProfilerRealMicros, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(HelpShown, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(InterludeBanner, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(TitleCounter, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(TitleBrightness, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(TitleLeaving, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(TitleDrawnBrightness, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(MenuFrame, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(MenuScreen, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(MenuNextScreen, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(MenuFade, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(MenuBrightness, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(PendingMode, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(ItemCursor, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(ExtraCursor, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(ReplayCursor, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    // The tape, not the run: a recording fills it frame by frame while a playback holds the whole
    // file, so digesting it would tell a replay from its run. The backup is the player's own
    // values put aside while a replay plays. Neither is digested.
    RECORD(ReplayData, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(ReplayBackup, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(PracticeStage, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(PracticeDifficulty, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(PracticePhase, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(HeldUpDown, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(RoamingPicture, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(MenuLeafX, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(MenuLeafY, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(KeyConfigStep, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(DebugSequenceIndex, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(PauseCursor, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(ContinueQuestion, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(ContinueCursor, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(EndingFrame, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(EndingCreditsShown, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(EndingPicturesShown, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(EndingSlots, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(EndingPicture, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),

    // Handles the platform gave out, its settings, the loader threads and tables of routines:
    // handles and addresses differ from build to build and from run to run.
    RECORD(StageImages, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(RiverLightImages, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(RiriaImages, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(PortraitImages, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(OpeningPortraitImages, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(EndingFaceImages, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(ImageHandles, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(BossSprites, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(PlayerSprites, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(PetalImage, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(SnowImage, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(MapleImages, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(BulletImages, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(MarkImages, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(EnemyImages, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(HitEffectImages, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(BossTimerDigits, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(DigitImages, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(ItemImages, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(AppearImages, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(BossAppearImages, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(LogoImage, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(FontHandles, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(Colours, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(SoundTable, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(MusicTable, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(Stage7Music, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(OffscreenSeed, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(PauseCapture, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(ContinueCapture, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(InterludeImage, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(MenuMusic, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(MenuLoader, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(EndingHandles, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(ReplayListCache, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(ExtraEndingImages, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(StaffRollAssets, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(ExtraEndingRun, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(ExtraEndingShortFrame, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(EpilogueShown, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(StaffRollRun, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    // The village: read and built as it loads, then walked, talked and shopped in.
    RECORD(ShopItems, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(VillageMap, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(VillagePerson, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(VillageFrame, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(TreeCutTimer, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(OpenShop, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(ShopCursor, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(PrologueSlots, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(NextPrologueLine, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(VillageHandles, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(MenuButtonImage, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(MenuImages, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(MenuPictures, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(MenuPlates, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(TitleImages, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    // The talk in space before the last stage and its star field.
    RECORD(Opening, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(StarField, RECORD_SCREEN, KEPT_AT_STAGE_START, nullptr),
    RECORD(OpeningMusic, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(StarImages, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(SparkleTiles, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(ImageLoader, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(SoundAndFontLoader, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(TurningLoader, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(LoadingDigits, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(LoadingMeterBack, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(LoadingMeterBar, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(BeforeFrameHook, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(StartUpDisplay, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(AfterPresentHook, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(ModeHandlers, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(BarrageTable, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
    RECORD(ShotPatternTable, RECORD_HANDLES, KEPT_AT_STAGE_START, nullptr),
};

// The count comes from the array itself, so adding or removing a line in Records needs no other
// change. GameplayDigest walks the entries from 0 to this count in table order, which is also the
// order their values enter the hash, so moving a digested line can change every digest while no
// value has changed.
const int RecordCount = sizeof Records / sizeof Records[0];

// The start value: all zero bytes, or what the record's reset routine sets.
static void ResetRecord(const RecordEntry* record) {
    // A reset routine takes the place of the memset; the record is not zeroed first. The routine
    // alone decides the start value, as StartCullMarginX sets USUAL_CULL_MARGIN. Without a
    // routine, every one of the record's size bytes becomes zero, the whole struct or array at
    // once.
    if (record->reset)
        record->reset();
    else
        memset(record->address, 0, record->size);
}

// Records are chosen by their start column only, whatever their role. Run records such as
// PauseTimer, Enemies and TimesHit, and drawing records such as HitSpark and ShakeTimer, go back
// to their start values. Kept records such as Player, CurrentStage, StageRank and PanelLeaves are
// left as they are.
void ClearStageRecords() {
    // Table order only sets the order of the resets. Each shown routine writes just its own
    // global, so the result is the same in any order. WeatherVisibility is the one cleared record
    // with a routine, so it ends at 1.0 while the others end at zero.
    for (const RecordEntry& record : Records)
        if (record.start == CLEARED_AT_STAGE_START) ResetRecord(&record);
}

// Records are chosen by role only, whatever their start column. Every RECORD_RUN record, kept or
// cleared at stage start, goes back: GameMode becomes Loading, both cull margins become
// USUAL_CULL_MARGIN, and Player, CurrentStage, RunSeed and Difficulty become zero, so Difficulty
// is 0 here rather than the 2 StartUp sets.
void ResetRunRecords() {
    // Setup, drawing, screen and handle records are untouched, so a drawing record such as
    // HitSpark keeps its value until the next ClearStageRecords. Among the input records,
    // KeyState, ButtonState and PreviousButtons are zeroed, while PreviousKeys and MappedKeysDown,
    // which have the screen role, keep theirs.
    for (const RecordEntry& record : Records)
        if (record.role == RECORD_RUN) ResetRecord(&record);
}
