// How much of an Ogg file is intact. The system's libogg and libvorbisfile can corrupt their own
// memory when they seek through a damaged stream, so the decoders are only ever shown the run of
// well-formed pages from the start of a file: a damaged file plays up to its damage and ends.
#include "platform/audio_state.h"

#include <ogg/ogg.h>

#include <cstring>

enum {
    PAGE_HEADER_BYTES = 27,
    PAGE_VERSION_AT = 4,
    PAGE_FLAGS_AT = 5,
    PAGE_GRANULE_AT = 6,
    PAGE_SERIAL_AT = 14,
    PAGE_SEQUENCE_AT = 18,
    PAGE_CHECKSUM_AT = 22,
    PAGE_SEGMENTS_AT = 26,
    MAX_PAGE_HEADER_BYTES = PAGE_HEADER_BYTES + 255,
    FLAG_CONTINUED = 1,
    FLAG_FIRST = 2,
    FLAG_LAST = 4,
    LACING_GOES_ON = 255,
};

static uint32_t Little32(const uint8_t* at) {
    return (uint32_t)at[0] | (uint32_t)at[1] << 8 | (uint32_t)at[2] << 16 | (uint32_t)at[3] << 24;
}

static int64_t Little64(const uint8_t* at) {
    return (int64_t)((uint64_t)Little32(at) | (uint64_t)Little32(at + 4) << 32);
}

// The checksum is computed over the header with its checksum field zeroed, so on a copy.
static int ChecksumHolds(const uint8_t* header, size_t headerBytes, const uint8_t* body,
                         size_t bodyBytes) {
    uint8_t copy[MAX_PAGE_HEADER_BYTES];
    memcpy(copy, header, headerBytes);
    ogg_page page = {copy, (long)headerBytes, (unsigned char*)body, (long)bodyBytes};
    ogg_page_checksum_set(&page);
    return memcmp(copy + PAGE_CHECKSUM_AT, header + PAGE_CHECKSUM_AT, 4) == 0;
}

namespace {
// What the pages so far promise about the next one.
struct PageRun {
    int pages;
    uint32_t serial;
    uint32_t sequence;
    int64_t granule; // the highest granule position set so far
    int packetOpen;  // the last page ended inside a packet
    int ended;       // the last page was marked as the stream's last
};
} // namespace

// The length of the page at bytes (at most size long) if it is whole, checksummed and follows
// on from the run; 0 otherwise.
static size_t NextPageLength(const uint8_t* bytes, size_t size, const PageRun* run) {
    if (size < PAGE_HEADER_BYTES || memcmp(bytes, "OggS", 4) != 0) return 0;
    if (bytes[PAGE_VERSION_AT] != 0) return 0;
    size_t segments = bytes[PAGE_SEGMENTS_AT];
    size_t headerBytes = PAGE_HEADER_BYTES + segments;
    if (size < headerBytes) return 0;
    size_t bodyBytes = 0;
    for (size_t i = 0; i < segments; i++) bodyBytes += bytes[PAGE_HEADER_BYTES + i];
    if (size - headerBytes < bodyBytes) return 0;
    if (!ChecksumHolds(bytes, headerBytes, bytes + headerBytes, bodyBytes)) return 0;

    int flags = bytes[PAGE_FLAGS_AT];
    int first = run->pages == 0;
    int64_t granule = Little64(bytes + PAGE_GRANULE_AT);
    if (((flags & FLAG_FIRST) != 0) != first || run->ended) return 0;
    if (((flags & FLAG_CONTINUED) != 0) != run->packetOpen) return 0;
    if (granule < -1 || (granule != -1 && granule < run->granule)) return 0;
    if (!first && (Little32(bytes + PAGE_SERIAL_AT) != run->serial ||
                   Little32(bytes + PAGE_SEQUENCE_AT) != run->sequence + 1))
        return 0;
    return headerBytes + bodyBytes;
}

size_t IntactOggLength(const uint8_t* bytes, size_t size) {
    PageRun run = {};
    size_t intact = 0;
    while (size_t length = NextPageLength(bytes + intact, size - intact, &run)) {
        const uint8_t* page = bytes + intact;
        int64_t granule = Little64(page + PAGE_GRANULE_AT);
        size_t segments = page[PAGE_SEGMENTS_AT];
        run.pages++;
        run.serial = Little32(page + PAGE_SERIAL_AT);
        run.sequence = Little32(page + PAGE_SEQUENCE_AT);
        if (granule > run.granule) run.granule = granule;
        run.packetOpen = segments > 0 ? page[PAGE_HEADER_BYTES + segments - 1] == LACING_GOES_ON
                                      : run.packetOpen;
        run.ended = (page[PAGE_FLAGS_AT] & FLAG_LAST) != 0;
        intact += length;
    }
    // Another stream's first page after the run: a chained file, which we never make.
    PageRun another = {};
    return NextPageLength(bytes + intact, size - intact, &another) ? 0 : intact;
}
