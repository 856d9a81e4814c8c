"""The gift, seen corner-on: a ribbon, four flaps and four walls that fall open, and the balloon inside."""

import math

from chapters.home.balloons.balloons import shred
from kit import *

HEIGHT_OF_BOX = 286
# The corners of its bottom, on the board.
LEFT, FRONT, RIGHT, BACK = (367, 146), (499, 80), (677, 136), (545, 202)
UP = (0, HEIGHT_OF_BOX)
LINING = lighten(BLUSH, 0.45)


def _along(point, vector, amount=1):
    return point[0] + vector[0] * amount, point[1] + vector[1] * amount


def _between(start, end):
    return end[0] - start[0], end[1] - start[1]


def _sheet(start, end, reach, length, *art):
    """Lays `art`, drawn 220 wide and `length` up from its origin, on the edge start-end and out along `reach`."""
    across = _between(start, end)
    x, y = to_canvas(*start)
    return group(art, transform=f"matrix({across[0] / 220} {-across[1] / 220} {-reach[0] / length} {reach[1] / length} {x} {y})")


def _paper(length, shade=0):
    return join(rect(0, -length, 220, length, hearts(RED, lighten(RED, 0.45), 73), 2, stroke=darken(RED, 0.16), stroke_width=2.5),
                rect(0, -length, 220, length, linear((BUTTER, 0.16), (BERRY, 0.05), (PLUM, 0.22))),
                rect(0, -length, 220, length, darken(BERRY, 0.5), opacity=shade))


def _lining(length, shade=0, *art):
    return join(rect(0, -length, 220, length, dots(LINING, WHITE, 44), 2, stroke=RED, stroke_width=5),
                rect(13, 13 - length, 194, length - 26, "none", 8, stroke=GOLD, stroke_width=3), art,
                rect(0, -length, 220, length, linear((BERRY, shade * 0.4), (BERRY, shade + 0.1))))


def _shut_flap(start, end, inwards, shade):
    top = _along(start, UP), _along(end, UP)
    return _sheet(*top, _along((0, 0), inwards, 0.5), 110, _paper(110, shade), rect(2, -109, 216, 9, GOLD),
                  line(1, -1, 219, -1, lighten(RED, 0.4), 3))


def _open_flap(start, end, reach, shade):
    return shadowed(_sheet(_along(start, UP), _along(end, UP), reach, 110, _lining(110, shade, heart(110, -55, 44, ROSE, rotate=0 if reach[1] > 0 else 180))), dy=5, soft=3)


def _fallen(start, end, outwards):
    """A wall on the floor, its flap beyond it."""
    wall = _along((0, 0), outwards, 1.05)
    return shadowed(_sheet(_along(start, wall), _along(end, wall), _along((0, 0), outwards, 0.34), 90, _lining(90, 0.12)),
                    _sheet(start, end, wall, 250, _lining(250, 0, heart(110, -125, 104, BLUSH), heart(110, -125, 70, ROSE))), dy=3, soft=2)


def _ribbon():
    def band(length):
        return join(rect(88, -length, 44, length, linear(GOLD, BUTTER, GOLD, angle=90)),
                    (line(x, -length, x, 0, darken(GOLD, 0.16), 2, stroke_linecap="butt") for x in (93, 127)))

    tag = join(stroke("M8-140C-6-110 10-70 0-34", CREAM, 3),
               shadowed(solid(heart(0, 0, 104, soft(CREAM)), depth=3), dy=4, soft=3), circle(0, -23, 3.5, BERRY), text("Maria", 0, -2, 24, BERRY))
    return join(shadowed(_sheet(LEFT, FRONT, UP, 286, band(286)), _sheet(FRONT, RIGHT, UP, 286, band(286)),
                         _sheet(_along(LEFT, UP), _along(FRONT, UP), TO_BACK_RIGHT, 220, band(220)),
                         _sheet(_along(FRONT, UP), _along(RIGHT, UP), TO_BACK_LEFT, 220, band(220)), dy=1, soft=2),
                at(514, 290, tag), at(522, 440, shadowed(bow(200, GOLD))))


TO_BACK_RIGHT, TO_BACK_LEFT = _between(FRONT, RIGHT), _between(FRONT, LEFT)
TO_FRONT_LEFT, TO_FRONT_RIGHT = _between(RIGHT, FRONT), _between(LEFT, FRONT)

# By the number in a picture's name: its place, its size and what it shows.
_PARTS = (
    (0, 518, 289, 330, 500, _ribbon()),
    (1, 588, 251, 184, 348, _sheet(FRONT, RIGHT, UP, 286, _paper(286, 0.24))),
    (2, 434, 256, 140, 358, _sheet(LEFT, FRONT, UP, 286, _paper(286, 0.04))),
    (7, 456, 317, 186, 350, _sheet(LEFT, BACK, UP, 286, _lining(286, 0.4))),
    (8, 612, 312, 142, 360, _sheet(BACK, RIGHT, UP, 286, _lining(286, 0.2))),
    (3, 558, 416, 256, 106, _shut_flap(FRONT, RIGHT, TO_BACK_LEFT, 0)),
    (4, 492, 445, 256, 100, _shut_flap(LEFT, BACK, TO_FRONT_RIGHT, 0)),
    (10, 576, 442, 244, 102, _shut_flap(BACK, RIGHT, TO_FRONT_LEFT, 0.16)),
    (9, 472, 417, 238, 108, _shut_flap(LEFT, FRONT, TO_BACK_RIGHT, 0.16)),
    (5, 605, 292, 244, 274, _open_flap(FRONT, RIGHT, (36, -104), 0.08)),
    (6, 427, 398, 252, 330, _open_flap(LEFT, BACK, (-48, 66), 0)),
    (11, 628, 379, 230, 360, _open_flap(BACK, RIGHT, (56, 62), 0)),
    (12, 408, 357, 196, 206, _open_flap(LEFT, FRONT, (-46, -92), 0)),
)
for number, x, y, w, h, art in _PARTS:
    cutout(f"Ph18_BoxPart_{number}.png", x, y, w, h, art)

_ART = {number: art for number, *_, art in _PARTS}
# Unopened, by the middle of its bottom.
WRAPPED = move(*_along((0, 0), to_canvas(522, 141), -1), (_ART[number] for number in (1, 2, 10, 9, 3, 4, 0)))

for number, (x, y, w, h, art) in enumerate((
    (722, 22, 460, 240, _fallen(FRONT, RIGHT, TO_FRONT_RIGHT)),
    (706, 210, 456, 170, _fallen(BACK, RIGHT, TO_BACK_RIGHT)),
    (275, 49, 464, 206, _fallen(LEFT, FRONT, TO_FRONT_LEFT)),
    (391, 222, 430, 170, _fallen(LEFT, BACK, TO_BACK_LEFT)),
    (521, 141, 370, 170, shadowed(_sheet(LEFT, FRONT, TO_BACK_RIGHT, 220, _lining(220, 0.05)), dy=5, soft=7, opacity=0.55)),
), 1):
    cutout(f"Ph18_BoxOpenPart_{number}.png", x, y, w, h, art)

# Tied to the cake by the middle of its lower edge.
sprite("Ph18_BALLOON.png", 300, 490, stroke("M0 0C-10-50 12-90 0-130S-6-190 0-226", CREAM, 3),
       polygon([(0, -232), (10, -212), (-10, -212)], BERRY, 2), move(0, -206, bow(54, GOLD)),
       solid(heart(0, -346, 280, radial(lighten(RED, 0.3), RED, BERRY, centre=(0.36, 0.28), r=0.8)), depth=9),
       heart(0, -347, 240, "none", stroke=BUTTER, stroke_width=2.6, stroke_dasharray="1 8", stroke_linecap="round"),
       stroke("M-100-396Q-96-426-68-432", WHITE, 9, opacity=0.5),
       shadowed(text("Be my", 0, -380, 34, CREAM), text("Valentine", 0, -340, 36, CREAM), dy=2, soft=1), heart(0, -292, 32, BUTTER),
       origin=(0.5, 0))


def _flung(index):
    x, y = polar(110 + 100 * abs(math.sin(index * 2.4)), index * 47)
    colour = BRIGHTS[index % 5]
    return move(x, y * 0.8, (heart(0, 0, 26, colour), star(0, 0, 13, BUTTER), shred(22, colour))[index % 3], rotate=index * 31)


sprite("PH18_BaloonBlastPart1.png", 460, 380, rays(185), map(_flung, range(46)))
