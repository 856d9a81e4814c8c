"""Maria's bedroom, which is cleaned, then decorated, then proposed in.

bedroom() is the whole scene. The back wall runs from x = 58 to 934 and from y = 280 to 710, the
window is at (620, 596), and things lie on the daybed between x = 320 and 800, y = 350 and 420.
"""

from chapters.home.common.shell import boxed_room
from kit import *

WINDOW, GLASS = (620, 596), (230, 180)
WALL = "#f7b3c4"


def daybed():
    """Seen from its long side, standing on its origin; the quilt's top lies from -178 to -104."""
    def back(grow, paint):
        x, y = 246 + grow, -240 - grow
        return path(f"M{-x}-120V{y + 14}Q{-x} {y - 14} {40 - x} {y - 14}C-140 {y - 14}-110 {y + 6} 0 {y + 6}"
                    f"S140 {y - 14} {x - 40} {y - 14}Q{x} {y - 14} {x} {y + 14}V-120Z", paint)

    end = join(polygon([(250, -232), (280, -176), (280, -60), (250, -150)], darken(CREAM, 0.1), 4),
               line(250, -234, 280, -178, lighten(CREAM, 0.5), 11),
               rect(270, -182, 22, 182, rounded(CREAM), 7), block(267, -186, 28, 10, GOLD, 4), circle(281, -197, 13, ball(GOLD)))
    return join(contact_shadow(0, -10, 700, 70, 0.5), shadowed(solid(back(8, soft(CREAM)), depth=4)),
                solid(back(-6, soft(AQUA)), depth=-5, shine=0),
                (stroke(f"M{x - 22} {y - 14}l44 28m0-28l-44 28", darken(AQUA, 0.08), 2) + circle(x, y, 4, darken(AQUA, 0.28))
                 for x in spread(-198, 198, 10) for y in (-202,)),
                rect(-272, -60, 544, 44, stripes(CREAM, darken(CREAM, 0.06), 22)), scallops(-272, -17, 544, 11, CREAM),
                polygon([(-246, -176), (246, -176), (272, -106), (-272, -106)], gingham(lighten(ROSE, 0.62), lighten(ROSE, 0.3), 36), 3),
                polygon([(-248, -179), (248, -179), (262, -140), (-262, -140)], linear((BERRY, 0.3), (BERRY, 0))),
                shadowed(scallops(-274, -52, 548, 17, ROSE), rect(-274, -110, 548, 59, hearts(ROSE, lighten(ROSE, 0.45), 56), 6), dy=4, soft=2),
                rect(-274, -108, 548, 56, linear((BERRY, 0), (BERRY, 0.25), (BERRY, 0))), line(-270, -109, 270, -109, CREAM, 6),
                mirrored(end))


def chandelier():
    """By its hub, hanging from 110 above."""
    def light(x, y):
        return move(x, y, glow(0, -16, 62, BUTTER, 0.85), path("M-11-34H11L19-8H-19Z", linear(CREAM, BUTTER)),
                    scallops(-19, -8.5, 38, 4.5, GOLD), rect(-3, -6, 6, 10, CREAM), ellipse(0, 4, 10, 3.5, GOLD),
                    polygon([(0, 12), (4, 20), (0, 28), (-4, 20)], WHITE, opacity=0.9))

    return join(ellipse(0, -104, 28, 8, ball(GOLD)), line(0, -102, 0, 16, darken(GOLD, 0.14), 4),
                mirrored(stroke("M0 6C14 34 50 34 50 4", darken(GOLD, 0.14), 5), light(50, 0)),
                ellipse(0, 4, 10, 18, ball(GOLD)), circle(0, -44, 7, ball(GOLD)), glossy_heart(0, 36, 22))


def diary():
    """The book that belongs on the shelf, upright about its centre."""
    return join(rect(-23, -31, 50, 64, CREAM, 4), solid(rect(-27, -34, 50, 66, TEAL, 5), depth=3), rect(-27, -34, 9, 66, darken(TEAL, 0.25), 4),
                rect(-13, -27, 30, 52, "none", 3, stroke=GOLD, stroke_width=1.6), glossy_heart(2, -1, 21, GOLD))


def _bookcase():
    """The second board from the bottom has a gap at board (65, 361) for the diary."""
    return join(bookcase(196, 384, CREAM, 4, (
        move(-26, 0, books(100, 58, 4)) + standing("potted-plant", 54, 0, 54),
        standing("teddy-bear", -42, 0, 66) + move(38, 0, books(76, 56, 2)),
        move(-42, 0, books(72, 62, 7)),
        (block(x, -50, 72, 50, colour, 6) + box(x + 36, -32, 28, 9, CREAM, 4) for x, colour in ((-76, LILAC), (4, AQUA))))),
        move(-44, -384, vase_of("tulip", 104)), move(40, -384, gift(58, 42, LILAC)))


def _furniture():
    return join(
        at(276, 596, framed(84, 104, prop("tulip", 0, 2, 62))), at(200, 536, framed(56, 66, glossy_heart(0, 2, 28), colour=CREAM, mount=MINT, oval=True)),
        at(410, 548, wall_clock(30)),
        at(58, 706, string_lights(266, 24), move(728, 0, string_lights(148, 16))),
        at(200, 252, drawers(116, 128, CREAM, 2, fronts=LILAC), move(-14, -128, table_lamp(104, PEACH, TEAL)), standing("alarm-clock", 36, -126, 36)),
        at(560, 238, daybed()), at(384, 641, chandelier()),
        at(32, 216, _bookcase()),
        at(1040, 206, cabinet(200, 420, CREAM, fronts=MINT), standing("womans-hat", -40, -412, 84), move(50, -420, gift(60, 46))),
        at(520, 86, rug(600, 140, LILAC)), at(-56, 62, plant(220)))


def bedroom(*things):
    """The room with `things` in it and its window open to whatever is drawn behind."""
    return join(cut(at(*WINDOW, window_opening(*GLASS)), boxed_room(WALL, "sprigs", 58, 934, 280, 710, lighten(OAK, 0.22))),
                at(*WINDOW, window(*GLASS, panes=(3, 2))), at(WINDOW[0], 708, curtains(330, 232, mix(LILAC, PLUM, 0.22))),
                _furniture(), things, room_light(0.2))


def _resting(*body):
    return shadowed(body, dy=4, soft=2.5, opacity=0.35)


# In the game's order.
PILLOWS = (
    cushion(82, GOLD),
    pillow(124, 74),
    cushion(82, LILAC, dots(LILAC, CREAM, 26)),
    cushion(64, CORAL, stripes(CORAL, PEACH, 20, 45)),
    solid(heart(0, 0, 68, ball(BERRY)), heart(0, 0, 50, "none", stroke=BLUSH, stroke_width=3.5, stroke_dasharray="8 7"), depth=4),
)

picture("Ph3_BG2.png", 420, 320, sky("dusk", 420, 270), move(0, 268, skyline(420, 84, mix(LILAC, PLUM, 0.45), lit=True)),
        rect(0, 267, 420, 53, PLUM))
background("Ph2_BG.png", bedroom())
background("Ph3_BG.png", bedroom(at(65, 361, diary()), at(756, 446, _resting(PILLOWS[0])),
                                 at(386, 435, _resting(PILLOWS[1]))))
