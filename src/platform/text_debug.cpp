// Debug lines: kept here and drawn over the finished frame, top left.
#include "platform/platform.h"
#include "platform/text_internal.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

const uint32_t DEBUG_TEXT_COLOUR = PackColour(255, 255, 255);
// Whatever state the frame ended in, the lines are drawn plainly: opaque, full brightness.
const DrawState PLAIN_DRAW = {BLEND_NONE, 255, 255, 255, 255, FILTER_NEAREST};

char DebugLines[DEBUG_LINE_SLOTS][DEBUG_LINE_BYTES];
int DebugLineCount;

} // namespace

// When the table is full the oldest line scrolls away, so the newest is always shown.
void AddDebugLine(const char* text) {
    if (!text) return;
    std::lock_guard<std::recursive_mutex> lock(PlatformLock);
    if (DebugLineCount == DEBUG_LINE_SLOTS) {
        memmove(DebugLines[0], DebugLines[1], sizeof DebugLines - sizeof DebugLines[0]);
        DebugLineCount--;
    }
    snprintf(DebugLines[DebugLineCount++], DEBUG_LINE_BYTES, "%s", text);
}

void ClearDebugLines() {
    DebugLineCount = 0;
}

void DrawDebugLines() {
    if (!DrawingEnabled) return;
    std::lock_guard<std::recursive_mutex> lock(PlatformLock);
    if (DebugLineCount == 0) return;
    // Queued sprites were meant for the game's clip and state, which change below.
    FlushSprites();
    const DrawState saved = CurrentDraw;
    const SDL_bool clipped = SDL_RenderIsClipEnabled(MainRenderer);
    SDL_Rect clip;
    SDL_RenderGetClipRect(MainRenderer, &clip);
    SDL_RenderSetClipRect(MainRenderer, nullptr);
    CurrentDraw = PLAIN_DRAW;

    // With a large default font not every line fits: the newest ones are shown.
    const int lineHeight = std::max(FontLineHeight(DEFAULT_FONT), 1);
    const int first = std::max(DebugLineCount - SCREEN_H / lineHeight, 0);
    for (int line = first; line < DebugLineCount; line++) {
        DrawText(0, (line - first) * lineHeight, DebugLines[line], DEBUG_TEXT_COLOUR, DEFAULT_FONT,
                 0);
    }

    CurrentDraw = saved;
    SDL_RenderSetClipRect(MainRenderer, clipped ? &clip : nullptr);
}
