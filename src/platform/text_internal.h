// Shared state of the text files: conversion, fonts, the rendered-string cache and debug lines.
// Every function here expects PlatformLock to be held by its caller.
#pragma once
#include "platform/internal.h"

#include <cstddef>
#include <cstdint>

enum {
    TEXT_MAX_BYTES = 1024, // one line of CP932 with its terminator; longer lines are cut
    UTF8_MAX_BYTES = 3 * TEXT_MAX_BYTES, // a CP932 byte never becomes more than three
    FONT_SLOTS = 64,                     // handles 1..FONT_SLOTS
    TEXT_CACHE_ENTRIES = 256,
    DEBUG_LINE_SLOTS = 32,
    DEBUG_LINE_BYTES = 256,
};

// CP932 -> UTF-8 through iconv. Start returns 0 on success.
int TextConvertStart();
void TextConvertStop();
// Converts length bytes of CP932 into out as NUL-terminated UTF-8 and returns its length.
// Bytes that are not CP932 become U+FFFD; output that does not fit is cut at a character.
size_t Cp932ToUtf8(const char* text, size_t length, char* out, size_t outSize);

// The face and the font table. Start returns 0 on success.
int FontsStart();
void FontsStop();
// Names the face and size behind a handle; it changes whenever the handle's font is reopened,
// so cached strings of an old font are never drawn. 0 when the handle has no font.
uint32_t FontSerial(int font);
int FontEdgeSize(int font);
int FontLineHeight(int font);
// White glyphs of UTF-8 text; edge is left nullptr for a font without one. 0 on success.
int RenderTextSurfaces(int font, const char* utf8, SDL_Surface** fill, SDL_Surface** edge);
// Width of the whole drawn box (edges included); 0 on failure.
int MeasureText(int font, const char* utf8);

// A rendered string: the edge texture covers the whole box, the fill sits edgeSize inside it.
struct CachedText {
    SDL_Texture* fill;
    SDL_Texture* edge;
    int edgeSize;
    int fillWidth, fillHeight;
    int width, height;
};
// Main thread: the string's textures, rendered on first use. nullptr when it cannot be drawn.
const CachedText* TextForDrawing(int font, const char* text, size_t length);
// Any thread: the box width of a string already in the cache, or -1 when it is not there.
int CachedTextWidth(int font, const char* text, size_t length);
void ClearTextCache();
// How many strings have been rendered since start; a cached string does not count again.
int TextRasterCount();

void ClearDebugLines();
