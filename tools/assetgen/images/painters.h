// Every painter the catalogue names, by the file that holds it. A painter draws the whole
// picture described by its spec (size, tile grid, variant) onto a transparent canvas.
#pragma once
#include "catalogue.h"

// bullets.cpp
void PaintBulletSheet(cairo_t* cr, const ImageSpec* spec);
void PaintBulletMark(cairo_t* cr, const ImageSpec* spec);
void PaintGuideLine(cairo_t* cr, const ImageSpec* spec);

// player.cpp
void PaintPlayerSheet(cairo_t* cr, const ImageSpec* spec);
void PaintPlayerShot(cairo_t* cr, const ImageSpec* spec);
void PaintBeamSlice(cairo_t* cr, const ImageSpec* spec);
void PaintHitMarker(cairo_t* cr, const ImageSpec* spec);
void PaintDeathStar(cairo_t* cr, const ImageSpec* spec);
void PaintOptionOrb(cairo_t* cr, const ImageSpec* spec);
void PaintGrazeSpark(cairo_t* cr, const ImageSpec* spec);

// enemies.cpp
void PaintEnemySheet(cairo_t* cr, const ImageSpec* spec);
void PaintEnemyMarker(cairo_t* cr, const ImageSpec* spec);
void PaintHitSpark(cairo_t* cr, const ImageSpec* spec);
void PaintGaugeFrame(cairo_t* cr, const ImageSpec* spec);
void PaintGaugeSlice(cairo_t* cr, const ImageSpec* spec);

// bosses.cpp
void PaintBossSheet(cairo_t* cr, const ImageSpec* spec);
void PaintBossCloseUp(cairo_t* cr, const ImageSpec* spec);
void PaintRiriaSheet(cairo_t* cr, const ImageSpec* spec);
void PaintBossHalo(cairo_t* cr, const ImageSpec* spec);
void PaintRobe(cairo_t* cr, const ImageSpec* spec);

// auras.cpp
void PaintBossAura(cairo_t* cr, const ImageSpec* spec);
void PaintMagicRing(cairo_t* cr, const ImageSpec* spec);

// effects.cpp
void PaintFallingPetal(cairo_t* cr, const ImageSpec* spec);
void PaintSnowflake(cairo_t* cr, const ImageSpec* spec);
void PaintLeafSheet(cairo_t* cr, const ImageSpec* spec);
void PaintChargeSpark(cairo_t* cr, const ImageSpec* spec);
void PaintBombCircle(cairo_t* cr, const ImageSpec* spec);
void PaintBurstSheet(cairo_t* cr, const ImageSpec* spec);
void PaintSparkleSheet(cairo_t* cr, const ImageSpec* spec);
void PaintOmenSheet(cairo_t* cr, const ImageSpec* spec);
void PaintBombTitle(cairo_t* cr, const ImageSpec* spec);

// items.cpp
void PaintItemSheet(cairo_t* cr, const ImageSpec* spec);

// hud.cpp
void PaintDigitStrip(cairo_t* cr, const ImageSpec* spec);
void PaintBorderLine(cairo_t* cr, const ImageSpec* spec);
void PaintLifeStar(cairo_t* cr, const ImageSpec* spec);
void PaintProgressMeter(cairo_t* cr, const ImageSpec* spec);
void PaintFrameStrip(cairo_t* cr, const ImageSpec* spec);
void PaintSidePanel(cairo_t* cr, const ImageSpec* spec);
void PaintPanelLabels(cairo_t* cr, const ImageSpec* spec);

// banners.cpp
void PaintResultBoard(cairo_t* cr, const ImageSpec* spec);
void PaintHelpPanel(cairo_t* cr, const ImageSpec* spec);
void PaintClearBanner(cairo_t* cr, const ImageSpec* spec);
void PaintPhaseWarning(cairo_t* cr, const ImageSpec* spec);
void PaintCaution(cairo_t* cr, const ImageSpec* spec);
void PaintStagePlate(cairo_t* cr, const ImageSpec* spec);
void PaintRetryBanner(cairo_t* cr, const ImageSpec* spec);
void PaintTextBox(cairo_t* cr, const ImageSpec* spec);

// menus.cpp
void PaintLoadMeter(cairo_t* cr, const ImageSpec* spec);
// Draws the fixed name with a maple leaf and a Japanese subtitle. Only the spec's width and height
// are read.
void PaintSmallLogo(cairo_t* cr, const ImageSpec* spec);
// Variant 0, 1 or 2 picks Resume, Retry or Quit to Title, drawn as a word over a fading band.
void PaintPauseItem(cairo_t* cr, const ImageSpec* spec);
void PaintArrow(cairo_t* cr, const ImageSpec* spec);
// Draws one plate per tile of the spec, for at most seven tiles.
void PaintMenuPlates(cairo_t* cr, const ImageSpec* spec);
// Draws a white sheen that fades out at both ends, to be laid over the chosen entry.
void PaintFlash(cairo_t* cr, const ImageSpec* spec);
void PaintIntroCard(cairo_t* cr, const ImageSpec* spec);
// The size comes from the spec's width alone: the leaf is centred at width / 2 in both directions.
void PaintCursor(cairo_t* cr, const ImageSpec* spec);
// Variant 0, 1 or 2 picks Beginner, Easy or Hard. The title shrinks when it and its mark don't fit
// the plate's width.
void PaintDifficulty(cairo_t* cr, const ImageSpec* spec);
// Variant 0, 1 or 2 picks Extra Stage, Phantasm or Phantasm Light, on the same plate layout as
// PaintDifficulty.
void PaintExtraChoice(cairo_t* cr, const ImageSpec* spec);
// Draws a cream rounded seal with a red rim and the word Clear centred in it.
void PaintClearStamp(cairo_t* cr, const ImageSpec* spec);
void PaintThankYou(cairo_t* cr, const ImageSpec* spec);
// Draws a large red glyph at the left end and the words "The End" to its right, both centred on
// the middle of the height.
void PaintEndMark(cairo_t* cr, const ImageSpec* spec);

// title.cpp
void PaintTitleScene(cairo_t* cr, const ImageSpec* spec);
void PaintTitleLettering(cairo_t* cr, const ImageSpec* spec);
void PaintTitleSweep(cairo_t* cr, const ImageSpec* spec);
void PaintMenuBackdrop(cairo_t* cr, const ImageSpec* spec);
void PaintTitleGlow(cairo_t* cr, const ImageSpec* spec);
void PaintMenuTitle(cairo_t* cr, const ImageSpec* spec);
void PaintMenuLeaf(cairo_t* cr, const ImageSpec* spec);
void PaintStaffLogo(cairo_t* cr, const ImageSpec* spec);
void PaintStaffStrips(cairo_t* cr, const ImageSpec* spec);
void PaintSpaceSprite(cairo_t* cr, const ImageSpec* spec);

// pictures.cpp
void PaintCgPicture(cairo_t* cr, const ImageSpec* spec);
void PaintEndingPicture(cairo_t* cr, const ImageSpec* spec);
void PaintFace(cairo_t* cr, const ImageSpec* spec);
void PaintEpiloguePicture(cairo_t* cr, const ImageSpec* spec);
void PaintCharacterPicture(cairo_t* cr, const ImageSpec* spec);

// portraits.cpp
void PaintHeroinePortrait(cairo_t* cr, const ImageSpec* spec);
void PaintHeroineEyes(cairo_t* cr, const ImageSpec* spec);
void PaintHeroineMouth(cairo_t* cr, const ImageSpec* spec);
void PaintRiriaPortrait(cairo_t* cr, const ImageSpec* spec);
void PaintRiriaEyes(cairo_t* cr, const ImageSpec* spec);
void PaintRiriaMouth(cairo_t* cr, const ImageSpec* spec);

// river.cpp
void PaintRiverTile(cairo_t* cr, const ImageSpec* spec);
void PaintRiverGlints(cairo_t* cr, const ImageSpec* spec);
void PaintRockBank(cairo_t* cr, const ImageSpec* spec);
void PaintMistLayer(cairo_t* cr, const ImageSpec* spec);
void PaintSunbeams(cairo_t* cr, const ImageSpec* spec);

// sky.cpp
void PaintSnowValley(cairo_t* cr, const ImageSpec* spec);
void PaintRainbowSky(cairo_t* cr, const ImageSpec* spec);
void PaintCloudPuff(cairo_t* cr, const ImageSpec* spec);
void PaintNightSky(cairo_t* cr, const ImageSpec* spec);
void PaintNightLayer(cairo_t* cr, const ImageSpec* spec);

// spell.cpp
void PaintSpellEmblem(cairo_t* cr, const ImageSpec* spec);
void PaintSpellPattern(cairo_t* cr, const ImageSpec* spec);
void PaintSpellFrame(cairo_t* cr, const ImageSpec* spec);
void PaintFixedPicture(cairo_t* cr, const ImageSpec* spec);

// corridor.cpp
void PaintCorridorTexture(cairo_t* cr, const ImageSpec* spec);
void PaintCorridorSky(cairo_t* cr, const ImageSpec* spec);

// village.cpp
void PaintVillageMap(cairo_t* cr, const ImageSpec* spec);
void PaintVillager(cairo_t* cr, const ImageSpec* spec);
void PaintShopBoard(cairo_t* cr, const ImageSpec* spec);
void PaintOwnedMark(cairo_t* cr, const ImageSpec* spec);
