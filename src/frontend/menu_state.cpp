#include "frontend/menu_state.h"

int32_t MenuScreen;
int32_t MenuNextScreen;
int32_t MenuFade;
