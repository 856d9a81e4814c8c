"""The room that is searched by torchlight: a showcase full of keepsakes, and the box of candles."""

from kit import *

FLOOR = 190
LEFT, RIGHT, FOOT, TOP = 300, 770, 108, 748
BOARDS = (625, 522, 412, 270, 148)

SHOWCASE = join(
    at(535, FOOT, contact_shadow(0, 0, 580, 50), mirrored(block(190, -24, 36, 26, WALNUT, 8)),
       shadowed(block(-235, FOOT - TOP, 470, TOP - FOOT - 14, CREAM, 8), dx=5, dy=0),
       rect(-217, FOOT - TOP + 18, 434, TOP - 18 - BOARDS[-1], wallpaper(mix(AQUA, TEAL, 0.4), "stripes")),
       block(-248, FOOT - TOP - 8, 496, 22, CREAM, 8)),
    (at(535, y, rect(-217, 10, 434, 26, linear((INK, 0.35), (INK, 0))), block(-222, -2, 444, 13, CREAM, 3)) for y in BOARDS),
    at(535, 402, (block(x, 0, 214, 36, CREAM, 4) + knob(x + 107, 17) for x in (-216, 2))),
    at(526, TOP - 14, block(-6, 0, 12, 324, CREAM, 2)), at(526, 366, block(-6, 0, 12, 220, CREAM, 2)))

background("CandleFind_BG.png", room(LILAC, "trellis", FLOOR),
           at(70, 540, window(200, 230, view(200, 230, "night"))), at(70, 690, curtains(320, 340, BERRY)),
           at(940, 590, framed(150, 120, view(150, 120, "dusk"))), at(1070, 500, wall_clock(40)),
           at(500, 56, rug(620, 84, ROSE)), at(-40, 130, sofa(210, 220, AQUA, 1, (GOLD,))), at(1090, 150, floor_lamp(300, lit=False)),
           SHOWCASE)
cutout("CandleFind_Pot.png", 931, 228, 260, 320, at(931, 110, plant(260, GOLD)))


def keepsake(name, size, **more):
    return standing(name, 0, 0, size, **more)


CANDLES = join(
    shadowed(outlined((move(x, -30, candle(h, colour, 13, lit=False))
                       for x, h, colour in ((-27, 40, ROSE), (-9, 47, CREAM), (9, 43, ROSE), (27, 46, CREAM))),
                      block(-44, -42, 88, 41, GOLD, 5), width=2.5), dy=0, soft=4, colour=BUTTER, opacity=1),
    text("Candles", 0, -22, 19, BERRY))

# In the game's order: where it puts each, the height of what that stands on, and its drawing.
THINGS = (
    (586, 673, 625, keepsake("trophy", 88)), (362, 668, 625, keepsake("amphora", 86)),
    (792, 113, 72, keepsake("teddy-bear", 92)), (452, 657, 625, keepsake("alarm-clock", 66)),
    (681, 656, 625, books(110, 66, 4)), (587, 568, 522, keepsake("globe-showing-americas", 76)),
    (469, 566, 522, keepsake("hourglass-done", 78)), (477, 311, 270, vase_of("tulip", 88)),
    (672, 310, 270, keepsake("radio", 84)), (593, 461, 412, keepsake("sailboat", 92)),
    (714, 457, 412, keepsake("cactus", 68)), (681, 554, 522, keepsake("camera", 70)),
    (666, 446, 412, move(0, -35, framed(54, 70, glossy_heart(0, 0, 24)))), (456, 440, 412, keepsake("teapot", 68)),
    (586, 311, 270, keepsake("crystal-ball", 78)), (86, 142, 100, keepsake("basket", 92)),
    (207, 259, 222, table_lamp(104, lit=False)), (379, 462, 412, keepsake("violin", 92)),
    (423, 298, 270, move(-14, 0, keepsake("spiral-shell", 58))), (211, 178, 118, drawers(110, 104, OAK, 2)),
    (385, 202, 148, books(104, 90, 7)), (466, 175, 148, keepsake("yarn", 56)),
    (574, 194, 148, gift(64, 58)), (670, 207, 148, keepsake("potted-plant", 98)),
    (377, 567, 522, CANDLES))

for number, (x, y, ground, drawing) in enumerate(THINGS, 1):
    size = (112, 112) if drawing is CANDLES else (150, 150)
    cutout(f"CandleFind_Object{number}.png", x, y, *size, at(x, ground, drawing))
