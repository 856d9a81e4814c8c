"""Maria's hall, its front door and the garden beyond."""

import math

from chapters.dinner.common.fuse_box import conduit
from kit import *
from shared.porch import DUSK, LAMPLIGHT, PAVING, in_shade

FLOOR, LEFT, RIGHT, TOP = 80, 345, 703, 762
DOOR_W, DOOR_H = RIGHT - LEFT, TOP - FLOOR
PAPER = mix(PEACH, BUTTER, 0.6)


def hall_shell(floor):
    return wall(PAPER, "sprigs", floor) + wainscot(floor, 190, MINT) + plank_floor(floor, WALNUT)


def chain(points, size=1):
    """Links, face on and edge on by turns, along straight runs between the points."""
    flat, edge_on, carried = [], [], 0
    for (x1, y1), (x2, y2) in zip(points, points[1:]):
        length, angle = math.dist((x1, y1), (x2, y2)), math.degrees(math.atan2(y2 - y1, x2 - x1))
        while carried < length:
            links = flat if len(flat) == len(edge_on) else edge_on
            link = (join(box(0, 0, 28, 16, "none", 8, stroke=paint, stroke_width=width)
                         for paint, width in ((darken(GOLD, 0.45), 7), (lighten(GOLD, 0.2), 4)))
                    if links is flat else box(0, 0, 31, 7, lighten(GOLD, 0.4), 3.5, stroke=darken(GOLD, 0.45), stroke_width=1.5))
            links.append(move(x1 + (x2 - x1) * carried / length, y1 + (y2 - y1) * carried / length, link, rotate=angle, scale=size))
            carried += 21 * size
        carried -= length
    return join(flat, edge_on)


def coat_rack():
    return shadowed(block(-95, -12, 190, 26, OAK, 10), (knob(x, 2, r=7) for x in (-62, 0, 62)),
                    prop("womans-hat", -62, 18, 92, rotate=-24), prop("handbag", 62, 44, 84, ROSE), prop("scarf", 0, 52, 100, TEAL))


# Only what shows through the doorway.
cutout("RTB_Inside_Bg.png", 512, 384, 420, 768, sky("dusk"), at(-128, 330, skyline(1280, 190, mix(LILAC, PLUM, 0.45), lit=True)),
       at(-128, 270, hills(1280, 130, mix(PINE, PLUM, 0.3))), rect(0, 496, WIDTH, 272, soft(mix(PINE, DUSK, 0.25))))
cutout("RTB_Inside_Bg_Back.png", 512, 384, 420, 768, in_shade(
    at(300, 236, fence(440, 96)), on_board(polygon([(470, 240), (570, 240), (660, 140), (380, 140)], PAVING)), at(690, 196, bush(170, PINE)),
    tile_floor(150, PAVING, mix(PAVING, LILAC, 0.25)), depth=0.3), at(398, 214, street_lamp(400)), at(524, 80, glow(0, 0, 240, LAMPLIGHT), scale=(1, 0.36)))

background("RTB_Inside_BGWall.png", cut(
    on_board(rect(LEFT, FLOOR, DOOR_W, DOOR_H, WHITE)), hall_shell(FLOOR), conduit(*to_canvas(872, 630), 140),
    at(524, FLOOR, shadowed(block(-DOOR_W / 2 - 34, -720, DOOR_W + 68, 720, CREAM, 4), dy=0, soft=6),
       rect(-DOOR_W / 2 - 10, -720, DOOR_W + 20, 720, darken(CREAM, 0.12))),
    at(-12, 520, coat_rack()), at(-10, 668, framed(130, 96, view(130, 96, "day"))), at(156, 660, wall_clock(44, TEAL)),
    at(-30, 52, cabinet(190, 200, CREAM, fronts=AQUA), move(-30, -200, table_lamp(120, ROSE)), move(46, -200, vase_of("tulip", 84, GOLD))),
    at(1078, 600, framed(96, 126, prop("rose", 0, 0, 70), colour=ROSE, oval=True)),
    at(896, 380, shadowed(block(-17, -25, 34, 50, WHITE, 6), dy=2, soft=2), block(-6, -12, 12, 24, STONE, 3)),
    at(524, 36, rug(440, 62, TEAL)), room_light(0.22)))
cutout("RTB_Inside_FlowerPot.png", 1000, 170, 300, 400, at(1000, 44, plant(300, ROSE)))

# The inner face, about the middle of its hinged edge.
LEAF_FACE = move(-DOOR_W / 2, DOOR_H / 2, rect(-DOOR_W / 2, -DOOR_H, DOOR_W, DOOR_H, darken(BERRY, 0.3)),
                 rect(3 - DOOR_W / 2, 3 - DOOR_H, DOOR_W - 6, DOOR_H - 5, soft(BERRY), 3),
                 (inset(x, y, 112, h, BERRY) for x in (-124, 16) for y, h in ((-640, 290), (-230, 180))),
                 shadowed(stroke("M-34-520L0-590L34-520", CREAM, 3), glossy_heart(0, -490, 116, BLUSH), dy=4, soft=3),
                 text("Home", 0, -498, 30, BERRY), knob(0, -590, r=7), block(-156, -256, 28, 70, GOLD, 12), knob(-142, -232, r=17),
                 (block(DOOR_W / 2 - 9, y, 9, 56, GOLD, 3) for y in (-610, -370, -130)))
cutout("RTB_Inside_DoorClose.png", 524, 420, DOOR_W, DOOR_H + 2, at(RIGHT, FLOOR + DOOR_H / 2, LEAF_FACE))


def swung(degrees):
    """The leaf turned into the room about its hinges: the free edge grows as it comes nearer."""
    across, near = math.cos(math.radians(degrees)), 0.15 * math.sin(math.radians(degrees))
    free, half = -DOOR_W * across, DOOR_H / 2
    outline = [(0, -half), (free, -half * (1 + near)), (free, half * (1 + near)), (0, half)]
    thickness = 18 * math.sin(math.radians(degrees))
    panels = ((u, u + 0.31, top, bottom) for u in (0.14, 0.54) for top, bottom in ((-0.88, -0.03), (0.33, 0.85)))

    def point(u, v):
        return free * u, v * half * (1 + near * u)

    return join(polygon(outline, soft(darken(BERRY, near))),
                (polygon([point(a, top), point(b, top), point(b, bottom), point(a, bottom)], darken(BERRY, 0.08 + near),
                         stroke=darken(BERRY, 0.22 + near), stroke_width=3) for a, b, top, bottom in panels),
                rect(free - (thickness if across > 0 else 0), -half * (1 + near), thickness, DOOR_H * (1 + near), lighten(BERRY, 0.25)),
                knob(*point(0.9, 0.32), r=17))


for frame, degrees in enumerate((22, 48, 74, 102), 1):
    cutout(f"RTB_Inside_DoorOpen{frame}.png", 564, 385, 500, 770, at(RIGHT, FLOOR + DOOR_H / 2, swung(degrees)))


def touchable(*body):
    return shadowed(outlined(body, width=2), dy=3, soft=2)


BRACKET = at(328, 392, block(-12, -22, 24, 44, GOLD, 6), circle(0, -14, 2.5, WALNUT), circle(0, 14, 2.5, WALNUT))
TRACK = at(396, 392, block(-40, -27, 80, 54, GOLD, 8), box(0, -1, 68, 41, mix(LILAC, PLUM, 0.45), 5),
           stroke("M-26-13H-12V-3H2V-13H14V9H26", INK, 5))
cutout("RTB_Inside_PuzzleChain_Close.png", 371, 366, 150, 130, touchable(
    BRACKET, TRACK, at(328, 392, chain([(0, 0), (3, 40), (12, 66), (24, 70), (35, 50), (42, -10)], 0.5), knob(42, -14, ROSE, 8))))
cutout("RTB_Inside_PuzzleChain_Open.png", 371, 366, 150, 130, shadowed(TRACK, dy=3, soft=2))
cutout("RTB_Inside_PuzzleChain_OpenSide.png", 328, 360, 50, 200,
       shadowed(BRACKET, at(328, 392, chain([(0, 0), (0, 108)], 0.5), knob(0, 112, ROSE, 8)), dy=3, soft=2))

sprite("RingThebell_KnockKnock.png", 260, 210,
       shadowed(outlined(move(0, 0, star(0, 0, 96, soft(GOLD), 12, 0.74), scale=(1.22, 1)), width=4), dy=3, soft=2),
       move(0, 0, text("Knock\nknock!", 0, 0, 40, BERRY, edge=CREAM), rotate=-8))

# Shown at opacity 210; moonlight from the door keeps the faces in view.
background("RingThebell_DarkBack.png", rect(0, 0, WIDTH, HEIGHT, radial(
    (NIGHT, 0.45), (darken(NIGHT, 0.3), 0.62, 0.4), (darken(NIGHT, 0.6), 0.96), centre=(0.63, 0.25), r=0.7)))
