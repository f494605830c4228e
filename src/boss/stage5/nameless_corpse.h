// The extra stage's bosses, the nameless corpse and its mid-boss form: what their files share.
#pragma once
#include "boss/barrage_kit.h"
#include "bullet/shot_pattern_kit.h" // AimFrom: the bearing from a point to the player

enum { STAGE5_PHASES = 22, KALEIDOSCOPE_STREAMS = 4, MIRROR_EMITTERS = 3, GARDEN_CORNERS = 4 };

// What the corpse's routines keep from frame to frame; each routine sets its own values when its
// phase or cycle begins, and stage start clears them.
struct NamelessCorpseScratch {
    int32_t streamPeriod[KALEIDOSCOPE_STREAMS]; // the kaleidoscope's four streams' periods
    double volleyAim;                           // an aim taken as a volley or burst begins
    double bearing;                             // a turning bearing kept across volleys
    double emitterX[2], emitterY[2];            // the stepping emitters of the mind spell
    int32_t volley;                             // volleys fired in the current cycle
    int32_t waveCount;                          // the survival wave's bullets per fan
    double gardenX[GARDEN_CORNERS], gardenY[GARDEN_CORNERS]; // the box garden's corner emitters
};
extern NamelessCorpseScratch NamelessCorpse;

// Tags of the stage's steered bullets; the chasing seeds carry protected tags.
enum {
    TAG_BENDING_RING = 1,
    TAG_SUN_RAY = 2,
    TAG_MESSAGE_OUT = 3,
    TAG_MESSAGE_WAIT = 4,
    TAG_FAN_LEFT = 5,
    TAG_FAN_RIGHT = 6,
    TAG_SURVIVAL_WAVE = 7,
    TAG_CHASER_SPARK = 8,
    TAG_FAST_SEED = PROTECTED_TAG,
    TAG_SLOW_SEED = PROTECTED_TAG + 1
};

// An aimed-style fan of count bullets gap apart about angle from (x, y); 0 when the pool ran out.
int FireFanFrom(int kind, int colour, double x, double y, int count, double angle, double gap,
                double speed);

void TurningRings(int);
void EddyGap(int);
void BanditDive(int);
void RisingFans(int);
void VortexSerum(int);
void CrazyChaser(int);
void CrazyChaserSeeds(int);
void KaleidoscopeStreams(int);
void TabledFans(int);
void SkyAnswer(int);
void OtherworldSun(int);
void HollowMessage(int);
void ConcentricRings(int);
void AlleywayBattle(int);
void FrenzyFanDance(int);
void TrueAndFalseRain(int);
void SweepingTenRings(int);
void MirrorWorld(int);
void MindAndKnowledge(int);
void BrokenWorld(int);
void BoxGarden(int);
