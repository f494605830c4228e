// Developer keys, live while DebugMode is on.
#pragma once

void ApplyDeveloperKeys();
// StageStart looks at the held digit keys 1 to 6 in DebugMode; the highest wins.
void ApplyStageDigitKeys();
