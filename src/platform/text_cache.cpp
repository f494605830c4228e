// Rendered strings, kept so a line drawn every frame is rendered once. Keyed by the font's serial
// and the CP932 bytes; when full, the string unused for longest makes room.
#include "platform/text_internal.h"

#include <cstring>

namespace {

// One slot of the cache; a serial of 0 marks it free, and lastUse holds the UseClock tick of its
// last find or fill.
struct CacheEntry {
    uint32_t serial; // 0: empty
    uint32_t hash;
    uint64_t lastUse;
    size_t length;
    char text[TEXT_MAX_BYTES];
    CachedText drawn; // textures stay nullptr when the string could not be rendered
};

// Searched linearly by FindEntry and LeastRecentlyUsed.
CacheEntry Cache[TEXT_CACHE_ENTRIES];
uint64_t UseClock;
// Counts render attempts, failed ones included, until ClearTextCache.
int RasterCount;

const uint32_t FNV_OFFSET_BASIS = 2166136261u;
const uint32_t FNV_PRIME = 16777619u;

// FNV-1a: a quick first test before the bytes are compared.
uint32_t HashText(const char* text, size_t length) {
    uint32_t hash = FNV_OFFSET_BASIS;
    for (size_t i = 0; i < length; i++) hash = (hash ^ (uint8_t)text[i]) * FNV_PRIME;
    return hash;
}

// The serial, hash and length are compared before the bytes. A match refreshes lastUse, so a line
// drawn every frame is never the one evicted. Callers reject serial 0, so free slots never match.
CacheEntry* FindEntry(uint32_t serial, uint32_t hash, const char* text, size_t length) {
    for (CacheEntry& entry : Cache) {
        if (entry.serial == serial && entry.hash == hash && entry.length == length &&
            memcmp(entry.text, text, length) == 0) {
            entry.lastUse = ++UseClock;
            return &entry;
        }
    }
    return nullptr;
}

// Any free slot is returned at once; otherwise the smallest lastUse wins, e.g. ticks 7, 3, 9 pick
// the second slot.
CacheEntry* LeastRecentlyUsed() {
    CacheEntry* oldest = &Cache[0];
    for (CacheEntry& entry : Cache) {
        if (entry.serial == 0) return &entry;
        if (entry.lastUse < oldest->lastUse) oldest = &entry;
    }
    return oldest;
}

// Resets every field, so a failed entry keeps a null fill and zero sizes.
void DestroyTextures(CachedText* drawn) {
    if (drawn->fill) DestroyTexture(drawn->fill);
    if (drawn->edge) DestroyTexture(drawn->edge);
    *drawn = CachedText{};
}

void EmptyEntry(CacheEntry* entry) {
    DestroyTextures(&entry->drawn);
    entry->serial = 0;
}

// Sizes are kept only when every needed texture was made; otherwise both are destroyed, so half a
// rendering is never drawn. The outline surface, when present, gives the outer box.
void RenderEntry(CacheEntry* entry, int font) {
    char utf8[UTF8_MAX_BYTES + 1];
    Cp932ToUtf8(entry->text, entry->length, utf8, sizeof utf8);
    SDL_Surface* fill;
    SDL_Surface* edge;
    RasterCount++;
    if (RenderTextSurfaces(font, utf8, &fill, &edge) != 0) return;

    CachedText* drawn = &entry->drawn;
    drawn->fill = SDL_CreateTextureFromSurface(MainRenderer, fill);
    if (edge) drawn->edge = SDL_CreateTextureFromSurface(MainRenderer, edge);
    if (drawn->fill && (drawn->edge || !edge)) {
        const SDL_Surface* box = edge ? edge : fill;
        drawn->edgeSize = FontEdgeSize(font);
        drawn->fillWidth = fill->w;
        drawn->fillHeight = fill->h;
        drawn->width = box->w;
        drawn->height = box->h;
    } else {
        DestroyTextures(drawn);
    }
    SDL_FreeSurface(fill);
    SDL_FreeSurface(edge);
}

} // namespace

const CachedText* TextForDrawing(int font, const char* text, size_t length) {
    const uint32_t serial = FontSerial(font);
    // Text is stored in a fixed array of TEXT_MAX_BYTES, so longer keys cannot be cached.
    if (serial == 0 || length >= TEXT_MAX_BYTES) return nullptr;
    const uint32_t hash = HashText(text, length);
    CacheEntry* entry = FindEntry(serial, hash, text, length);
    if (!entry) {
        // A string that fails to render stays cached too, so it is not retried every frame.
        entry = LeastRecentlyUsed();
        // The evicted string's textures are destroyed before the slot is reused.
        EmptyEntry(entry);
        entry->serial = serial;
        entry->hash = hash;
        entry->lastUse = ++UseClock;
        entry->length = length;
        // Stored without a terminator; every comparison goes by length.
        memcpy(entry->text, text, length);
        RenderEntry(entry, font);
    }
    return entry->drawn.fill ? &entry->drawn : nullptr;
}

// Only looks up and never renders; -1 means not cached. A cached failure gives width 0.
int CachedTextWidth(int font, const char* text, size_t length) {
    const uint32_t serial = FontSerial(font);
    if (serial == 0 || length >= TEXT_MAX_BYTES) return -1;
    const CacheEntry* entry = FindEntry(serial, HashText(text, length), text, length);
    return entry ? entry->drawn.width : -1;
}

void ClearTextCache() {
    for (CacheEntry& entry : Cache) EmptyEntry(&entry);
    // Restarting the clock is safe only because every slot has just been emptied.
    UseClock = 0;
    RasterCount = 0;
}

int TextRasterCount() {
    return RasterCount;
}
