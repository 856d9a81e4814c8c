"""Maria's living room and its furniture."""

from chapters.home.common.shell import boxed_room
from kit import *

FLOOR = 320
WINDOW, GLASS = (650, 598), (300, 200)

background("Ph4_BG.png",
           cut(at(*WINDOW, window_opening(*GLASS)), boxed_room(darken(MINT, 0.06), "trellis", -76, 980, FLOOR, 722)),
           at(*WINDOW, window(*GLASS, panes=(3, 2))), at(WINDOW[0], 716, curtains(440, 266, BERRY, valance=False)),
           at(306, 616, framed(124, 96, view(124, 96, "dusk"))), at(392, 526, framed(54, 66, prop("rose", 0, 0, 36), colour=ROSE)),
           at(926, 580, wall_clock(34, ROSE)), at(902, 296, floor_lamp(224, PEACH)), at(1082, 236, plant(300, GOLD)),
           at(990, 156, bookcase(176, 170, CREAM, 2, (move(50, 0, books(38, 44, 3)), move(46, 0, books(46, 44, 6))))),
           at(60, 282, rug(200, 44, GOLD)), at(-50, 50, pouffe(124, 84, ROSE)), room_light(0.2))

cutout("Ph4_Door.png", 68, 522, 240, 410, at(68, FLOOR, door(168, 346), move(0, -250, prop("cherry-blossom", 0, 0, 58))))

cutout("Ph4_BacksideTable.png", 284, 344, 220, 220,
       at(284, 246, table(176, 138, lighten(WALNUT, 0.1), 20), block(-68, -27, 136, 11, WALNUT, 3)))

cutout("Ph4_Carpet.png", 660, 113, 660, 226, at(660, 112, rug(630, 206, LILAC)))

cutout("Ph4_Sofa.png", 484, 310, 880, 300, at(616, 222, sofa(510, 230, mix(AQUA, TEAL, 0.45), 3, cushions=())))

LEG = polygon([(-13, 0), (13, 0), (7, 62), (-7, 62)], rounded(WALNUT), 3)
cutout("Ph4_Table.png", 655, 124, 520, 230, at(
    648, 158, contact_shadow(0, 104, 500, 76, 0.45), mirrored(move(176, 50, LEG)),
    polygon([(-208, 50), (208, 50), (208, 56), (-208, 56)], darken(WALNUT, 0.25), 14),
    polygon([(-186, -50), (186, -50), (214, 42), (-214, 42)], lighten(WALNUT, 0.35), 14),
    polygon([(-186, -49), (186, -49), (212, 38), (-212, 38)], soft(lighten(WALNUT, 0.1)), 11),
    scallops(-122, 68, 244, 9, ROSE), rect(-122, 54, 244, 15, ROSE),
    polygon([(-100, -64), (100, -64), (122, 56), (-122, 56)], gingham(WHITE, BLUSH, 28))))
