// The shape of the records table: every global the game writes, what it is for, whether stage
// start clears it, and how its values are hashed. The table itself lives in shell/.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

// What reads a record, which decides whether the digest covers it.
enum RecordRole : int32_t {
    RECORD_RUN,     // gameplay state of the run: digested
    RECORD_SETUP,   // gameplay data from start-up, stage loads and the player's files: digested
    RECORD_DRAWING, // read only by drawing, music and effects: not digested
    RECORD_SCREEN,  // the loop's, the meters' and the front-end screens' own state: not digested
    RECORD_HANDLES, // platform handles and settings, loader threads, routines: not digested
};

enum RecordStart : int32_t { KEPT_AT_STAGE_START = 0, CLEARED_AT_STAGE_START = 1 };

constexpr uint64_t FNV_OFFSET = 1469598103934665603ull, FNV_PRIME = 1099511628211ull;

// FNV-1a over bytes, continuing from hash.
inline uint64_t HashBytes(uint64_t hash, const void* bytes, size_t size) {
    const uint8_t* p = (const uint8_t*)bytes;
    for (size_t i = 0; i < size; i++) hash = (hash ^ p[i]) * FNV_PRIME;
    return hash;
}

// Hashes a record's values but not its padding, which copies from stack temporaries fill with
// whatever the stack held. Zeroing the padding in place changes no value of the record.
template <typename T> uint64_t HashRecordValues(uint64_t hash, void* record) {
    __builtin_clear_padding((T*)record);
    return HashBytes(hash, record, sizeof(T));
}

typedef uint64_t (*RecordHash)(uint64_t hash, void* record);

// The hash of a record type; none for what owns a resource, such as a thread, which is never
// digested or cleared.
template <typename T> constexpr RecordHash RecordHashOf() {
    if constexpr (std::is_trivially_copyable_v<T>)
        return HashRecordValues<T>;
    else
        return nullptr;
}

struct RecordEntry {
    const char* name; // the C++ identifier
    void* address;
    size_t size;
    RecordRole role;
    RecordStart start;
    void (*reset)(); // sets the start value when it is not all zero bytes; null: all zero
    RecordHash hash;
};

// 1 when the gameplay digest covers records of this role.
inline int DigestedRole(RecordRole role) {
    return role == RECORD_RUN || role == RECORD_SETUP;
}
