// The recipes of the sound effects: for each, its layers, the volume the game plays it at and
// where its peak should sit in the game's mix.
#include "effect_table.h"

// These one-letter aliases of the sound kinds keep each layer record within two wrapped lines.
// They cover sine, triangle, square, noise and crackle; SOUND_PLUCK has no alias and is spelled
// out in full. C++ designated initializers must follow the member order of SoundLayer, so any
// field added to a record has to sit in that order or the table will not compile. Every field a
// record leaves out takes its default member initializer or zero.
enum { S = SOUND_SINE, T = SOUND_TRIANGLE, Q = SOUND_SQUARE, N = SOUND_NOISE, C = SOUND_CRACKLE };
// These are short names for the BiquadKind values of dsp.h. Across the table only noise and
// crackle layers name a filter kind: every crackle layer is band-passed, low-pass appears only on
// noise layers, and high-pass appears only on the noise of TitleChimes. The triangle and square
// layers that set filterHz (EnemyShot, Refusal, Siren) name no kind.
enum { LP = BIQUAD_LOWPASS, HP = BIQUAD_HIGHPASS, BP = BIQUAD_BANDPASS };

// The layer records are wrapped by hand: the formatter would give every field a line.
// clang-format off
// The player's shot: a muffled puff, short and low, to be heard for an hour.
static const SoundLayer PlayerShot[] = {
    {.kind = N, .length = 0.05f, .fromHz = 2000, .toHz = 1300, .level = 1, .attack = 0.003f,
     .decay = 0.012f, .filter = BP, .q = 1.2f},
    {.kind = S, .length = 0.05f, .fromHz = 620, .toHz = 500, .level = 0.35f, .attack = 0.003f,
     .decay = 0.014f},
};
// Graze: a light brush, no sharp top.
static const SoundLayer GrazeTick[] = {
    {.kind = N, .length = 0.03f, .fromHz = 3600, .toHz = 3000, .level = 1, .attack = 0.002f,
     .decay = 0.006f, .filter = BP, .q = 2},
    {.kind = S, .length = 0.03f, .fromHz = 2400, .toHz = 2400, .level = 0.2f, .attack = 0.002f,
     .decay = 0.007f},
};
// Both layers last 0.05 and open with a 0.001 attack, the smallest attack used anywhere in the
// table. The band-passed noise falls from 1200 to 700, while the sine under it falls from 240 to
// 140 at 0.6 of its level. The table plays this as "hit" with LAYER_LUFS and a topHz of 4000.
static const SoundLayer HitTick[] = {
    {.kind = N, .length = 0.05f, .fromHz = 1200, .toHz = 700, .level = 1, .attack = 0.001f,
     .decay = 0.012f, .filter = BP, .q = 1.5f},
    {.kind = S, .length = 0.05f, .fromHz = 240, .toHz = 140, .level = 0.6f, .attack = 0.001f,
     .decay = 0.015f},
};
// The boss is nearly beaten: the hit rings brighter.
static const SoundLayer FinalHit[] = {
    {.kind = S, .length = 0.08f, .fromHz = 1760, .toHz = 1700, .level = 1, .attack = 0.001f,
     .decay = 0.022f, .fmRatio = 1.41f, .fmIndex = 2},
    {.kind = N, .length = 0.03f, .fromHz = 3000, .toHz = 3000, .level = 0.6f, .attack = 0.001f,
     .decay = 0.008f, .filter = BP, .q = 3},
};
// A triangle falls from 1100 to 450, more than an octave, with filterHz 3000 but no filter kind.
// Under it sits a short band-passed noise at 0.3 of the level. Its entry, "enemy_shot", sets its
// peak at -14 and passes no loudness, so MakeSoundEffect gives it 0.
static const SoundLayer EnemyShot[] = {
    {.kind = T, .length = 0.09f, .fromHz = 1100, .toHz = 450, .level = 1, .attack = 0.002f,
     .decay = 0.03f, .filterHz = 3000},
    {.kind = N, .length = 0.03f, .fromHz = 2500, .toHz = 2500, .level = 0.3f, .attack = 0.001f,
     .decay = 0.008f, .filter = BP, .q = 1},
};
// Three layers sound together: a sine falling from 320 to 70, a low-passed noise falling from 3000
// to 600, and a crackle. The crackle's own fromHz and toHz, 250 to 100, are set apart from its
// filter's 3000. The noise, at 0.2, is the longest of the three. The crackle names no attack, like
// every crackle layer in the table.
static const SoundLayer EnemyDeath[] = {
    {.kind = S, .length = 0.18f, .fromHz = 320, .toHz = 70, .level = 1, .attack = 0.001f,
     .decay = 0.05f},
    {.kind = N, .length = 0.2f, .fromHz = 3000, .toHz = 600, .level = 0.8f, .attack = 0.001f,
     .decay = 0.05f, .filter = LP, .q = 0.8f},
    {.kind = C, .length = 0.15f, .fromHz = 250, .toHz = 100, .level = 0.5f, .decay = 0.06f,
     .filter = BP, .filterHz = 3000, .q = 1},
};
// Two steady notes, since each has equal fromHz and toHz: 1568 at 0.8, then 2093 at full level.
// The second start, 0.035, is less than the first note's length of 0.05, so the notes overlap;
// moving it past 0.05 would leave a gap between them.
static const SoundLayer ItemGet[] = {
    {.kind = S, .length = 0.05f, .fromHz = 1568, .toHz = 1568, .level = 0.8f, .attack = 0.004f,
     .decay = 0.02f},
    {.kind = S, .start = 0.035f, .length = 0.09f, .fromHz = 2093, .toHz = 2093, .level = 1,
     .attack = 0.004f, .decay = 0.03f},
};
// Power-up: a rising chime.
static const SoundLayer ItemSuperGet[] = {
    {.kind = S, .length = 0.35f, .fromHz = 1047, .toHz = 1047, .level = 0.8f, .attack = 0.002f,
     .decay = 0.12f, .fmRatio = 2, .fmIndex = 1.2f},
    {.kind = S, .start = 0.06f, .length = 0.35f, .fromHz = 1319, .toHz = 1319, .level = 0.8f,
     .attack = 0.002f, .decay = 0.12f, .fmRatio = 2, .fmIndex = 1.2f},
    {.kind = S, .start = 0.12f, .length = 0.35f, .fromHz = 1568, .toHz = 1568, .level = 0.8f,
     .attack = 0.002f, .decay = 0.12f, .fmRatio = 2, .fmIndex = 1.2f},
    {.kind = S, .start = 0.18f, .length = 0.45f, .fromHz = 2093, .toHz = 2093, .level = 1,
     .attack = 0.002f, .decay = 0.16f, .fmRatio = 2, .fmIndex = 1.2f},
};
// Extend: plucked strings climbing to a ringing top.
static const SoundLayer ExtraLife[] = {
    {.kind = SOUND_PLUCK, .start = 0.0f, .fromHz = 784, .level = 0.8f, .decay = 0.2f,
     .brightness = 0.6f},
    {.kind = SOUND_PLUCK, .start = 0.08f, .fromHz = 988, .level = 0.8f, .decay = 0.2f,
     .brightness = 0.6f},
    {.kind = SOUND_PLUCK, .start = 0.16f, .fromHz = 1175, .level = 0.8f, .decay = 0.2f,
     .brightness = 0.6f},
    {.kind = SOUND_PLUCK, .start = 0.24f, .fromHz = 1568, .level = 1, .decay = 0.35f,
     .brightness = 0.7f},
    {.kind = S, .start = 0.24f, .length = 0.8f, .fromHz = 3136, .toHz = 3136, .level = 0.25f,
     .attack = 0.005f, .decay = 0.25f, .fmRatio = 2, .fmIndex = 0.8f},
};
// The main sine falls from 880 to 110, a ratio of 8 and so three octaves, with fmRatio 0.5 and
// fmIndex 3. The low-passed noise, at 0.8, is the longest of the three layers. The short sine from
// 160 to 60 lasts only 0.3.
static const SoundLayer PlayerDeath[] = {
    {.kind = S, .length = 0.75f, .fromHz = 880, .toHz = 110, .level = 1, .attack = 0.005f,
     .decay = 0.25f, .fmRatio = 0.5f, .fmIndex = 3},
    {.kind = N, .length = 0.8f, .fromHz = 4000, .toHz = 300, .level = 0.8f, .attack = 0.002f,
     .decay = 0.25f, .filter = LP, .q = 0.9f},
    {.kind = S, .length = 0.3f, .fromHz = 160, .toHz = 60, .level = 0.7f, .attack = 0.002f,
     .decay = 0.1f},
};
// Bomb cast: a rising magical whoosh.
static const SoundLayer BombCast[] = {
    {.kind = N, .length = 0.6f, .fromHz = 300, .toHz = 3000, .level = 1, .attack = 0.3f,
     .release = 0.2f, .filter = BP, .q = 2},
    {.kind = S, .length = 0.6f, .fromHz = 220, .toHz = 880, .level = 0.4f, .attack = 0.25f,
     .release = 0.2f, .fmRatio = 2, .fmIndex = 1},
};
// The bomb's big swell: sub drop, gong and rushing air.
static const SoundLayer BombSwell[] = {
    {.kind = S, .length = 1.8f, .fromHz = 60, .toHz = 45, .level = 1, .attack = 0.01f,
     .decay = 0.6f},
    {.kind = N, .length = 1.8f, .fromHz = 2500, .toHz = 200, .level = 0.9f, .attack = 0.02f,
     .decay = 0.5f, .filter = LP, .q = 0.8f},
    {.kind = S, .length = 1.8f, .fromHz = 110, .toHz = 108, .level = 0.6f, .attack = 0.003f,
     .decay = 0.7f, .fmRatio = 1.4f, .fmIndex = 4},
    {.kind = C, .length = 1.2f, .fromHz = 80, .toHz = 30, .level = 0.3f, .decay = 0.4f,
     .filter = BP, .filterHz = 2000, .q = 1},
};
// One bomb circle lands.
static const SoundLayer BombImpact[] = {
    {.kind = S, .length = 0.5f, .fromHz = 120, .toHz = 45, .level = 1, .attack = 0.001f,
     .decay = 0.15f},
    {.kind = N, .length = 0.5f, .fromHz = 5000, .toHz = 300, .level = 0.7f, .attack = 0.001f,
     .decay = 0.12f, .filter = LP, .q = 0.8f},
};
// A spell is declared: a sweeping "shing" over a low gong.
static const SoundLayer SpellDeclared[] = {
    {.kind = N, .length = 0.5f, .fromHz = 2000, .toHz = 8000, .level = 0.5f, .attack = 0.05f,
     .decay = 0.2f, .filter = BP, .q = 4},
    {.kind = S, .length = 1.2f, .fromHz = 1320, .toHz = 1320, .level = 0.5f, .attack = 0.003f,
     .decay = 0.4f, .fmRatio = 2.76f, .fmIndex = 2},
    {.kind = S, .length = 1.2f, .fromHz = 165, .toHz = 163, .level = 0.9f, .attack = 0.003f,
     .decay = 0.5f, .fmRatio = 1.4f, .fmIndex = 2},
};
// Five layers come in two waves: two carry a start of 0.35, while the other three name none. The
// late noise ends at 0.35 plus 1.8, or 2.15, and the late sine at 1.85. Both are shorter than the
// 2.6 length of the first noise layer, the longest in this record.
static const SoundLayer BossDeath[] = {
    {.kind = S, .length = 2.5f, .fromHz = 70, .toHz = 30, .level = 1, .attack = 0.005f,
     .decay = 0.8f},
    {.kind = N, .length = 2.6f, .fromHz = 6000, .toHz = 150, .level = 0.9f, .attack = 0.003f,
     .decay = 0.7f, .filter = LP, .q = 0.8f},
    {.kind = C, .length = 1.8f, .fromHz = 120, .toHz = 40, .level = 0.35f, .decay = 0.6f,
     .filter = BP, .filterHz = 2500, .q = 1},
    {.kind = S, .start = 0.35f, .length = 1.5f, .fromHz = 140, .toHz = 40, .level = 0.6f,
     .attack = 0.002f, .decay = 0.4f},
    {.kind = N, .start = 0.35f, .length = 1.8f, .fromHz = 3000, .toHz = 200, .level = 0.6f,
     .attack = 0.002f, .decay = 0.5f, .filter = LP, .q = 0.8f},
};
// Menu confirm: two plucked notes and a wooden tap.
static const SoundLayer MenuConfirm[] = {
    {.kind = SOUND_PLUCK, .fromHz = 880, .level = 1, .decay = 0.1f, .brightness = 0.6f},
    {.kind = SOUND_PLUCK, .start = 0.05f, .fromHz = 1319, .level = 0.8f, .decay = 0.12f,
     .brightness = 0.6f},
    {.kind = N, .length = 0.02f, .fromHz = 1800, .toHz = 1800, .level = 0.4f, .attack = 0.001f,
     .decay = 0.004f, .filter = BP, .q = 3},
};
// Refusal: a dull falling two-note buzz.
static const SoundLayer Refusal[] = {
    {.kind = Q, .length = 0.14f, .fromHz = 220, .toHz = 196, .level = 0.8f, .attack = 0.005f,
     .release = 0.02f, .filterHz = 1200},
    {.kind = Q, .start = 0.15f, .length = 0.22f, .fromHz = 165, .toHz = 147, .level = 0.8f,
     .attack = 0.005f, .release = 0.05f, .filterHz = 1000},
};
// The title appears: a rising cascade of chimes on the yo scale over a soft fifth.
static const SoundLayer TitleChimes[] = {
    {.kind = S, .start = 0.00f, .length = 1.2f, .fromHz = 1047, .toHz = 1047, .level = 0.6f,
     .attack = 0.003f, .decay = 0.5f, .fmRatio = 3.5f, .fmIndex = 0.8f},
    {.kind = S, .start = 0.09f, .length = 1.2f, .fromHz = 1175, .toHz = 1175, .level = 0.6f,
     .attack = 0.003f, .decay = 0.5f, .fmRatio = 3.5f, .fmIndex = 0.8f},
    {.kind = S, .start = 0.18f, .length = 1.2f, .fromHz = 1397, .toHz = 1397, .level = 0.6f,
     .attack = 0.003f, .decay = 0.5f, .fmRatio = 3.5f, .fmIndex = 0.8f},
    {.kind = S, .start = 0.27f, .length = 1.2f, .fromHz = 1568, .toHz = 1568, .level = 0.6f,
     .attack = 0.003f, .decay = 0.5f, .fmRatio = 3.5f, .fmIndex = 0.8f},
    {.kind = S, .start = 0.36f, .length = 1.2f, .fromHz = 1760, .toHz = 1760, .level = 0.6f,
     .attack = 0.003f, .decay = 0.5f, .fmRatio = 3.5f, .fmIndex = 0.8f},
    {.kind = S, .start = 0.45f, .length = 1.6f, .fromHz = 2093, .toHz = 2093, .level = 0.7f,
     .attack = 0.003f, .decay = 0.7f, .fmRatio = 3.5f, .fmIndex = 0.8f},
    {.kind = S, .start = 0.54f, .length = 2.0f, .fromHz = 2349, .toHz = 2349, .level = 0.7f,
     .attack = 0.003f, .decay = 0.9f, .fmRatio = 3.5f, .fmIndex = 0.8f},
    {.kind = N, .length = 2.4f, .fromHz = 7000, .toHz = 7000, .level = 0.15f, .attack = 0.5f,
     .decay = 0.8f, .release = 0.5f, .filter = HP, .q = 0.7f},
    {.kind = S, .length = 2.6f, .fromHz = 262, .toHz = 262, .level = 0.25f, .attack = 0.4f,
     .decay = 1.0f, .release = 0.5f},
    {.kind = S, .length = 2.6f, .fromHz = 392, .toHz = 392, .level = 0.2f, .attack = 0.4f,
     .decay = 1.0f, .release = 0.5f},
};
// Bullets change course: a quick upward shimmer.
static const SoundLayer BulletChange[] = {
    {.kind = S, .length = 0.25f, .fromHz = 600, .toHz = 1800, .level = 1, .attack = 0.01f,
     .decay = 0.1f, .fmRatio = 1.5f, .fmIndex = 2},
    {.kind = S, .start = 0.03f, .length = 0.25f, .fromHz = 900, .toHz = 2700, .level = 0.5f,
     .attack = 0.01f, .decay = 0.1f, .fmRatio = 1.5f, .fmIndex = 1},
};
// The phase timer's last seconds: a woodblock tick.
static const SoundLayer TimerTick[] = {
    {.kind = S, .length = 0.06f, .fromHz = 1000, .toHz = 980, .level = 1, .attack = 0.001f,
     .decay = 0.012f},
    {.kind = S, .length = 0.03f, .fromHz = 2400, .toHz = 2400, .level = 0.5f, .attack = 0.001f,
     .decay = 0.006f},
    {.kind = N, .length = 0.02f, .fromHz = 1500, .toHz = 1500, .level = 0.4f, .attack = 0.001f,
     .decay = 0.004f, .filter = BP, .q = 4},
};
// Warning siren: a rounded rise and fall, never a shriek.
static const SoundLayer Siren[] = {
    {.kind = T, .length = 1.4f, .fromHz = 760, .toHz = 760, .level = 1, .attack = 0.05f,
     .release = 0.25f, .filterHz = 2500, .vibratoHz = 1.6f, .vibratoSemitones = 4},
    {.kind = S, .length = 1.4f, .fromHz = 380, .toHz = 380, .level = 0.4f, .attack = 0.05f,
     .release = 0.25f, .vibratoHz = 1.6f, .vibratoSemitones = 4},
};
// Firework launch: a thump, then a rising whistle with a little hiss.
static const SoundLayer FireworkLaunch[] = {
    {.kind = S, .length = 0.15f, .fromHz = 150, .toHz = 70, .level = 0.8f, .attack = 0.001f,
     .decay = 0.04f},
    {.kind = S, .length = 1.3f, .fromHz = 900, .toHz = 2200, .level = 0.6f, .attack = 0.05f,
     .release = 0.3f, .vibratoHz = 9, .vibratoSemitones = 0.3f},
    {.kind = N, .length = 1.3f, .fromHz = 1000, .toHz = 2500, .level = 0.5f, .attack = 0.1f,
     .release = 0.3f, .filter = BP, .q = 6},
};
// A sine falling from 90 to 35 and a low-passed noise falling from 4000 to 250 name no start. The
// crackle starts at 0.1 and lasts 1.4, so at 1.5 it outlasts the noise's 1.2 and the sine's 1.0.
static const SoundLayer FireworkBurst[] = {
    {.kind = S, .length = 1.0f, .fromHz = 90, .toHz = 35, .level = 1, .attack = 0.001f,
     .decay = 0.25f},
    {.kind = N, .length = 1.2f, .fromHz = 4000, .toHz = 250, .level = 0.8f, .attack = 0.001f,
     .decay = 0.3f, .filter = LP, .q = 0.8f},
    {.kind = C, .start = 0.1f, .length = 1.4f, .fromHz = 150, .toHz = 60, .level = 0.5f,
     .decay = 0.6f, .filter = BP, .filterHz = 4500, .q = 1},
};
// Rainbow: a pentatonic glissando of plucks over a soft shimmer.
static const SoundLayer Rainbow[] = {
    {.kind = SOUND_PLUCK, .start = 0.00f, .fromHz = 523, .level = 0.7f, .decay = 0.25f,
     .brightness = 0.5f},
    {.kind = SOUND_PLUCK, .start = 0.05f, .fromHz = 587, .level = 0.7f, .decay = 0.25f,
     .brightness = 0.5f},
    {.kind = SOUND_PLUCK, .start = 0.10f, .fromHz = 659, .level = 0.7f, .decay = 0.25f,
     .brightness = 0.5f},
    {.kind = SOUND_PLUCK, .start = 0.15f, .fromHz = 784, .level = 0.7f, .decay = 0.25f,
     .brightness = 0.5f},
    {.kind = SOUND_PLUCK, .start = 0.20f, .fromHz = 880, .level = 0.7f, .decay = 0.25f,
     .brightness = 0.5f},
    {.kind = SOUND_PLUCK, .start = 0.25f, .fromHz = 1047, .level = 0.7f, .decay = 0.25f,
     .brightness = 0.5f},
    {.kind = SOUND_PLUCK, .start = 0.30f, .fromHz = 1175, .level = 0.7f, .decay = 0.25f,
     .brightness = 0.5f},
    {.kind = SOUND_PLUCK, .start = 0.35f, .fromHz = 1319, .level = 0.7f, .decay = 0.28f,
     .brightness = 0.5f},
    {.kind = SOUND_PLUCK, .start = 0.40f, .fromHz = 1568, .level = 0.7f, .decay = 0.3f,
     .brightness = 0.5f},
    {.kind = SOUND_PLUCK, .start = 0.45f, .fromHz = 1760, .level = 0.8f, .decay = 0.35f,
     .brightness = 0.5f},
    {.kind = S, .length = 1.6f, .fromHz = 2093, .toHz = 2093, .level = 0.15f, .attack = 0.4f,
     .decay = 0.6f, .release = 0.4f, .vibratoHz = 6, .vibratoSemitones = 0.15f},
};
// Transformation: a bright sweep and three bells.
static const SoundLayer Transform[] = {
    {.kind = S, .length = 0.5f, .fromHz = 300, .toHz = 1200, .level = 0.8f, .attack = 0.05f,
     .decay = 0.25f, .fmRatio = 2, .fmIndex = 1.5f},
    {.kind = S, .start = 0.15f, .length = 0.5f, .fromHz = 1568, .toHz = 1568, .level = 0.5f,
     .attack = 0.002f, .decay = 0.2f, .fmRatio = 3.5f, .fmIndex = 0.7f},
    {.kind = S, .start = 0.25f, .length = 0.5f, .fromHz = 2093, .toHz = 2093, .level = 0.5f,
     .attack = 0.002f, .decay = 0.2f, .fmRatio = 3.5f, .fmIndex = 0.7f},
    {.kind = S, .start = 0.35f, .length = 0.6f, .fromHz = 2637, .toHz = 2637, .level = 0.5f,
     .attack = 0.002f, .decay = 0.25f, .fmRatio = 3.5f, .fmIndex = 0.7f},
    {.kind = N, .length = 0.7f, .fromHz = 5000, .toHz = 9000, .level = 0.2f, .attack = 0.2f,
     .decay = 0.2f, .release = 0.1f, .filter = BP, .q = 2},
};
// Freezing: icy partials with crackle.
static const SoundLayer Freeze[] = {
    {.kind = S, .length = 2.0f, .fromHz = 2637, .toHz = 2637, .level = 0.4f, .attack = 0.3f,
     .decay = 1.2f, .release = 0.3f, .fmRatio = 1.5f, .fmIndex = 1, .vibratoHz = 5,
     .vibratoSemitones = 0.2f},
    {.kind = S, .start = 0.1f, .length = 1.9f, .fromHz = 3136, .toHz = 3136, .level = 0.3f,
     .attack = 0.3f, .decay = 1.2f, .release = 0.3f, .fmRatio = 1.5f, .fmIndex = 1, .vibratoHz = 4,
     .vibratoSemitones = 0.2f},
    {.kind = C, .length = 2.0f, .fromHz = 40, .toHz = 20, .level = 0.6f, .decay = 1.0f,
     .filter = BP, .filterHz = 6000, .q = 1},
    {.kind = N, .length = 2.0f, .fromHz = 7000, .toHz = 7000, .level = 0.2f, .attack = 0.5f,
     .decay = 1.0f, .release = 0.3f, .filter = BP, .q = 5},
};
// The boss's charge (the effect lasts 200 frames): a swelling hum and rising air.
static const SoundLayer Charge[] = {
    {.kind = S, .length = 3.2f, .fromHz = 110, .toHz = 440, .level = 0.7f, .attack = 2.8f,
     .release = 0.3f, .fmRatio = 2, .fmIndex = 1.5f},
    {.kind = S, .length = 3.2f, .fromHz = 220, .toHz = 880, .level = 0.4f, .attack = 2.8f,
     .release = 0.3f, .vibratoHz = 6, .vibratoSemitones = 0.15f},
    {.kind = N, .length = 3.2f, .fromHz = 400, .toHz = 3000, .level = 0.35f, .attack = 2.8f,
     .release = 0.3f, .filter = BP, .q = 3},
};
// Bullet art: one soft blip per drawing; it may restart every frame.
static const SoundLayer ArtPoint[] = {
    {.kind = S, .length = 0.03f, .fromHz = 1200, .toHz = 1200, .level = 1, .attack = 0.003f,
     .decay = 0.008f},
};
// The sine falls from 2400 to 600, a ratio of 4 and so two octaves, with fmRatio 0.5 and fmIndex
// 2. The band-passed noise from 4000 to 1500 lasts 0.12, a little over half the sine's 0.22.
static const SoundLayer Laser[] = {
    {.kind = S, .length = 0.22f, .fromHz = 2400, .toHz = 600, .level = 1, .attack = 0.002f,
     .decay = 0.08f, .fmRatio = 0.5f, .fmIndex = 2},
    {.kind = N, .length = 0.12f, .fromHz = 4000, .toHz = 1500, .level = 0.3f, .attack = 0.001f,
     .decay = 0.03f, .filter = BP, .q = 2},
};
// Something set down: a wooden knock.
static const SoundLayer Knock[] = {
    {.kind = S, .length = 0.08f, .fromHz = 420, .toHz = 380, .level = 1, .attack = 0.001f,
     .decay = 0.018f},
    {.kind = S, .length = 0.04f, .fromHz = 1100, .toHz = 1100, .level = 0.4f, .attack = 0.001f,
     .decay = 0.008f},
    {.kind = N, .length = 0.02f, .fromHz = 2000, .toHz = 2000, .level = 0.3f, .attack = 0.001f,
     .decay = 0.004f, .filter = BP, .q = 2},
};
// A star mine gushing sparks.
static const SoundLayer Gush[] = {
    {.kind = N, .length = 2.0f, .fromHz = 1500, .toHz = 2500, .level = 0.5f, .attack = 0.05f,
     .release = 0.3f, .filter = BP, .q = 1},
    {.kind = C, .length = 2.0f, .fromHz = 300, .toHz = 300, .level = 0.6f, .release = 0.3f,
     .filter = BP, .filterHz = 3500, .q = 1},
};
// Two steady notes, 1976 then 2637, share fmRatio 2 and fmIndex 1. The second starts at 0.08,
// before the first's 0.12 ends, and runs for 0.4 with a decay of 0.15, against the first note's
// 0.05.
static const SoundLayer Coin[] = {
    {.kind = S, .length = 0.12f, .fromHz = 1976, .toHz = 1976, .level = 0.8f, .attack = 0.001f,
     .decay = 0.05f, .fmRatio = 2, .fmIndex = 1},
    {.kind = S, .start = 0.08f, .length = 0.4f, .fromHz = 2637, .toHz = 2637, .level = 1,
     .attack = 0.001f, .decay = 0.15f, .fmRatio = 2, .fmIndex = 1},
};
// An axe in a tree.
static const SoundLayer Chop[] = {
    {.kind = S, .length = 0.15f, .fromHz = 180, .toHz = 120, .level = 1, .attack = 0.001f,
     .decay = 0.04f},
    {.kind = N, .length = 0.18f, .fromHz = 900, .toHz = 900, .level = 0.9f, .attack = 0.001f,
     .decay = 0.03f, .filter = BP, .q = 1.5f},
    {.kind = N, .start = 0.005f, .length = 0.08f, .fromHz = 3000, .toHz = 3000, .level = 0.4f,
     .attack = 0.001f, .decay = 0.015f, .filter = BP, .q = 2},
};
// Bought: plucked notes and a coin's glint.
static const SoundLayer Bought[] = {
    {.kind = SOUND_PLUCK, .fromHz = 1319, .level = 0.8f, .decay = 0.12f, .brightness = 0.6f},
    {.kind = SOUND_PLUCK, .start = 0.07f, .fromHz = 1760, .level = 0.8f, .decay = 0.12f,
     .brightness = 0.6f},
    {.kind = SOUND_PLUCK, .start = 0.14f, .fromHz = 2637, .level = 0.8f, .decay = 0.15f,
     .brightness = 0.6f},
    {.kind = S, .start = 0.14f, .length = 0.5f, .fromHz = 3136, .toHz = 3136, .level = 0.3f,
     .attack = 0.001f, .decay = 0.2f, .fmRatio = 2, .fmIndex = 1},
};
// The end: a temple bell, its partials fading at their own pace.
static const SoundLayer TempleBell[] = {
    {.kind = S, .length = 4.5f, .fromHz = 55, .toHz = 55, .level = 0.5f, .attack = 0.01f,
     .decay = 2.5f},
    {.kind = S, .length = 4.5f, .fromHz = 110, .toHz = 110, .level = 1, .attack = 0.003f,
     .decay = 2.0f, .fmRatio = 1.4f, .fmIndex = 1.5f},
    {.kind = S, .length = 4.0f, .fromHz = 132, .toHz = 132, .level = 0.6f, .attack = 0.003f,
     .decay = 1.5f, .vibratoHz = 0.8f, .vibratoSemitones = 0.05f},
    {.kind = S, .length = 3.5f, .fromHz = 165, .toHz = 165, .level = 0.4f, .attack = 0.003f,
     .decay = 1.2f},
    {.kind = S, .length = 3.0f, .fromHz = 220, .toHz = 220, .level = 0.3f, .attack = 0.003f,
     .decay = 0.8f},
    {.kind = S, .length = 2.0f, .fromHz = 297, .toHz = 297, .level = 0.2f, .attack = 0.003f,
     .decay = 0.5f},
    {.kind = N, .length = 0.05f, .fromHz = 800, .toHz = 800, .level = 0.3f, .attack = 0.001f,
     .decay = 0.01f, .filter = BP, .q = 1},
};

// clang-format on

template <int count>
static constexpr SoundEffect MakeSoundEffect(const char* name, int volume, float peak, float topHz,
                                             const SoundLayer (&layers)[count],
                                             float loudness = 0) {
    // The count template argument is deduced from the array reference, so each entry's layer count
    // always matches its array: PlayerShot gives 2 and TitleChimes gives 10. A pointer in place of
    // an array would not compile. The braced return follows SoundEffect's member order, with
    // loudness before topHz and the layers and their count last. That differs from the parameter
    // order, where topHz comes before the layers and loudness trails with a default of 0.
    return {name, volume, peak, loudness, topHz, layers, count};
}

// Where the effects the player must hear sit while they sound, against the music's -18 LUFS.
// Heard alone, each stands a little over the music. The graze comes in bursts of dozens while
// bullets stream past, so it sits at the music's level. The shot plays all through a stage and
// the hit starts again every frame that shots land, so in play each is a steady layer: they sit
// under the music, where they are still heard in their own high bands, and leave the whole mix
// its room.
static const float MUST_HEAR_LUFS = -16.0f;
// One LU below the music's -18 and four above LAYER_LUFS; only "graze" uses it.
static const float GRAZE_LUFS = -19.0f;
// Five LU under the music and seven under MUST_HEAR_LUFS, the quietest of the three targets. It is
// used by "cshot", "hit" and "final_hit".
static const float LAYER_LUFS = -23.0f;

// Each of the 35 entries is built by MakeSoundEffect from a name, a volume, a peak, a topHz and a
// layer array. Seven take MUST_HEAR_LUFS, three take LAYER_LUFS and one takes GRAZE_LUFS; the
// other 24 pass none and get 0. Volumes here run from 25 to 255, and peaks from -18 to -5.
// Literals such as -9.3 are doubles converted to the float parameter. A new effect needs one line
// here plus its layer array above; SoundEffectCount follows on its own.
const SoundEffect SoundEffects[] = {
    MakeSoundEffect("cshot", 38, -9.3, 4500, PlayerShot, LAYER_LUFS),
    MakeSoundEffect("graze", 38, -9.3, 6500, GrazeTick, GRAZE_LUFS),
    MakeSoundEffect("hit", 38, -9.3, 4000, HitTick, LAYER_LUFS),
    MakeSoundEffect("final_hit", 38, -10, 9000, FinalHit, LAYER_LUFS),
    MakeSoundEffect("enemy_shot", 38, -14, 6000, EnemyShot),
    MakeSoundEffect("enemy_death_", 38, -9.3, 8000, EnemyDeath, MUST_HEAR_LUFS),
    MakeSoundEffect("item_get", 38, -9.3, 0, ItemGet, MUST_HEAR_LUFS),
    MakeSoundEffect("item_superget", 25, -11.1, 0, ItemSuperGet),
    MakeSoundEffect("1up", 255, -5, 10000, ExtraLife, MUST_HEAR_LUFS),
    MakeSoundEffect("char_death", 38, -9.3, 0, PlayerDeath, MUST_HEAR_LUFS),
    MakeSoundEffect("bom", 38, -9.3, 9000, BombCast, MUST_HEAR_LUFS),
    MakeSoundEffect("bom0", 80, -6.1, 0, BombSwell),
    MakeSoundEffect("bom1", 80, -7, 9000, BombImpact),
    MakeSoundEffect("boss_change", 25, -11.1, 0, SpellDeclared),
    MakeSoundEffect("boss_death", 80, -6.1, 0, BossDeath),
    MakeSoundEffect("button0", 75, -8, 9000, MenuConfirm),
    MakeSoundEffect("boo", 75, -11, 0, Refusal),
    MakeSoundEffect("title0", 75, -6, 0, TitleChimes),
    MakeSoundEffect("bullet_change2", 38, -14, 0, BulletChange),
    MakeSoundEffect("endtime", 38, -9.3, 8000, TimerTick, MUST_HEAR_LUFS),
    MakeSoundEffect("siren", 38, -12, 0, Siren),
    MakeSoundEffect("hanabi0", 38, -14, 8000, FireworkLaunch),
    MakeSoundEffect("hanabi1", 255, -6, 0, FireworkBurst),
    MakeSoundEffect("niji0", 80, -8, 10000, Rainbow),
    MakeSoundEffect("change", 255, -8, 0, Transform),
    MakeSoundEffect("freeze", 120, -10, 0, Freeze),
    MakeSoundEffect("boss_shot", 255, -6, 0, Charge, MUST_HEAR_LUFS),
    MakeSoundEffect("font", 255, -18, 6000, ArtPoint),
    MakeSoundEffect("lazer", 80, -14, 9000, Laser),
    MakeSoundEffect("put", 255, -10, 8000, Knock),
    MakeSoundEffect("hukidasi", 25, -18, 9000, Gush),
    MakeSoundEffect("coin", 25, -14, 0, Coin),
    MakeSoundEffect("cut", 80, -8, 9000, Chop),
    MakeSoundEffect("bought", 80, -7, 10000, Bought),
    MakeSoundEffect("end", 80, -5, 0, TempleBell),
};
// Divides the array's size by one entry's size, so it gives 35 now and follows any entry added or
// removed. It can be computed only where the array's full definition is seen, as it is here.
const int SoundEffectCount = sizeof SoundEffects / sizeof *SoundEffects;
