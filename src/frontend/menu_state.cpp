/*
 * Defines the menu's shared state; being globals, all values start at 0, so MenuFrame starts on
 * the entry frame.
 */
#include "frontend/menu_state.h"

int32_t MenuFrame;
int32_t MenuScreen;
int32_t MenuNextScreen;
int32_t MenuFade;
int32_t PendingMode;
int32_t ItemCursor;
int32_t ExtraCursor;
int32_t ReplayCursor;

int32_t PracticeStage;
int32_t PracticeDifficulty;
int32_t PracticePhase;
HeldUpDownRecord HeldUpDown;
