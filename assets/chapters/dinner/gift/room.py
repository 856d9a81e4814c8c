"""The living room in the evening, with tea laid out for the guest."""

from kit import *

_WINDOW, _GLASS = (624, 622), (250, 170)

background("P16_BG.png",
           cut(at(*_WINDOW, window_opening(*_GLASS)), room(MINT, "sprigs", 320)),
           at(*_WINDOW, window(*_GLASS, panes=(3, 2))), at(624, 732, curtains(350, 240, ROSE, valance=False)),
           at(200, 736, bunting(230, 22)), at(830, 736, bunting(330, 30)),
           at(290, 600, framed(96, 118, prop("tulip", 0, 2, 72))), at(-88, 600, wall_clock(30, BERRY)),
           at(960, 566, shelf(190), move(-38, 0, books(96, 58, 5)), standing("teddy-bear", 52, 2, 70)),
           at(1112, 280, floor_lamp(290)), at(68, 282, rug(230, 50, TEAL)),
           at(-56, 96, pouffe(130, 84), standing("books", 0, -64, 66)), room_light(0.28))
picture("P16_WindowBack.png", 300, 230, sky("night", 300, 230), move(180, 80, moon(20)), move(0, 212, skyline(300, 70, mix(NIGHT, PLUM, 0.55), lit=True)))
cutout("P16_Door.png", 68, 522, 270, 470, at(68, 320, door(180, 380), move(0, -290, heart(0, 0, 70, "none", stroke=ROSE, stroke_width=16), move(0, -18, bow(36)))))
cutout("P16_Flower-Pot.png", 999, 356, 230, 300, at(999, 226, plant(260, BERRY)))
cutout("P16_Sofa.png", 484, 309, 620, 280, at(484, 204, sofa(520, 236, mix(LILAC, PLUM, 0.2), 3)))
sprite("P16_Carpet.png", 800, 190, rug(780, 170, BERRY))
cutout("P16_Table.png", 656, 124, 450, 200, at(656, 44, table(446, 116, WALNUT, 66), shadowed(
    polygon([(-104, -149), (104, -149), (140, -83), (140, -66), (-140, -66), (-140, -83)], gingham(WHITE, AQUA, 18)),
    rect(-140, -83, 280, 17, INK, opacity=0.12), scallops(-140, -67, 280, 7, WHITE), dy=2, soft=1)))

_TREATS = join(contact_shadow(0, 40, 60), path("M-20 40Q-4 34-4 18H4Q4 34 20 40Q0 46-20 40Z", rounded(GOLD)), ellipse(0, 15, 45, 9, soft(GOLD)),
               (prop("cupcake", x, y, 42) for x, y in ((0, -14), (-21, -2), (21, -2))))
sprite("P16_TableItem_3.png", 92, 100, _TREATS)
for n, size, name in ((1, 54, "hot-beverage"), (2, 92, "teapot"), (4, 54, "hot-beverage"), (5, 52, "love-letter")):
    flat = name == "love-letter"
    sprite(f"P16_TableItem_{n}.png", size + 8, size + 16,
           move(0, 0, prop(name, 0, 0, size, rotate=-12), scale=(1, 0.55)) if flat else standing(name, 0, size / 2, size, flip=n == 4))
