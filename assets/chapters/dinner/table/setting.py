"""What the dining table can be laid with. The dinner shows the same table, lower on the screen."""

import itertools
import math

from kit import *

TABLE_TOP = (523, 402)
CANDLES_AT = (510, 431)
_HALF_WIDTH, _HALF_DEPTH, _HEIGHT, _DROP = 358, 74, 280, 132


def _rim(degrees, down=0, flare=0):
    """A point of the table's edge, clockwise from the back; the cloth flares as it falls."""
    x, y = (math.copysign(abs(part) ** 0.8, part) for part in polar(1, degrees))
    return x * (_HALF_WIDTH + flare), y * _HALF_DEPTH + down


def _fall(length, paint):
    flare = length / 18
    hem = (_rim(angle, length + 4 * (i % 2), flare) for i, angle in enumerate(spread(90, 270, 29)))
    return path(curve(hem) + f"L{-_HALF_WIDTH} 0H{_HALF_WIDTH}Z", paint)


def _swags(paint, trim):
    ends = [_rim(angle, 0, 2) for angle in (90, 128, 163, 197, 232, 270)]
    for (ax, ay), (bx, by) in zip(ends, ends[1:]):
        edge = f"M{ax:.0f} {ay + 22:.0f}Q{(ax + bx) / 2:.0f} {(ay + by) / 2 + 128:.0f} {bx:.0f} {by + 22:.0f}"
        yield path(f"{edge}V0H{ax:.0f}Z", paint) + stroke(edge, trim, 5)


def _skirt(paint, trim):
    """Gathered, and edged with lace."""
    def along(down, first=97, last=263):
        return curve(_rim(angle, down, _DROP / 18 - 5) for angle in spread(first, last, 41))

    gathers = (polygon([_rim(angle), *(_rim(angle + side, _DROP + 9, _DROP / 18) for side in (-1.5, 1.5))], tone, opacity=0.15)
               for angle, tone in zip(spread(99, 261, 37), itertools.cycle((INK, WHITE))))
    return join(stroke(along(_DROP + 5), trim, 21, stroke_dasharray="0 18"), stroke(along(_DROP + 5), darken(trim, 0.25), 13, stroke_dasharray="0 18"),
                stroke(along(_DROP + 5), trim, 10, stroke_dasharray="0 18"), _fall(_DROP, paint),
                clip(_fall(_DROP, WHITE), blur(1.2, gathers), stroke(along(_DROP - 12, 90, 270), trim, 3, stroke_dasharray="1 9")))


def _leg():
    """Turned, and standing on its origin."""
    return join(contact_shadow(0, -2, 90, 22, 0.5), path("M-8-22C-10-60-25-84-24-112Q-22-130-13-136V-200H13V-136Q22-130 24-112C25-84 10-60 8-22Z", rounded(CREAM)),
                (stroke(f"M{x / 3:.1f}-40L{x}-108", darken(CREAM, 0.14), 2.5) for x in (-12, 0, 12)),
                rect(-13, -30, 26, 8, rounded(GOLD), 4), ellipse(0, -11, 14, 12, ball(GOLD)),
                rect(-25, -150, 50, 60, linear((INK, 0.3), (INK, 0)), 20))


def _posy(trim):
    return shadowed(mirrored(path("M0 4Q4 30 12 56L17 47L26 51Q14 28 6 2Z", trim), move(8, 0, leaf(34, PINE, 0.4), rotate=70), move(6, 4, leaf(30, LEAF, 0.4), rotate=125),
                             flower(19, 2, 9, WHITE)), rose_head(15, ROSE), dy=2, soft=1.5)


def _lace_mat(colour):
    """Plain, so that whatever is laid on it stands out."""
    def ring(size):
        return curve(((size * x, (size - 0.03) * y) for x, y in map(_rim, range(0, 360, 6))), closed=True)

    return join(stroke(ring(0.91), CREAM, 11, stroke_dasharray="0 10"),
                path(ring(0.9), radial(lighten(colour, 0.3), colour), stroke=CREAM, stroke_width=4))


def tablecloth(skirt, top, mat, trim):
    """The whole table under a cloth of two paints, by the middle of its top."""
    outline = curve((_rim(angle) for angle in range(0, 360, 6)), closed=True)
    shade = box(0, 170, 760, 400, linear((INK, 0.26), (INK, 0, 0.22), (INK, 0, 0.6), (INK, 0.34), angle=90))
    return join(mirrored(move(120, _HEIGHT - 14, tinted(INK, 0.3, _leg()), scale=0.85), move(264, _HEIGHT + 48, _leg())), _skirt(skirt, trim),
                shadowed(_swags(top, trim), dy=6, soft=4), clip(_fall(_DROP, WHITE), shade),
                path(outline, top), path(outline, WHITE, opacity=0.14), stroke(outline, trim, 4), _lace_mat(mat),
                (move(*_rim(angle, 22), _posy(trim)) for angle in (128, 163, 197, 232)))


CLOTHS = (
    (CREAM, dots(SKY, lighten(SKY, 0.6), 30), mix(SKY, TEAL, 0.2), WHITE),
    (CREAM, hearts(mix(BERRY, RED), BLUSH, 44), mix(ROSE, BLUSH, 0.4), GOLD),
    (mix(AQUA, MINT, 0.4), gingham(WHITE, TEAL, 36), AQUA, WHITE),
    (lighten(LILAC, 0.25), scattered(lighten(PLUM, 0.12), star(0, 0, 7, BUTTER), 48), LILAC, GOLD),
    (dots(BUTTER, WHITE, 44), scattered(LEAF, flower(0, 0, 8, WHITE), 58), mix(LEAF, MINT), BUTTER),
)


def _flower_pot(vase, colour, bloom):
    """By its centre, 150 by 180."""
    heads = ((0, -60), (-32, -48), (32, -48), (-46, -18), (46, -18), (-16, -24), (17, -22))
    return join(contact_shadow(0, 80, 76, 16),
                (move(0, 22, leaf(74, green, 0.24), rotate=angle) for angle, green in (
                    (-74, LEAF), (74, LEAF), (-48, PINE), (48, PINE), (-16, PINE), (16, PINE))),
                (line(x / 8, 30, x, y, PINE, 3) for x, y in heads),
                (shadowed(move(x, y, bloom(i), rotate=x / 2), dy=2, soft=1) for i, (x, y) in enumerate(heads)),
                solid(path(vase, rounded(colour)), depth=3), heart(0, 54, 17, lighten(colour, 0.75)))


def rose_head(r, colour=RED):
    return join(around(5, circle(0, -0.45 * r, 0.55 * r, darken(colour, 0.14))), circle(0, 0, 0.68 * r, ball(colour)),
                move(0, 0, stroke("M0 0q4-4 5 1q-1 7-9 3q-6-8 4-12q11-1 11 9", darken(colour, 0.35), 1.6), scale=r / 20))


def _tulip(colour):
    return ellipse(0, -4, 9, 16, darken(colour, 0.14)) + path("M0 17C-20 17-17-6-14-16L0-3L14-16C17-6 20 17 0 17Z", ball(colour))


def _daisy(petal, eye, r):
    return around(12, ellipse(0, -12, 4.4, 9, petal)) + circle(0, 0, r, ball(eye))


FLOWER_POTS = (
    _flower_pot("M-16 82C-38 62-26 40-12 30L-17 16H17L12 30C26 40 38 62 16 82Z", AQUA, lambda i: _daisy(WHITE, GOLD, 7)),
    _flower_pot("M-20 82L-8 72C-34 62-24 34-30 18H30C24 34 34 62 8 72L20 82Z", GOLD, lambda i: rose_head(21)),
    _flower_pot("M-20 82L-28 16H28L20 82Z", TEAL, lambda i: _tulip((ROSE, GOLD, CORAL)[i % 3])),
    _flower_pot("M-18 82C-46 70-42 34-20 26L-24 18H24L20 26C42 34 46 70 18 82Z", CORAL, lambda i: _daisy(GOLD, WALNUT, 10)),
    _flower_pot("M-20 82C-28 60-22 40-9 32V14H9V32C22 40 28 60 20 82Z", PLUM, lambda i: prop("cherry-blossom", 0, 0, 44)),
)


def _pillar(colour, w):
    return lambda h: candle(h, colour, w, lit=False)


def _jar(h):
    return join(candle(h, CREAM, 26, lit=False), rect(-18, 3 - h, 36, h - 3, rounded(ROSE), 10, opacity=0.88),
                rect(-19, 1 - h, 38, 5, GOLD, 2), heart(0, 3 - h / 2, 16, BUTTER))


def _goblet(h):
    return join(ellipse(0, -2, 12, 4, ball(GOLD)), rect(-2, 20 - h, 4, h - 22, GOLD), move(0, 12 - h, candle(12, CREAM, 20, lit=False)),
                path(f"M-16 {6 - h}H16Q16 {27 - h} 0 {27 - h}T-16 {6 - h}Z", ball(LILAC)))


def _taper(h):
    return join(move(0, -30, candle(h - 30, RED, 10, lit=False)), path("M-14 0Q-3-6-3-14V-27L-8-33H8L3-27V-14Q3-6 14 0Q0 5-14 0Z", rounded(GOLD)),
                circle(0, -19, 5, ball(GOLD)))


# How one candle of a height is drawn, then each candle's flame (as the game places it) and foot.
_CANDLE_SETS = (
    (_pillar(lighten(BUTTER, 0.2), 20), ((498, 472, 400), (521, 462, 400), (486, 449, 390), (535, 442, 390), (512, 441, 384))),
    (_pillar(AQUA, 27), ((510, 474, 396), (537, 433, 386), (486, 423, 382))),
    (_jar, ((501, 446, 392), (532, 425, 380))),
    (_goblet, ((519, 476, 396), (487, 428, 378), (531, 404, 366))),
    (_taper, ((504, 496, 398), (516, 477, 380))),
)


def candles(choice, lit=False):
    """About CANDLES_AT."""
    draw, places = _CANDLE_SETS[choice]
    return join(move(x - CANDLES_AT[0], CANDLES_AT[1] - foot, contact_shadow(0, 0, 40, 12), draw(y - 12 - foot),
                     lit and move(0, foot - y + 10, flame(22))) for x, y, foot in places)


def _dish(shape, rim, motif):
    return join(shape(50, WHITE), shape(47, rim), motif, shape(31, darken(WHITE, 0.1)), move(0, 1.5, shape(29, WHITE)))


def _disc(r, paint):
    return circle(0, 0, r, paint)


# Seen from above.
PLATES = (
    _dish(_disc, CREAM, circle(0, 0, 43, "none", stroke=GOLD, stroke_width=3)),
    _dish(lambda r, paint: heart(0, 0, 2.1 * r, paint), ROSE, None),
    _dish(_disc, TEAL, around(12, circle(0, -39, 3.6, WHITE))),
    _dish(lambda r, paint: box(0, 0, 1.8 * r, 1.8 * r, paint, r / 4), PLUM, around(4, star(0, -35, 6, GOLD), star(32, -32, 6, GOLD))),
    _dish(lambda r, paint: around(10, circle(0, -0.74 * r, 0.29 * r, paint)) + _disc(0.8 * r, paint), GOLD, around(10, heart(0, -39, 9, WHITE))),
)


def laid_plate(choice):
    """Lying on the table, 140 by 64."""
    return shadowed(move(0, -2, PLATES[choice], scale=(1.24, 0.46)), dy=4, soft=1.5, opacity=0.4)


CANDLE_TRAY = shadowed(move(0, 0, around(24, circle(0, -64, 10, GOLD)), circle(0, 0, 66, GOLD), circle(0, 0, 60, soft(PLUM)),
                            scale=(0.9, 0.4)), dy=3, soft=1.2)

# By its stem; it stands 18 lower.
GLASS = join(ellipse(0, 18, 15, 4.5, WHITE, stroke=SKY, stroke_width=1), rect(-2, -18, 4, 36, WHITE, stroke=SKY, stroke_width=1),
             path("M-13-66C-22-36-14-16 0-16S22-36 13-66Z", lighten(SKY, 0.7), opacity=0.85, stroke=SKY, stroke_width=1.5),
             path("M-14.5-50C-17-32-11-19 0-19S17-32 14.5-50Z", soft(ROSE)), ellipse(0, -50, 14.5, 3, BLUSH),
             stroke("M-9-58Q-13-40-8-28", WHITE, 2.5, opacity=0.8))


def fork(length):
    """Its prongs point up from the origin."""
    return move(0, 0, path("M-9-22V-6Q-9 2-2.5 6L-5 76Q0 84 5 76L2.5 6Q9 2 9-6V-22H5.4V-7H1.8V-22H-1.8V-7H-5.4V-22Z",
                           rounded(mix(STONE, SKY, 0.3)), stroke=SLATE, stroke_width=1, stroke_linejoin="round"), scale=length / 100)


def dining_chair():
    return chair(170, 196, CREAM, BERRY)
