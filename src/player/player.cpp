// The player's movement, hit, death-bomb window and respawn.
#include "player/player.h"

#include "boss/barrage.h"
#include "boss/boss.h"
#include "combat/items.h"
#include "combat/result.h"
#include "core/run.h"
#include "core/save.h"
#include "core/shop_items.h"
#include "core/sounds.h"
#include "core/stages.h"
#include "core/talk.h"
#include "draw/effects.h"
#include "input/input.h"
#include "platform/platform.h"

#include <cmath>

// Player state shared with the rest of the game; TimesHit counts lives lost in LoseLife and
// BombsUsed counts bombs that actually started.
PlayerRecord Player;
int32_t TimesHit;
int32_t BombsUsed;

enum { DYING_FRAMES = 30, RESPAWN_FRAMES = 60, LOST_LIFE_POWER = 380, LOST_LIFE_ITEMS = 5 };

static const double RespawnX = 230, RespawnY = 490, RespawnRise = 2, RespawnSteerBelow = 460;

// The first jacket replaces the base radius and the second scales whatever is current: none gives
// 2.0, the first alone 1.6, the second alone 1.6, both 1.28.
double PlayerHitRadius() {
    double radius = 2.0;
    if (ItemEffective(SHOP_FIRST_JACKET)) radius = 1.6;
    if (ItemEffective(SHOP_SECOND_JACKET)) radius *= 0.8;
    return radius;
}

int DeathBombWindow() {
    static const int Windows[DIFFICULTIES] = {45, 20, 10};
    // A Difficulty outside 0..2 takes the last entry, 10 frames.
    int window = Windows[Difficulty >= 0 && Difficulty <= 2 ? Difficulty : 2];
    // Each soul multiplies by 1.5 and truncates: 45 becomes 67 and then 100; 10 becomes 15 and
    // then 22.
    if (ItemEffective(SHOP_FIRST_SOUL)) window = (int)(window * 1.5);
    if (ItemEffective(SHOP_SECOND_SOUL)) window = (int)(window * 1.5);
    return window;
}

int InsidePlayField(double x, double y) {
    return x >= PLAYER_MIN_X && x <= PLAYER_MAX_X && y >= PLAYER_MIN_Y && y <= PLAYER_MAX_Y;
}

// A step is taken whole or not at all: near a wall the character stops short of it.
static void TryStep(double dx, double dy) {
    if (InsidePlayField(Player.x + dx, Player.y + dy)) {
        Player.x += dx;
        Player.y += dy;
    }
}

void MovePlayer(int state) {
    // The timer advances in every state, even those that cannot move, because HitPlayer and
    // RespawnStep time their windows from it.
    Player.stateTimer++;
    if (state != PlayerNormal && state != PlayerRespawning) return;
    int left = ButtonHeld(Left), right = ButtonHeld(Right), up = ButtonHeld(Up),
        down = ButtonHeld(Down);
    // Four walking frames, each held for 5 frames; left adds 8 and right adds 4, and left wins
    // when both are held.
    Player.spriteFrame = (FrameCounter % 20) / 5;
    if (left)
        Player.spriteFrame += 8;
    else if (right)
        Player.spriteFrame += 4;
    // Speed is divided by the slow-motion divisor and then by the diagonal factor: at normal speed
    // with no slow motion, a diagonal moves about 2.76 pixels on each axis.
    double diagonal = (left || right) && (up || down) ? sqrt(2.0) : 1.0;
    double divisor = SlowMotionDivisor();
    double step = (ButtonHeld(Slow) ? PLAYER_SLOW_SPEED : PLAYER_NORMAL_SPEED) / divisor / diagonal;
    // Axes are tried separately, so a step blocked by one wall still slides along the other;
    // holding left and right together cancels out.
    if (left) TryStep(-step, 0);
    if (right) TryStep(step, 0);
    if (down) TryStep(0, step);
    if (up) TryStep(0, -step);
}

static void LoseLife() {
    Player.lives--;
    Player.state = PlayerDying;
    PhaseSpoiled = 1;
    Player.stateTimer = 0;
    TimesHit++;
    // The power loss is floored at 0: 500 drops to 120 (level 1), and 300 drops to 0.
    Player.power = Player.power > LOST_LIFE_POWER ? Player.power - LOST_LIFE_POWER : 0;
    // Five medium power items and the list terminator, dropped once on each side above the
    // character.
    int32_t lostLifeItems[LOST_LIFE_ITEMS + 1];
    for (int i = 0; i < LOST_LIFE_ITEMS; i++) lostLifeItems[i] = PowerMedium;
    lostLifeItems[LOST_LIFE_ITEMS] = ITEM_LIST_END;
    DropItems(Player.x - 20, Player.y - 20, lostLifeItems);
    DropItems(Player.x + 20, Player.y - 20, lostLifeItems);
    VibratePad(STRONG_RUMBLE_POWER, STRONG_RUMBLE_MS);
}

int HitPlayer(int cause) {
    // The first hit only opens the death-bomb window; calls while dying or respawning do nothing.
    if (Player.state == PlayerNormal) {
        SoundRequest[SOUND_PLAYER_DEATH] = 1;
        VibratePad(STRONG_RUMBLE_POWER, STRONG_RUMBLE_MS);
        Player.state = PlayerHit;
        Player.stateTimer = 0;
        // The hit-window ring: its start angle tells which test hit, as a little variety.
        Player.ringAngle = Random(1000 + cause) / 1000.0;
        Player.ringScale = 1.0;
        return 0;
    }
    // The comparison is strict: with a 45-frame window, a life is lost only on a call made at
    // stateTimer 46 or later, unless DeathBombRescue has returned the player to normal first.
    if (Player.state == PlayerHit && Player.stateTimer > DeathBombWindow()) {
        LoseLife();
        return 1;
    }
    return 0;
}

void RespawnStep() {
    // MovePlayer increments stateTimer, so respawn happens on the first call after it passes 30.
    if (Player.state == PlayerDying && Player.stateTimer > DYING_FRAMES) {
        Player.x = RespawnX;
        Player.state = PlayerRespawning;
        Player.stateTimer = 0;
        Player.invincible = 1;
        Player.y = RespawnY;
        // Lives below zero after the loss start the continue timer.
        if (Player.lives < 0) ContinueTimer = 1;
    }
    if (Player.state == PlayerRespawning) {
        Player.y -= RespawnRise;
        int steering = ButtonHeld(Left) || ButtonHeld(Right) || ButtonHeld(Up) || ButtonHeld(Down);
        // Starting at 490 and rising 2 each call, y first drops below 460 on the sixteenth call
        // (458); holding a direction from then on ends the respawn before the 60 frames are up.
        if (Player.stateTimer == RESPAWN_FRAMES || (Player.y < RespawnSteerBelow && steering))
            Player.state = PlayerNormal;
    }
}

void ToggleForm() {
    // Any talk, result, talk frame or missing dress blocks the toggle, as does anything other than
    // a fresh Skip press in the normal state.
    if (OwnedItems[SHOP_DRESS] == 0 || Player.state != PlayerNormal ||
        StageFrame == TALK_STAGE_FRAME || TalkState != 0 || ResultTimer != 0 ||
        StageTalkRunning() || !ButtonPressed(Skip))
        return;
    SoundRequest[SOUND_FORM_CHANGE] = 1;
    Player.form = !Player.form;
    StartFormChangeBurst();
}

void DeathBombRescue() {
    // Resetting stateTimer cancels the pending hit window, and invincible starts its count at 1.
    if (Player.state != PlayerNormal && Player.state != PlayerHit) return;
    Player.state = PlayerNormal;
    Player.stateTimer = 0;
    Player.invincible = 1;
}
