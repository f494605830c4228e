// Tessivane: start-up, the frame loop and shutdown live in the shell.
#include "platform/platform.h"
#include "shell/mainloop.h"

int main() {
    ChangeToProgramFolder();
    return GameMain(0, 0);
}
