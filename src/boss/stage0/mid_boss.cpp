// The river dragon's mid-boss form: the first attack of the game, and the hopping rings.
#include "boss/stage0/river_dragon.h"
#include "platform/platform.h"

// Two curling rings, then T-groups turning apart twice over.
void RiverOpening(int) {
    static const CurlingRings Rings[2] = {{140, 7, 1, 1.5, 2.2}, {80, 14, 1, 1.5, 2.2}};
    const CurlingRings* c = &Rings[HardBarrage()];
    int s = PhaseTime() % c->cycle;
    if (s == 0) {
        RiverDragon.curlAim = AimAngle();
        double aim = RiverDragon.curlAim;
        if (!FireRing(c->ringKind, 0, c->ringCount, aim, c->ringSpeed, TAG_CURL_LEFT) ||
            !FireRing(c->ringKind, 1, c->ringCount, aim, c->ringSpeed, TAG_CURL_RIGHT))
            return;
    }
    if (s % 2 == 0 && s < 15) FireTurningGroups(1, 1, s, 0, c->groupSpeed);
    if (s % 2 == 0 && s >= 15 && s < 30) {
        FireTurningGroups(1, 1, s - 15, 0.1309, c->groupSpeed);
        FireTurningGroups(1, 1, s - 15, -0.1309, c->groupSpeed);
    }
    CurlBothWays();
}

struct HoppingConstants {
    int ringCount, streamEvery;
    double ringSpeed, streamSpeed;
};

// Five hops with an aimed ring each, then a turning stream and aimed spreads from the middle.
void HoppingRings(int) {
    static const HoppingConstants Hops[2] = {{12, 4, 2.0, 3.0}, {18, 3, 2.3, 3.4}};
    const HoppingConstants* h = &Hops[HardBarrage()];
    Enemy* boss = Boss();
    int s = PhaseTime() % 300;
    if (s < 150 && s % 30 == 0) {
        boss->targetX = 50 + Random(350);
        boss->targetY = 20 + Random(200);
        if (!FireRing(3, 0, h->ringCount, AimAngle(), h->ringSpeed, 0)) return;
        PlayFiringSound();
    }
    if (s == 150) {
        boss->targetX = 220;
        boss->targetY = 120;
        RiverDragon.streamAngle = AimAngle();
    }
    if (s > 150 && s % h->streamEvery == 0) {
        RiverDragon.streamAngle += 0.21;
        if (!FireBossBullet(15, 2, boss->x, boss->y, RiverDragon.streamAngle, h->streamSpeed))
            return;
    }
    if (s > 150 && s % 25 == 0) {
        double aim = AimAngle(), speed = 2.4 + Random(600) / 1000.0;
        for (int k = -1; k <= 1; k++)
            if (!FireBossBullet(0, 4, boss->x, boss->y, aim + k * 0.2, speed)) return;
        PlayFiringSound();
    }
}
