/*
 * Follows a run frame by frame and files what happened into rows: one for the stage outside boss
 * attacks and one per boss phase. StartReport comes first, ObserveFrame after each frame, then
 * FinishReport before the report is written or printed. ObserveFrame turns changes in lives,
 * bombs, graze and the continue timer into counts for the current row, and passes each frame's
 * closest bullet miss through a ten-slot delay so that misses just before a hit are thrown away.
 * FinishReport flushes the delay and sums the rows into the run totals.
 */
#include "phase_report.h"

#include "autoplay.h"
#include "boss/boss.h"
#include "core/run.h"
#include "player/player.h"
#include "sim_state.h"

#include <cmath>
#include <cstring>
#include <iconv.h>

void StartReport(RunReport* report, int stage, int difficulty, const char* player) {
    report->stage = stage;
    report->difficulty = difficulty;
    report->player = player;
    // Rows start with no first frame (-1) and no miss (infinite closest), so the firstFrame test
    // and fmin both work from the first frame on.
    for (PhaseRow& row : report->rows) row = PhaseRow{0, -1, 0, 0, 0, 0, 0, 0, 0, INFINITY, 0};
    // -1 tells ObserveFrame's first call to seed the last-seen counters and the miss slots.
    report->current = -1;
    report->frames = report->deaths = report->bombs = report->continues = 0;
    report->grazes = report->score = 0;
    report->firstDeathFrame = report->gameOverFrame = -1;
    report->cleared = 0;
    report->times = FrameTimes{};
}

static int RowOfFrame() {
    int phase = BossPhase();
    // Phase 2 of an attacking boss files under row 3; with no boss, outside BOSS_ATTACK, or with a
    // phase out of range, the frame belongs to the stage row.
    if (!BossPresent() || Boss()->mode != BOSS_ATTACK || phase < 0 || phase >= BOSS_PHASES)
        return STAGE_ROW;
    return 1 + phase;
}

// A phase is over once the boss has left it; its last timer tells whether time ran out.
static void CloseRow(RunReport* report, int row) {
    if (row == STAGE_ROW) return;
    PhaseRow* r = &report->rows[row];
    r->ended = 1;
    // This is the phase timer's value at the row's last frame; at 1 or below, the phase ran out of
    // time rather than being beaten.
    r->timedOut = r->lastTimer <= 1;
}

static void CountMiss(RunReport* report, int slot) {
    // The miss goes to the row it was taken in, not the current one, so a miss near a phase change
    // stays with its own phase; the slot is then emptied.
    PhaseRow* row = &report->rows[report->pendingRow[slot]];
    row->closest = fmin(row->closest, report->pendingMiss[slot]);
    report->pendingMiss[slot] = INFINITY;
}

// This frame's nearest miss waits its turn; the one it replaces has seen no hit since and counts.
// A hit throws away the misses still waiting.
static void SettleMisses(RunReport* report, int frame) {
    // The first frame of a hit discards every waiting miss, including the one that would be
    // counted just below.
    if (Player.state == PlayerHit && Player.stateTimer == 0)
        for (double& miss : report->pendingMiss) miss = INFINITY;
    // Frames map to slots in a ring: at frame 25, slot 5 still holds frame 15's miss, which has
    // now gone ten frames without a hit.
    int slot = frame % MISS_SETTLE_FRAMES;
    CountMiss(report, slot);
    double closest = INFINITY;
    // Misses are measured only while the player can be hit; on any other frame the slot waits
    // holding nothing.
    if (Player.state == PlayerNormal && Player.invincible == 0) closest = ClosestBulletClearance();
    // A negative clearance is a bullet already touching the hit circle, so it is not recorded as a
    // miss.
    report->pendingMiss[slot] = closest >= 0 ? closest : INFINITY;
    report->pendingRow[slot] = report->current;
}

void ObserveFrame(RunReport* report, int frame) {
    // Seeds the counters from the game so that the first frame shows no change in lives, bombs,
    // graze or continues.
    if (report->current < 0) {
        report->lastLives = Player.lives;
        report->lastBombs = BombsUsed;
        report->lastGraze = Player.graze;
        report->lastContinueTimer = ContinueTimer;
        for (int i = 0; i < MISS_SETTLE_FRAMES; i++) {
            report->pendingMiss[i] = INFINITY;
            report->pendingRow[i] = STAGE_ROW;
        }
    }
    int row = RowOfFrame();
    // The stage row is never closed; a boss row closes whenever the frame moves to any other row.
    if (report->current > STAGE_ROW && row != report->current) CloseRow(report, report->current);
    report->current = row;
    PhaseRow* r = &report->rows[row];
    if (r->firstFrame < 0) r->firstFrame = frame;
    r->frames++;
    if (row != STAGE_ROW) r->lastTimer = Boss()->phaseTimer;
    // Only drops are counted: an extend raises lives, and the higher count simply becomes the new
    // baseline below.
    if (Player.lives < report->lastLives) {
        r->deaths += report->lastLives - Player.lives;
        if (report->firstDeathFrame < 0) report->firstDeathFrame = frame;
    }
    // Lives also rise with extends: a continue is the question answered with play going on.
    if (report->lastContinueTimer > 0 && ContinueTimer == 0) report->continues++;
    if (BombsUsed > report->lastBombs) r->bombs += BombsUsed - report->lastBombs;
    if (Player.graze > report->lastGraze) r->grazes += Player.graze - report->lastGraze;
    if (ContinueTimer > 0 && report->gameOverFrame < 0) report->gameOverFrame = frame;
    report->lastLives = Player.lives;
    report->lastBombs = BombsUsed;
    report->lastGraze = Player.graze;
    report->lastContinueTimer = ContinueTimer;
    int bullets = CountLiveBullets();
    if (bullets > r->peakBullets) r->peakBullets = bullets;
    r->bulletSum += bullets;
    SettleMisses(report, frame);
    report->frames++;
    report->score = Player.score;
}

void FinishReport(RunReport* report, int cleared) {
    // Counts every miss still waiting, even though fewer than ten frames have followed it; this is
    // skipped when no frame was observed, because the slots were never seeded.
    for (int slot = 0; slot < MISS_SETTLE_FRAMES; slot++)
        if (report->current >= 0) CountMiss(report, slot);
    // The last phase only ended if the stage was left through its end.
    if (cleared && report->current > STAGE_ROW) CloseRow(report, report->current);
    report->cleared = cleared;
    // The run totals exist only as sums of the rows; until this runs they stay at zero.
    report->deaths = report->bombs = report->grazes = 0;
    for (const PhaseRow& row : report->rows) {
        report->deaths += row.deaths;
        report->bombs += row.bombs;
        report->grazes += row.grazes;
    }
}

int RowCaptured(const PhaseRow* row) {
    return row->ended && row->deaths == 0 && row->bombs == 0;
}

// The phase's name without its four-byte marker, as UTF-8 with JSON's quote and backslash
// escaped.
static void PhaseName(int stage, int phase, char* out, size_t size) {
    out[0] = '\0';
    // The stage row passes phase -1, which gives an empty name.
    if (stage < 0 || stage >= STAGE_COUNT || phase < 0 || phase >= PHASE_NAME_SLOTS) return;
    const char* name = PhaseNames[stage][phase];
    size_t length = strnlen(name, PHASE_NAME_BYTES);
    name += length >= 4 ? 4 : length;
    length = strnlen(name, PHASE_NAME_BYTES - 4);
    char utf8[4 * PHASE_NAME_BYTES];
    iconv_t convert = iconv_open("UTF-8", "CP932");
    char* in = const_cast<char*>(name);
    char* to = utf8;
    size_t inLeft = length, outLeft = sizeof utf8 - 1;
    // Any conversion failure, including a full output buffer, drops the whole name rather than
    // keeping part of it.
    if (convert == (iconv_t)-1 || iconv(convert, &in, &inLeft, &to, &outLeft) == (size_t)-1)
        to = utf8;
    *to = '\0';
    if (convert != (iconv_t)-1) iconv_close(convert);
    size_t n = 0;
    // n + 2 < size leaves room for an escape, the character itself and the terminator.
    for (const char* c = utf8; *c && n + 2 < size; c++) {
        if (*c == '"' || *c == '\\') out[n++] = '\\';
        out[n++] = *c;
    }
    out[n] = '\0';
}

static void WriteSummary(FILE* out, const char* name, const std::vector<int32_t>& micros,
                         const char* after) {
    TimeSummary s = Summarise(micros);
    fprintf(out, "\"%s\":{\"frames\":%d,\"mean\":%.3f,\"p99\":%.3f,\"max\":%.3f}%s", name, s.count,
            s.mean, s.p99, s.max, after);
}

static void WriteRow(FILE* out, const RunReport* report, int row, const char* after) {
    const PhaseRow* r = &report->rows[row];
    char name[4 * PHASE_NAME_BYTES];
    PhaseName(report->stage, row - 1, name, sizeof name);
    fprintf(out,
            "{\"part\":\"%s\",\"phase\":%d,\"name\":\"%s\",\"firstFrame\":%d,\"frames\":%d,"
            "\"ended\":%d,\"timedOut\":%d,\"captured\":%d,\"deaths\":%d,\"bombs\":%d,"
            "\"grazes\":%d,\"peakBullets\":%d,\"meanBullets\":%.2f,\"closest\":",
            row == STAGE_ROW ? "stage" : "phase", row - 1, row == STAGE_ROW ? "" : name,
            r->firstFrame, r->frames, r->ended, r->timedOut, RowCaptured(r), r->deaths, r->bombs,
            r->grazes, r->peakBullets, r->frames ? r->bulletSum / r->frames : 0.0);
    // JSON has no infinity, so a row without a counted miss writes null.
    if (std::isfinite(r->closest))
        fprintf(out, "%.3f}%s", r->closest, after);
    else
        fprintf(out, "null}%s", after);
}

int WriteReportJson(const RunReport* report, const char* path) {
    FILE* out = fopen(path, "w");
    if (!out) return -1;
    fprintf(out,
            "{\"stage\":%d,\"difficulty\":%d,\"player\":\"%s\",\"frames\":%d,\"cleared\":%d,"
            "\"deaths\":%d,\"bombs\":%d,\"continues\":%d,\"firstDeathFrame\":%d,"
            "\"gameOverFrame\":%d,\"score\":%d,\"grazes\":%d,\n\"rows\":[\n",
            report->stage, report->difficulty, report->player, report->frames, report->cleared,
            report->deaths, report->bombs, report->continues, report->firstDeathFrame,
            report->gameOverFrame, report->score, report->grazes);
    int last = -1;
    // The last row with frames gets no trailing comma, since rows without frames are skipped.
    for (int row = 0; row < REPORT_ROWS; row++)
        if (report->rows[row].frames) last = row;
    for (int row = 0; row <= last; row++)
        if (report->rows[row].frames) WriteRow(out, report, row, row == last ? "\n" : ",\n");
    fprintf(out, "],\n\"frameTimes\":{\"overBudget\":%d,", FramesOverBudget(&report->times));
    WriteSummary(out, "whole frame", report->times.whole, ",");
    for (int i = 0; i < PLAY_FRAME_PARTS; i++)
        WriteSummary(out, PlayFramePartNames[i], report->times.parts[i],
                     i + 1 < PLAY_FRAME_PARTS ? "," : "");
    fprintf(out, "}}\n");
    return fclose(out) == 0 ? 0 : -1;
}

static const char* EndOf(const PhaseRow* row) {
    if (!row->ended) return "-";
    if (row->timedOut) return RowCaptured(row) ? "time, clean" : "time";
    return RowCaptured(row) ? "captured" : "beaten";
}

void PrintReport(FILE* out, const RunReport* report) {
    fprintf(out,
            "stage %d, difficulty %d, %s: %s after %d frames; deaths %d (first at %d), bombs %d, "
            "continues %d, score %d, grazes %d\n",
            report->stage, report->difficulty, report->player,
            report->cleared ? "cleared" : "stopped", report->frames, report->deaths,
            report->firstDeathFrame, report->bombs, report->continues, report->score,
            report->grazes);
    fprintf(out,
            "part       first frames  end          deaths bombs  peak   mean closest grazes\n");
    for (int row = 0; row < REPORT_ROWS; row++) {
        const PhaseRow* r = &report->rows[row];
        // Rows without frames are skipped, which also keeps the mean's division from being by
        // zero.
        if (!r->frames) continue;
        char label[16], closest[16], name[4 * PHASE_NAME_BYTES];
        snprintf(label, sizeof label, row == STAGE_ROW ? "stage" : "phase %d", row - 1);
        snprintf(closest, sizeof closest, std::isfinite(r->closest) ? "%.1f" : "-", r->closest);
        PhaseName(report->stage, row - 1, name, sizeof name);
        fprintf(out, "%-9s %6d %6d  %-12s %6d %5d %5d %6.1f %7s %6d  %s\n", label, r->firstFrame,
                r->frames, row == STAGE_ROW ? "" : EndOf(r), r->deaths, r->bombs, r->peakBullets,
                r->bulletSum / r->frames, closest, r->grazes, row == STAGE_ROW ? "" : name);
    }
    PrintFrameTimes(out, &report->times, 5);
}
