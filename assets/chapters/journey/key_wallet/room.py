"""Albert's room: the walls, what hangs on them, and the furniture."""

from characters import MARIA, Figure, portrait
from characters.gestures import PLEASED
from kit import *

FLOOR = 250
WALL = mix(SKY, SLATE, 0.22)
NAVY = mix(TEAL, NIGHT, 0.55)
WOOD = mix(OAK, WALNUT, 0.45)

PINBOARD = framed(150, 196, colour=WOOD, mount=dots(lighten(OAK, 0.2), OAK, 12))
DESK = join(table(230, 150, WOOD), move(30, -152, standing("laptop", 0, 4, 84)), move(-50, -150, standing("cactus", 0, 0, 44)))
TROPHIES = join(shelf(250, WOOD), move(-66, 0, books(90, 50, 4)), standing("trophy", 22, 0, 56), standing("graduation-cap", 84, 8, 52))

background("P10_BG.png",
           wall(WALL, "stripes", FLOOR, cornice=None), wainscot(FLOOR, 120), plank_floor(FLOOR),
           at(1030, 560, window(170, 220, view(170, 220, "dusk"))), at(1030, 700, curtains(270, 290, NAVY, valance=False)),
           at(762, 570, PINBOARD), at(424, 672, TROPHIES), at(214, 500, wall_clock(34, CORAL)),
           at(1066, 190, DESK), at(430, 84, rug(760, 140, CORAL)), at(730, 196, drawers(116, 104, WOOD, 2, fronts=CREAM)),
           at(-84, 30, plant(190, GOLD)), room_light(0.22, NIGHT))

cutout("P10_Bedtable.png", 66, 292, 300, 220,
       at(66, 196, drawers(220, 114, WOOD, 2, 2, CREAM), standing("alarm-clock", -72, -112, 44),
          move(-16, -141, framed(50, 58, portrait(Figure(MARIA, PLEASED), 0, 0, 22), colour=ROSE, mount=BLUSH))))


def _bed():
    """By the middle of its mattress, which is seen from above so that things can lie on it."""
    def top(far, near, paint, grow=0, **more):
        def half(y):
            return 196 + grow + (y + 66) * 0.33
        return polygon([(-half(far), far), (half(far), far), (half(near), near), (-half(near), near)], paint, 10, **more)

    plaid = gingham(TEAL, lighten(AQUA, 0.1), 56)
    return join(
        contact_shadow(0, 182, 600, 60, 0.45), mirrored(block(196, -186, 24, 190, darken(WOOD, 0.08), 8), circle(208, -190, 13, ball(WOOD))),
        shadowed(solid(path("M-200-40V-160Q0-206 200-160V-40Z", soft(WOOD)), depth=5)),
        (inset(x, -150, 84, 76, WOOD) for x in spread(-183, 99, 4)),
        mirrored(block(216, 140, 26, 46, darken(WOOD, 0.15), 6)), block(-256, 130, 512, 34, WOOD, 8),
        top(-66, 90, linear(darken(WHITE, 0.12), WHITE, WHITE)),
        shadowed(move(-104, -72, pillow(170, 56, CREAM), rotate=-3), move(100, -72, pillow(170, 56, CREAM), rotate=2), dy=3),
        rect(-262, 88, 524, 56, plaid, 14), rect(-262, 88, 524, 56, linear((NIGHT, 0.25), (NIGHT, 0.45)), 14),
        top(-20, 90, plaid, 4), top(-20, 90, AQUA, 4, opacity=0.45),
        stroke("M-244 96Q0 102 244 96", WHITE, 4, opacity=0.35), shadowed(top(-28, -22, CREAM, 6), dy=3, soft=2))


sprite("P10_Bed.png", 600, 430, _bed())


def _lamp(lit):
    shade = path("M-25-52H25L42 0H-42Z", linear(lighten(BUTTER, 0.7), BUTTER) if lit else rounded(mix(STONE, OAK, 0.3)))
    return join(contact_shadow(0, 52, 60), lit and glow(0, 6, 48, BUTTER, 0.95), rect(-3, 0, 6, 20, GOLD),
                circle(0, 33, 19, ball(CORAL)), block(-17, 48, 34, 8, GOLD, 3), lit and ellipse(0, 1, 14, 8, WHITE), shade,
                block(-44, -4, 88, 7, CORAL, 3), block(-27, -56, 54, 6, CORAL, 3),
                line(26, 3, 26, 20, darken(GOLD, 0.2), 1.5), circle(26, 22, 3, GOLD))


sprite("P10_lamp-on.png", 96, 116, _lamp(True))
sprite("P10_lamp-off.png", 96, 116, _lamp(False))

sprite("P10_Lamp.png", 260, 260, move(0, -84, pendant_lamp(92, CORAL, lit=False)), glow(0, 30, 90), ellipse(0, 15, 14, 8, WHITE))
sprite("P10_guitar.png", 170, 250, shadowed(prop("guitar", -2, 22, 160, rotate=-56), dx=3))
sprite("P10_Frame.png", 124, 84, framed(108, 68, prop("racing-car", 0, -12, 74), colour=NAVY, mount=BUTTER))
sprite("P10_Text.png", 340, 130, move(0, -8, title("Dream Big", 50, CORAL), rotate=-5),
       (star(x, 44 - x * 0.09, r, BUTTER) for x, r in ((-36, 8), (0, 12), (36, 8))))


def _note(colour, angle, pin, *writing):
    return move(0, 0, shadowed(box(0, 0, 70, 68, soft(colour), 3), dy=2, soft=2), writing, circle(0, -29, 5, ball(pin)), rotate=angle)


sprite("P10_notes.png", 92, 92, _note(BUTTER, 7, TEAL, text("Cake!\nFlowers!", 0, 4, 14, PLUM)))
sprite("P10_notes-2.png", 92, 92, _note(WHITE, -6, GOLD, text("FEB", 0, -16, 12, BERRY), heart(0, 11, 46, ROSE), text("14", 0, 9, 20, WHITE)))

# A college jacket slung over the bedpost.
sprite("P10_Cloths.png", 120, 140, shadowed(move(4, -2, solid(
    mirrored(path("M20-44Q40-42 44-22L50 34H33L26-10Z", CREAM), rect(32, 32, 19, 9, BERRY, 3)),
    path("M-28-42Q0-52 28-42L32 42H-32Z", soft(BERRY)), depth=4),
    rect(-33, 38, 66, 10, CREAM, 3), stroke("M-14-47Q0-26 14-47", CREAM, 6), line(0, -34, 0, 38, darken(BERRY, 0.3), 2),
    (circle(4, y, 2, GOLD) for y in spread(-22, 26, 4)), text("A", -15, -14, 20, BUTTER), rotate=4), dy=3, soft=3))
