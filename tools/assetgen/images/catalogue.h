// The list of every picture under dat/img/: file name, pixel size, tile grid and the routine
// that paints it.
#pragma once
#include <cairo.h>

struct ImageSpec;
// Paints the whole picture onto a transparent canvas of the spec's size.
typedef void (*Painter)(cairo_t* cr, const ImageSpec* spec);

struct ImageSpec {
    const char* path;  // below dat/
    int width, height; // the whole file
    int columns, rows; // tile grid (1 x 1 for single pictures)
    Painter paint;
    int variant; // which of a family of similar pictures
};

extern const ImageSpec ImageCatalogue[];
extern const int ImageCatalogueCount;
