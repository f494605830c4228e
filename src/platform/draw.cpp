// Drawing: state (blend, brightness, clip, filter), images in their five forms, 3-D triangles
// and the plain primitives. Image drawing goes through the sprite path of sprite.cpp.
#include "image_table.h"
#include "platform.h"
#include "triangles.h"

#include <cmath>
#include <cstring>

// Shared by every draw call here and by CurrentBlendSetting in blit.cpp. It starts unblended,
// nearest-pixel filtered, with all four 255 values at 255, so images draw as they are.
DrawState CurrentDraw = {BLEND_NONE, 255, 255, 255, 255, FILTER_NEAREST};

// The 3-D projection: a camera on the screen's middle looking down +z, y up as in the world
// the scenes are built in, at a distance that keeps the nearest scenery in front of it; the
// plane z = 0 maps at screen scale around the viewport centre.
static const double CameraDistance = 600.0;
// The floor for 600 + z in DrawTriangles3D. A vertex at z = -600 has depth 0 and would divide by
// zero; it is projected as if at depth 20, with scale 600 / 20 = 30.
static const double NearestDepth = 20.0;
// Where the screen middle lands after projection. SetViewport3D moves it; the projection scale
// stays as it is.
static double ViewCentreX = SCREEN_W / 2, ViewCentreY = SCREEN_H / 2;

// Brings any value into a byte: 300 gives 255, -5 gives 0.
static int Clamp255(int v) {
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

// Only the parameter is clamped; the mode is stored as given. ApplyTextureState notices the change
// through its comparison of the whole state.
void SetBlend(int mode, int param) {
    CurrentDraw.blendMode = mode;
    CurrentDraw.blendParam = Clamp255(param);
}

void SetBrightness(int r, int g, int b) {
    CurrentDraw.red = Clamp255(r);
    CurrentDraw.green = Clamp255(g);
    CurrentDraw.blue = Clamp255(b);
}

void SetFiltering(int mode) {
    CurrentDraw.filter = mode;
}

// The flush comes before the clip changes, so anything still waiting is drawn under the old clip.
// The corners x2, y2 are exclusive: (10, 10, 50, 30) clips to 40 x 20 pixels.
void SetClip(int x1, int y1, int x2, int y2) {
    if (!MainRenderer) return;
    FlushSprites();
    SDL_Rect clip = {x1, y1, x2 - x1, y2 - y1};
    SDL_RenderSetClipRect(MainRenderer, &clip);
}

void ResetClip() {
    if (!MainRenderer) return;
    FlushSprites();
    SDL_RenderSetClipRect(MainRenderer, nullptr);
}

// Only the centre is kept. It sets where the screen middle of the z = 0 plane projects to.
void SetViewport3D(double centreX, double centreY, int width, int height) {
    ViewCentreX = centreX;
    ViewCentreY = centreY;
}

// Additive mode wins over everything else. A transparent image under BLEND_NONE still blends by
// its own pixels' alpha.
SDL_BlendMode SdlBlendOf(int transparent) {
    if (CurrentDraw.blendMode == BLEND_ADD) return SDL_BLENDMODE_ADD;
    if (CurrentDraw.blendMode == BLEND_ALPHA || transparent) return SDL_BLENDMODE_BLEND;
    return SDL_BLENDMODE_NONE;
}

// Under BLEND_NONE the parameter is ignored, as in MakeBlendSetting, so SDL copies and direct
// blits get the same alpha.
static int CurrentAlpha() {
    return CurrentDraw.blendMode == BLEND_NONE ? 255 : CurrentDraw.blendParam;
}

// The texture and state last applied: bullets of one kind come in long runs, and the four SDL
// calls per copy are a real share of a small sprite's cost.
static SDL_Texture* AppliedTexture;
// Compared byte for byte with CurrentDraw, so a change to any field counts as a new state.
static DrawState AppliedState;
static int AppliedTransparent;

// Only the texture is cleared. That alone makes the next ApplyTextureState set all four SDL values
// again.
void ForgetTextureState() {
    AppliedTexture = nullptr;
}

void DestroyTexture(SDL_Texture* texture) {
    if (!texture) return;
    // A texture made later could reuse this address. With the cache still set, its blend, colour,
    // alpha and scale settings would be skipped.
    ForgetTextureState();
    SDL_DestroyTexture(texture);
}

// Re-applying is skipped only when the texture, the transparency and the whole draw state all
// match the last call.
void ApplyTextureState(SDL_Texture* texture, int transparent) {
    if (texture == AppliedTexture && transparent == AppliedTransparent &&
        memcmp(&AppliedState, &CurrentDraw, sizeof CurrentDraw) == 0)
        return;
    AppliedTexture = texture;
    AppliedState = CurrentDraw;
    AppliedTransparent = transparent;
    SDL_SetTextureBlendMode(texture, SdlBlendOf(transparent));
    SDL_SetTextureColorMod(texture, (Uint8)CurrentDraw.red, (Uint8)CurrentDraw.green,
                           (Uint8)CurrentDraw.blue);
    SDL_SetTextureAlphaMod(texture, (Uint8)CurrentAlpha());
    SDL_SetTextureScaleMode(texture, CurrentDraw.filter == FILTER_BILINEAR ? SDL_ScaleModeLinear
                                                                           : SDL_ScaleModeNearest);
}

SDL_Color CurrentVertexColour() {
    return SDL_Color{(Uint8)CurrentDraw.red, (Uint8)CurrentDraw.green, (Uint8)CurrentDraw.blue,
                     (Uint8)CurrentAlpha()};
}

static int CanDraw() {
    return DrawingEnabled && MainRenderer;
}

void DrawTextureAt(SDL_Texture* texture, int x, int y, int w, int h) {
    if (!CanDraw() || !texture) return;
    // The flush comes first, so anything queued earlier lands beneath this copy.
    FlushSprites();
    ApplyTextureState(texture, 1);
    SDL_Rect where = {x, y, w, h};
    SDL_RenderCopy(MainRenderer, texture, nullptr, &where);
}

// The four corners of an image of size w x h scaled by scale and rotated by angle about the
// point (px, py) of the image, which lands on (x, y).
static void RotatedCorners(double x, double y, double px, double py, double w, double h,
                           double scale, double angle, SDL_FPoint* corners) {
    // The corners run top-left, top-right, bottom-right, bottom-left, the order DrawQuadDirect
    // expects.
    const double cornerX[4] = {0, w, w, 0}, cornerY[4] = {0, 0, h, h};
    // The scale is folded into the rotation. For example, angle 0, scale 2, a 10 x 10 image with
    // pivot (5, 5) at (100, 100) puts corner 0 at (90, 90) and corner 2 at (110, 110).
    double c = cos(angle) * scale, s = sin(angle) * scale;
    for (int i = 0; i < 4; i++) {
        double dx = cornerX[i] - px, dy = cornerY[i] - py;
        corners[i] = SDL_FPoint{(float)(x + dx * c - dy * s), (float)(y + dx * s + dy * c)};
    }
}

static void CopyRect(ImageRecord* image, const SDL_FRect* where, double angle,
                     const SDL_FPoint* pivot, int transparent, int mirror) {
    SDL_Texture* texture = TextureOf(image);
    if (!texture) return;
    FlushSprites();
    ApplyTextureState(texture, transparent);
    SDL_Rect source = {image->x, image->y, image->width, image->height};
    // SDL takes degrees, and the pivot is measured from the top-left of where.
    SDL_RenderCopyExF(MainRenderer, texture, &source, where, angle * (180.0 / M_PI), pivot,
                      mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// Software back buffer: an unscaled image blended by our own code, from its premultiplied copy
// when it is blended and from the sheet when it replaces what is under it.
static int DrawImageDirect(ImageRecord* image, double x, double y, int transparent) {
    // Rounds to the nearest pixel: 3.5 gives 4, -0.5 gives 0.
    int left = (int)floor(x + 0.5), top = (int)floor(y + 0.5);
    // The premultiplied copy is used only when blending. If none can be had, the straight sheet
    // pixels go out flagged as not premultiplied.
    const uint32_t* premultiplied = transparent ? PremultipliedPixelsOf(image) : nullptr;
    if (premultiplied)
        return DirectBlit(premultiplied, image->width, image->width, image->height, left, top,
                          image->spans, 1, 1);
    const Sheet* sheet = &Sheets[image->sheet];
    // The image's pixels start at (x, y) of its sheet, with the sheet's width as stride.
    // DirectBlit returns 0 when there is no direct target, and the caller then falls back to SDL.
    return DirectBlit(sheet->pixels + image->y * sheet->width + image->x, sheet->width,
                      image->width, image->height, left, top, nullptr, transparent, 0);
}

// Software back buffer: the triangles rasterised by our own code from the image's premultiplied
// texels; 0 when they must go through SDL.
static int DrawTrianglesDirect(ImageRecord* image, const SDL_Vertex* projected, int count,
                               int transparent) {
    // Returning 0 sends the triangles through SDL's own geometry path.
    if (!SoftwareRenderer || PlainSpritePath || !DirectTargetSurface()) return 0;
    const uint32_t* texels = PremultipliedPixelsOf(image);
    if (!texels) return 0;
    const Sheet* sheet = &Sheets[image->sheet];
    // Vertices past the last full group of three are ignored.
    for (int i = 0; i + 3 <= count; i += 3) {
        TriangleCorner corners[3];
        for (int k = 0; k < 3; k++) {
            const SDL_Vertex* v = &projected[i + k];
            // Texture coordinates go from the 0..1 of the sheet to pixels of the image. For
            // example, u = 0.5 on a 512-wide sheet, with the image at x = 128, gives 256 - 128 =
            // 128.
            corners[k] = TriangleCorner{v->position.x,
                                        v->position.y,
                                        v->tex_coord.x * sheet->width - image->x,
                                        v->tex_coord.y * sheet->height - image->y,
                                        v->color.b,
                                        v->color.g,
                                        v->color.r,
                                        v->color.a};
        }
        DirectTriangle(corners, texels, image->width, image->height, transparent);
    }
    // Once the target has been checked, triangles that are clipped away or refused by
    // SetUpTriangle still count as drawn.
    return 1;
}

// Software back buffer: a blended image on any four corners (top-left, top-right, bottom-right,
// bottom-left) as two of our own triangles. SDL's software renderer rotates and scales a large
// picture a pixel at a time and was most of a bomb's frame.
static int DrawQuadDirect(ImageRecord* image, const SDL_FPoint* corners, int transparent,
                          int mirror) {
    // Opaque quads are left to SDL.
    if (!transparent) return 0;
    SDL_FPoint uv[4];
    ImageCornerUvs(image, mirror, uv);
    SDL_Color colour = CurrentVertexColour();
    SDL_Vertex vertices[6];
    // Four corners become two triangles of three vertices each, all sharing one colour.
    for (int i = 0; i < 6; i++) {
        int corner = QuadTriangleOrder[i];
        vertices[i] = SDL_Vertex{corners[corner], colour, uv[corner]};
    }
    return DrawTrianglesDirect(image, vertices, 6, transparent);
}

// Software back buffer: a blended image drawn at another size by our own code, from the
// nearest pixels of its premultiplied copy.
static int DrawStretchedDirect(ImageRecord* image, double x1, double y1, double x2, double y2,
                               int transparent) {
    // Only blended images with a positive size are scaled here; anything else goes back to SDL.
    if (!transparent || x2 <= x1 || y2 <= y1) return 0;
    const uint32_t* premultiplied = PremultipliedPixelsOf(image);
    if (!premultiplied) return 0;
    int left = (int)floor(x1 + 0.5), top = (int)floor(y1 + 0.5);
    int right = (int)floor(x2 + 0.5), bottom = (int)floor(y2 + 0.5);
    // A size that rounds to nothing is handled by drawing nothing. For example, x1 = 10.2 and x2 =
    // 10.4 both round to 10.
    if (right <= left || bottom <= top) return 1;
    return DirectBlitScaled(premultiplied, image->width, image->width, image->height, left, top,
                            right - left, bottom - top, 1, 1);
}

void PrepareImageForDrawing(int handle) {
    // Builds the premultiplied copy and the rotated tiles ahead of time, under PlatformLock, so
    // the first draw does not build them.
    std::lock_guard<std::recursive_mutex> hold(PlatformLock);
    ImageRecord* image = ImageOf(handle);
    if (!image || !SoftwareRenderer || PlainSpritePath) return;
    PremultipliedPixelsOf(image);
    PrepareRotatedTiles(image);
}

void DrawImage(double x, double y, int handle, int transparent) {
    ImageRecord* image = ImageOf(handle);
    if (!CanDraw() || !image) return;
    // Passing the image's own size takes the same-size branch of DrawImageStretched.
    DrawImageStretched(x, y, x + image->width, y + image->height, handle, transparent);
}

void DrawImageStretched(double x1, double y1, double x2, double y2, int handle, int transparent) {
    ImageRecord* image = ImageOf(handle);
    if (!CanDraw() || !image) return;
    if (SoftwareRenderer || PlainSpritePath) {
        const Sheet* sheet = &Sheets[image->sheet];
        // Whole-number sizes compare exactly as doubles, so integer positions from DrawImage
        // always match.
        int sameSize = x2 - x1 == image->width && y2 - y1 == image->height;
        // Requires sheet pixels because DrawImageDirect may read from the sheet when it has no
        // premultiplied copy.
        if (!PlainSpritePath && sameSize && sheet->pixels &&
            DrawImageDirect(image, x1, y1, transparent))
            return;
        if (!PlainSpritePath && !sameSize &&
            DrawStretchedDirect(image, x1, y1, x2, y2, transparent))
            return;
        SDL_Texture* texture = TextureOf(image);
        if (!texture) return;
        FlushSprites();
        ApplyTextureState(texture, transparent);
        SDL_Rect source = {image->x, image->y, image->width, image->height};
        SDL_FRect where = {(float)x1, (float)y1, (float)(x2 - x1), (float)(y2 - y1)};
        SDL_RenderCopyF(MainRenderer, texture, &source, &where);
        return;
    }
    // With the hardware renderer, the rectangle goes to the quad queue.
    SDL_FPoint corners[4] = {{(float)x1, (float)y1},
                             {(float)x2, (float)y1},
                             {(float)x2, (float)y2},
                             {(float)x1, (float)y2}};
    QueueImageQuad(image, corners, transparent, 0);
}

void DrawImageCentred(double x, double y, double scale, double angle, int handle, int transparent,
                      int mirror) {
    ImageRecord* image = ImageOf(handle);
    if (!CanDraw() || !image) return;
    double w = image->width, h = image->height;
    // A null pivot makes SDL rotate about the centre of where.
    if (PlainSpritePath) {
        SDL_FRect where = {(float)(x - w * scale / 2), (float)(y - h * scale / 2),
                           (float)(w * scale), (float)(h * scale)};
        CopyRect(image, &where, angle, nullptr, transparent, mirror);
        return;
    }
    if (SoftwareRenderer) {
        // An unrotated, unmirrored image may still take the direct scaled blit through
        // DrawImageStretched.
        if (angle == 0 && !mirror) {
            DrawImageStretched(x - w * scale / 2, y - h * scale / 2, x + w * scale / 2,
                               y + h * scale / 2, handle, transparent);
            return;
        }
        // If the pre-rotated route declines, the image is drawn as a quad pivoting on its centre.
        if (DrawPreRotated(image, x, y, scale, angle, transparent, mirror)) return;
    }
    DrawImagePivot(x, y, w / 2, h / 2, scale, angle, handle, transparent, mirror);
}

void DrawImagePivot(double x, double y, double pivotX, double pivotY, double scale, double angle,
                    int handle, int transparent, int mirror) {
    ImageRecord* image = ImageOf(handle);
    if (!CanDraw() || !image) return;
    SDL_FPoint corners[4];
    RotatedCorners(x, y, pivotX, pivotY, image->width, image->height, scale, angle, corners);
    // The direct quad is tried first. It declines for opaque images or when there are no texels,
    // and SDL's rotated copy then draws it.
    if (SoftwareRenderer && !PlainSpritePath && DrawQuadDirect(image, corners, transparent, mirror))
        return;
    if (SoftwareRenderer || PlainSpritePath) {
        // The pivot is scaled with the image, so (x, y) stays on the pivot point.
        SDL_FRect where = {(float)(x - pivotX * scale), (float)(y - pivotY * scale),
                           (float)(image->width * scale), (float)(image->height * scale)};
        SDL_FPoint pivot = {(float)(pivotX * scale), (float)(pivotY * scale)};
        CopyRect(image, &where, angle, &pivot, transparent, mirror);
        return;
    }
    QueueImageQuad(image, corners, transparent, mirror);
}

void DrawImageQuad(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4, int handle, int transparent) {
    ImageRecord* image = ImageOf(handle);
    if (!CanDraw() || !image) return;
    SDL_FPoint corners[4] = {{(float)x1, (float)y1},
                             {(float)x2, (float)y2},
                             {(float)x3, (float)y3},
                             {(float)x4, (float)y4}};
    // DrawTrianglesDirect checks SoftwareRenderer itself, so on other renderers this always
    // reaches the queue.
    if (DrawQuadDirect(image, corners, transparent, 0)) return;
    QueueImageQuad(image, corners, transparent, 0);
}

void DrawTriangles3D(const Vertex3D* vertices, int count, int handle, int transparent) {
    ImageRecord* image = ImageOf(handle);
    if (!CanDraw() || !image || count < 3) return;
    Sheet* sheet = &Sheets[image->sheet];
    // Vertices are projected in batches of 96, which is 32 triangles, and each batch is trimmed to
    // whole triangles. For example, with count = 100 the batches are 96 and then 3.
    enum { MAX_VERTICES = 96 };
    SDL_Vertex projected[MAX_VERTICES];
    for (int done = 0; done + 3 <= count; done += MAX_VERTICES) {
        int n = count - done < MAX_VERTICES ? count - done : MAX_VERTICES;
        n -= n % 3;
        for (int i = 0; i < n; i++) {
            const Vertex3D* v = &vertices[done + i];
            double depth = CameraDistance + v->z;
            // k = 600 / (600 + z): z = 0 gives 1, z = 600 gives 0.5, and z = -590 is floored to
            // depth 20, giving 30.
            double k = CameraDistance / (depth > NearestDepth ? depth : NearestDepth);
            // Image-relative 0..1 coordinates become sheet-relative, the form SDL_Vertex and
            // DrawTrianglesDirect take.
            double u = (image->x + v->u * image->width) / sheet->width;
            double w = (image->y + v->v * image->height) / sheet->height;
            // World y points up, screen y points down, hence the minus sign.
            projected[i].position = SDL_FPoint{(float)(ViewCentreX + (v->x - SCREEN_W / 2) * k),
                                               (float)(ViewCentreY - (v->y - SCREEN_H / 2) * k)};
            // Vertex colours are scaled by brightness and alpha, truncating: 255 * 128 / 255 =
            // 128.
            projected[i].color = SDL_Color{
                (Uint8)(v->r * CurrentDraw.red / 255), (Uint8)(v->g * CurrentDraw.green / 255),
                (Uint8)(v->b * CurrentDraw.blue / 255), (Uint8)(v->a * CurrentAlpha() / 255)};
            projected[i].tex_coord = SDL_FPoint{(float)u, (float)w};
        }
        if (!DrawTrianglesDirect(image, projected, n, transparent))
            QueueTriangles(image, projected, n, transparent);
    }
}

// ---- Primitives -------------------------------------------------------------------------------

static void SetPrimitiveColour(uint32_t colour) {
    // The colour is read as 0xRRGGBB and each channel is scaled by the brightness.
    int r = (int)(colour >> 16 & 255) * CurrentDraw.red / 255;
    int g = (int)(colour >> 8 & 255) * CurrentDraw.green / 255;
    int b = (int)(colour & 255) * CurrentDraw.blue / 255;
    // Primitives have no transparency of their own, so BLEND_NONE draws them unblended.
    SDL_SetRenderDrawBlendMode(MainRenderer, SdlBlendOf(0));
    SDL_SetRenderDrawColor(MainRenderer, (Uint8)r, (Uint8)g, (Uint8)b, (Uint8)CurrentAlpha());
}

void DrawBox(int x1, int y1, int x2, int y2, uint32_t colour, int filled) {
    if (!CanDraw()) return;
    FlushSprites();
    SetPrimitiveColour(colour);
    // x2 and y2 are exclusive, as in SetClip.
    SDL_Rect box = {x1, y1, x2 - x1, y2 - y1};
    if (filled)
        SDL_RenderFillRect(MainRenderer, &box);
    else
        SDL_RenderDrawRect(MainRenderer, &box);
}

void DrawLine(int x1, int y1, int x2, int y2, uint32_t colour) {
    if (!CanDraw()) return;
    FlushSprites();
    SetPrimitiveColour(colour);
    SDL_RenderDrawLine(MainRenderer, x1, y1, x2, y2);
}

// Filled discs go out as one batch of spans, outlines as one batch of midpoint-circle points.
void DrawCircle(int x, int y, int radius, uint32_t colour, int filled) {
    if (!CanDraw() || radius < 0) return;
    // The clamp keeps both static arrays big enough. A disc needs 2R + 1 spans, and an outline at
    // most 8 points per step for about 0.71R + 1 steps.
    enum { MAX_RADIUS = 1024 };
    static SDL_Rect spans[2 * MAX_RADIUS + 1];
    static SDL_Point points[8 * MAX_RADIUS + 8];
    if (radius > MAX_RADIUS) radius = MAX_RADIUS;
    FlushSprites();
    SetPrimitiveColour(colour);
    if (filled) {
        int count = 0;
        for (int dy = -radius; dy <= radius; dy++) {
            // Half-width of the row at offset dy: radius 5, dy 3 gives sqrt(16) = 4, a span 9
            // pixels wide.
            int half = (int)sqrt((double)radius * radius - (double)dy * dy);
            spans[count++] = SDL_Rect{x - half, y + dy, 2 * half + 1, 1};
        }
        SDL_RenderFillRects(MainRenderer, spans, count);
        return;
    }
    // The midpoint circle starts at (radius, 0) and walks one octant until dx falls below dy.
    int count = 0, dx = radius, dy = 0, error = 1 - radius;
    while (dx >= dy) {
        const int octantX[8] = {dx, dy, -dy, -dx, -dx, -dy, dy, dx};
        const int octantY[8] = {dy, dx, dx, dy, -dy, -dx, -dx, -dy};
        // Each step lights the eight mirror points. Where dx equals dy, or dy is 0, some of them
        // coincide and are sent twice.
        for (int i = 0; i < 8; i++) points[count++] = SDL_Point{x + octantX[i], y + octantY[i]};
        dy++;
        // A negative error keeps dx, so the next point stays on the same column. Otherwise dx
        // steps inward and the error takes both moves into account.
        if (error < 0) {
            error += 2 * dy + 1;
        } else {
            dx--;
            error += 2 * (dy - dx) + 1;
        }
    }
    SDL_RenderDrawPoints(MainRenderer, points, count);
}
