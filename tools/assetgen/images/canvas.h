// Drawing helpers shared by every picture family: colours, a seeded generator, tileable noise,
// blur, tile placement and the common shapes of the game's look.
#pragma once
#include <cairo.h>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

struct ImageSpec;

struct Rgba {
    double r, g, b, a;
};

// 0xRRGGBB with an alpha.
Rgba Hex(uint32_t rgb, double alpha = 1.0);
Rgba Mix(Rgba from, Rgba to, double t);
Rgba WithAlpha(Rgba colour, double alpha);
Rgba Lighter(Rgba colour, double t);
Rgba Darker(Rgba colour, double t);
void SetColour(cairo_t* cr, Rgba colour);

struct GradientStop {
    double offset;
    Rgba colour;
};
using GradientStops = std::initializer_list<GradientStop>;
// Adds the stops, in order, to a linear or radial pattern.
void AddStops(cairo_pattern_t* gradient, GradientStops stops);
// Makes a new linear or radial pattern, with these stops, the source of cr; cr holds the only
// reference from then on, so the caller never destroys it.
void SetGradientSource(cairo_t* cr, cairo_pattern_t* gradient, GradientStops stops);

// A small xorshift generator; every picture seeds its own from its name so the output never
// depends on drawing order or threads.
struct Random {
    uint64_t state;
};
void SeedRandom(Random* random, const char* text, uint32_t salt);
uint32_t NextRandom(Random* random);
double RandomUnit(Random* random); // [0, 1)
double RandomRange(Random* random, double low, double high);

// Value noise on an integer lattice that repeats every periodX by periodY cells, so textures
// built from it tile seamlessly; result in [0, 1].
double LatticeNoise(double x, double y, int periodX, int periodY, uint32_t seed);
// Sum of octaves of LatticeNoise, each twice as fine; periods double with each octave.
double FractalNoise(double x, double y, int periodX, int periodY, int octaves, uint32_t seed);

// Tile i of a cut image: saves the state, moves the origin to the tile's corner and clips to it.
void BeginTile(cairo_t* cr, const ImageSpec* spec, int index);
void EndTile(cairo_t* cr);
int TileCount(const ImageSpec* spec);
double TileWidth(const ImageSpec* spec);
double TileHeight(const ImageSpec* spec);

// Shapes (paths only; the caller fills or strokes).
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void StarPath(cairo_t* cr, double cx, double cy, int points, double outer, double inner,
              double turn);
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// A pointed oval along the y axis (rice grain, petal, blade) from tip (0, -h/2) to (0, h/2).
void LensPath(cairo_t* cr, double cx, double cy, double w, double h);
// A maple leaf of radius r pointing up, centred at (cx, cy).
void MapleLeafPath(cairo_t* cr, double cx, double cy, double r, double turn);
// A cherry petal with its notch at the top, base at (cx, cy), length h.
void PetalPath(cairo_t* cr, double cx, double cy, double w, double h, double turn);
// A five-petal cherry blossom.
void BlossomPath(cairo_t* cr, double cx, double cy, double r, double turn);
// A six-armed snow crystal as a stroked path.
void SnowCrystalPath(cairo_t* cr, double cx, double cy, double r, double turn);

// Fills the current path with a colour and strokes it with an outline.
void FillAndOutline(cairo_t* cr, Rgba fill, Rgba outline, double width);
// A soft radial light: colour at the centre fading to nothing at radius r.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgba colour);
// Fills a rectangle with a gradient running top to bottom through the stops.
void VerticalGradient(cairo_t* cr, double x, double y, double w, double h, GradientStops stops);
// Fills the whole surface of cr with transparency.
void ClearCanvas(cairo_t* cr);

// Packs a straight-alpha colour as a premultiplied ARGB32 pixel.
uint32_t PackPixel(Rgba colour);
// Calls shade(x, y) (pixel centres) for every pixel of an image surface and stores the colour
// it returns, replacing what was there.
template <typename Shade> void ShadeEachPixel(cairo_surface_t* surface, Shade shade) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int width = cairo_image_surface_get_width(surface);
    int height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; y++) {
        uint32_t* row = (uint32_t*)(data + (size_t)y * stride);
        for (int x = 0; x < width; x++) row[x] = PackPixel(shade(x + 0.5, y + 0.5));
    }
    cairo_surface_mark_dirty(surface);
}

// Fills the rectangle (0, 0, w, h) with colours running left to right through `across`,
// faded top to bottom by the alphas of `down` (their colours are ignored).
void CrossGradient(cairo_t* cr, double w, double h, GradientStops across, GradientStops down);
