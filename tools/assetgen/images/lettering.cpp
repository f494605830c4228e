/*
 * Lays out and paints text with Pango on cairo contexts. MakeLayout builds a fresh layout for each
 * call with fixed font options, pixel size, weight and optional letter spacing. PaintLayout then
 * strokes an outline under the fill. DrawText places text by its logical width and ink top;
 * DrawTextCentred and DrawGradientText centre it on its ink box through PaintCentred.
 * DrawVerticalText stacks one centred character at a time, and MeasureText measures ink on a
 * scratch surface. Every layout is released before its call returns.
 */
#include "lettering.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <cstring>

// The proportional IPA Gothic reads better for Latin words; the fixed-width one and then any
// sans face stand in when it is missing.
static const char* const FontFamilies = "IPAPGothic,IPAGothic,sans-serif";

// Zero outline colour and width, so PaintLayout skips the outline stroke.
TextStyle PlainText(double size, Rgba fill) {
    return {size, false, fill, {0, 0, 0, 0}, 0, 0};
}

// Not bold and no letter spacing; callers set those fields afterwards.
TextStyle OutlinedText(double size, Rgba fill, Rgba outline, double outlineWidth) {
    return {size, false, fill, outline, outlineWidth, 0};
}

// Rendering options fixed here rather than taken from the desktop's settings.
static void FixFontOptions(PangoContext* context) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    pango_cairo_context_set_font_options(context, options);
    pango_cairo_context_set_resolution(context, 96);
    // Unrounded glyph positions keep widths and centring fractional instead of snapping them to
    // whole pixels.
    pango_context_set_round_glyph_positions(context, FALSE);
    cairo_font_options_destroy(options);
}

static PangoLayout* MakeLayout(cairo_t* cr, const char* text, const TextStyle* style) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    FixFontOptions(pango_layout_get_context(layout));
    // Makes the layout recompute with the options just set on its context.
    pango_layout_context_changed(layout);
    PangoFontDescription* font = pango_font_description_from_string(FontFamilies);
    // An absolute size makes style->size a pixel size rather than points. PANGO_SCALE converts it
    // to Pango units, so 15 becomes 15 × 1024.
    pango_font_description_set_absolute_size(font, style->size * PANGO_SCALE);
    pango_font_description_set_weight(font, style->bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    if (style->spacing != 0) {
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes,
                               pango_attr_letter_spacing_new((int)(style->spacing * PANGO_SCALE)));
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
    }
    pango_layout_set_text(layout, text, -1);
    return layout;
}

// Outline under fill, the layout's logical top-left at the current origin.
static void PaintLayout(cairo_t* cr, PangoLayout* layout, const TextStyle* style,
                        cairo_pattern_t* fill) {
    // Refits the layout to the cairo transform in force when painting, which may differ from when
    // it was made.
    pango_cairo_update_layout(cr, layout);
    if (style->outline.a > 0 && style->outlineWidth > 0) {
        // Clears any path left by the caller so it is not stroked along with the glyphs.
        cairo_new_path(cr);
        pango_cairo_layout_path(cr, layout);
        SetColour(cr, style->outline);
        // The stroke is doubled because its inner half is hidden under the fill. An outlineWidth
        // of 1.6 shows 1.6 px outside the glyphs.
        cairo_set_line_width(cr, style->outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    pango_cairo_layout_path(cr, layout);
    if (fill)
        cairo_set_source(cr, fill);
    else
        SetColour(cr, style->fill);
    cairo_fill(cr);
}

void DrawText(cairo_t* cr, const char* text, double x, double y, TextAlign align,
              const TextStyle* style) {
    PangoLayout* layout = MakeLayout(cr, text, style);
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    double width = logical.width / (double)PANGO_SCALE;
    // Horizontal placement uses the logical width. Centred text 40 px wide at x = 100 starts at
    // 80.
    double left = align == AlignLeft ? x : align == AlignCentre ? x - width / 2 : x - width;
    // Subtracting the ink offset puts the topmost inked pixel exactly at y rather than the line's
    // logical top.
    double top = y - ink.y / (double)PANGO_SCALE;
    cairo_save(cr);
    cairo_translate(cr, left, top);
    PaintLayout(cr, layout, style, nullptr);
    cairo_restore(cr);
    g_object_unref(layout);
}

static void InkBox(cairo_t* cr, const char* text, const TextStyle* style, PangoRectangle* ink) {
    PangoLayout* layout = MakeLayout(cr, text, style);
    pango_layout_get_extents(layout, ink, nullptr);
    g_object_unref(layout);
}

// Text centred on its ink at (cx, cy), filled by its style's colour or, given top and bottom,
// by a gradient down its ink.
static void PaintCentred(cairo_t* cr, const char* text, double cx, double cy,
                         const TextStyle* style, const Rgba* top, const Rgba* bottom) {
    PangoLayout* layout = MakeLayout(cr, text, style);
    PangoRectangle ink;
    pango_layout_get_extents(layout, &ink, nullptr);
    double s = PANGO_SCALE;
    cairo_save(cr);
    // Shifts so the centre of the ink box lands on (cx, cy), independent of line spacing or side
    // bearings.
    cairo_translate(cr, cx - (ink.x + ink.width / 2.0) / s, cy - (ink.y + ink.height / 2.0) / s);
    cairo_pattern_t* fill = nullptr;
    if (top) {
        // The gradient is set in layout coordinates and spans the ink's top to bottom, so the top
        // colour starts at the highest ink.
        fill = cairo_pattern_create_linear(0, ink.y / s, 0, (ink.y + ink.height) / s);
        AddStops(fill, {{0, *top}, {1, *bottom}});
    }
    PaintLayout(cr, layout, style, fill);
    if (fill) cairo_pattern_destroy(fill);
    cairo_restore(cr);
    g_object_unref(layout);
}

void DrawTextCentred(cairo_t* cr, const char* text, double cx, double cy, const TextStyle* style) {
    PaintCentred(cr, text, cx, cy, style, nullptr, nullptr);
}

void MeasureText(const char* text, const TextStyle* style, double* width, double* height) {
    // A 1×1 surface gives Pango a context to measure with. The result ignores any transform on the
    // caller's own context.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    PangoRectangle ink;
    InkBox(cr, text, style, &ink);
    *width = ink.width / (double)PANGO_SCALE;
    *height = ink.height / (double)PANGO_SCALE;
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
}

void DrawVerticalText(cairo_t* cr, const char* text, double x, double cy, const TextStyle* style) {
    int count = (int)g_utf8_strlen(text, -1);
    double step = style->size * 1.08;
    // Centres the column on cy. At size 20 with three characters, step is 21.6 and the characters
    // sit at cy - 21.6, cy and cy + 21.6.
    double y = cy - step * (count - 1) / 2;
    const char* p = text;
    while (*p) {
        const char* next = g_utf8_next_char(p);
        char one[8] = {0};
        // Copies one UTF-8 character, capped at 7 bytes so the buffer stays terminated.
        size_t length = (size_t)(next - p) < sizeof one - 1 ? (size_t)(next - p) : sizeof one - 1;
        memcpy(one, p, length);
        // The long-vowel mark turns with the writing direction.
        bool turn = strcmp(one, "ー") == 0;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // The rotation comes after the translate, so the mark turns about its own centre.
        if (turn) cairo_rotate(cr, M_PI / 2);
        DrawTextCentred(cr, one, 0, 0, style);
        cairo_restore(cr);
        y += step;
        p = next;
    }
}

void DrawGradientText(cairo_t* cr, const char* text, double cx, double cy, const TextStyle* style,
                      Rgba top, Rgba bottom) {
    // Passes the addresses of these parameter copies; PaintCentred uses them only before it
    // returns.
    PaintCentred(cr, text, cx, cy, style, &top, &bottom);
}
