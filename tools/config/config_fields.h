// The settings the game reads but never writes, by name, with their values in words.
#pragma once
#include <cstdint>

enum { MAX_FIELD_VALUES = 3 };

struct ConfigFieldValue {
    const char* word;
    int32_t value;
};

struct ConfigField {
    const char* name;
    int field; // index into the 12 integers
    const char* meaning;
    ConfigFieldValue values[MAX_FIELD_VALUES];
};

extern const ConfigField ConfigFields[];
extern const int ConfigFieldCount;

const ConfigField* FindConfigField(const char* name);
// The word for a stored value, or null when the value has none.
const char* WordOfValue(const ConfigField* field, int32_t value);
// Parses "name=value" into settings; on failure returns -1 with a message in error.
int ApplySetting(const char* assignment, int32_t* settings, char* error, int errorSize);
