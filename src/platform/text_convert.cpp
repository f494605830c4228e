// The game's text is CP932; SDL_ttf wants UTF-8.
#include "platform/text_internal.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace {

const iconv_t NO_CONVERTER = (iconv_t)-1;
// U+FFFD stands in for bytes that are not CP932, so a damaged string still draws.
const char REPLACEMENT[] = "\xEF\xBF\xBD";
const size_t REPLACEMENT_BYTES = sizeof REPLACEMENT - 1;

iconv_t Converter = NO_CONVERTER;

} // namespace

int TextConvertStart() {
    Converter = iconv_open("UTF-8", "CP932");
    return Converter == NO_CONVERTER ? -1 : 0;
}

void TextConvertStop() {
    if (Converter != NO_CONVERTER) iconv_close(Converter);
    Converter = NO_CONVERTER;
}

size_t Cp932ToUtf8(const char* text, size_t length, char* out, size_t outSize) {
    if (outSize == 0) return 0;
    if (Converter == NO_CONVERTER) {
        out[0] = 0;
        return 0;
    }
    char* in = const_cast<char*>(text);
    size_t inLeft = length;
    char* next = out;
    size_t outLeft = outSize - 1; // the terminator's place
    iconv(Converter, nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0) {
        if (iconv(Converter, &in, &inLeft, &next, &outLeft) != (size_t)-1) break;
        // EILSEQ or EINVAL: a byte that starts no character here. Anything else is a full buffer.
        if ((errno != EILSEQ && errno != EINVAL) || outLeft < REPLACEMENT_BYTES) break;
        memcpy(next, REPLACEMENT, REPLACEMENT_BYTES);
        next += REPLACEMENT_BYTES;
        outLeft -= REPLACEMENT_BYTES;
        in++;
        inLeft--;
    }
    *next = 0;
    return (size_t)(next - out);
}
