"""The road to Maria's, seen from above, and the strip that shows how far there is to go."""

from chapters.journey.cars import *

LEFT, RIGHT, LANE = 180, 904, 181  # in board units; the traffic keeps to the first three lanes, and Albert starts in the second
GRASS, ASPHALT = "#93cf6e", "#77738f"


def _crown(r, colour=LEAF, blossom=None):
    return join(circle(0.16 * r, 0.22 * r, r, INK, opacity=0.16),
                around(8, circle(0, -0.64 * r, 0.38 * r, darken(colour, 0.16))), circle(0, 0, 0.7 * r, darken(colour, 0.16)),
                move(-0.06 * r, -0.08 * r, around(7, circle(0, -0.46 * r, 0.34 * r, colour)), circle(0, 0, 0.5 * r, colour)),
                move(-0.18 * r, -0.22 * r, around(5, circle(0, -0.2 * r, 0.2 * r, lighten(colour, 0.22)))),
                blossom and (flower(*polar(r * (0.3 + 0.2 * (i % 3)), 47 * i), r / 10, blossom, BUTTER) for i in range(8)))


def _cottage(colour):
    """A hipped roof, on a lawn with a path."""
    def slope(points, tone, turn):
        tiles = pattern(14, 11, rect(0, 0, 14, 11, tone), stroke("M0 2q7 12 14 0", darken(tone, 0.16), 1.4), rotate=turn)
        return polygon(points, tiles)

    return join(box(0, 0, 176, 226, lighten(GRASS, 0.2), 14, stroke=WHITE, stroke_width=5, stroke_dasharray="5 4"),
                box(0, 98, 30, 36, "#f1e2cf"), mirrored(flower(x, 99, 7, BLUSH, GOLD) for x in (30, 48, 66)),
                rect(-54, -76, 126, 168, INK, 8, opacity=0.2), box(0, -4, 130, 170, CREAM, 5),
                move(0, -4, slope([(-61, -81), (61, -81), (0, -32)], lighten(colour, 0.3), 180),
                     slope([(-61, -81), (0, -32), (0, 32), (-61, 81)], lighten(colour, 0.14), 90),
                     slope([(61, -81), (0, -32), (0, 32), (61, 81)], darken(colour, 0.14), -90),
                     slope([(-61, 81), (61, 81), (0, 32)], darken(colour, 0.04), 0),
                     mirrored(stroke("M59-79L0-32V32L59 79", lighten(colour, 0.5), 4))),
                rect(26, -24, 24, 26, INK, 3, opacity=0.25), block(22, -30, 22, 24, PEACH, 3), circle(33, -20, 5, WALNUT))


def _bed(colours):
    return box(0, 0, 150, 210, mix(WALNUT, OAK, 0.4), 16) + join(
        box(x, 0, 28, 192, PINE, 14) + join(flower(x, y, 11, colour, BUTTER) for y in spread(-80, 80, 7))
        for x, colour in zip((-52, -17, 17, 52), colours))


POND = join(heart(0, 0, 226, CREAM), heart(0, 0, 206, radial(SKY, AQUA)),
            (stroke(f"M{x} {y}q8 6 16 0q8 6 16 0", WHITE, 2.5, opacity=0.7) for x, y in ((-70, -40), (30, 6), (-18, 46))),
            prop("swan", 40, -40, 56), prop("duck", -34, 0, 38), circle(6, 24, 9, LEAF), flower(6, 22, 6))
PICNIC = move(0, 0, box(0, 0, 140, 140, gingham(CREAM, ROSE, 28), 8), prop("basket", -26, -24, 58),
              circle(28, 28, 28, WHITE), prop("shortcake", 28, 26, 40), rotate=12)
PARASOL = circle(8, 10, 50, INK, opacity=0.16) + join(
    polygon([(0, 0), polar(52, 45 * i), polar(52, 45 * i + 45)], CREAM if i % 2 else CORAL, 1) for i in range(8))
CHERRY, OAK_TREE, FIR = _crown(70, BLUSH, WHITE), _crown(76), _crown(60, PINE)
SHRUB = _crown(30, PINE, ROSE)

# What stands beside each stretch. Nothing crosses a tile's upper or lower edge.
VERGES = (
    ((-10, 620, CHERRY), (-30, 340, _cottage(CORAL)), (30, 110, FIR), (-80, 130, SHRUB),
     (1030, 600, _cottage(TEAL)), (1010, 330, _bed((ROSE, GOLD, WHITE, LILAC))), (1080, 110, OAK_TREE), (960, 90, SHRUB)),
    ((-40, 660, OAK_TREE), (20, 500, FIR), (-10, 220, _bed((RED, BLUSH, RED, BLUSH))),
     (1030, 440, POND), (1000, 660, CHERRY), (1100, 200, FIR), (970, 130, CHERRY)),
    ((-10, 560, PICNIC), (30, 400, PARASOL), (-50, 230, CHERRY), (40, 90, SHRUB),
     (1040, 660, OAK_TREE), (1030, 410, _cottage(BERRY)), (1040, 130, _cottage(GOLD))),
    ((-30, 620, _cottage(LILAC)), (30, 420, SHRUB), (-60, 400, SHRUB), (-10, 190, OAK_TREE),
     (990, 660, CHERRY), (1090, 520, CHERRY), (990, 380, CHERRY), (1040, 150, PICNIC)),
    ((-8, 520, POND), (-50, 270, FIR), (20, 120, CHERRY), (-60, 700, SHRUB),
     (1030, 620, _bed((GOLD, CORAL, WHITE, ROSE))), (1070, 390, OAK_TREE), (980, 250, PARASOL), (1060, 100, FIR)),
)

ROAD = on_board(
    rect(LEFT - 70, 0, RIGHT - LEFT + 106, HEIGHT, pattern(48, 48, rect(0, 0, 48, 48, "#f1e2cf"), rect(0, 0, 48, 2, "#dcc8b4"))),
    (rect(LEFT - 14, y, RIGHT - LEFT + 28, 64, ROSE if y % 128 else WHITE) for y in range(0, HEIGHT, 64)),
    rect(LEFT, 0, RIGHT - LEFT, HEIGHT, ASPHALT),
    (rect(x + offset, 0, 26, HEIGHT, INK, opacity=0.045) for x in range(LEFT, RIGHT, LANE) for offset in (44, 105)),
    (rect(x, 0, 4, HEIGHT, BUTTER) for x in (LEFT + 10, RIGHT - 14)),
    (rect(x - 4, y + 44, 8, 104, CREAM, 4) for x in range(LEFT + LANE, RIGHT, LANE) for y in range(0, HEIGHT, 192)))

for n, verge in enumerate(VERGES, 1):
    background(f"CarRaceView_Road{n}.png", rect(0, 0, WIDTH, HEIGHT, GRASS),
               scatter(0, 12, WIDTH, HEIGHT - 24, 260, lambda x, y, chance: (
                   flower(x, y, 5, chance.choice((WHITE, BLUSH)), GOLD) if chance.random() < 0.3
                   else stroke(f"M{x - 5:.0f} {y - 5:.0f}l3 6l2-9l2 9l4-6", darken(GRASS, 0.15), 1.8)), n),
               ROAD, scatter(LEFT + 150, 8, RIGHT - LEFT - 44, HEIGHT - 16, 110, lambda x, y, chance: circle(
                   x, y, chance.uniform(1, 2.6), chance.choice((WHITE, INK)), opacity=0.14), n),
               (at(x + (20 if x > RIGHT else -18), y, thing) for x, y, thing in verge))

sprite("CarRaceView_Spike.png", 76, 48, outlined(
    (polygon([(x - 6, 8), (x, -17), (x + 6, 8)], rounded(CHROME), 0.5, stroke=SLATE, stroke_width=1) for x in spread(-24, 24, 5)),
    box(0, 12, 66, 13, stripes(GOLD, INK, 14, 40), 4), colour=RED, width=2.5))


def chequers(w, h, square):
    return move(-w / 2, -h / 2, rect(0, 0, w, h, WHITE),
                (rect(square * i, square * j, square, square, INK)
                 for i in range(round(w / square)) for j in range(round(h / square)) if (i + j) % 2))


cutout("CarRaceView_EndLine.png", 513, 384, 820, 130, at(
    (LEFT + RIGHT) / 2, 384, chequers(725, 100, 25), move(0, 4, banner(330, 78, "FINISH")),
    mirrored(outlined(glossy_heart(270, 0, 64)))))

# The marker climbs from 160 to about 675 of the strip's height.
sprite("CarRace_SideRoad.png", 58, HEIGHT, box(0, -34, 56, 660, WHITE, 28), box(0, -34, 50, 654, ROSE, 25),
       box(0, -34, 40, 644, PLUM, 20), line(0, -330, 0, 250, BLUSH, 3, stroke_dasharray="9 14"))
sprite("CarRace_SideStarting-Line.png", 44, 16, move(2, 0, chequers(40, 16, 8)))
sprite("CarRace_SideCar.png", 38, 66, outlined(from_above(w=30, h=58), width=2))
sprite("CarRace_SideHouse.png", 76, 62, outlined(move(0, 25, house(280, 170), scale=0.175), width=2.5))
