// The bosses' sprites: the dragon gods' sheet (one row of two poses per dragon), a close-up,
// the celestial boss's poses with her halo and her robe.
#include "canvas.h"
#include "figures.h"
#include "painters.h"

#include <cmath>

// Rows of the boss sheet, two poses each: stages 0 to 5, the mid-boss of stage 4, and a
// golden spare.
void PaintBossSheet(cairo_t* cr, const ImageSpec* spec) {
    for (int i = 0; i < TileCount(spec); i++) {
        BeginTile(cr, spec, i);
        double w = TileWidth(spec), h = TileHeight(spec);
        const DragonLook* look = &DragonLooks[i / 2];
        Glow(cr, w / 2, h / 2, w / 2, WithAlpha(look->eye, 0.25));
        cairo_translate(cr, w / 2 - 1, h / 2 + 6);
        cairo_scale(cr, 0.98, 0.98);
        DrawDragon(cr, look, i % 2);
        EndTile(cr);
    }
}

void PaintBossCloseUp(cairo_t* cr, const ImageSpec* spec) {
    double c = spec->width / 2.0;
    Glow(cr, c, c, c, WithAlpha(DragonLooks[0].eye, 0.35));
    cairo_translate(cr, c, c + 8);
    cairo_scale(cr, 4.2, 4.2);
    DrawDragonHead(cr, &DragonLooks[0], true);
}
