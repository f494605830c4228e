// Fonts: one Japanese Gothic face found through fontconfig, opened once per handle at its size.
#include "platform/platform.h"
#include "platform/text_internal.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

enum {
    DEFAULT_TEXT_SIZE = 16,
    MAX_FONT_SIZE = 256, // a full line at this size is already far wider than any texture
    MAX_EDGE_SIZE = 16,
    // Thickness runs 0..9; the face has no bold cut, so the heavy end is emboldened.
    BOLD_THICKNESS = 6,
};

struct FontSlot {
    TTF_Font* fill;
    TTF_Font* edge; // the same face stroked edgeSize pixels wide; nullptr without an edge
    int edgeSize;
    uint32_t serial;
};

// Slot 0 holds the default font; handle n is slot n.
FontSlot Fonts[FONT_SLOTS + 1];
char FacePath[PATH_MAX];
int FaceIndex;
int DefaultTextSize = DEFAULT_TEXT_SIZE;
uint32_t LastSerial; // never reset, so a serial is never given twice

// Takes fontconfig's best sans face; with a language, only if the face covers it.
int MatchFace(const char* language) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return -1;
    FcPatternAddString(pattern, FC_FAMILY, (const FcChar8*)"sans-serif");
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    if (language) FcPatternAddString(pattern, FC_LANG, (const FcChar8*)language);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return -1;

    FcLangSet* languages = nullptr;
    const bool covers =
        !language || (FcPatternGetLangSet(match, FC_LANG, 0, &languages) == FcResultMatch &&
                      FcLangSetHasLang(languages, (const FcChar8*)language) != FcLangDifferentLang);
    FcChar8* file = nullptr;
    int index = 0;
    int found = -1;
    if (covers && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        strlen((const char*)file) < sizeof FacePath) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        strcpy(FacePath, (const char*)file);
        FaceIndex = index;
        found = 0;
    }
    FcPatternDestroy(match);
    return found;
}

void CloseSlot(FontSlot* slot) {
    if (slot->fill) TTF_CloseFont(slot->fill);
    if (slot->edge) TTF_CloseFont(slot->edge);
    *slot = FontSlot{};
}

TTF_Font* OpenFace(int size, int style) {
    TTF_Font* font = TTF_OpenFontIndex(FacePath, size, FaceIndex);
    if (font) TTF_SetFontStyle(font, style);
    return font;
}

int OpenSlot(FontSlot* slot, int size, int thickness, int edgeSize) {
    const int style = thickness >= BOLD_THICKNESS ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    slot->fill = OpenFace(size, style);
    if (!slot->fill) return -1;
    if (edgeSize > 0) {
        slot->edge = OpenFace(size, style);
        if (!slot->edge) {
            CloseSlot(slot);
            return -1;
        }
        TTF_SetFontOutline(slot->edge, edgeSize);
    }
    slot->edgeSize = edgeSize;
    slot->serial = ++LastSerial;
    return 0;
}

const FontSlot* SlotOf(int font) {
    if (font == DEFAULT_FONT)
        font = 0;
    else if (font < 1 || font > FONT_SLOTS)
        return nullptr;
    return Fonts[font].fill ? &Fonts[font] : nullptr;
}

} // namespace

int FontsStart() {
    const bool found = MatchFace("ja") == 0 || MatchFace(nullptr) == 0;
    // The face is all we need from fontconfig; its caches can go now.
    FcFini();
    if (!found) return -1;
    return OpenSlot(&Fonts[0], DefaultTextSize, 0, 0);
}

void FontsStop() {
    for (FontSlot& slot : Fonts) CloseSlot(&slot);
    FacePath[0] = 0;
    FaceIndex = 0;
    DefaultTextSize = DEFAULT_TEXT_SIZE;
}

uint32_t FontSerial(int font) {
    const FontSlot* slot = SlotOf(font);
    return slot ? slot->serial : 0;
}

int FontEdgeSize(int font) {
    const FontSlot* slot = SlotOf(font);
    return slot ? slot->edgeSize : 0;
}

int FontLineHeight(int font) {
    const FontSlot* slot = SlotOf(font);
    return slot ? TTF_FontLineSkip(slot->fill) : 0;
}

int RenderTextSurfaces(int font, const char* utf8, SDL_Surface** fill, SDL_Surface** edge) {
    const SDL_Color white = {255, 255, 255, 255};
    const FontSlot* slot = SlotOf(font);
    *fill = nullptr;
    *edge = nullptr;
    if (!slot) return -1;
    *fill = TTF_RenderUTF8_Blended(slot->fill, utf8, white);
    if (*fill && slot->edge) *edge = TTF_RenderUTF8_Blended(slot->edge, utf8, white);
    if (*fill && (*edge || !slot->edge)) return 0;
    SDL_FreeSurface(*fill);
    *fill = nullptr;
    return -1;
}

int MeasureText(int font, const char* utf8) {
    const FontSlot* slot = SlotOf(font);
    int width = 0;
    if (!slot || TTF_SizeUTF8(slot->edge ? slot->edge : slot->fill, utf8, &width, nullptr) != 0)
        return 0;
    return width;
}

// The face name is a Windows one; there is a single face here, so only the size and style count.
int CreateFont(const char* /*face*/, int size, int thickness, int edgeSize) {
    if (size < 1 || size > MAX_FONT_SIZE) return 0;
    const int edge = std::clamp(edgeSize, 0, (int)MAX_EDGE_SIZE);
    std::lock_guard<std::recursive_mutex> lock(PlatformLock);
    for (int handle = 1; handle <= FONT_SLOTS; handle++) {
        if (Fonts[handle].fill) continue;
        return OpenSlot(&Fonts[handle], size, thickness, edge) == 0 ? handle : 0;
    }
    return 0;
}

void SetDefaultTextSize(int size) {
    if (size < 1 || size > MAX_FONT_SIZE) return;
    std::lock_guard<std::recursive_mutex> lock(PlatformLock);
    if (size == DefaultTextSize && Fonts[0].fill) return;
    DefaultTextSize = size;
    if (!FacePath[0]) return; // not started; FontsStart opens it at this size
    CloseSlot(&Fonts[0]);
    OpenSlot(&Fonts[0], size, 0, 0);
}
