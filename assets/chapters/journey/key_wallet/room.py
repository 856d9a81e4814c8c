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
           at(1030, 560, window(170, 220, view(170, 220))), at(1030, 700, curtains(270, 290, NAVY, valance=False)),
           at(762, 570, PINBOARD), at(424, 672, TROPHIES), at(214, 500, wall_clock(34, CORAL)),
           at(1066, 190, DESK), at(430, 84, rug(760, 140, CORAL)), at(730, 196, drawers(116, 104, WOOD, 2, fronts=CREAM)),
           at(-84, 30, plant(190, GOLD)), at(898, 66, contact_shadow(0, 0, 170, 34, 0.5)), room_light(0.16, NIGHT))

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
        blur(7, rect(-262, 150, 524, 38, INK, 16, opacity=0.5)), mirrored(block(196, -186, 24, 190, darken(WOOD, 0.08), 8), circle(208, -190, 13, ball(WOOD))),
        shadowed(solid(path("M-200-40V-160Q0-206 200-160V-40Z", soft(WOOD)), depth=5)),
        (inset(x, -150, 84, 76, WOOD) for x in spread(-183, 99, 4)),
        mirrored(block(216, 140, 26, 46, darken(WOOD, 0.15), 6)), block(-256, 130, 512, 34, WOOD, 8),
        top(-66, 90, linear(darken(WHITE, 0.12), WHITE, WHITE)),
        shadowed(move(-104, -72, pillow(170, 56, CREAM), rotate=-3), move(100, -72, pillow(170, 56, CREAM), rotate=2), dy=3),
        rect(-262, 88, 524, 56, plaid, 14), rect(-262, 88, 524, 56, linear((NIGHT, 0.25), (NIGHT, 0.45)), 14),
        top(-20, 90, plaid, 4), top(-20, 90, AQUA, 4, opacity=0.45),
        stroke("M-244 96Q0 102 244 96", WHITE, 4, opacity=0.35), shadowed(top(-28, -22, CREAM, 6), dy=3, soft=2))


sprite("P10_Bed.png", 600, 440, _bed())


def _lamp(lit):
    shade = path("M-25-52H25L42 0H-42Z", linear(lighten(BUTTER, 0.7), BUTTER) if lit else rounded(mix(STONE, OAK, 0.3)))
    return join(contact_shadow(0, 52, 60), lit and glow(0, 6, 48, BUTTER, 0.95), rect(-3, 0, 6, 20, GOLD),
                circle(0, 33, 19, ball(CORAL)), block(-17, 48, 34, 8, GOLD, 3), lit and ellipse(0, 1, 14, 8, WHITE), shade,
                block(-44, -4, 88, 7, CORAL, 3), block(-27, -56, 54, 6, CORAL, 3),
                line(26, 3, 26, 20, darken(GOLD, 0.2), 1.5), circle(26, 22, 3, GOLD))


sprite("P10_lamp-on.png", 96, 116, _lamp(True))
sprite("P10_lamp-off.png", 96, 116, _lamp(False))

sprite("P10_Lamp.png", 260, 260, move(0, -84, pendant_lamp(92, CORAL, lit=False)), glow(0, 30, 90), ellipse(0, 15, 14, 8, WHITE))
sprite("P10_guitar.png", 170, 250, block(-13, -50, 26, 16, WOOD, 5),
       shadowed(prop("guitar", 0, 22, 160, rotate=-45), dx=3), mirrored(circle(9, -42, 4, ball(GOLD))))
sprite("P10_Frame.png", 124, 84, framed(108, 68, prop("racing-car", 0, -12, 74), colour=NAVY, mount=BUTTER))
sprite("P10_Text.png", 340, 130, move(0, 0, shadowed(
    solid(polygon([(-146, -50), (160, 0), (-146, 50)], NAVY, 3), depth=3), block(-152, -54, 20, 108, GOLD, 4),
    stroke("M-124-39L120 0L-124 39", BUTTER, 1.6, stroke_dasharray="6 5"), dx=2, dy=3, soft=2),
    text("Dream Big", -50, 0, 25, CREAM), star(40, 0, 8, GOLD), (knob(-142, y, RED, 4) for y in (-44, 44)), rotate=3))


def _note(colour, angle, pin, *writing):
    return move(0, 0, shadowed(box(0, 0, 70, 68, soft(colour), 3), dy=2, soft=2), writing, circle(0, -29, 5, ball(pin)), rotate=angle)


sprite("P10_notes.png", 92, 92, _note(BUTTER, 7, TEAL, text("Cake!\nFlowers!", 0, 4, 14, PLUM)))
sprite("P10_notes-2.png", 92, 92, _note(WHITE, -6, GOLD, text("FEB", 0, -16, 12, BERRY), heart(0, 11, 46, ROSE), text("14", 0, 9, 20, WHITE)))

# A college jacket hung on the bedpost by its collar.
SLEEVE = join(path("M18-50Q36-44 39-22Q46 6 38 40L23 38Q28 8 20-14Z", soft(CREAM)),
              stroke("M29 2q6 2 11-2M28 24q6 3 11 0", darken(CREAM, 0.16), 1.6),
              move(30, 42, box(0, 0, 15, 10, BERRY, 3), box(0, 0, 15, 2, CREAM), rotate=8))
sprite("P10_Cloths.png", 120, 140, shadowed(move(12, 0, solid(
    path("M-24-46Q0-60 24-46Q34 0 27 44H-27Q-34 0-24-46Z", soft(BERRY)), depth=4),
    path("M-10-50H10Q3-6 7 44H-4Q-1-6-10-50Z", darken(BERRY, 0.45)),
    mirrored(path("M5 41H27V50H6Z", CREAM), line(6, 45.5, 26, 45.5, BERRY, 2), line(14, 18, 20, 30, CREAM, 3)),
    solid(mirrored(SLEEVE), depth=3), stroke("M-6-36Q-22-56 0-57T6-36", CREAM, 6),
    (circle(8, y, 2, GOLD) for y in spread(-22, 30, 4)), text("A", -13, -16, 16, BUTTER), rotate=3), dy=3, soft=3))
