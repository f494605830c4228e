/*
 * Maps each setting the game reads to its index in the integer settings array and to the words a
 * user types for its values. FindConfigField finds a setting by name, WordOfValue turns a stored
 * value back into its word, and ApplySetting uses both lookups to parse one NAME=VALUE into the
 * settings array it is given.
 */
#include "config_fields.h"

#include "core/config.h"

#include <cstdio>
#include <cstring>

// A field with fewer than MAX_FIELD_VALUES words leaves the rest zeroed, so a null word marks an
// unused slot, which every loop below skips.
const ConfigField ConfigFields[] = {
    {"screen",
     CONFIG_SCREEN,
     "ask at start-up, full screen or a window",
     {{"ask", 0}, {"full", 1}, {"window", 2}}},
    {"colour-depth", CONFIG_COLOUR_DEPTH, "colour depth in bits", {{"32", 0}, {"16", 1}}},
    {"low-spec", CONFIG_LOW_SPEC, "lighter drawing from the start", {{"off", 0}, {"on", 1}}},
    {"voices", CONFIG_NO_VOICES, "spoken voices in talks and sequences", {{"on", 0}, {"off", 1}}},
    {"item-effects",
     CONFIG_ITEM_EFFECTS_OFF,
     "the shop items' effects in play",
     {{"on", 0}, {"off", 1}}},
    {"vibration", CONFIG_VIBRATION_OFF, "joypad vibration from the start", {{"on", 0}, {"off", 1}}},
    {"robe-picture",
     CONFIG_ROBE_PICTURE,
     "which robe picture the last stage shows",
     {{"1", 0}, {"2", 1}}},
    {"body-picture",
     CONFIG_BODY_PICTURE,
     "which picture the heroine's body uses",
     {{"1", 0}, {"2", 1}}},
    {"guide-line",
     CONFIG_GUIDE_LINE,
     "guide line with every needle bullet or only when due",
     {{"default", 0}, {"always", 1}}},
    {"music-volume",
     CONFIG_MUSIC_VOLUME,
     "music volume",
     {{"full", 0}, {"quarter", 1}, {"off", 2}}},
    {"effect-volume",
     CONFIG_EFFECT_VOLUME,
     "sound-effect volume (off loads none)",
     {{"full", 0}, {"quarter", 1}, {"off", 2}}},
};
const int ConfigFieldCount = (int)(sizeof ConfigFields / sizeof ConfigFields[0]);

const ConfigField* FindConfigField(const char* name) {
    for (const auto& field : ConfigFields)
        if (strcmp(field.name, name) == 0) return &field;
    return nullptr;
}

// A stored value no entry lists, such as 3 for screen, gives null.
const char* WordOfValue(const ConfigField* field, int32_t value) {
    for (const auto& v : field->values)
        if (v.word && v.value == value) return v.word;
    return nullptr;
}

int ApplySetting(const char* assignment, int32_t* settings, char* error, int errorSize) {
    const char* equals = strchr(assignment, '=');
    char name[64];
    size_t length = equals ? (size_t)(equals - assignment) : 0;
    // The name must be 1 to 63 bytes to fit name with its terminator, so "=on" and a bare "screen"
    // both fail here.
    if (!equals || length == 0 || length >= sizeof name) {
        snprintf(error, errorSize, "expected NAME=VALUE, got '%s'", assignment);
        return -1;
    }
    memcpy(name, assignment, length);
    name[length] = '\0';
    const ConfigField* field = FindConfigField(name);
    if (!field) {
        snprintf(error, errorSize, "unknown setting '%s' (see --help)", name);
        return -1;
    }
    for (const auto& v : field->values) {
        // The value must match a word exactly, case included, so "ON" is rejected; settings stays
        // untouched on every failure.
        if (v.word && strcmp(v.word, equals + 1) == 0) {
            settings[field->field] = v.value;
            return 0;
        }
    }
    int used = snprintf(error, errorSize, "bad value '%s' for %s; use one of:", equals + 1, name);
    // Appending stops once snprintf reports truncation, when used reaches errorSize, so the offset
    // never passes the buffer.
    for (const auto& v : field->values)
        if (v.word && used > 0 && used < errorSize)
            used += snprintf(error + used, errorSize - used, " %s", v.word);
    return -1;
}
