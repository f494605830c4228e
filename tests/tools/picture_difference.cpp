// picture_difference A.png B.png LIMIT ALLOWED: how far two screenshots of the same frame lie
// apart, judged as a player would see it: the mean colour of each 8x8 block (so filtering,
// rounding and a rotation a few degrees off count for little, while a missing, misplaced or
// wrongly blended picture counts for much). Prints the worst block and exits 1 when more than
// ALLOWED blocks differ by more than LIMIT (0..255) in a channel, or any block by more than
// two and a half times LIMIT; 2 when a picture cannot be read.
#include "platform/internal.h"

#include <cstdio>
#include <cstdlib>

enum { BLOCK = 8, MAX_PNG_BYTES = 16 << 20 };

static uint8_t* ReadPicture(const char* path, int* width, int* height) {
    size_t size = 0;
    uint8_t* bytes = ReadWholeFile(path, MAX_PNG_BYTES, &size);
    if (!bytes) return nullptr;
    uint8_t* rgba = DecodePng(bytes, size, width, height);
    free(bytes);
    return rgba;
}

// The mean of one channel over the block whose top-left pixel is (x0, y0).
static double BlockMean(const uint8_t* rgba, int width, int x0, int y0, int channel) {
    int sum = 0;
    for (int y = y0; y < y0 + BLOCK; y++)
        for (int x = x0; x < x0 + BLOCK; x++) sum += rgba[(y * width + x) * 4 + channel];
    return sum / (double)(BLOCK * BLOCK);
}

int main(int argc, char** argv) {
    if (argc != 5) {
        fprintf(stderr, "usage: picture_difference A.png B.png LIMIT ALLOWED\n");
        return 2;
    }
    int aw = 0, ah = 0, bw = 0, bh = 0;
    uint8_t* a = ReadPicture(argv[1], &aw, &ah);
    uint8_t* b = ReadPicture(argv[2], &bw, &bh);
    if (!a || !b || aw != bw || ah != bh) {
        fprintf(stderr, "picture_difference: cannot read both pictures at one size\n");
        return 2;
    }
    double limit = atof(argv[3]), worst = 0, total = 0;
    int allowed = atoi(argv[4]);
    int worstX = 0, worstY = 0, blocks = 0, over = 0;
    for (int y = 0; y + BLOCK <= ah; y += BLOCK) {
        for (int x = 0; x + BLOCK <= aw; x += BLOCK) {
            double difference = 0;
            for (int c = 0; c < 3; c++) {
                double d = BlockMean(a, aw, x, y, c) - BlockMean(b, bw, x, y, c);
                difference =
                    d < 0 ? (-d > difference ? -d : difference) : (d > difference ? d : difference);
            }
            total += difference;
            blocks++;
            over += difference > limit;
            if (difference > worst) {
                worst = difference;
                worstX = x;
                worstY = y;
            }
        }
    }
    printf("mean block difference %.2f, worst %.1f at (%d, %d), blocks over %.0f: %d\n",
           total / blocks, worst, worstX, worstY, limit, over);
    free(a);
    free(b);
    return over > allowed || worst > limit * 2.5 ? 1 : 0;
}
