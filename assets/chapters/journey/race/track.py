"""The road to Maria's, seen from above, and the strip that shows how far there is to go."""

import math

from chapters.journey.cars import *

LEFT, RIGHT = 180, 904  # the kerbs, in board units
GRASS, ASPHALT = "#93cf6e", "#8580a6"


def _crown(r, colour=LEAF, blossom=None):
    return circle(0.16 * r, 0.22 * r, r, INK, opacity=0.16) + treetop(r, colour, blossom)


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


POND = join(heart(0, 0, 196, CREAM), heart(0, 0, 180, radial(SKY, AQUA)),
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
     (1034, 440, POND), (1000, 660, CHERRY), (1100, 200, FIR), (1000, 130, CHERRY)),
    ((-10, 560, PICNIC), (30, 400, PARASOL), (-50, 230, CHERRY), (40, 90, SHRUB),
     (1040, 660, OAK_TREE), (1030, 410, _cottage(BERRY)), (1040, 130, _cottage(GOLD))),
    ((-40, 680, CHERRY), (60, 640, SHRUB), (-50, 86, OAK_TREE), (70, 110, SHRUB),
     (1010, 684, CHERRY), (1100, 650, SHRUB), (1060, 84, CHERRY), (965, 110, SHRUB)),
    ((-8, 520, POND), (-50, 270, FIR), (20, 120, CHERRY), (-60, 700, SHRUB),
     (1030, 620, _bed((GOLD, CORAL, WHITE, ROSE))), (1070, 390, OAK_TREE), (980, 250, PARASOL), (1060, 100, FIR)),
)

CYCLE_WAY = 836  # its left edge, just beyond Albert's reach
LANES = (262, 452, 642)  # the middles of the markings
PAINT = lighten(BLUSH, 0.6)


def _setts(colour, w=32, h=24):
    """A paint: paving stones in staggered rows, which repeat from one stretch to the next."""
    stones = ((0, 0, 0.1), (w, 0, 0), (-w / 2, h, 0.04), (w / 2, h, 0.16), (1.5 * w, h, 0.04))
    return pattern(2 * w, 2 * h, rect(0, 0, 2 * w, 2 * h, darken(colour, 0.1)),
                   (rect(x + 1, y + 1, w - 2, h - 2, lighten(colour, light), 5) for x, y, light in stones))


def _surface():
    return on_board(
        rect(LEFT - 76, 0, RIGHT - LEFT + 118, HEIGHT, darken(GRASS, 0.18)), rect(LEFT - 72, 0, RIGHT - LEFT + 110, HEIGHT, _setts("#f3dcc3", 24, 16)),
        (rect(LEFT - 12, y, RIGHT - LEFT + 24, 64, ROSE if y % 128 else WHITE) for y in range(0, HEIGHT, 64)),
        rect(LEFT, 0, RIGHT - LEFT, HEIGHT, linear(darken(ASPHALT, 0.1), lighten(ASPHALT, 0.1), lighten(ASPHALT, 0.08), darken(ASPHALT, 0.06), angle=90)),
        rect(LEFT, 0, RIGHT - LEFT, HEIGHT, pattern(64, 48, (rect(x + 1.5, y + 1.5, 29, 21, WHITE, 6, opacity=light) for x, y, light in (
            (0, 0, 0.06), (32, 0, 0.03), (-16, 24, 0.04), (16, 24, 0.075), (48, 24, 0.04))))),
        rect(CYCLE_WAY, 0, RIGHT - CYCLE_WAY, HEIGHT, mix(AQUA, ASPHALT, 0.3)), rect(CYCLE_WAY - 3, 0, 6, HEIGHT, CREAM),
        rect(LEFT, 0, 16, HEIGHT, linear((INK, 0.3), (INK, 0), angle=90)), rect(LEFT + 14, 0, 4, HEIGHT, BUTTER))


def _dashes(*gaps):
    """The lane lines, left out at the heights given."""
    return join(at(x, y, box(0, -14, 8, 76, CREAM, 4), heart(0, 48, 20, BLUSH))
                for x in (351, 553, 745) for y in range(96, HEIGHT, 192) if y not in gaps)


def _cycle_sign(y):
    return at((CYCLE_WAY + RIGHT) / 2 + 1, y, mirrored(circle(14, 8, 9, "none", stroke=WHITE, stroke_width=2.5)),
              stroke("M-14 8L-5-7H9L14 8M-14 8H0L9-7L7-13H12M0 8L-7-11M-11-11H-3", WHITE, 2.5), stroke("M-9-28L0-38L9-28", WHITE, 4), opacity=0.85)


def _crossing(y):
    tones = (CREAM, BLUSH)
    return join(at(x, y, box(0, 0, 34, 130, tones[i % 2], 8), opacity=0.8) for i, x in enumerate(spread(LEFT + 46, CYCLE_WAY - 34, 11)))


def _arrows(y, *words):
    """An arrow in each lane, over a word."""
    return join(at(x, y, polygon([(0, -84), (26, -40), (8, -40), (8, 10), (-8, 10), (-8, -40), (-26, -40)], PAINT, 3),
                   text(word, 0, 50, 40, PAINT), opacity=0.55) for x, word in zip(LANES, words))


def _mosaic(y):
    """A heart laid in the paving, across the lanes."""
    return at(512, y, circle(0, 0, 186, _setts(mix(ASPHALT, BLUSH, 0.35), 20, 16), stroke=mix(ASPHALT, CREAM, 0.6), stroke_width=8),
              around(24, circle(0, -166, 5, mix(ASPHALT, CREAM, 0.7))),
              heart(0, 12, 250, mix(ASPHALT, CREAM, 0.7)), heart(0, 11, 228, _setts(mix(BLUSH, ROSE, 0.2), 8, 7), opacity=0.8))


def _river():
    def banks(grow):
        upper = [(x, 204 + 16 * math.sin(x / 70) - grow) for x in range(-40, WIDTH + 80, 60)]
        lower = [(x, 566 + 18 * math.sin(x / 80 + 2) + grow) for x in range(WIDTH + 40, -80, -60)]
        return curve(upper) + "L" + curve(lower)[1:] + "Z"

    boat = join(ellipse(5, 7, 56, 24, INK, opacity=0.18), path("M-52-20H10Q44-18 60 0Q44 18 10 20H-52Q-58 0-52-20Z", CORAL),
                path("M-46-14H10Q36-13 49 0Q36 13 10 14H-46Z", OAK), (box(x, 0, 11, 30, CREAM, 2) for x in (-28, 14)),
                line(-6, -8, -24, -46, WALNUT, 4), line(-6, 8, -24, 46, WALNUT, 4))
    return join(path(banks(14), "#fbe6bd"), path(banks(0), linear(AQUA, SKY, AQUA), stroke=lighten(SKY, 0.6), stroke_width=4),
                scatter(0, 240, WIDTH, 290, 60, lambda x, y, _: move(x, y, stroke("M0 0q8 6 16 0q8 6 16 0", WHITE, 2.5, opacity=0.6))),
                on_board(rect(RIGHT, 196, 66, 376, INK, opacity=0.16)), at(-20, 440, boat, rotate=-16),
                at(1030, 430, prop("swan", 0, 0, 64, flip=True)), at(1096, 424, prop("swan", 0, 0, 64)), at(1063, 478, heart(0, 0, 20, ROSE)),
                (at(x, y, circle(0, 0, 15, LEAF), flower(0, -2, 9, BLUSH)) for x, y in ((-80, 280), (-44, 256), (40, 290), (1010, 270), (1110, 290))))


def _bridge():
    deck = join(rect(LEFT, y, RIGHT - LEFT, 23, lighten(mix(OAK, ASPHALT, 0.22), 0.05 * (y % 5) - 0.04), 3) for y in range(180, 588, 24))
    parapet = join(rect(-7, -206, 22, 420, INK, 6, opacity=0.2), block(-10, -210, 20, 420, CREAM, 6),
                   (block(-15, y - 15, 30, 30, CREAM, 6) + circle(0, y - 1, 9, ball(ROSE)) for y in spread(-204, 204, 5)))
    return join(on_board(rect(LEFT, 172, RIGHT - LEFT, 423, mix(WALNUT, ASPHALT, 0.45)), deck,
                         (circle(x, y, 2, WALNUT, opacity=0.6) for x in (LEFT + 20, 351, 553, 745, RIGHT - 20) for y in range(191, 588, 24))),
                (at(x, 384, parapet) for x in (LEFT - 72, RIGHT + 30)))


def _petals(x, y, seed):
    """Blown over the road from a cherry tree."""
    return at(x, y, scatter(-130, -80, 260, 160, 30, lambda x, y, chance: move(
        x, y, ellipse(0, 0, 5.5, 3, chance.choice((BLUSH, PAINT)), opacity=0.85), rotate=chance.uniform(0, 180)), seed))


# What lies under the road and on it, for each stretch.
STRETCHES = (
    (None, (_dashes(672), _crossing(668), _cycle_sign(300), _petals(290, 470, 1))),
    (None, (_dashes(), _arrows(400, "THIS", "WAY TO", "MARIA"), _cycle_sign(560), _petals(790, 650, 2), _petals(780, 130, 3))),
    (None, (_dashes(288, 480), _mosaic(384), _cycle_sign(200), _petals(270, 200, 4))),
    (_river(), (_dashes(288, 480), _bridge(), _petals(790, 680, 5), _petals(290, 680, 6))),
    (None, (_dashes(288), _crossing(290), _cycle_sign(560), _petals(290, 120, 7))),
)

for n, (verge, (under, markings)) in enumerate(zip(VERGES, STRETCHES), 1):
    background(f"CarRaceView_Road{n}.png", rect(0, 0, WIDTH, HEIGHT, pattern(96, 96, rect(0, 0, 96, 96, GRASS), rect(0, 0, 96, 48, lighten(GRASS, 0.07)))),
               scatter(0, 12, WIDTH, HEIGHT - 24, 260, lambda x, y, chance: (
                   flower(x, y, 5, chance.choice((WHITE, BLUSH)), GOLD) if chance.random() < 0.3
                   else stroke(f"M{x - 5:.0f} {y - 5:.0f}l3 6l2-9l2 9l4-6", darken(GRASS, 0.15), 1.8)), n),
               under, _surface(), markings, (at(x + (20 if x > RIGHT else -18), y, thing) for x, y, thing in verge))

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
