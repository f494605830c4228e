// The image table shared by the platform's image, drawing and sprite files.
#pragma once
#include "internal.h"

#include <atomic>

enum { MAX_SHEETS = 2048, MAX_IMAGES = 8192 };

struct RotationCache;
struct RowSpan;

// A decoded picture and its texture; the cells of a grid share one sheet.
struct Sheet {
    int refs;             // images that use it; 0 = free
    SDL_Texture* texture; // made on the main thread on first draw
    uint32_t* pixels;     // ARGB8888, kept for pre-rotated tiles; null for screen images
    int width, height;
    int target; // 1 for screen images that can be drawn into
};

struct ImageRecord {
    int sheet; // 0 = free record
    int x, y, width, height;
    RotationCache* rotation; // pre-rotated tiles (never mirrored), prepared ahead of play
    RowSpan* spans;          // where each row has visible pixels; null for screen images
    uint32_t* premultiplied; // its pixels premultiplied, made on its first blended direct draw
};

extern Sheet Sheets[MAX_SHEETS];
extern ImageRecord Images[MAX_IMAGES];

ImageRecord* ImageOf(int handle); // null for 0, out of range or free handles
// Main thread only: the texture of the record's sheet, created on first use.
SDL_Texture* TextureOf(const ImageRecord* image);
void FreeRotationCache(ImageRecord* image);
SDL_Texture* TargetTextureOf(int handle); // null unless the image is a screen image

// The SDL blend mode of the current drawing state.
SDL_BlendMode SdlBlendOf(int transparent);
// Blend, brightness and filter of the current drawing state, applied to a texture.
void ApplyTextureState(SDL_Texture* texture, int transparent);
// Vertex colour for the batched path: brightness and blend parameter.
SDL_Color CurrentVertexColour();

// A quad's corners (top-left, top-right, bottom-right, bottom-left) as two triangles.
extern const int QuadTriangleOrder[6];
// The image's texture coordinates at those four corners, swapped left for right when mirrored.
void ImageCornerUvs(const ImageRecord* image, int mirror, SDL_FPoint* uv);

// The sprite path: batched quads on a GPU renderer, pre-rotated tiles on the software one.
// corners: four (x, y) screen points, top-left, top-right, bottom-right, bottom-left of the cell.
void QueueImageQuad(const ImageRecord* image, const SDL_FPoint* corners, int transparent,
                    int mirror);
void QueueTriangles(const ImageRecord* image, const SDL_Vertex* vertices, int count,
                    int transparent);
// Software renderer: draws a rotated, scaled image from its pre-rotated tiles; 0 when its tiles
// were not prepared ahead (or it is too big for them) and the caller must turn it another way.
int DrawPreRotated(ImageRecord* image, double x, double y, double scale, double angle,
                   int transparent, int mirror);
extern int PlainSpritePath;
// Builds every angle step of the image's tiles, unless they are built; safe while the main
// thread draws the picture.
void PrepareRotatedTiles(ImageRecord* image);

// The surface the game may draw into directly: the software back buffer while it is the
// current target, else null.
SDL_Surface* DirectTargetSurface();
// Blends an unscaled ARGB picture at (x, y) into that surface with the current blend state;
// 0 when there is no such surface and the caller must draw through SDL. The blit is queued: the
// source pixels must stay until FlushSprites, which every other drawing call makes first.
// spans: the picture's visible part of each row, or null for whole rows.
// premultiplied: the source's colours are already multiplied by its alpha.
int DirectBlit(const uint32_t* source, int sourceStride, int width, int height, int x, int y,
               const RowSpan* spans, int transparent, int premultiplied);
int DirectBlitScaled(const uint32_t* source, int sourceStride, int width, int height, int x, int y,
                     int targetW, int targetH, int transparent, int premultiplied);
// Queues a textured triangle (texels premultiplied, corners in texels of the picture); 0 when
// there is no back buffer to draw into directly.
struct TriangleCorner;
int DirectTriangle(const TriangleCorner* corners, const uint32_t* texels, int texW, int texH,
                   int transparent);
// The image's pixels premultiplied (w x h, stride w), made on first use; null when there is no
// memory for them.
const uint32_t* PremultipliedPixelsOf(ImageRecord* image);
// Blends the queued direct blits; part of FlushSprites.
void FlushDirectBlits();
// The second blending thread of the software renderer, started and stopped with the window.
void StartBlitThread();
void StopBlitThread();
// Tests set this to have the second thread rest after each band it blends, which widens every
// window in which it could still be at work on a chunk the main thread has moved past.
extern std::atomic<int> BandThreadRestMicros;
