// The contact sheet: every generated picture scaled into a cell with its name beneath, over
// a checkerboard that shows transparency, so the whole set can be reviewed at a glance.
#include "assetgen.h"
#include "canvas.h"
#include "catalogue.h"
#include "lettering.h"

#include <cmath>
#include <cstdio>

// Eight columns of 220 x 190 cells. The 204 x 156 thumbnail area leaves 8 pixels at each side and
// room below for the caption.
constexpr int SheetColumns = 8;
constexpr int CellWidth = 220, CellHeight = 190;
constexpr int ThumbWidth = 204, ThumbHeight = 156;
// Tiny pictures are enlarged at most this much, with hard pixels.
constexpr double MaxEnlargement = 4;

// Clipping trims squares that overhang the right or bottom edge. Odd rows start one square in, and
// every dark square joins one path filled once.
static void Checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    constexpr double Square = 8;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    SetColour(cr, Hex(0xB8B8C0));
    cairo_paint(cr);
    for (double sy = y; sy < y + h; sy += Square)
        for (double sx = x + (fmod((sy - y) / Square, 2) ? Square : 0); sx < x + w;
             sx += 2 * Square)
            cairo_rectangle(cr, sx, sy, Square, Square);
    SetColour(cr, Hex(0x8A8A94));
    cairo_fill(cr);
    cairo_restore(cr);
}

static void PlaceThumbnail(cairo_t* cr, cairo_surface_t* picture, double x, double y) {
    double w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    // Fits the picture inside the thumbnail area. A 32 x 32 picture gives fmin(6.375, 4.875) =
    // 4.875, clamped to 4, so 128 x 128. The result is centred in the cell and in the area 6
    // pixels below the cell top.
    double scale = fmin(ThumbWidth / w, ThumbHeight / h);
    if (scale > MaxEnlargement) scale = MaxEnlargement;
    double tw = w * scale, th = h * scale;
    double left = x + (CellWidth - tw) / 2, top = y + 6 + (ThumbHeight - th) / 2;
    Checkerboard(cr, left, top, tw, th);
    cairo_save(cr);
    cairo_translate(cr, left, top);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture, 0, 0);
    // Must follow cairo_set_source_surface, since it changes the pattern that call installed.
    // Enlarged pixels stay hard instead of blurring.
    if (scale > 1) cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
}

int WriteContactSheet(const AssetgenOptions* options, const char* sheetPath) {
    // Rounds up, so 20 pictures need 3 rows.
    int rows = (ImageCatalogueCount + SheetColumns - 1) / SheetColumns;
    cairo_surface_t* sheet = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, SheetColumns * CellWidth, rows * CellHeight);
    cairo_t* cr = cairo_create(sheet);
    SetColour(cr, Hex(0x202028));
    cairo_paint(cr);
    TextStyle label = PlainText(11, Hex(0xF0F0F0));
    int missing = 0;
    for (int i = 0; i < ImageCatalogueCount; i++) {
        const ImageSpec* spec = &ImageCatalogue[i];
        double x = (i % SheetColumns) * CellWidth, y = (i / SheetColumns) * CellHeight;
        char path[1024], caption[256];
        snprintf(path, sizeof path, "%s/img/%s", options->out, spec->path);
        cairo_surface_t* picture = cairo_image_surface_create_from_png(path);
        // A failed PNG load yields an error-status surface rather than null, so the status is
        // tested and the surface is destroyed in both cases.
        if (cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS) {
            PlaceThumbnail(cr, picture, x, y);
            snprintf(caption, sizeof caption, "%s  %dx%d", spec->path, spec->width, spec->height);
        } else {
            snprintf(caption, sizeof caption, "%s  MISSING", spec->path);
            missing++;
        }
        cairo_surface_destroy(picture);
        DrawText(cr, caption, x + CellWidth / 2.0, y + CellHeight - 20, AlignCentre, &label);
    }
    cairo_destroy(cr);
    int failed = cairo_surface_write_to_png(sheet, sheetPath) != CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    if (failed) fprintf(stderr, "assetgen: cannot write %s\n", sheetPath);
    if (missing) fprintf(stderr, "assetgen: %d pictures missing from the sheet\n", missing);
    // The sheet is still written when pictures are missing, showing MISSING captions, but the run
    // reports failure.
    return failed || missing ? 1 : 0;
}
