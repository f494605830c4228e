// The village: both maps drawn from the authored grids (every blocked cell looks blocked,
// doors look like doors), its people, the shop board and the owned mark.
#include "canvas.h"
#include "lettering.h"
#include "painters.h"
#include "village_grid.h"

#include <cmath>

constexpr double Cell = VillageCell;

// Exit cells and the three door cells count as path, so earth runs up to the doors and out through
// the exits.
static bool IsPath(char cell) {
    return cell == ',' || cell == 'E' || cell == '1' || cell == '2' || cell == '3';
}

// How much of a property the point has, blended smoothly between neighbouring cell centres.
template <typename Test>
static double CellBlend(const VillageGrid* grid, double x, double y, Test test) {
    // Subtracting 0.5 makes cell centres the sample points. A point at the centre of cell (2, 3)
    // gives fx = 2 and tx = 0, so it takes that cell's value alone; halfway between two centres
    // takes half of each.
    double fx = x / Cell - 0.5, fy = y / Cell - 0.5;
    int cx = (int)floor(fx), cy = (int)floor(fy);
    double tx = fx - cx, ty = fy - cy;
    // Smoothstep flattens the blend near centres: tx = 0.25 becomes 0.156 and tx = 0.5 stays 0.5.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    double v00 = test(VillageCellAt(grid, cx, cy)), v10 = test(VillageCellAt(grid, cx + 1, cy));
    double v01 = test(VillageCellAt(grid, cx, cy + 1));
    double v11 = test(VillageCellAt(grid, cx + 1, cy + 1));
    // Bilinear mix of the four surrounding cells' 0/1 values with the smoothed weights.
    return (v00 * (1 - tx) + v10 * tx) * (1 - ty) + (v01 * (1 - tx) + v11 * tx) * ty;
}

// Grass, earth paths and the pond, pixel by pixel.
static void Ground(cairo_t* cr, const VillageGrid* grid) {
    ShadeEachPixel(cairo_get_target(cr), [&](double x, double y) {
        double n = FractalNoise(x / 24, y / 24, 64, 64, 4, 300);
        Rgba colour = Mix(Hex(0x4A8A3A), Hex(0x7AB84A), n);
        double blades = FractalNoise(x / 3, y / 5, 512, 512, 2, 301);
        // Grass blades only darken where the fine noise rises above 0.6, at up to 0.6 of full
        // strength.
        colour = Mix(colour, Hex(0x3A6A2A), fmax(0, blades - 0.6) * 1.5);
        double path = CellBlend(grid, x, y, [](char c) { return IsPath(c) ? 1.0 : 0.0; });
        // Noise wobbles the path's border. Earth starts at 0.45 and reaches full strength 0.125
        // later: path 0.5 gives 40% earth and 0.575 gives all of it.
        path += (n - 0.5) * 0.5;
        if (path > 0.45) {
            double pebble = FractalNoise(x / 4, y / 4, 512, 512, 2, 302);
            Rgba earth = Mix(Hex(0xB89A6A), Hex(0xD8C090), n);
            earth = Mix(earth, Hex(0x8A7050), fmax(0, pebble - 0.62) * 2);
            colour = Mix(colour, earth, fmin(1, (path - 0.45) * 8));
        }
        double water = CellBlend(grid, x, y, [](char c) { return c == 'W' ? 1.0 : 0.0; });
        water += (n - 0.5) * 0.3;
        // From 0.42 to 0.5 the pond gets a sandy rim colour; above 0.5 it gets rippled water.
        // Either replaces the colour outright, so water wins over path.
        if (water > 0.42) {
            double ripple = FractalNoise(x / 10, y / 6, 512, 512, 3, 303);
            Rgba pond = Mix(Hex(0x2A6A9A), Hex(0x6AB8D8), ripple);
            if (water < 0.5) pond = Hex(0xA89A7A);
            colour = pond;
        }
        // The ground is forced fully opaque whatever Mix returns.
        colour.a = 1;
        return colour;
    });
}

static void Flowers(cairo_t* cr, Random* random, double x, double y) {
    static const uint32_t Colours[4] = {0xFFFFFF, 0xFFD040, 0xFF80B0, 0xB080FF};
    for (int k = 0; k < 6; k++) {
        // Six blossoms inside a 4 px margin of the cell. They draw from the map's shared stream,
        // so each flower cell shifts the random values later used for the trees.
        double fx = x + RandomRange(random, 4, Cell - 4), fy = y + RandomRange(random, 4, Cell - 4);
        BlossomPath(cr, fx, fy, 3, RandomRange(random, 0, 6));
        SetColour(cr, Hex(Colours[k % 4]));
        cairo_fill(cr);
        cairo_arc(cr, fx, fy, 0.9, 0, 2 * M_PI);
        SetColour(cr, Hex(0xE8A020));
        cairo_fill(cr);
    }
}

// A dark shadow disc offset (4, 6) goes down first. Then five overlapping blobs follow, each
// jittered by up to 35% of r, with radii 55–75% of r, each lit from the upper left.
static void TreeCrown(cairo_t* cr, Random* random, double x, double y, double r, Rgba leaf) {
    cairo_arc(cr, x + 4, y + 6, r, 0, 2 * M_PI);
    SetColour(cr, Hex(0x102008, 0.35));
    cairo_fill(cr);
    for (int k = 0; k < 5; k++) {
        double bx = x + RandomRange(random, -r * 0.35, r * 0.35);
        double by = y + RandomRange(random, -r * 0.35, r * 0.35);
        double br = r * RandomRange(random, 0.55, 0.75);
        cairo_arc(cr, bx, by, br, 0, 2 * M_PI);
        SetGradientSource(cr,
                          cairo_pattern_create_radial(bx - br * 0.4, by - br * 0.4, 0, bx, by, br),
                          {{0, Lighter(leaf, 0.3)}, {1, Darker(leaf, 0.35)}});
        cairo_fill(cr);
    }
}

static void Fence(cairo_t* cr, double x, double y) {
    // Two 3 px rails span the full cell width, so neighbouring fence cells join into one fence.
    for (int k = 0; k < 2; k++) {
        cairo_rectangle(cr, x, y + 10 + k * 8, Cell, 3);
        FillAndOutline(cr, Hex(0xA8784A), Hex(0x4A2A10), 0.8);
    }
    // Posts at x+4 and x+24 are drawn after the rails, so they sit on top of them.
    for (int k = 0; k < 2; k++) {
        cairo_rectangle(cr, x + 4 + k * 20, y + 4, 5, 22);
        FillAndOutline(cr, Hex(0x8A5A30), Hex(0x3A1A08), 0.8);
    }
}

static void Rock(cairo_t* cr, double x, double y) {
    // The shadow is offset (3, 5) and drawn first, under the rock.
    EllipsePath(cr, x + Cell / 2 + 3, y + Cell / 2 + 5, 13, 9);
    SetColour(cr, Hex(0x102008, 0.35));
    cairo_fill(cr);
    EllipsePath(cr, x + Cell / 2, y + Cell / 2, 13, 11);
    SetGradientSource(cr, cairo_pattern_create_radial(x + 10, y + 9, 1, x + 16, y + 16, 15),
                      {{0, Hex(0xC8C0B0)}, {1, Hex(0x5A544A)}});
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x2A2620));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A stone ring of radius 12 around dark water of radius 7.5, with a wooden beam crossing its top.
static void Well(cairo_t* cr, double x, double y) {
    double cx = x + Cell / 2, cy = y + Cell / 2 + 2;
    cairo_arc(cr, cx, cy, 12, 0, 2 * M_PI);
    FillAndOutline(cr, Hex(0x9A9488), Hex(0x3A342A), 1.2);
    cairo_arc(cr, cx, cy, 7.5, 0, 2 * M_PI);
    SetColour(cr, Hex(0x1A3A5A));
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 14, cy - 15, 28, 6);
    FillAndOutline(cr, Hex(0x6A3A20), Hex(0x2A1008), 1);
}

// A building over the rectangle of its cells: roof over all rows but the last, front wall
// with beams in the last row, the door on its door cell with the shop's curtain and sign.
static void Building(cairo_t* cr, int c0, int r0, int c1, int r1, int doorColumn, char door) {
    // c1 and r1 are inclusive cell indices, so the right and bottom edges take +1.
    double x0 = c0 * Cell, y0 = r0 * Cell, x1 = (c1 + 1) * Cell, y1 = (r1 + 1) * Cell;
    // The front wall fills the last row and reaches 4 px above it. Every row above belongs to the
    // roof.
    double wallTop = y1 - Cell - 4;
    // The shadow is offset (4, 8) under the whole block.
    cairo_rectangle(cr, x0 + 4, y0 + 8, x1 - x0, y1 - y0);
    SetColour(cr, Hex(0x102008, 0.35));
    cairo_fill(cr);
    cairo_rectangle(cr, x0 + 2, wallTop, x1 - x0 - 4, y1 - wallTop - 2);
    FillAndOutline(cr, Hex(0xF0E8D8), Hex(0x3A2A1A), 1.5);
    // Vertical beams every 16 px and one horizontal beam 10 px below the wall's top, all stroked
    // together.
    for (double x = x0 + 2; x <= x1 - 2; x += 16) {
        cairo_move_to(cr, x, wallTop);
        cairo_line_to(cr, x, y1 - 2);
    }
    cairo_move_to(cr, x0 + 2, wallTop + 10);
    cairo_line_to(cr, x1 - 2, wallTop + 10);
    SetColour(cr, Hex(0x5A3A20));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Roof: tiled, with a ridge.
    cairo_move_to(cr, x0 - 4, wallTop + 2);
    cairo_line_to(cr, x0 + 10, y0 + 2);
    cairo_line_to(cr, x1 - 10, y0 + 2);
    cairo_line_to(cr, x1 + 4, wallTop + 2);
    cairo_close_path(cr);
    SetGradientSource(cr, cairo_pattern_create_linear(0, y0, 0, wallTop),
                      {{0, Hex(0x5A6A8A)}, {1, Hex(0x2A3450)}});
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x141A2A));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Tile rows every 7 px, from 10 px below the top down to the wall.
    for (double y = y0 + 10; y < wallTop; y += 7) {
        cairo_move_to(cr, x0 + 4, y);
        cairo_line_to(cr, x1 - 4, y);
    }
    SetColour(cr, Hex(0x1A2238, 0.7));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_rectangle(cr, x0 + 8, y0, x1 - x0 - 16, 5);
    FillAndOutline(cr, Hex(0x3A4660), Hex(0x141A2A), 1);
    // A block with no door cell stops after its roof.
    if (doorColumn < 0) return;
    // Door: a dark entrance with a shop curtain, and the shop's sign above.
    static const uint32_t Curtains[3] = {0x2A4AA0, 0x2A7A4A, 0xC03A6A};
    static const char* const Signs[3] = {"道具屋", "よろず屋", "衣装屋"};
    // Door cells '1'..'3' become shop 0..2 and pick the curtain colour and the sign.
    int shop = door - '1';
    double dx = doorColumn * Cell;
    cairo_rectangle(cr, dx + 4, y1 - Cell + 4, Cell - 8, Cell - 6);
    FillAndOutline(cr, Hex(0x2A1A10), Hex(0x1A0A04), 1);
    // Three 6.5 px panels at 7.5 px spacing hang 12 px down from the doorway's top, covering dx+5
    // to dx+26.5.
    for (int k = 0; k < 3; k++) {
        cairo_rectangle(cr, dx + 5 + k * 7.5, y1 - Cell + 4, 6.5, 12);
        SetColour(cr, Hex(Curtains[shop]));
        cairo_fill(cr);
    }
    TextStyle mark = PlainText(7, Hex(0xFFFFFF));
    mark.bold = true;
    DrawTextCentred(cr, "店", dx + Cell / 2, y1 - Cell + 10, &mark);
    double signWidth = 58;
    // A 58 px board centred on the door column, standing from 14 px above the wall's top to 2 px
    // below it.
    RoundedRectPath(cr, dx + Cell / 2 - signWidth / 2, wallTop - 14, signWidth, 16, 2);
    FillAndOutline(cr, Hex(0x3A1A0A), Hex(0xE0B858), 1.2);
    TextStyle sign = PlainText(11, Hex(0xFFF0D0));
    sign.bold = true;
    DrawTextCentred(cr, Signs[shop], dx + Cell / 2, wallTop - 6, &sign);
}

// Finds each building: the bounding box of a block of 'H' and door cells.
static void Buildings(cairo_t* cr, const VillageGrid* grid) {
    // Marks cells already covered by a drawn building, so each block is drawn once.
    bool seen[VillageRows][VillageColumns] = {};
    for (int r = 0; r < VillageRows; r++)
        for (int c = 0; c < VillageColumns; c++) {
            char cell = grid->cells[r][c];
            bool part = cell == 'H' || (cell >= '1' && cell <= '3');
            if (!part || seen[r][c]) continue;
            // The block's width comes from the run of 'H' along its top row, and its height from
            // the run of 'H' or door cells down its left column.
            int c1 = c, r1 = r;
            while (c1 + 1 < VillageColumns && grid->cells[r][c1 + 1] == 'H') c1++;
            while (r1 + 1 < VillageRows) {
                char below = grid->cells[r1 + 1][c];
                if (below != 'H' && !(below >= '1' && below <= '3')) break;
                r1++;
            }
            int doorColumn = -1;
            char door = 0;
            // Every cell in the box is marked seen. If the box holds several door cells, the last
            // in row order sets the door.
            for (int rr = r; rr <= r1; rr++)
                for (int cc = c; cc <= c1; cc++) {
                    seen[rr][cc] = true;
                    char inside = grid->cells[rr][cc];
                    if (inside >= '1' && inside <= '3') {
                        doorColumn = cc;
                        door = inside;
                    }
                }
            Building(cr, c, r, c1, r1, doorColumn, door);
        }
}

// The old sacred tree over its block, with a straw rope round the trunk.
static void OldTree(cairo_t* cr, Random* random, double x0, double y0, double x1, double y1) {
    // The trunk stands in the block's left column, 6 px above its bottom edge.
    double trunkX = x0 + Cell / 2, baseY = y1 - 6;
    cairo_rectangle(cr, trunkX - 9, baseY - 40, 18, 40);
    FillAndOutline(cr, Hex(0x5A3A24), Hex(0x2A1408), 1.5);
    // The rope is drawn as a sagging curve, with three white zigzags hanging from it.
    cairo_move_to(cr, trunkX - 10, baseY - 22);
    cairo_curve_to(cr, trunkX - 4, baseY - 18, trunkX + 4, baseY - 18, trunkX + 10, baseY - 22);
    SetColour(cr, Hex(0xE8D8A0));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int k = 0; k < 3; k++) {
        double sx = trunkX - 6 + k * 6;
        cairo_move_to(cr, sx, baseY - 20);
        cairo_line_to(cr, sx + 2, baseY - 15);
        cairo_line_to(cr, sx - 1, baseY - 12);
        cairo_line_to(cr, sx + 1, baseY - 8);
        SetColour(cr, Hex(0xFFFFFF));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2 - 14;
    // Two crowns: the main one with half the block's width as radius, and a lighter, smaller one
    // offset up and left over it.
    TreeCrown(cr, random, cx, cy, (x1 - x0) * 0.5, Hex(0x2A6A2A));
    TreeCrown(cr, random, cx - 14, cy - 10, (x1 - x0) * 0.3, Hex(0x3A7A32));
}

// The stump left when the tree was felled, and the trunk lying beside it.
static void Stump(cairo_t* cr, double x0, double y0, double x1, double y1) {
    // An upright piece with a pale top sits at the block's upper edge. The ringed, shadowed cut
    // face is drawn lower and over it.
    double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2 + 6;
    cairo_rectangle(cr, cx - 12, y0 - 8, 20, 34);
    FillAndOutline(cr, Hex(0x6A4A2A), Hex(0x2A1408), 1.2);
    EllipsePath(cr, cx - 2, y0 - 8, 10, 4);
    FillAndOutline(cr, Hex(0xD8B888), Hex(0x6A4A2A), 1);
    EllipsePath(cr, cx, cy + 4, 13, 7);
    SetColour(cr, Hex(0x102008, 0.3));
    cairo_fill(cr);
    EllipsePath(cr, cx, cy, 13, 8);
    FillAndOutline(cr, Hex(0x7A5232), Hex(0x2A1408), 1.2);
    EllipsePath(cr, cx, cy - 2, 11, 5.5);
    FillAndOutline(cr, Hex(0xE0C49A), Hex(0x8A6A40), 1);
    for (int k = 1; k <= 2; k++) {
        EllipsePath(cr, cx, cy - 2, k * 3.5, k * 1.7);
        SetColour(cr, Hex(0xA8885A));
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
}

static void ExitSign(cairo_t* cr, double x, double y, const char* text) {
    // A 16 px post stands below y, and the 32×12 board sits above it with the text centred on it.
    cairo_rectangle(cr, x - 1.5, y, 3, 16);
    SetColour(cr, Hex(0x5A3A20));
    cairo_fill(cr);
    RoundedRectPath(cr, x - 16, y - 10, 32, 12, 2);
    FillAndOutline(cr, Hex(0xE8D8B0), Hex(0x5A3A20), 1);
    TextStyle style = PlainText(8, Hex(0x3A1A10));
    style.bold = true;
    DrawTextCentred(cr, text, x, y - 4, &style);
}

void PaintVillageMap(cairo_t* cr, const ImageSpec* spec) {
    // The variant picks which authored grid is drawn.
    const VillageGrid* grid = &VillageGrids[spec->variant];
    Ground(cr, grid);
    Random random;
    SeedRandom(&random, spec->path, 0);
    // Small things on the ground first, row by row so lower ones overlap upper ones.
    for (int r = 0; r < VillageRows; r++)
        for (int c = 0; c < VillageColumns; c++) {
            double x = c * Cell, y = r * Cell;
            switch (grid->cells[r][c]) {
            case ':':
                Flowers(cr, &random, x, y);
                break;
            case 'F':
                Fence(cr, x, y);
                break;
            case 'R':
                Rock(cr, x, y);
                break;
            case 'P':
                Well(cr, x, y);
                break;
            default:
                break;
            }
        }
    // Buildings come after the ground items and before the trees, so crowns overlap roofs.
    Buildings(cr, grid);
    // The special corner: the old tree, or its stump.
    double ox0 = 1e9, oy0 = 1e9, ox1 = -1, oy1 = -1;
    char special = 0;
    for (int r = 0; r < VillageRows; r++)
        for (int c = 0; c < VillageColumns; c++) {
            char cell = grid->cells[r][c];
            if (cell != 'O' && cell != 'S') continue;
            special = cell;
            ox0 = fmin(ox0, c * Cell);
            oy0 = fmin(oy0, r * Cell);
            ox1 = fmax(ox1, (c + 1) * Cell);
            oy1 = fmax(oy1, (r + 1) * Cell);
        }
    // Woods: a crown on every tree cell, a little jittered.
    static const uint32_t Greens[3] = {0x2A5A2A, 0x3A6A2A, 0x2A4A30};
    // Shades cycle with (r + c) % 3, giving diagonal bands of green.
    for (int r = 0; r < VillageRows; r++)
        for (int c = 0; c < VillageColumns; c++)
            if (grid->cells[r][c] == 'T')
                TreeCrown(cr, &random, c * Cell + Cell / 2 + RandomRange(&random, -3, 3),
                          r * Cell + Cell / 2 + RandomRange(&random, -3, 3),
                          RandomRange(&random, 18, 23), Hex(Greens[(r + c) % 3]));
    // The old tree or stump is drawn after the woods, so it sits over any crowns.
    if (special == 'O') OldTree(cr, &random, ox0, oy0, ox1, oy1);
    if (special == 'S') Stump(cr, ox0, oy0, ox1, oy1);
    // Signposts beside the exits.
    for (int c = 0; c < VillageColumns; c++)
        if (grid->cells[0][c] == 'E' && grid->cells[0][c + 1 < VillageColumns ? c + 1 : c] != 'E') {
            ExitSign(cr, c * Cell - 20, 1.4 * Cell, "渓谷へ");
            break;
        }
    // Only the stump map adds this second sign, at a fixed spot 3.3 cells across and 13.4 down.
    if (special == 'S') ExitSign(cr, 3.3 * Cell, 13.4 * Cell, "激流へ");
}

// Colours are 0xRRGGBB for Hex. bald drops the hair and makes a beard white, beard adds a chin
// beard away from the back view, and bun adds a knot on top.
struct VillagerLook {
    uint32_t hair, skin, top, bottom, accent;
    bool bald, beard, bun;
};

static const VillagerLook VillagerLooks[8] = {
    {0x2E1C28, 0xFFE3D0, 0xF8F4EE, 0xB81F32, 0xE8392A, false, false, false}, // the heroine
    {0x4A2A14, 0xF0C8A0, 0x6A7A3A, 0x4A3A2A, 0xC03A2A, false, true, false},  // ex-woodcutter
    {0x8A8A8A, 0xF0D0B8, 0x5A6A8A, 0x3A4050, 0x8A9AB8, false, false, false}, // frightened
    {0x5A2A1A, 0xFFE3D0, 0xF8A8C8, 0xA83A6A, 0xE8C060, false, false, true},  // dress shop
    {0x2A1A10, 0xF0D0B0, 0xF0F0E8, 0x3A7A3A, 0x3A8A3A, false, false, false}, // item shop
    {0x7A5A2A, 0xF0D0B0, 0xE8C040, 0x6A5A3A, 0xA88A30, false, false, false}, // lazy one
    {0xE8E4E0, 0xF0D0B8, 0x6A4A9A, 0x3A2A6A, 0xE8C060, true, true, false},   // elder
    {0x1A2A4A, 0xFFE3D0, 0x3A6AC0, 0x2A2A3A, 0xE8392A, false, false, false}, // would-be hero
};

// A small walking figure: direction 0 up (seen from behind), 1 right, 2 down, 3 left; frame
// 0 and 2 put one foot forward, 1 stands.
static void Villager(cairo_t* cr, const VillagerLook* look, int direction, int frame) {
    Rgba ink = Hex(0x1A0C10);
    // Frame 0 gives step −2, frame 1 gives 0 and frame 2 gives +2.
    double step = (frame - 1) * 2.0;
    bool side = direction == 1 || direction == 3;
    // +1 facing right, −1 facing left, 0 for the up and down views.
    double facing = direction == 1 ? 1 : direction == 3 ? -1 : 0;
    // Feet.
    for (int k = -1; k <= 1; k += 2) {
        // In profile the feet shift sideways by ±step. Front and back, the foot whose k·step is
        // positive rises 1 px: at frame 2 the right foot sits at y 28.5 and the left at 29.5.
        double lift = side ? k * step : 0, forward = side ? 0 : k * step;
        EllipsePath(cr, 12 + k * 3 + lift, 29.5 - (forward > 0 ? 1 : 0), 2.2, 1.8);
        FillAndOutline(cr, Hex(0x2A1A14), ink, 0.6);
    }
    // Body and clothes.
    RoundedRectPath(cr, 6.5, 16, 11, 12, 3);
    FillAndOutline(cr, Hex(look->bottom), ink, 0.8);
    RoundedRectPath(cr, 6, 15, 12, 8, 3);
    FillAndOutline(cr, Hex(look->top), ink, 0.8);
    cairo_rectangle(cr, 6.5, 21, 11, 2);
    SetColour(cr, Hex(look->accent));
    cairo_fill(cr);
    // Arms swing with the step.
    for (int k = -1; k <= 1; k += 2) {
        // In profile only the arm on the side away from the face is drawn. From front or back both
        // arms move ±1 px in y, in opposite directions.
        if (side && k != -facing) continue;
        EllipsePath(cr, 12 + k * 6.5, 19 + (side ? 0 : k * step * 0.5), 2, 3.5);
        FillAndOutline(cr, Hex(look->top), ink, 0.6);
    }
    // Head.
    double hx = 12 + facing * 0.8;
    cairo_arc(cr, hx, 9, 7, 0, 2 * M_PI);
    FillAndOutline(cr, Hex(look->skin), ink, 0.8);
    if (!look->bald) {
        // From behind, hair covers the whole head. Otherwise it is a cap over the upper half with
        // a fringe. In profile both inner fringe points land 3 px behind the head's centre; from
        // the front they sit 4 px either side.
        if (direction == 0) {
            cairo_arc(cr, hx, 9, 7, 0, 2 * M_PI);
        } else {
            cairo_arc(cr, hx, 8, 7, M_PI * 1.0, M_PI * 2.0);
            cairo_line_to(cr, hx + 7, 10);
            cairo_line_to(cr, hx + (side ? -facing * 3 : 4), 6);
            cairo_line_to(cr, hx - (side ? facing * 3 : 4), 6);
            cairo_line_to(cr, hx - 7, 10);
            cairo_close_path(cr);
        }
        FillAndOutline(cr, Hex(look->hair), ink, 0.8);
    }
    if (look->bun) {
        cairo_arc(cr, hx, 1.8, 2.8, 0, 2 * M_PI);
        FillAndOutline(cr, Hex(look->hair), ink, 0.7);
    }
    if (direction != 0) {
        // Eyes: two seen from the front, one in profile.
        for (int k = -1; k <= 1; k += 2) {
            // In profile a single eye sits 3.5 px toward the facing side.
            if (side && k != facing) continue;
            double ex = side ? hx + facing * 3.5 : hx + k * 2.6;
            EllipsePath(cr, ex, 9.5, 0.9, 1.4);
            SetColour(cr, ink);
            cairo_fill(cr);
        }
    }
    if (look->beard && direction != 0) {
        cairo_move_to(cr, hx - 4 + facing * 2, 12);
        cairo_curve_to(cr, hx - 3 + facing * 2, 17, hx + 3 + facing * 2, 17, hx + 4 + facing * 2,
                       12);
        cairo_close_path(cr);
        // A bald look gets a white beard; any other uses its hair colour.
        FillAndOutline(cr, look->bald ? Hex(0xF0F0F0) : Hex(look->hair), ink, 0.6);
    }
    // Only the first look gets the ribbon, matched by address, so a copy of that look would not
    // get it.
    if (look == &VillagerLooks[0]) {
        // The heroine's ribbon.
        for (int k = -1; k <= 1; k += 2) {
            EllipsePath(cr, hx + k * 3, 1.8, 2.6, 1.8);
            FillAndOutline(cr, Hex(look->accent), ink, 0.6);
        }
    }
}

void PaintVillager(cairo_t* cr, const ImageSpec* spec) {
    for (int i = 0; i < TileCount(spec); i++) {
        BeginTile(cr, spec, i);
        // Tile i's row (i / columns) is the direction and its column is the frame.
        Villager(cr, &VillagerLooks[spec->variant], i / spec->columns, i % spec->columns);
        EndTile(cr);
    }
}

// The shop's board: wooden frame round a dark panel where the game writes its list.
void PaintShopBoard(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    cairo_rectangle(cr, 0, 0, w, h);
    SetGradientSource(cr, cairo_pattern_create_linear(0, 0, w, h),
                      {{0, Hex(0x8A5A30)}, {1, Hex(0x5A3418)}});
    cairo_fill(cr);
    // Faint grain lines every 9 px, each gently waved, stroked together.
    for (double y = 6; y < h; y += 9) {
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, w * 0.3, y + 2, w * 0.6, y - 2, w, y + 1);
    }
    SetColour(cr, Hex(0x3A2010, 0.35));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The dark panel is inset 12 px, and a gold rule crosses it at y = 70.
    RoundedRectPath(cr, 12, 12, w - 24, h - 24, 6);
    FillAndOutline(cr, Hex(0x16102A), Hex(0xE0B858), 2);
    cairo_move_to(cr, 22, 70);
    cairo_line_to(cr, w - 22, 70);
    SetColour(cr, Hex(0xE0B858, 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int k = 0; k < 4; k++) {
        // k % 2 picks the right side and k / 2 the bottom, putting one stud in each corner 6 px
        // in.
        cairo_arc(cr, k % 2 ? w - 6 : 6, k / 2 ? h - 6 : 6, 3, 0, 2 * M_PI);
        SetColour(cr, Hex(0xE0C070));
        cairo_fill(cr);
    }
}

void PaintOwnedMark(cairo_t* cr, const ImageSpec* spec) {
    double w = spec->width, h = spec->height;
    // Inset 1 px so the 1 px outline stays inside the image.
    RoundedRectPath(cr, 1, 1, w - 2, h - 2, 4);
    FillAndOutline(cr, Hex(0xD01A2A, 0.85), Hex(0xFFE0C0), 1);
    TextStyle style = PlainText(12, Hex(0xFFFFFF));
    style.bold = true;
    DrawTextCentred(cr, "購入済", w / 2, h / 2, &style);
}
