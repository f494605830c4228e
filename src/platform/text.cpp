// Drawing text. Strings are rendered white once and coloured at each draw, so one cached
// rendering serves every colour the game draws that line in.
#include "platform/platform.h"
#include "platform/text_internal.h"

#include <SDL_ttf.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

enum { FULL_CHANNEL = 255, RED_SHIFT = 16, GREEN_SHIFT = 8, BLUE_SHIFT = 0 };

// The bytes of a string that are drawn: a line longer than the cache's keys is cut.
size_t LineLength(const char* text) {
    return strnlen(text, TEXT_MAX_BYTES - 1);
}

int ScaleChannel(int level, uint32_t colour, int shift) {
    return level * (int)(colour >> shift & FULL_CHANNEL) / FULL_CHANNEL;
}

// DrawTextureAt already multiplies by the brightness, so the text colour rides on it.
void DrawTinted(SDL_Texture* texture, int x, int y, int w, int h, uint32_t colour) {
    const DrawState saved = CurrentDraw;
    CurrentDraw.red = ScaleChannel(saved.red, colour, RED_SHIFT);
    CurrentDraw.green = ScaleChannel(saved.green, colour, GREEN_SHIFT);
    CurrentDraw.blue = ScaleChannel(saved.blue, colour, BLUE_SHIFT);
    DrawTextureAt(texture, x, y, w, h);
    CurrentDraw = saved;
}

} // namespace

int TextStart() {
    if (TTF_Init() != 0) return -1;
    if (TextConvertStart() != 0 || FontsStart() != 0) {
        TextStop();
        return -1;
    }
    return 0;
}

void TextStop() {
    std::lock_guard<std::recursive_mutex> lock(PlatformLock);
    ClearTextCache();
    ClearDebugLines();
    FontsStop();
    TextConvertStop();
    if (TTF_WasInit()) TTF_Quit();
}

void DrawText(int x, int y, const char* text, uint32_t colour, int font, uint32_t edgeColour) {
    if (!DrawingEnabled || !text || !text[0]) return;
    std::lock_guard<std::recursive_mutex> lock(PlatformLock);
    const CachedText* drawn = TextForDrawing(font, text, LineLength(text));
    if (!drawn) return;
    if (drawn->edge) DrawTinted(drawn->edge, x, y, drawn->width, drawn->height, edgeColour);
    DrawTinted(drawn->fill, x + drawn->edgeSize, y + drawn->edgeSize, drawn->fillWidth,
               drawn->fillHeight, colour);
}

void DrawTextF(int x, int y, uint32_t colour, int font, const char* format, ...) {
    if (!DrawingEnabled || !format) return;
    char line[TEXT_MAX_BYTES];
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    DrawText(x, y, line, colour, font, PackColour(0, 0, 0));
}

int TextWidth(const char* text, int font) {
    if (!text || !text[0]) return 0;
    std::lock_guard<std::recursive_mutex> lock(PlatformLock);
    const size_t length = LineLength(text);
    const int cached = CachedTextWidth(font, text, length);
    if (cached >= 0) return cached;
    char utf8[UTF8_MAX_BYTES + 1];
    Cp932ToUtf8(text, length, utf8, sizeof utf8);
    return MeasureText(font, utf8);
}
