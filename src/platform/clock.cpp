// Clocks. In the game they are SDL's high-resolution counter; offscreen they are a virtual
// clock that only moves when the pacing waits or a test says work took time, so runs repeat.
#include "internal.h"
#include "platform.h"

static int64_t VirtualMicros;
static uint64_t RealOrigin;

static int64_t RealMicros() {
    uint64_t frequency = SDL_GetPerformanceFrequency();
    if (RealOrigin == 0) RealOrigin = SDL_GetPerformanceCounter();
    uint64_t ticks = SDL_GetPerformanceCounter() - RealOrigin;
    return (int64_t)(ticks / frequency * 1000000 + ticks % frequency * 1000000 / frequency);
}

int64_t RealClockMicros() {
    return RealMicros();
}

int64_t ClockMicros() {
    return OffscreenMode ? VirtualMicros : RealMicros();
}

int32_t ClockMillis() {
    return (int32_t)(ClockMicros() / 1000);
}

void AdvanceVirtualClock(int64_t microseconds) {
    if (!OffscreenMode || microseconds <= 0) return;
    VirtualMicros += microseconds;
    AudioAdvanceVirtual(microseconds);
}

void SleepMillis(int milliseconds) {
    if (milliseconds <= 0) return;
    if (OffscreenMode)
        AdvanceVirtualClock((int64_t)milliseconds * 1000);
    else
        SDL_Delay((Uint32)milliseconds);
}

void SpinUntilMicros(int64_t when) {
    if (OffscreenMode) {
        AdvanceVirtualClock(when - VirtualMicros);
        return;
    }
    while (RealMicros() < when) {}
}
