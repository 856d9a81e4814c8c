"""The bedroom from the rug, out of focus behind the two, and the two lights that fall on it."""

from chapters.home.bedroom.room import PILLOWS, WALL, daybed
from kit import *

FLOOR = 330
DUSK = darken(NIGHT, 0.35)

_FAR = join(
    room(WALL, "sprigs", FLOOR, lighten(OAK, 0.22)),
    at(520, 650, window(400, 260, view(400, 260, "night"), panes=(3, 2))), at(520, 800, curtains(560, 340, mix(LILAC, PLUM, 0.22))),
    at(60, 306, drawers(150, 160, CREAM, 2, fronts=LILAC), move(-30, -160, table_lamp(140, GOLD, TEAL))),
    at(-110, 296, bookcase(200, 440, CREAM, 4, [books(140, 64, seed) for seed in range(4)])),
    at(1090, 296, cabinet(240, 480, CREAM, fronts=MINT)),
    at(520, 296, daybed(), move(-190, -190, PILLOWS[1]), move(196, -196, PILLOWS[0]), scale=1.1),
    (at(x, y, balloon(84, colour, 150, "heart")) for x, y, colour in ((900, 660, RED), (968, 610, ROSE), (110, 690, ROSE), (186, 650, RED))),
    (at(x, 772, string_lights(w, 62)) for x, w in ((-140, 400), (780, 400))))


def _petal(x, y, chance):
    return move(x, y, move(0, 0, solid(heart(0, 0, chance.uniform(18, 28), chance.choice((RED, ROSE, BERRY))), depth=2),
                           rotate=chance.uniform(0, 360)), scale=(1, 0.55))


background("Ph18_Zoom_Bg.png", _FAR, blur(2.6, _FAR),
           rect(0, 0, WIDTH, HEIGHT, linear((PLUM, 0.42), (PLUM, 0.34), (PLUM, 0))),
           scatter(0, 10, WIDTH, 300, 26, lambda x, y, chance: circle(x, y, chance.uniform(7, 20), radial((BUTTER, 0.5), (BUTTER, 0.4, 0.75), (BUTTER, 0)))),
           at(520, 112, rug(1240, 330, LILAC)), scatter(60, 540, 1160, 220, 44, _petal), room_light(0.25))


def _veil(name, *stops):
    background(name, at(520, 330, ellipse(0, 0, 880, 680, radial(*stops))))


_veil("Ph18_Night-Shedow.png", (DUSK, 0.24), (DUSK, 0.42, 0.42), (DUSK, 0.78))
_veil("Ph18_Shedow-2.png", (GOLD, 0.2), (CORAL, 0.1, 0.3), (CORAL, 0.08, 0.5), (PLUM, 0.45, 0.76), (DUSK, 0.7))
