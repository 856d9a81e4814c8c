"""Six categories of five decorations for the bedroom, and their thumbnails.

Each category has a part of the room to itself, so that any mixture looks arranged: balloons on the
bedposts, strips in the window and along the bed, the cushion and the design on the quilt, presents on
the window sill, and the hanging things over the left wall.
"""

from itertools import cycle

from chapters.home.balloons.balloons import PATTERNS, party_balloon
from kit import *

THREAD = darken(GOLD, 0.2)


def _lifted(*body):
    return shadowed(body, dy=3, soft=2, opacity=0.4)


# Balloons

def _bunch(kinds, places=((-24, -196), (30, -186), (-54, -140), (52, -126), (-2, -138))):
    """Tied at its origin."""
    return join((stroke(f"M0 0Q{x * 0.2} {y * 0.45} {x * 0.85} {y + 30}", WHITE, 1.6) for x, y in places),
                (move(x, y, _lifted(party_balloon(kind, 60)), rotate=x / 3.5) for (x, y), kind in zip(places, cycle(kinds))),
                bow(30, ROSE))


def balloons(kinds):
    return (join(at(279, 424, _bunch(kinds), rotate=-14), at(841, 424, _bunch(kinds))),
            move(0, 66, _bunch(kinds, ((-32, -126), (32, -122), (0, -94))), scale=0.66))


# Heart strips

def _paper_heart(colour, paint):
    return join(heart(0, 0, 29, WHITE), heart(0, 0, 23, paint or colour))


def _open_heart(colour):
    return heart(0, 0, 24, "none", stroke=colour, stroke_width=24, stroke_linejoin="round")


def _lit_heart(colour):
    return join(glow(0, 0, 25, colour, 0.9), heart(0, 0, 23, colour), heart(0, 0, 13, WHITE))


def _winged_heart(colour):
    return join(mirrored(path("M5-3Q14-16 22-12Q22-5 17-3Q18 3 7 5Z", WHITE)), glossy_heart(0, 0, 21, colour))


def strips(bead, *charms):
    def strip(count):
        return join(line(0, 0, 0, count * 36 - 8, CREAM, 1.6),
                    (circle(0, n * 36 + 7, 3, bead) + move(0, n * 36 + 26, charm) for n, charm in zip(range(count), cycle(charms))))

    def swag(w, sag, count):
        return join(stroke(f"M0 0Q{w / 2} {2 * sag} {w} 0", bead, 2.5),
                    (move(w * t, 4 * sag * t * (1 - t) + 9, charm, rotate=20 - 40 * t)
                     for t, charm in zip(spread(0.11, 0.89, count), cycle(charms))), circle(0, 0, 5, bead), circle(w, 0, 5, bead))

    return (_lifted((at(x, 706, strip(count)) for x, count in zip(spread(520, 760, 6), (2, 3, 2, 3, 4, 5))),
                    (at(x, 486, swag(160, 16, 5)) for x in (320, 480, 640))),
            _lifted(move(-21, -50, strip(2), scale=1.08), move(19, -42, strip(2), scale=1.08)))


# Cushions

def _face(y=0):
    return move(0, y, mirrored(stroke("M8-2Q13-8 18-2", INK, 2.6), ellipse(22, 6, 6, 4, ROSE, opacity=0.7)), stroke("M-6 6Q0 13 6 6", INK, 2.6))


CUSHIONS = (
    join(heart(0, 0, 102, "none", stroke=BUTTER, stroke_width=13, stroke_dasharray="0.1 11", stroke_linecap="round"),
         solid(heart(0, 0, 98, ball(RED)), depth=5), text("Love", 0, -4, 25, WHITE)),
    join(solid(star(0, 5, 48, GOLD, inner=0.6, stroke=GOLD, stroke_width=14, stroke_linejoin="round"), depth=5), _face(4)),
    join(solid(around(7, circle(0, -31, 19, LILAC)), circle(0, 0, 30, LILAC), depth=4), around(7, line(0, -24, 0, -36, darken(LILAC, 0.15), 2)),
         circle(0, 0, 22, ball(BUTTER)), glossy_heart(0, 1, 22)),
    join(solid(mirrored(circle(33, -31, 16, OAK)), ellipse(0, 4, 49, 42, OAK), depth=5), mirrored(circle(35, -33, 8, BLUSH)),
         ellipse(0, 15, 16, 13, CREAM), _face(3), move(0, 5, ellipse(0, 3, 5, 3.5, INK)), move(0, 42, bow(32, BERRY))),
    join(cushion(92, TEAL, stripes(TEAL, lighten(TEAL, 0.25), 18, 45)), circle(0, 0, 28, CREAM), prop("kiss-mark", 0, 0, 42)),
)


def cushion_on_bed(drawing):
    return join(at(372, 368, contact_shadow(0, 0, 110, 22, 0.5)), at(368, 412, _lifted(drawing), rotate=-7)), move(0, 0, _lifted(drawing), scale=0.68)


# Designs of love, each standing on the middle of the quilt

def _petal(x, y, turn, colour=RED):
    return move(x, y, path("M0 6C-11 2-8-8 0-5C8-8 11 2 0 6Z", ball(colour)), rotate=turn)


def _strewn(colour):
    return scatter(-135, -8, 270, 30, 16, lambda x, y, chance: _petal(x, y, chance.uniform(0, 360), colour))


def _rose(x, y, colour):
    edge = darken(colour, 0.3)
    return move(x, y, around(5, circle(0, -5.5, 7, colour, stroke=edge, stroke_width=0.9)), circle(0, 0, 7.5, ball(colour), stroke=edge, stroke_width=0.9),
                stroke("M-1 0Q2-3 3 1Q0 5-4 1Q-4-5 3-4.5", edge, 1.3), rotate=x * 7)


def _heart_of_roses():
    """Red ones round white ones, standing on its point."""
    rim = ((20, -98), (39, -101), (54, -87), (55, -67), (45, -49), (31, -34), (17, -21))
    inside = ((33, -80), (16, -73), (31, -61), (15, -51))
    return join(mirrored(move(6, -2, leaf(52), rotate=80), (move(x, y, leaf(25, PINE), rotate=turn) for (x, y), turn in zip(rim[1:], (15, 55, 95, 115, 125)))),
                heart(0, -56, 110, PINE), mirrored(_rose(x, y, CREAM) for x, y in inside), _rose(0, -62, BLUSH), _rose(0, -38, CREAM),
                mirrored(_rose(x, y, RED) for x, y in rim), _rose(0, -87, RED), _rose(0, -10, RED))


def _swan():
    return join(solid(path("M4-4C0-30 30-30 44-34Q70-38 92-56Q94-42 86-36Q96-36 98-40C98-8 70 4 40 4Q8 4 4-4Z", WHITE),
                      stroke("M18-16C18-36 46-44 42-68C38-88 12-84 9-66", WHITE, 13), depth=3, shade=0.14),
                stroke("M40-14Q62-10 78-28", STONE, 2), polygon([(4, -63), (12, -61), (3, -50)], CORAL, 1), circle(12, -71, 1.8, INK))


def _letter(x, letter, colour):
    return move(x, -30, solid(box(0, 0, 52, 58, soft(colour), 9), depth=3), box(0, 0, 42, 48, "none", 6, stroke=WHITE, stroke_width=1.5, stroke_dasharray="4 4"),
                text(letter, 0, 0, 36, WHITE) if letter != "O" else heart(0, 1, 32, WHITE), rotate=(x % 11) - 5)


def _neon(*words):
    return join(block(-88, -8, 176, 12, WALNUT, 4), box(0, -44, 190, 74, soft(PLUM), 16), glow(0, -44, 60, ROSE, 0.7),
                (circle(x, y, 2.6, BUTTER) for x in spread(-82, 82, 11) for y in (-74, -14)), words)


DESIGNS = (
    (RED, move(0, 4, _heart_of_roses(), scale=(1.05, 0.94))),
    (RED, join(mirrored(_swan()), glossy_heart(0, -40, 26, RED))),
    (WHITE, join(_letter(x, *look) for x, look in zip(spread(-81, 81, 4), zip("LOVE", (BERRY, RED, GOLD, PLUM))))),
    (GOLD, _neon(text("I", -58, -44, 44, CREAM), glossy_heart(-4, -43, 46, ROSE), text("U", 54, -44, 44, CREAM))),
    (BERRY, join(prop("teddy-bear", -56, -38, 88, rotate=6), prop("teddy-bear", 56, -38, 88, BLUSH, rotate=-6, flip=True),
                 glossy_heart(0, -28, 62, RED), glossy_heart(-4, -76, 16), glossy_heart(12, -88, 11))),
)


def design(petals, drawing):
    return (at(572, 374, contact_shadow(0, 0, 220, 26, 0.3), _lifted(_strewn(petals), drawing)), move(0, 17, _lifted(drawing), scale=0.4))


# Presents, standing on their origin

PRESENTS = (
    join(move(-44, 0, gift(50, 38, GOLD, RED)), move(46, 0, gift(44, 30, WHITE, ROSE)), gift(60, 62, RED, CREAM)),
    join(move(36, 0, gift(56, 44, AQUA, ROSE)), standing("teddy-bear", -22, 2, 90), glossy_heart(-22, -24, 28, RED)),
    join(move(-26, -40, solid(heart(0, 0, 90, BERRY), depth=4), heart(0, 0, 76, darken(WALNUT, 0.4)),
              (circle(x, y, 8, ball(colour)) + stroke(f"M{x - 4} {y}q2-4 4 0t4 0", BUTTER, 1.3)
               for (x, y), colour in zip(((-20, -16), (20, -16), (-14, 2), (0, -8), (14, 2), (0, 17)), cycle((WALNUT, CREAM, OAK))))),
         standing("shortcake", 44, 2, 54)),
    join(move(40, 0, gift(48, 40, LILAC, GOLD)), move(-20, 0, vase_of("rose", 104, WHITE)), standing("love-letter", -58, 4, 38)),
    join(standing("shopping-bags", -28, 2, 84), move(42, 0, block(-24, -54, 48, 36, darken(BERRY, 0.2), 9), box(0, -37, 38, 26, BLUSH, 6),
                                                    prop("ring", 0, -34, 38), block(-26, -22, 52, 22, BERRY, 6))),
)


def presents(drawing):
    return at(566, 494, _lifted(drawing)), move(0, 27, _lifted(drawing), scale=0.56)


# Hanging objects, by their centres

def _lantern(colour):
    return join(glow(0, 0, 46, BUTTER, 0.7), line(0, 22, 0, 40, GOLD, 4), box(0, 0, 20, 52, GOLD, 3), ellipse(0, 0, 27, 22, radial(BUTTER, colour, darken(colour, 0.12))),
                (ellipse(0, 0, rx, 22, "none", stroke=darken(colour, 0.2), stroke_width=1) for rx in (8, 19)))


def _rosette(colour):
    return join(star(0, 0, 29, colour, 14, 0.84), around(14, polygon([(0, 0), (0, -29), (5.4, -23.8)], darken(colour, 0.16))),
                circle(0, 0, 12, WHITE), heart(0, 1, 14, BERRY))


def _bauble(colour):
    return join(box(0, -26, 11, 9, GOLD, 2), circle(0, 0, 25, radial((WHITE, 0.35), (SKY, 0.85)), stroke=WHITE, stroke_width=1.5),
                glossy_heart(0, 2, 28, colour), stroke("M-18-6Q-16-16-7-19", WHITE, 3))


HANGING = (
    [_lantern(colour) for colour in (RED, CORAL, BERRY)],
    [join(glow(0, 0, 44), solid(star(0, 0, 27, GOLD), depth=3)), join(glow(0, 0, 44), prop("crescent-moon", 0, 0, 54)), solid(star(0, 0, 21, WHITE), depth=2)],
    [_rosette(colour) for colour in (AQUA, GOLD, PLUM)],
    [prop("butterfly", 0, 0, 56, rotate=15), prop("dove", 0, 0, 58), prop("butterfly", 0, 0, 50, PLUM, rotate=-20)],
    [_bauble(colour) for colour in (RED, GOLD, BERRY)],
)


def hanging(things):
    def hung(drop, thing):
        return join(line(0, 0, 0, drop - 10, THREAD, 1.6), (circle(0, y, 2.6, WHITE) for y in range(24, drop - 34, 22)), move(0, drop, thing))

    drops = ((70, 120), (132, 168), (218, 70), (306, 74), (462, 176), (812, 62), (890, 76))
    return (_lifted(at(x, 776, hung(drop + 8, thing)) for (x, drop), thing in zip(drops, cycle(things))),
            move(0, -50, _lifted(move(-24, 0, hung(50, things[1])), move(21, 0, hung(86, things[0]))), scale=0.74))


# Where the game puts the category's picture, its size, the colour of its cards, and (room, thumbnail) for each choice.
CATEGORIES = (
    ((359, 598, 1150, 400), SKY, [balloons(kinds) for kinds in PATTERNS]),
    ((612, 492, 620, 440), mix(LILAC, PLUM, 0.25), [
        strips(WHITE, glossy_heart(0, 0, 27, RED)),
        strips(ROSE, _paper_heart(ROSE, dots(ROSE, WHITE, 10)), _paper_heart(BERRY, None)),
        strips(GOLD, _lit_heart(GOLD), _lit_heart(CORAL)),
        strips(CREAM, *(_open_heart(colour) for colour in (RED, GOLD, WHITE, BERRY))),
        strips(BUTTER, _winged_heart(ROSE), _winged_heart(GOLD))]),
    ((342, 432, 200, 160), MINT, [cushion_on_bed(drawing) for drawing in CUSHIONS]),
    ((538, 422, 370, 170), BLUSH, [design(*row) for row in DESIGNS]),
    ((549, 539, 200, 150), BUTTER, [presents(drawing) for drawing in PRESENTS]),
    ((453, 611, 980, 330), lighten(TEAL, 0.3), [hanging(things) for things in HANGING]),
)

for number, (place, colour, choices) in enumerate(CATEGORIES, 1):
    for choice, (in_room, thumbnail) in enumerate(choices, 1):
        cutout(f"Ph3_UseItem_{number}_{choice}.png", *place, in_room)
        sprite(f"Ph3_SubPanelThumb_{number}_{choice}.png", 104, 96, card(104, 96, thumbnail, colour=colour))
    sprite(f"Ph3_MainPanelThumb_{number}.png", 112, 112,
           card(112, 112, move(0, 0, choices[(2, 0, 0, 2, 0, 0)[number - 1]][1], scale=1.12), colour=colour))
