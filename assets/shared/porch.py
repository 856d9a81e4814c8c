"""The front of Maria's house, where the journey ends and the evening begins."""

from kit import *

GROUND, THRESHOLD = 170, 262
WINDOWS = {"RTB_Outside_Window1.png": (843, 551), "RTB_Outside_Window2.png": (180, 550)}
GLASS = (210, 230)
BRICK = mix(PEACH, CORAL, 0.35)


def dressed_window():
    flower_box = join((move(x, 150, leaf(40, PINE, 0.4), rotate=x / 4 + 16 * (-1) ** i * (abs(x) < 90)) for i, x in enumerate(spread(-105, 105, 15))),
                      (flower(x, 127 + 7 * (i % 2), 12, (ROSE, WHITE, RED)[i % 3]) for i, x in enumerate(spread(-100, 100, 10))),
                      block(-120, 143, 240, 34, WALNUT, 6), heart(0, 159, 18, PEACH))
    # One pane, so that no bar crosses Maria's face as she looks out.
    return window(*GLASS, panes=(1, 1)) + shadowed(block(-132, -146, 264, 20, CREAM, 6), flower_box)


def wreath():
    return shadowed(around(16, move(0, -34, leaf(26, PINE, 0.45), rotate=70), move(0, -38, leaf(22, LEAF, 0.45), rotate=105)),
                    around(7, flower(0, -37, 8, ROSE, CREAM)), move(0, 38, bow(40, RED)), dy=3, soft=2)


FACADE = join(
    cut([at(x, y, window_opening(*GLASS)) for x, y in WINDOWS.values()],
        rect(0, 0, WIDTH, HEIGHT, wallpaper(BRICK, "bricks")),
        rect(0, 0, WIDTH, HEIGHT - GROUND, linear((PLUM, 0.42), (PLUM, 0.05, 0.4), (PLUM, 0.2)))),
    rect(0, HEIGHT - THRESHOLD, WIDTH, THRESHOLD - GROUND, wallpaper(mix(STONE, LILAC, 0.25), "bricks")),
    block(0, HEIGHT - THRESHOLD - 10, WIDTH, 16, CREAM, 0),
    tile_floor(GROUND, mix(STONE, PEACH, 0.4), mix(STONE, LILAC, 0.2)),
    shadowed(scallops(0, 16, WIDTH, 20, BERRY), rect(0, 0, WIDTH, 17, darken(BERRY, 0.15)), dy=6),
    (at(x, y, dressed_window()) for x, y in WINDOWS.values()),
    at(513, THRESHOLD, door(170, 380, BERRY)), at(513, 545, wreath()),
    at(513, 676, shadowed(path("M-80 0A80 56 0 0 1 80 0Z", CREAM)), path("M-68-3A68 44 0 0 1 68-3Z", linear(BUTTER, GOLD)),
       (line(0, -3, x, y, CREAM, 4) for x, y in ((-44, -36), (0, -48), (44, -36)))),
    (at(x, GROUND - 8, bush(w, mix(LEAF, PINE, 0.5), bloom)) for x, w, bloom in (
        (-70, 190, ROSE), (205, 150, WHITE), (850, 170, WHITE), (1060, 220, ROSE))))
background("RTB_Outside_BG.png", FACADE)


def lit_room(*inside):
    return join(box(0, 0, 250, 270, wallpaper(mix(PEACH, BUTTER, 0.6), "stripes")), glow(0, -20, 150, WHITE, 0.5),
                inside, move(0, -126, curtains(236, 260, ROSE, valance=False)))


# The lit room behind each opening; Maria stands between it and the wall.
for name, inside in zip(WINDOWS, (move(0, -50, framed(44, 54, heart(0, 0, 16, ROSE))), move(0, 116, table_lamp(140)))):
    sprite(name, 250, 270, lit_room(inside))

cutout("RTB_Outside_Staircase.png", 513, 181, 440, 180, at(513, 106, contact_shadow(0, 0, 440, 30)),
       (at(513, THRESHOLD - 39 * step, block(-w / 2 + 6, 12, w - 12, 28, darken(STONE, 0.04), 3),
           block(-w / 2, -1, w, 18, lighten(STONE, 0.55), 6), block(-62, -1, 124, 19, ROSE, 2), rect(-62, 18, 124, 22, darken(ROSE, 0.2)))
        for step, w in reversed(list(enumerate((250, 296, 342, 388))))))
cutout("RTB_Outside_Plant.png", 515, 192, 660, 260, (at(x, 112, plant(190, TEAL)) for x in (278, 748)))

sprite("RTB_Outside_DoorBell.png", 40, 60, shadowed(block(-14, -23, 28, 46, GOLD, 10), dy=2, soft=1.5),
       circle(0, 0, 10, CREAM), circle(0, 0, 7.5, ball(RED)))

BIN = mix(AQUA, SLATE, 0.45)
sprite("RTB_Outside_DustBin.png", 130, 160, contact_shadow(0, 67, 128, 22),
       polygon([(-42, -40), (42, -40), (34, 64), (-34, 64)], rounded(BIN), 4),
       (line(x, -18, 0.84 * x, 52, darken(BIN, 0.2), 4) for x in spread(-26, 26, 4)),
       stroke("M-12-58v-11h24v11", darken(BIN, 0.25), 6), path("M-46-44C-34-66 34-66 46-44Z", ball(BIN)),
       block(-52, -47, 104, 14, BIN, 7))

# The game hangs the light 40 below the middle of its lantern.
sprite("RTB_Outside_Light1.png", 80, 190, shadowed(
    box(0, -62, 24, 44, soft(PLUM), 12), line(0, -60, 0, -10, darken(PLUM, 0.2), 6), knob(0, -62, r=5),
    polygon([(-26, 12), (26, 12), (17, 68), (-17, 68)], linear(BUTTER, GOLD), stroke=PLUM, stroke_width=5),
    path("M-34 14Q-10 4 0-16Q10 4 34 14Z", soft(PLUM)), block(-20, 66, 40, 9, PLUM, 4), circle(0, 79, 5, PLUM), dy=3, soft=2))
sprite("RTB_Outside_Light2.png", 220, 220, glow(0, 0, 110, BUTTER, 0.6), ellipse(0, 0, 9, 13, lighten(BUTTER, 0.8)))
