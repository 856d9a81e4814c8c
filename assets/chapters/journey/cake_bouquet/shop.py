"""The shop: flowers to the left, pastries to the right, and between them a quiet alcove for the stalls."""

from chapters.journey.cake_bouquet.bouquets import BOUQUETS, VASE_FRONT
from chapters.journey.cake_bouquet.cakes import CAKE_STAND, CAKES
from kit import *

FLOOR = 130
WALL = mix(BLUSH, ROSE, 0.12)


def _stocked(w, *goods):
    return shelf(w) + join(move(x, 0, thing) for x, thing in zip(spread(42 - w / 2, w / 2 - 42, len(goods)), goods))


def _pastries(*names):
    return _stocked(156, *(standing(name, 0, 2, 50) for name in names))


ALCOVE = join(shadowed(solid(rect(-350, -400, 700, 420, CREAM, 90), depth=4)),
              rect(-336, -386, 672, 420, darken(MINT, 0.16), 78), rect(-332, -378, 664, 420, stripes(lighten(MINT, 0.35), lighten(MINT, 0.5), 56), 74),
              ellipse(0, -170, 330, 200, radial((WHITE, 0.7), (WHITE, 0))),
              mirrored(move(20, -352, string_lights(304, 40, (BUTTER, BLUSH))),
                       (line(x, -378, x, y - 10, GOLD, 1.5) + glossy_heart(x, y, size, colour)
                        for x, y, size, colour in ((246, -276, 26, ROSE), (292, -250, 20, GOLD)))))

COUNTER = join(contact_shadow(0, 0, 900, 60), rect(-372, -190, 744, 190, stripes(TEAL, lighten(TEAL, 0.1), 62)),
               rect(-372, -176, 744, 30, linear((INK, 0.35), (INK, 0))), block(-380, -22, 760, 24, darken(TEAL, 0.25), 4),
               polygon([(-356, -254), (356, -254), (388, -190), (-388, -190)], linear(OAK, lighten(OAK, 0.4)), 4),
               scallops(-388, -172, 776, 14, CREAM), block(-394, -190, 788, 20, OAK, 7),
               move(0, -88, panel(430, 104, GOLD, r=40, border=7), text("Petals & Pastries", 0, -3, 38, BERRY)),
               mirrored(glossy_heart(290, -90, 54, ROSE, 12)))

background("Cake_Bouque_Selection_BG.png",
           wall(WALL, "bricks", FLOOR, cornice=None), wainscot(FLOOR), tile_floor(FLOOR, CREAM, MINT),
           at(632, 250, ALCOVE),
           at(-20, 520, _stocked(190, vase_of("rose", 104, AQUA), vase_of("sunflower", 112, TEAL))),
           at(-20, 360, _stocked(190, vase_of("hibiscus", 104, LILAC), vase_of("blossom", 104, TEAL))),
           at(1070, 560, _pastries("cupcake", "shortcake")), at(1070, 450, _pastries("doughnut", "pie")),
           at(1070, 340, _pastries("croissant", "cookie")),
           at(-50, 70, plant(210, GOLD)),
           at(632, 30, COUNTER), at(1096, 50, plant(220, ROSE)),
           at(512, 772, awning(1340, 76, BERRY)), room_light(0.2))

PLUS = join(circle(0, 0, 21, ball(GOLD)), box(0, 0, 24, 7, WHITE, 3), box(0, 0, 7, 24, WHITE, 3))
sprite("Cake_Bouque_Combo_Back.png", 440, 216,
       move(0, 2, panel(420, 164, GOLD, mix(SKY, LILAC, 0.3), border=8, stitched=False)), move(-5, 0, PLUS),
       move(0, 86, banner(250, 46, "Combo Offer")))


def _display(name, w, h, label, colour, *goods):
    """A stall's wares, standing on the counter behind their name."""
    sprite(name, w, h, move(0, h / 2 - 30, shadowed(outlined(goods)), move(0, -2, pill_button(w - 24, 62, colour, label))))


_display("Cake_Bouque_MainThumb1.png", 244, 312, "Bouquets", ROSE,
         move(0, 10, (move(0, 0, BOUQUETS[index], rotate=angle) for index, angle in ((3, -15), (1, 15))), scale=0.8),
         move(0, 8, BOUQUETS[0], scale=0.88), move(0, -34, VASE_FRONT, scale=0.9))
_display("Cake_Bouque_MainThumb2.png", 230, 272, "Cakes", TEAL, move(5, -44, CAKE_STAND, move(-6, -24, CAKES[1]), scale=0.86))

sprite("Cake_Bouque_Selection_BackMain.png", 92, 92, round_button(92, darken(GOLD, 0.06), icon("next", flip=True)))
sprite("Cake_Bouque_Selection_Prev.png", 88, 88, round_button(88, TEAL, icon("chevron", flip=True, scale=1.15)))
sprite("Cake_Bouque_Selection_Next.png", 88, 88, round_button(88, TEAL, icon("chevron", scale=1.15)))
