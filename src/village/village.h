// The village: a story run's start, with its prologue, people, talks and shops.
#pragma once

void VillageLoadHandler(); // builds the shops, reads the maps and texts, places the people
void VillageHandler();     // one frame: prologue, walking, talks, shops, the tree, leaving
void FreeVillageAssets();  // the village's images, sounds and music, once the heroine leaves
