// Tessivane: start-up, the frame loop and shutdown live in the shell.
#include "core/run.h"
#include "platform/platform.h"
#include "shell/mainloop.h"

int main() {
    ChangeToProgramFolder();
    return GameMain(0, 0);
}
