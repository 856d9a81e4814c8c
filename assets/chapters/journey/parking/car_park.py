"""The car park from above. Its kerbs, parked cars and fountain lie on the bars of the game's obstacles.cpp."""

from chapters.journey.cars import from_above
from kit import *

ASPHALT = mix(SLATE, LILAC, 0.2)
PAVING = mix(CREAM, PEACH, 0.45)
GRASS = mix(LEAF, MINT, 0.3)
WATER = radial(lighten(AQUA, 0.55), AQUA, mix(AQUA, TEAL, 0.5))

# The middle of the kerb, all the way round.
KERB = ((5, 8), (415, 8), (415, 256), (1020, 256), (1020, 531), (818, 531), (818, 730), (632, 730), (632, 766),
        (503, 766), (503, 734), (414, 734), (414, 766), (278, 766), (278, 716), (64, 716), (64, 526), (5, 526))
# The garden wall that carries the kerb on above the path, as far as the bar that lies along it.
GARDEN_WALL = ((64, 716), (-50, 716))
PARKED = ((198, 499, "mini", AQUA), (194, 397, "estate", GOLD))
FOUNTAIN = (549, 479)


def _tree(r, colour=LEAF, blossom=None):
    def ring(count, reach, size, tone):
        return join(circle(*polar(reach * r, 360 * i / count + r), size * r, ball(tone)) for i in range(count))

    return join(circle(0.16 * r, 0.2 * r, 1.12 * r, radial((INK, 0.4), (INK, 0.3, 0.75), (INK, 0))),
                ring(9, 0.66, 0.34, darken(colour, 0.16)),
                move(-0.04 * r, -0.05 * r, ring(6, 0.38, 0.33, colour), circle(0, 0, 0.3 * r, ball(lighten(colour, 0.14)))),
                blossom and scatter(-0.6 * r, -0.6 * r, 1.2 * r, 1.2 * r, int(r / 5), lambda x, y, _: flower(x, y, 5.5, blossom, BUTTER), r))


def _hedge(x1, y1, x2, y2, blossom=None):
    count = round(max(abs(x2 - x1), abs(y2 - y1)) / 19) + 1
    spots = [to_canvas(*spot) for spot in zip(spread(x1, x2, count), spread(y1, y2, count))]
    return join((circle(x + 3, y + 4, 15, INK, opacity=0.16) for x, y in spots),
                (circle(x, y, 13 + i % 2, ball(mix(PINE, LEAF, 0.25 + 0.2 * (i % 2)))) for i, (x, y) in enumerate(spots)),
                blossom and (flower(x + i % 3 * 3 - 3, y + i % 2 * 8 - 5, 4.5, blossom, BUTTER) for i, (x, y) in enumerate(spots)))


def _heart_bed(size):
    """Flowers in the shape of a heart."""
    return join(heart(2, 4, size + 12, INK, opacity=0.2), heart(0, 0, size + 12, CREAM), heart(0, 0, size, PINE),
                clip(heart(0, 0, size - 6, WHITE), (flower(x + row % 2 * 6, y, 7, (ROSE, RED, BLUSH)[(row + i) % 3], BUTTER)
                                                    for row, y in enumerate(range(-size // 2, size // 2, 11))
                                                    for i, x in enumerate(range(-size // 2, size // 2, 12)))))


def _bench():
    return shadowed(mirrored(box(24, 0, 5, 28, PLUM, 2)), (block(-32, y, 64, 7, OAK, 2) for y in (-12, -4, 4)), dx=2, dy=3, soft=1.5)


def _parasol(colour):
    return shadowed(around(4, block(-9, -52, 18, 16, OAK, 5)),
                    (polygon([(0, 0), polar(42, 45 * i), polar(42, 45 * i + 45)], darken((colour, CREAM)[i % 2], 0.1 * (1 < i < 5)))
                     for i in range(8)), circle(0, 0, 4, ball(GOLD)), dx=4, dy=6, soft=3)


def _roof(w, h):
    """Hipped, with its ridge running across."""
    x, y = w / 2, h / 2

    def tiles(colour, turn):
        return pattern(20, 14, rect(0, 0, 20, 14, colour), stroke("M0 3q10 15 20 0", darken(colour, 0.16), 1.6), rotate=turn)

    return join(shadowed(box(0, 0, w + 12, h + 12, CREAM, 6), dx=7, dy=9, soft=5, opacity=0.4),
                (polygon(face, tiles(colour, turn)) for face, colour, turn in (
                    ([(-x, -y), (x, -y), (x - y, 0), (y - x, 0)], mix(BERRY, CORAL, 0.55), 180),
                    ([(-x, -y), (y - x, 0), (-x, y)], mix(BERRY, CORAL, 0.35), 90),
                    ([(x, -y), (x - y, 0), (x, y)], darken(BERRY, 0.1), -90),
                    ([(-x, y), (x, y), (x - y, 0), (y - x, 0)], BERRY, 0))),
                mirrored(stroke(f"M{-x + 2} {-y + 2}L{y - x} 0L{-x + 2} {y - 2}M{y - x} 0H0", mix(CORAL, PEACH), 5)),
                shadowed(block(0.12 * w, -0.36 * h, 38, 32, PEACH, 3), circle(0.12 * w + 19, 14 - 0.36 * h, 9, INK), dx=3, dy=4, soft=2),
                box(-0.1 * w, -0.26 * h, 46, 34, linear(SKY, WHITE, angle=45), 3, stroke=CREAM, stroke_width=4))


def _pond():
    shore = [(-92, -6), (-62, -52), (4, -48), (66, -58), (96, -8), (62, 48), (-4, 44), (-62, 48)]
    return join(blob(shore, WATER, stroke=STONE, stroke_width=11), blob(shore, "none", stroke=CREAM, stroke_width=5, stroke_dasharray="15 5"),
                (path(f"M{x} {y}l11-4a12 12 0 1 0 0 8Z", PINE) + flower(x - 3, y - 3, 6, BLUSH) for x, y in ((-58, -14), (-40, 22), (62, -26))),
                ellipse(14, 20, 32, 9, "none", stroke=WHITE, stroke_width=2, opacity=0.6), prop("swan", 14, 0, 52))


def _fountain():
    return join(shadowed(circle(0, 0, 69, soft(CREAM, 135)), dx=3, dy=4, soft=2, opacity=0.45),
                around(20, line(0, -60, 0, -68, STONE, 1.5)), circle(0, 0, 60, PINE),
                around(9, flower(0, -52, 7.5, ROSE, BUTTER), move(0, 0, flower(0, -52, 6.5, WHITE), rotate=20)),
                circle(0, 0, 44, CREAM), circle(0, 0, 39, WATER),
                circle(0, 0, 31, "none", stroke=WHITE, stroke_width=1.5, stroke_dasharray="12 7", opacity=0.7),
                around(10, stroke("M0-14Q4-21 2-27", WHITE, 2.5, opacity=0.85)), circle(0, 0, 16, ball(CREAM)), glossy_heart(0, 1, 20, ROSE))


def _barrier():
    """The way in, shut behind the car."""
    return shadowed(box(0, 0, 150, 11, stripes(WHITE, RED, 30, 30), 5), block(-92, -13, 26, 24, GOLD, 5), circle(-79, -3, 5, RED),
                    block(68, -9, 14, 17, GOLD, 4), dx=1, dy=2, soft=1.5, opacity=0.5)


def _garden():
    flags = pattern(44, 44, rect(0, 0, 44, 44, PAVING), stroke("M0 0H44M0 22H44M0 0V22M22 22V44", darken(PAVING, 0.1), 1.5))
    return join(
        rect(0, 0, WIDTH, HEIGHT, stripes(GRASS, lighten(GRASS, 0.09), 90, 35)),
        scatter(0, 0, WIDTH, HEIGHT, 420, lambda x, y, chance: (
            flower(x, y, 3.6, chance.choice((WHITE, BUTTER, BLUSH))) if chance.random() < 0.35
            else stroke(f"M{x - 4:.0f} {y - 5:.0f}l3 5l1-7l1 7l3-5", darken(GRASS, 0.14), 1.4))),
        on_board(stroke("M-62-20V640Q-62 664-38 664H64M690 256V120Q690 84 726 84H830M690 150H600", darken(PAVING, 0.16), 50, stroke_linecap="butt"),
                 circle(580, 128, 73, darken(PAVING, 0.16)),
                 stroke("M-62-20V640Q-62 664-38 664H64M690 256V120Q690 84 726 84H830M690 150H600", flags, 44, stroke_linecap="butt"),
                 circle(580, 128, 70, flags)))


def _kerb(points, closed):
    """The striped kerb stone, drawn along a closed or an open line of board points."""
    d = "M" + "L".join(f"{x} {y}" for x, y in points) + ("Z" if closed else "")
    return on_board(stroke(d, darken(STONE, 0.2), 15), stroke(d, CREAM, 11), stroke(d, ROSE, 11, stroke_dasharray="24 24", stroke_linecap="butt"))


def _tarmac():
    paint = {"opacity": 0.75, "stroke_linecap": "butt"}
    return join(
        on_board(polygon(KERB, ASPHALT),
                 clip(polygon(KERB, WHITE),
                      scatter(0, 0, 1024, 768, 1500, lambda x, y, chance: circle(
                          round(x), round(y), 1.3, chance.choice((WHITE, INK)), opacity=0.1)),
                      blur(5, polygon([(x + 4, y - 5) for x, y in KERB], "none", stroke=INK, stroke_width=18, opacity=0.35))),
                 (rect(22, y, 58, 15, CREAM, 2, opacity=0.4) for y in range(34, 510, 30)),
                 (line(104, y, 272, y, CREAM, 4, **paint) for y in spread(26, 551, 6)), line(104, 24, 104, 553, CREAM, 4, **paint),
                 (line(850, y, 1004, y, CREAM, 4, **paint) for y in spread(276, 510, 4)), line(1004, 274, 1004, 512, CREAM, 4, **paint)),
        (at(x, y, text(str(number), 0, 0, 30, CREAM, opacity=0.45)) for number, (x, y) in (
            (1, (190, 78)), (2, (190, 183)), (3, (190, 288)), (6, (930, 315)), (7, (930, 393)), (8, (930, 471)))),
        (at(x, y, circle(0, 0, 15, darken(ASPHALT, 0.2), stroke=lighten(ASPHALT, 0.15), stroke_width=2),
            (line(-w, dy, w, dy, lighten(ASPHALT, 0.1), 2) for w, dy in ((7, -7), (10, 0), (7, 7)))) for x, y in ((392, 520), (778, 690))),
        _kerb(GARDEN_WALL, closed=False), _kerb(KERB, closed=True))


CAR_PARK = join(
    _garden(), _tarmac(),
    _hedge(440, 14, 440, 230), _hedge(460, 230, 646, 230, WHITE), _hedge(734, 230, 1046, 230, WHITE), _hedge(1046, 250, 1046, 556),
    _hedge(844, 556, 1026, 556, ROSE), _hedge(844, 576, 844, 756), _hedge(658, 756, 824, 756, ROSE), _hedge(438, 759, 479, 759, ROSE),
    _hedge(70, 743, 252, 743, WHITE), _hedge(-20, 10, -20, 530, ROSE),
    at(578, 128, _parasol(TEAL)), at(1000, 66, _roof(370, 190)), at(760, 160, _heart_bed(62)), at(985, 668, _pond()),
    at(-106, 330, _bench(), rotate=90), at(1108, 400, _heart_bed(62)), at(8, 590, _heart_bed(62)),
    (at(x, y, _tree(r, colour, blossom)) for x, y, r, colour, blossom in (
        (-124, 90, 50, LEAF, None), (-126, 210, 40, BLUSH, WHITE), (-124, 470, 48, PINE, None), (-128, 580, 42, LEAF, WHITE),
        (-96, 744, 40, BLUSH, WHITE), (1122, 280, 56, BLUSH, WHITE), (1120, 520, 54, LEAF, None), (1134, 740, 58, PINE, None),
        (1128, 622, 36, BLUSH, WHITE), (506, 14, 46, LEAF, RED), (660, 6, 42, BLUSH, WHITE))),
    at(*FOUNTAIN, _fountain()), at(330, 8, _barrier()),
    (at(x, y, from_above(model, colour, 68, 146), rotate=-90) for x, y, model, colour in PARKED),
    rect(0, 0, WIDTH, HEIGHT, linear((GOLD, 0.16), (CORAL, 0.08), (PLUM, 0.22), angle=120)))  # the sun is low

background("P13_BG.png", CAR_PARK)
