"""The dining room, the table's pieces and the tray they are chosen from."""

from chapters.dinner.table.setting import *
from chapters.dinner.tabs import tab

_WINDOW, _GLASS = (523, 596), (290, 250)


def _sconce():
    return join(glow(0, -30, 120, BUTTER, 0.55), shadowed(ellipse(0, 22, 11, 26, ball(GOLD))),
                mirrored(stroke("M0 26C10 46 32 40 32 12", darken(GOLD, 0.14), 5), ellipse(32, 10, 12, 4, GOLD),
                         move(32, 8, candle(36, CREAM, 12))))


background("Ph17_TD_BG.png",
           cut(at(*_WINDOW, window_opening(*_GLASS, arched=True)), room(mix(LILAC, BLUSH, 0.4), "trellis", 240, mix(OAK, WALNUT, 0.45))),
           at(*_WINDOW, window(*_GLASS, panes=(4, 2), arched=True)), at(523, 742, curtains(430, 400, BERRY, valance=False)),
           at(-128, 736, string_lights(410, 34)), at(764, 736, string_lights(390, 34)),
           at(122, 620, _sconce()), at(924, 620, _sconce()),
           at(-24, 572, framed(130, 104, move(0, 0, view(130, 104, "dusk")))), at(1072, 560, framed(92, 116, prop("rose", 0, 0, 72), oval=True)),
           at(-24, 196, cabinet(210, 200, CREAM, fronts=MINT), standing("teapot", -46, -198, 70), move(46, -200, vase_of("tulip", 96))),
           at(1076, 176, plant(290, TEAL)), at(523, 104, rug(1040, 210, mix(PLUM, LILAC, 0.35))), at(523, 92, contact_shadow(0, -10, 900, 170, 0.5)),
           room_light(0.34))

for n, (cloth, pot, plate) in enumerate(zip(CLOTHS, FLOWER_POTS, PLATES), 1):
    cutout(f"Ph17_TD_UseItem_1_{n}.png", 523, 233, 764, 496, at(*TABLE_TOP, tablecloth(*cloth)))
    sprite(f"Ph17_TD_UseItem_2_{n}.png", 150, 180, pot)
    sprite(f"Ph17_TD_UseItem_3_{n}.png", 110, 144, candles(n - 1))
    sprite(f"Ph17_TD_UseItem_4_{n}.png", 140, 64, laid_plate(n - 1))

    for category, art in ((1, move(0, -22, tablecloth(*cloth), scale=(0.135, 0.2))), (2, move(0, 0, pot, scale=0.53)),
                          (4, shadowed(move(0, 0, plate, scale=0.76), dy=2, soft=1.5))):
        sprite(f"Ph17_TD_PanelItem_{category}_{n}.png", 128, 114, card(128, 114, art, colour=lighten(SKY if category == 4 else PEACH, 0.5)))
    # The game raises the candles' buttons by 15, which leaves room for their flames.
    sprite(f"Ph17_TD_PanelItem_3_{n}.png", 128, 144, move(0, 15, card(128, 114, colour=LILAC)),
           move(0, (0, 0, -4, -2, 10)[n - 1], candles(n - 1, lit=True), scale=0.86))

for n, (height, lean) in enumerate(((22, 0), (25, 7), (20, -6)), 1):
    sprite(f"candle_Flame{n}.png", 72, 72, move(0, 10, flame(height), rotate=lean))


def _petals(*places):
    return shadowed((move(x, y, heart(0, 0, 17, ball(BERRY), rotate=7 * x), scale=(1, 0.55)) for x, y in places), dy=1.5, soft=0.8)


_NAPKIN = shadowed(polygon([(-36, 4), (-8, -12), (36, -4), (10, 14)], soft(WHITE), 2), polygon([(-8, -9), (0, -11), (2, 12), (-7, 11)], ROSE, 1),
                   move(-3, -2, bow(24, ROSE)), dy=2, soft=1.2, opacity=0.4)
_SHAKER = contact_shadow(0, 0, 26) + path("M-9 0Q-11-18-6-26H6Q11-18 9 0Q0 3-9 0Z", rounded(WHITE)) + path("M-7-25Q0-39 7-25Z", ball(GOLD))
_BOTTLE = join(contact_shadow(0, 52, 44), path("M-15 50V-4Q-15-16-5-26V-50H5V-26Q15-16 15-4V50Q0 56-15 50Z", rounded(PINE)),
               rect(-6, -54, 12, 22, rounded(GOLD), 3), rect(-15, 8, 30, 28, rounded(CREAM)), heart(0, 22, 15, RED))
_STANDING_GLASS = contact_shadow(0, 43, 40, 10) + move(0, 24, GLASS)

for n, (w, h, art) in enumerate((
    (560, 110, (shadowed(line(x, y - 12, x, y + 16, GOLD, 2), glossy_heart(x, y + 26, 30), dy=2, soft=1.5)
                for x, y in ((-210, 4), (58, 4)))),
    (160, 88, move(-4, 8, CANDLE_TRAY)),
    (110, 56, _petals((32, -14), (46, 2), (-30, -16))),
    (100, 56, _petals((-22, -8), (-8, 18), (34, -12))),
    (44, 100, _STANDING_GLASS),
    (44, 100, _STANDING_GLASS),
    (50, 116, _BOTTLE),
    (64, 48, move(-2, 14, _SHAKER, heart(0, -11, 9, TEAL)) + move(17, 19, _SHAKER, heart(0, -11, 9, ROSE))),
    (70, 44, shadowed(move(0, 0, prop("love-letter", 0, 0, 54, rotate=-14), scale=(1, 0.58)), dy=2, soft=1)),
    (84, 44, _NAPKIN),
    (84, 44, move(0, 0, _NAPKIN, flip=True)),
    (250, 480, move(0, 200, dining_chair())),
), 1):
    sprite(f"Ph17_TD_TabelExtraObject_{n}.png", w, h, art)

sprite("Ph17_TDpenal.png", 800, 160, panel(800, 160, border=8, stitched=False))
for n, (colour, words, emblem) in enumerate((
    (TEAL, "Cloth", move(0, -10, tablecloth(*CLOTHS[1]), scale=(0.052, 0.08))),
    (ROSE, "Flowers", prop("tulip", -4, 0, 40, {"#f06292": GOLD})),
    (mix(LILAC, PLUM, 0.4), "Candles", move(-4, 20, candle(22, GOLD, 15, lit=False), move(0, -24, path("M0 0C-8-1-6-9 0-17C6-9 8-1 0 0Z", CORAL)))),
    (CORAL, "Plates", move(0, 0, PLATES[2], scale=0.38)),
), 1):
    tab(f"Ph17_TD_PanleItem_{n}.png", 162, colour, words, emblem)
