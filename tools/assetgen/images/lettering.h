// Lettering through Pango on a Japanese Gothic face, with fixed rendering options so the same
// text gives the same pixels on every machine that has the face.
#pragma once
#include "canvas.h"

#include <cairo.h>

enum TextAlign { AlignLeft, AlignCentre, AlignRight };

struct TextStyle {
    double size; // pixels
    bool bold;
    Rgba fill;
    Rgba outline; // drawn under the fill when its alpha is above 0
    double outlineWidth;
    double spacing; // extra pixels between letters
};

TextStyle PlainText(double size, Rgba fill);
TextStyle OutlinedText(double size, Rgba fill, Rgba outline, double outlineWidth);

// Draws UTF-8 text with its top edge at y; x is the left edge, centre or right edge by align.
void DrawText(cairo_t* cr, const char* text, double x, double y, TextAlign align,
              const TextStyle* style);
// Draws text with its ink centred on (cx, cy), whatever the face's line spacing.
void DrawTextCentred(cairo_t* cr, const char* text, double cx, double cy, const TextStyle* style);
// Width and height of the text's ink.
void MeasureText(const char* text, const TextStyle* style, double* width, double* height);
// Japanese written top to bottom: each character centred on x, one character height apart,
// the column centred on cy.
void DrawVerticalText(cairo_t* cr, const char* text, double x, double cy, const TextStyle* style);
// Fills text with a vertical gradient (top colour to bottom colour) over an outline.
void DrawGradientText(cairo_t* cr, const char* text, double cx, double cy, const TextStyle* style,
                      Rgba top, Rgba bottom);
