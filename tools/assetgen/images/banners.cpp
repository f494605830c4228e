// Boards and banners with lettering: the result board, the help panel, stage-clear and
// warning banners, the stage name plates, the continue banner and the text boxes.
#include "canvas.h"
#include "lettering.h"
#include "painters.h"

#include <cmath>

static const Rgba PanelGold = Hex(0xE0B858);

// A rounded panel inset within x, y, w, h, shaded from top to bottom, rimmed in gold.
static void GoldRimmedPanel(cairo_t* cr, double x, double y, double w, double h, double inset,
                            double radius, Rgba top, Rgba bottom) {
    RoundedRectPath(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, radius);
    SetGradientSource(cr, cairo_pattern_create_linear(0, y, 0, y + h), {{0, top}, {1, bottom}});
    cairo_fill_preserve(cr);
    SetColour(cr, PanelGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A dark lacquer panel with a double gold rule.
static void LacquerPanel(cairo_t* cr, double x, double y, double w, double h, double alpha) {
    GoldRimmedPanel(cr, x, y, w, h, 1, 10, Hex(0x2A1A3A, alpha), Hex(0x120A1C, alpha));
    RoundedRectPath(cr, x + 6, y + 6, w - 12, h - 12, 6);
    SetColour(cr, WithAlpha(PanelGold, 0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The result board: the game writes its lines from x 105 and 215 of the board, so the left
// column holds only the vertical title.
void PaintResultBoard(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    LacquerPanel(cr, 0, 0, w, h, 0.95);
    cairo_move_to(cr, 90, 16);
    cairo_line_to(cr, 90, h - 16);
    SetColour(cr, WithAlpha(PanelGold, 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    TextStyle title = OutlinedText(30, Hex(0xFFF0D8), Hex(0x5A0A18), 2.5);
    title.bold = true;
    DrawVerticalText(cr, "道中成績", 48, h / 2 - 18, &title);
    TextStyle latin = PlainText(12, PanelGold);
    latin.spacing = 2;
    DrawTextCentred(cr, "RESULT", 48, h - 30, &latin);
    MapleLeafPath(cr, w - 30, h - 30, 14, 0.4);
    SetColour(cr, Hex(0xE8442A, 0.8));
    cairo_fill(cr);
}

// The help panel: the controls.
void PaintHelpPanel(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    LacquerPanel(cr, 0, 0, w, h, 0.88);
    TextStyle title = OutlinedText(17, Hex(0xFFF0D8), Hex(0x5A0A18), 2);
    title.bold = true;
    DrawTextCentred(cr, "操作説明  Controls", w / 2, 22, &title);
    static const char* const Keys[8] = {"Z", "X", "Shift", "Ctrl", "Esc", "S", "O", "H"};
    static const char* const Roles[8] = {"shoot / decide", "bomb / cancel", "slow, focus",
                                         "change form",    "pause",         "low-spec mode",
                                         "vibration",      "this help"};
    TextStyle key = PlainText(13, PanelGold);
    key.bold = true;
    TextStyle role = PlainText(13, Hex(0xF4F0F8));
    for (int i = 0; i < 8; i++) {
        double y = 44 + i * 21;
        DrawText(cr, Keys[i], 16, y, AlignLeft, &key);
        DrawText(cr, Roles[i], 66, y, AlignLeft, &role);
    }
}

// Shown over the dimmed screen after a stage: the stage-clear banner.
void PaintClearBanner(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    SetGradientSource(cr, cairo_pattern_create_linear(0, 0, w, 0),
                      {{0, Hex(0x8A1020, 0)},
                       {0.12, Hex(0x8A1020, 0.85)},
                       {0.88, Hex(0x8A1020, 0.85)},
                       {1, Hex(0x8A1020, 0)}});
    cairo_rectangle(cr, 0, 18, w, h - 36);
    cairo_fill(cr);
    for (int k = 0; k < 2; k++) {
        cairo_move_to(cr, 20, k ? h - 18 : 18);
        cairo_line_to(cr, w - 20, k ? h - 18 : 18);
    }
    SetColour(cr, PanelGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    TextStyle style = OutlinedText(44, Hex(0xFFFFFF), Hex(0x3A0510), 3);
    style.bold = true;
    DrawGradientText(cr, "Stage Clear!", w / 2, h / 2 - 4, &style, Hex(0xFFFFFF), Hex(0xFFD070));
    TextStyle small = PlainText(12, Hex(0xFFE8C0));
    small.spacing = 3;
    DrawTextCentred(cr, "渓流突破", w / 2, h - 26, &small);
}

// The banners that slide in before a boss's last phases: 0 the final phase, 1 the extra
// phases of the last stage.
void PaintPhaseWarning(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    Rgba band = spec->variant ? Hex(0x5A20A0) : Hex(0xB01020);
    cairo_rectangle(cr, 0, 6, w, h - 12);
    SetColour(cr, WithAlpha(band, 0.8));
    cairo_fill(cr);
    for (double x = -h; x < w; x += 24) {
        cairo_move_to(cr, x, 6);
        cairo_line_to(cr, x + 12, 6);
        cairo_line_to(cr, x + 12 + h - 12, h - 6);
        cairo_line_to(cr, x + h - 12, h - 6);
        cairo_close_path(cr);
    }
    SetColour(cr, Hex(0x000000, 0.2));
    cairo_fill(cr);
    TextStyle style = OutlinedText(30, Hex(0xFFFFFF), Hex(0x000000, 0.8), 2.5);
    style.bold = true;
    style.spacing = 2;
    DrawTextCentred(cr, spec->variant ? "Beyond the Last Spell" : "Last Spell", w / 2, h / 2,
                    &style);
}

void PaintCaution(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    cairo_rectangle(cr, 0, 0, w, h);
    SetColour(cr, Hex(0x1A0A0A, 0.75));
    cairo_fill(cr);
    for (int k = 0; k < 2; k++) {
        double y = k ? h - 8 : 0;
        cairo_save(cr);
        cairo_rectangle(cr, 0, y, w, 8);
        cairo_clip(cr);
        for (double x = -8; x < w; x += 16) {
            cairo_move_to(cr, x, y + 8);
            cairo_line_to(cr, x + 8, y);
            cairo_line_to(cr, x + 16, y);
            cairo_line_to(cr, x + 8, y + 8);
            cairo_close_path(cr);
        }
        SetColour(cr, Hex(0xFFC020));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    TextStyle style = OutlinedText(30, Hex(0xFFD040), Hex(0x400000), 2.5);
    style.bold = true;
    style.spacing = 6;
    DrawTextCentred(cr, "CAUTION", w / 2, h / 2, &style);
}

struct StageName {
    const char* number;
    const char* japanese;
    const char* english;
};

static const StageName StageNames[7] = {
    {"STAGE 1", "紅葉の渓谷", "Maple Gorge"},     {"STAGE 2", "霧の上流", "Misty Upstream"},
    {"STAGE 3", "雪の峠", "Snowbound Pass"},      {"STAGE 4", "虹の空", "Rainbow Sky"},
    {"FINAL", "月夜の頂", "Moonlit Summit"},      {"EXTRA", "激流", "The Rapids"},
    {"PHANTASM", "桜の回廊", "Blossom Corridor"},
};

// A hanging scroll with the stage's number, its name written downwards and in English.
void PaintStagePlate(cairo_t* cr, const ImageSpec* spec) {
    const StageName* name = &StageNames[spec->variant];
    double w = spec->width, h = spec->height;
    RoundedRectPath(cr, 8, 10, w - 16, h - 20, 3);
    SetGradientSource(
        cr, cairo_pattern_create_linear(0, 0, w, 0),
        {{0, Hex(0xE8DCC0, 0.92)}, {0.5, Hex(0xFAF2E0, 0.92)}, {1, Hex(0xE8DCC0, 0.92)}});
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x5A3A20));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Rollers top and bottom.
    for (int k = 0; k < 2; k++) {
        RoundedRectPath(cr, 2, k ? h - 12 : 2, w - 4, 10, 5);
        FillAndOutline(cr, Hex(0x6A2A1A), Hex(0x2A0A08), 1);
    }
    TextStyle number = PlainText(12, Hex(0xA01A20));
    number.bold = true;
    number.spacing = 1;
    DrawTextCentred(cr, name->number, w / 2, 26, &number);
    // The name fills the scroll between the number and the English line.
    int characters = 0;
    for (const char* c = name->japanese; *c; c++)
        if ((*c & 0xC0) != 0x80) characters++;
    constexpr double NameSpace = 92, LargestName = 21;
    TextStyle japanese =
        PlainText(fmin(LargestName, NameSpace / (characters * 1.08)), Hex(0x1A1018));
    japanese.bold = true;
    DrawVerticalText(cr, name->japanese, w / 2, 82, &japanese);
    TextStyle english = PlainText(11, Hex(0x3A2A30));
    DrawTextCentred(cr, name->english, w / 2, h - 24, &english);
}

// Over the continue screen.
void PaintRetryBanner(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    LacquerPanel(cr, 0, 0, w, h, 0.85);
    TextStyle style = OutlinedText(30, Hex(0xFFFFFF), Hex(0x5A0A18), 2.5);
    style.bold = true;
    DrawGradientText(cr, "Continue?", w / 2, h / 2, &style, Hex(0xFFFFFF), Hex(0xFFB0C0));
}

// Text boxes behind dialogue: 0 for talks in play, 1 for the village.
void PaintTextBox(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    GoldRimmedPanel(cr, 0, 0, w, h, 1.5, 8, Hex(0x1A1438, 0.95), Hex(0x0A0818, 0.95));
    for (int k = 0; k < 2; k++) {
        MapleLeafPath(cr, k ? w - 14 : 14, h - 12, 7, k ? 0.5 : -0.5);
        SetColour(cr, Hex(0xE8442A, 0.8));
        cairo_fill(cr);
    }
}
