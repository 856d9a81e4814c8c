"""The front of Maria's house at dusk, where the journey ends and the evening begins."""

import random

from kit import *

GROUND, THRESHOLD = 170, 262
WINDOWS = {"RTB_Outside_Window1.png": (843, 551), "RTB_Outside_Window2.png": (180, 550)}
GLASS = (210, 230)
DOOR = 513
BRICK, PAVING = mix(PEACH, CORAL, 0.35), mix(STONE, PEACH, 0.4)
DUSK, LAMPLIGHT = mix(NIGHT, PLUM, 0.35), mix(GOLD, PEACH, 0.45)


def in_shade(*body, depth=0.2):
    return tinted(DUSK, depth, body)


def dressed_window():
    flower_box = join((move(x, 150, leaf(40, PINE, 0.4), rotate=x / 4 + 16 * (-1) ** i * (abs(x) < 90)) for i, x in enumerate(spread(-105, 105, 15))),
                      (flower(x, 127 + 7 * (i % 2), 12, (ROSE, WHITE, RED)[i % 3]) for i, x in enumerate(spread(-100, 100, 10))),
                      block(-120, 143, 240, 34, WALNUT, 6), heart(0, 159, 18, PEACH))
    # One pane, so that no bar crosses Maria's face as she looks out.
    return window(*GLASS, panes=(1, 1)) + shadowed(block(-132, -146, 264, 20, CREAM, 6), flower_box)


def wreath():
    return shadowed(around(16, move(0, -34, leaf(26, PINE, 0.45), rotate=70), move(0, -38, leaf(22, LEAF, 0.45), rotate=105)),
                    around(7, flower(0, -37, 8, ROSE, CREAM)), move(0, 38, bow(40, RED)), dy=3, soft=2)


def climbing_rose(stem, seed):
    """Leaves and blooms along a stem through the board points."""
    chance, points = random.Random(seed), [to_canvas(*point) for point in stem]
    spots = [(x + chance.uniform(-9, 9), y) for (x1, y1), (x2, y2) in zip(points, points[1:])
             for x, y in zip(spread(x1, x2, 5)[:-1], spread(y1, y2, 5))]

    def bloom(colour, r):
        return around(5, circle(0, -0.45 * r, 0.55 * r, darken(colour, 0.12))) + circle(0, 0, 0.66 * r, ball(colour)) + move(
            0, 0, stroke("M0 0q4-4 5 1q-1 7-9 3q-6-8 4-12", darken(colour, 0.3), 2), scale=r / 17)

    return shadowed(stroke(curve(points), darken(PINE, 0.3), 4),
                    [move(x, y, leaf(chance.uniform(22, 32), green, 0.42), rotate=side * chance.uniform(25, 125))
                     for x, y in spots for side in (-1, 1) for green in (darken(PINE, 0.15), mix(PINE, LEAF, 0.45))],
                    [move(x + chance.uniform(-12, 12), y, bloom(chance.choice((ROSE, ROSE, BLUSH, CREAM)), chance.uniform(9, 13)))
                     for x, y in spots[1::2]], dx=2, dy=3, soft=2)


def trellis():
    laths = pattern(30, 30, rect(0, 0, 30, 5, CREAM), rect(0, 0, 5, 30, CREAM), rotate=45)
    return shadowed(box(0, -200, 92, 400, laths, stroke=CREAM, stroke_width=6), dx=2, dy=3, soft=1.5)


def front_garden():
    """A lawn, and the paving that leads to the steps."""
    paved, grass = "M150 170H876L850 100Q720 92 700 60L730 0H296L326 60Q306 92 176 100Z", mix(LEAF, AQUA, 0.3)
    top = HEIGHT - GROUND
    return join(rect(0, top, WIDTH, GROUND, linear(darken(grass, 0.25), grass)),
                scatter(0, top + 20, WIDTH, GROUND - 20, 170, lambda x, y, chance: (
                    flower(x, y, 4.5, chance.choice((WHITE, BUTTER, BLUSH))) if chance.random() < 0.3
                    else stroke(f"M{x - 5:.0f} {y - 7:.0f}l4 7l1-10l1 10l4-7", darken(grass, 0.22), 1.8))),
                clip(on_board(path(paved, WHITE)), tile_floor(GROUND, PAVING, mix(PAVING, LILAC, 0.25))),
                on_board(stroke("M150 170L176 100Q306 92 326 60L296 0M876 170L850 100Q720 92 700 60L730 0", lighten(STONE, 0.4), 7)))


def garden_light():
    return join(move(0, 0, glow(0, 0, 90, mix(BUTTER, LEAF, 0.3), 0.6), scale=(1, 0.3)), rect(-3, -40, 6, 40, PLUM, 2), glow(0, -52, 56, BUTTER, 0.75),
                circle(0, -52, 14, radial(WHITE, BUTTER)), block(-9, -42, 18, 7, PLUM, 3))


def front_door():
    return join(door(170, 380, BERRY), move(0, -283, wreath()),
                move(0, -414, shadowed(path("M-80 0A80 56 0 0 1 80 0Z", CREAM)), path("M-68-3A68 44 0 0 1 68-3Z", linear(BUTTER, GOLD)),
                     (line(0, -3, x, y, CREAM, 4) for x, y in ((-44, -36), (0, -48), (44, -36)))))


WALL = join(
    rect(0, 0, WIDTH, HEIGHT, wallpaper(BRICK, "bricks")),
    rect(0, HEIGHT - THRESHOLD, WIDTH, THRESHOLD - GROUND, wallpaper(mix(STONE, LILAC, 0.25), "bricks")),
    block(0, HEIGHT - THRESHOLD - 10, WIDTH, 16, CREAM, 0), front_garden(), (at(x, 250, trellis()) for x in (-76, 1100)),
    rect(0, 0, WIDTH, HEIGHT, linear("#6a55b8", ("#a583d6", 1, 0.45), "#c4b0e6"), style="mix-blend-mode:multiply"),
    (at(x, y, glow(0, 0, 290, mix(LAMPLIGHT, CORAL, 0.3), 0.8)) for x, y in (*WINDOWS.values(), (DOOR, 560))),
    at(DOOR, 70, glow(0, 0, 300, LAMPLIGHT, 0.7), scale=(1, 0.26)))

FACADE = join(
    cut([at(x, y, window_opening(*GLASS)) for x, y in WINDOWS.values()], WALL),
    in_shade(climbing_rose(((-70, 200), (-92, 290), (-58, 380), (-94, 470), (-62, 560), (-84, 660)), 1),
             climbing_rose(((1096, 200), (1116, 290), (1082, 380), (1118, 470), (1086, 560), (1108, 660)), 2),
             shadowed(scallops(0, 16, WIDTH, 20, BERRY), rect(0, 0, WIDTH, 17, darken(BERRY, 0.15)), dy=6),
             (at(x, GROUND - 8, bush(w, mix(LEAF, PINE, 0.5), bloom)) for x, w, bloom in (
                 (-70, 190, ROSE), (205, 150, WHITE), (850, 170, WHITE), (1060, 220, ROSE))), depth=0.3),
    (at(x, 734, string_lights(w, 13)) for x, w in ((-128, 140), (30, 190), (220, 210), (596, 200), (796, 196), (1012, 140))),
    (at(x, y, dressed_window()) for x, y in WINDOWS.values()), at(DOOR, THRESHOLD, front_door()),
    climbing_rose(((386, 250), (372, 330), (386, 410), (368, 490), (384, 570), (378, 650), (430, 700)), 3),
    climbing_rose(((642, 250), (656, 330), (654, 410), (690, 480), (692, 570), (652, 646), (596, 700)), 5),
    (at(x, y, garden_light()) for x, y in ((250, 18), (776, 18), (1010, 70), (-50, 70))))
background("RTB_Outside_BG.png", FACADE)


def lit_room(*inside):
    return join(box(0, 0, 250, 270, wallpaper(mix(PEACH, BUTTER, 0.6), "stripes")), glow(0, -20, 150, WHITE, 0.5),
                inside, move(0, -126, curtains(236, 260, ROSE, valance=False)))


# The lit room behind each opening; Maria stands between it and the wall.
for name, inside in zip(WINDOWS, (move(0, -50, framed(44, 54, heart(0, 0, 16, ROSE))), move(0, 116, table_lamp(140)))):
    sprite(name, 250, 270, lit_room(inside))

cutout("RTB_Outside_Staircase.png", 513, 181, 440, 180, at(513, 106, contact_shadow(0, 0, 440, 30)), in_shade(
       (at(513, THRESHOLD - 39 * step, block(-w / 2 + 6, 12, w - 12, 28, darken(STONE, 0.04), 3),
           block(-w / 2, -1, w, 18, lighten(STONE, 0.55), 6), block(-62, -1, 124, 19, ROSE, 2), rect(-62, 18, 124, 22, darken(ROSE, 0.2)))
        for step, w in reversed(list(enumerate((250, 296, 342, 388))))), depth=0.12))
cutout("RTB_Outside_Plant.png", 515, 192, 660, 260, (at(x, 112, in_shade(plant(190, TEAL), depth=0.12)) for x in (278, 748)))

sprite("RTB_Outside_DoorBell.png", 40, 60, shadowed(block(-14, -23, 28, 46, GOLD, 10), dy=2, soft=1.5),
       circle(0, 0, 10, CREAM), circle(0, 0, 7.5, ball(RED)))

BIN = mix(AQUA, DUSK, 0.45)
sprite("RTB_Outside_DustBin.png", 130, 160, contact_shadow(0, 67, 128, 22),
       polygon([(-42, -40), (42, -40), (34, 64), (-34, 64)], rounded(BIN), 4),
       (line(x, -18, 0.84 * x, 52, darken(BIN, 0.2), 4) for x in spread(-26, 26, 4)),
       stroke("M-12-58v-11h24v11", darken(BIN, 0.25), 6), path("M-46-44C-34-66 34-66 46-44Z", ball(BIN)),
       block(-52, -47, 104, 14, BIN, 7))

# The game hangs the light 40 below the middle of its lantern.
sprite("RTB_Outside_Light1.png", 80, 190, shadowed(
    box(0, -62, 24, 44, soft(INK), 12), line(0, -60, 0, -10, INK, 6), knob(0, -62, r=5),
    polygon([(-26, 12), (26, 12), (17, 68), (-17, 68)], linear(BUTTER, GOLD), stroke=INK, stroke_width=5),
    path("M-34 14Q-10 4 0-16Q10 4 34 14Z", soft(INK)), block(-20, 66, 40, 9, INK, 4), circle(0, 79, 5, INK), dy=3, soft=2))
sprite("RTB_Outside_Light2.png", 220, 220, glow(0, 0, 110, GOLD, 0.42), ellipse(0, 0, 9, 13, lighten(BUTTER, 0.8)))
