// The stage background routines, by stage; shared by the dispatcher and the staff roll.
#pragma once

typedef void (*BackgroundRoutine)();
extern const BackgroundRoutine NormalBackgrounds[8];
extern const BackgroundRoutine SpellBackgrounds[8];

void DrawRiverSparkles(int alphaNumerator, int alphaDenominator);
