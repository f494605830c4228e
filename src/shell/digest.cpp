#include "shell/digest.h"

#include "core/records.h"
#include "platform/platform.h"
#include "shell/records_table.h"

// FNV-1a over the values of every digested record in table order, then the gameplay
// generator's state.
uint64_t GameplayDigest() {
    uint64_t hash = FNV_OFFSET;
    for (int i = 0; i < RecordCount; i++) {
        const RecordEntry* record = &Records[i];
        if (DigestedRole(record->role)) hash = record->hash(hash, record->address);
    }
    uint64_t generator = RandomStateDigest();
    return HashBytes(hash, &generator, sizeof generator);
}
