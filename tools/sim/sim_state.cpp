/*
 * Reads the game's global state to produce the simulator's text outputs. PrintState writes one
 * JSON line with the run's counters, the player's position and state, the counts of live enemies
 * and bullets, the boss phase and a gameplay digest. PrintRecords writes one line per
 * records-table entry. The counting helpers walk fixed pools and count the slots that are in use.
 */
#include "sim_state.h"

#include "boss/barrage.h"
#include "boss/boss.h"
#include "bullet/bullet.h"
#include "core/run.h"
#include "core/save.h"
#include "enemy/enemy.h"
#include "player/player.h"
#include "shell/digest.h"
#include "shell/records_table.h"

#include <cinttypes>

static int CountLiveEnemies() {
    int count = 0;
    // A slot counts as live when its kind is anything but ENEMY_FREE.
    for (const Enemy& e : Enemies) count += e.kind != ENEMY_FREE;
    return count;
}

int CountLiveBullets() {
    int count = 0;
    for (const ShotGroup& group : ShotGroups)
        for (const Bullet& b : group.bullets) count += b.active > 0;
    // A bullet counts when active is positive, whether it is in a shot group or in the boss pool.
    for (const Bullet& b : BossBulletPool.bullets) count += b.active > 0;
    return count;
}

void PrintState(FILE* out, int frame) {
    fprintf(out,
            "{\"frame\":%d,\"mode\":%d,\"stage\":%d,\"difficulty\":%d,\"stageFrame\":%d,"
            "\"score\":%d,\"hiScore\":%d,\"lives\":%d,\"power\":%d,\"graze\":%d,"
            "\"points\":%d,\"money\":%d,\"enemies\":%d,\"bullets\":%d,\"bossPhase\":%d,"
            "\"playerX\":%.4f,\"playerY\":%.4f,\"playerState\":%d,\"digest\":\"%016" PRIx64 "\"}\n",
            frame, GameMode, CurrentStage, Difficulty, StageFrame, Player.score, SaveData.bestScore,
            Player.lives, Player.power, Player.graze, Player.points, Money, CountLiveEnemies(),
            CountLiveBullets(), BossPresent() ? BossPhase() : -1, Player.x, Player.y, Player.state,
            GameplayDigest());
}

void PrintRecords(FILE* out) {
    // Indexed by each record's role, so each role value must land on its own name.
    static const char* const RoleNames[] = {"run", "setup", "drawing", "screen", "handles"};
    for (int i = 0; i < RecordCount; i++) {
        const RecordEntry* r = &Records[i];
        // "cleared" marks records cleared at stage start. Every other start value prints "kept".
        fprintf(out, "%s %zu %s %s\n", r->name, r->size, RoleNames[r->role],
                r->start == CLEARED_AT_STAGE_START ? "cleared" : "kept");
    }
}
