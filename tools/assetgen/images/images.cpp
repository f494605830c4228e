// Pictures: every image under dat/img/, painted from the catalogue on two threads.
#include "assetgen.h"
#include "catalogue.h"
#include "output.h"
#include "village_grid.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

// cairo's PNG stream callback. The closure is the byte vector, which grows by each chunk; the
// callback never reports an error.
static cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    std::vector<unsigned char>* bytes = static_cast<std::vector<unsigned char>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// Returns 1 on failure and 0 on success. The PNG is encoded in memory and handed to
// WriteIfChanged.
static int RenderImage(const ImageSpec* spec, const char* outFolder) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, spec->width, spec->height);
    cairo_t* cr = cairo_create(surface);
    spec->paint(cr, spec);
    // cairo keeps the first error in the context's status, so this check catches a failure
    // anywhere in paint.
    int failed = cairo_status(cr) != CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    // The surface is flushed so all drawing is finished before the encoder reads the pixels.
    cairo_surface_flush(surface);
    std::vector<unsigned char> png;
    if (!failed)
        failed =
            cairo_surface_write_to_png_stream(surface, AppendBytes, &png) != CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    char path[1024];
    snprintf(path, sizeof path, "%s/img/%s", outFolder, spec->path);
    if (!failed) failed = WriteIfChanged(path, png.data(), png.size()) != 0;
    if (failed) fprintf(stderr, "assetgen: cannot make %s\n", path);
    return failed;
}

// Largest pictures first, so the two threads finish together.
static std::vector<int> RenderOrder() {
    std::vector<int> order(ImageCatalogueCount);
    for (int i = 0; i < ImageCatalogueCount; i++) order[i] = i;
    // A stable sort keeps catalogue order among images of equal area, so the render order is the
    // same on every run.
    std::stable_sort(order.begin(), order.end(), [](int a, int b) {
        return ImageCatalogue[a].width * ImageCatalogue[a].height >
               ImageCatalogue[b].width * ImageCatalogue[b].height;
    });
    return order;
}

static void RenderShare(const std::vector<int>* order, std::atomic<int>* next,
                        std::atomic<int>* failures, const char* out) {
    // fetch_add hands each index to exactly one thread. Both threads stop once the counter passes
    // the catalogue's end.
    for (int i = next->fetch_add(1); i < ImageCatalogueCount; i = next->fetch_add(1))
        if (RenderImage(&ImageCatalogue[(*order)[i]], out)) failures->fetch_add(1);
}

// Makes every picture's folder up front: two threads creating the same new folder at once
// would trip over each other.
static int MakeImageFolders(const char* outFolder) {
    for (int i = 0; i < ImageCatalogueCount; i++) {
        char folder[1024];
        snprintf(folder, sizeof folder, "%s/img/%s", outFolder, ImageCatalogue[i].path);
        // The "%s/img/%s" format guarantees a slash; cutting at the last one leaves the folder.
        char* slash = strrchr(folder, '/');
        *slash = '\0';
        if (MakeFolders(folder) != 0) {
            fprintf(stderr, "assetgen: cannot create %s\n", folder);
            return 1;
        }
    }
    return 0;
}

// Returns 1 if loading, making folders or any image fails. A failed image does not stop the rest
// from rendering.
int GenerateImages(const AssetgenOptions* options) {
    if (LoadVillageGrids(options->content) != 0) return 1;
    if (MakeImageFolders(options->out) != 0) return 1;
    std::vector<int> order = RenderOrder();
    std::atomic<int> next(0), failures(0);
    // Both threads share order, next and failures on this stack frame. join must come before
    // return so these outlive the helper.
    std::thread helper(RenderShare, &order, &next, &failures, options->out);
    RenderShare(&order, &next, &failures, options->out);
    helper.join();
    return failures.load() ? 1 : 0;
}
