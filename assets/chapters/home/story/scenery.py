"""Where the opening story plays: the college, Maria's front door and her living room."""

from kit import *

from .parents import parents_driving

DOORWAY = 190, 750, 110, 690  # left, right, sill and lintel, on the board


def college():
    """The main building, standing on its origin."""
    brick, glass = mix(CORAL, PEACH, 0.45), linear(SKY, lighten(SKY, 0.6))
    slates = pattern(22, 14, rect(0, 0, 22, 14, lighten(PLUM, 0.1)), stroke("M0 3q11 16 22 0", darken(PLUM, 0.15), 1.6))
    pane = join(group(window_opening(40, 66, True, glass), stroke=CREAM, stroke_width=6), box(0, 0, 3, 66, CREAM), box(0, 2, 40, 3, CREAM))
    return join(
        rect(-470, -210, 940, 210, wallpaper(brick, "bricks")), polygon([(-485, -212), (-440, -268), (440, -268), (485, -212)], slates, 4),
        block(-490, -216, 980, 14, CREAM, 4), block(-474, -112, 948, 8, CREAM, 2),
        mirrored(move(x, y, pane) for x in (215, 285, 355, 425) for y in (-156, -56)),
        shadowed(rect(-165, -250, 330, 250, wallpaper(darken(brick, 0.08), "bricks")), dy=0, soft=8), move(0, 0, door(200, 300), scale=0.45),
        (move(x, -186, pane, scale=0.8) for x in (-36, 36)), rect(-165, -236, 330, 30, linear((INK, 0.3), (INK, 0))),
        mirrored(join(rect(x - 13, -236, 26, 236, rounded(CREAM)), (rect(x + dx, -224, 2, 204, darken(CREAM, 0.1)) for dx in (-7, -1, 5)),
                      block(x - 18, -234, 36, 12, CREAM, 4), block(x - 18, -22, 36, 14, CREAM, 3)) for x in (85, 145)),
        solid(polygon([(-185, -270), (0, -345), (185, -270)], CREAM, 5), depth=4),
        polygon([(-138, -279), (0, -333), (138, -279)], linear(darken(brick, 0.12), brick)),
        block(-185, -272, 370, 40, CREAM, 3), (box(x, -262, 8, 8, darken(CREAM, 0.14), 1) for x in spread(-172, 172, 22)),
        (heart(x, -246, 11, BLUSH) for x in spread(-160, 160, 11)), block(-190, -10, 380, 16, STONE, 3))


def bench():
    return join(contact_shadow(0, 0, 240), mirrored(rect(72, -104, 10, 104, PLUM, 4)),
                (block(-100, y, 200, 16, OAK, 5) for y in (-104, -84)), block(-108, -52, 216, 16, OAK, 5))


def college_sign():
    return join(contact_shadow(0, 0, 200), mirrored(rect(56, -90, 12, 90, WALNUT, 3)), move(0, -104, panel(210, 84, TEAL, r=20, border=7)),
                text("College", 0, -107, 34, TEAL), prop("graduation-cap", -78, -150, 66, rotate=-18))


def paved_walk():
    """From the college steps to the foot of the screen, in rows of flagstones that grow as they near."""
    def point(across, depth):
        return 512 + across * (142 + 246 * depth), 336 * (1 - depth)

    depths = [(row / 9) ** 1.5 for row in range(10)]
    flags = (polygon([point(left, far), point(right, far), point(right, near), point(left, near)],
                     mix(CREAM, PEACH, 0.25 + 0.15 * ((row + 2 * i) % 3)), stroke=darken(PEACH, 0.08), stroke_width=1.5)
             for row, (far, near) in enumerate(zip(depths, depths[1:]))
             for joints in ([-1, *spread(-0.8, 0.8, 5), 1] if row % 2 else spread(-1, 1, 6),)
             for i, (left, right) in enumerate(zip(joints, joints[1:])))
    return on_board(flags, (polygon([point(side, 0), point(1.04 * side, 0), point(1.04 * side, 1), point(side, 1)], CREAM) for side in (-1, 1)))


def campus():
    return join(
        sky(), at(BOARD_LEFT, 330, hills(WIDTH, 150, lighten(LEAF, 0.35), seed=2)), at(512, 340, college()),
        rect(0, HEIGHT - 342, WIDTH, 342, linear(lighten(LEAF, 0.25), LEAF)),
        scatter(0, 450, WIDTH, 310, 110, lambda x, y, chance: (
            flower(x, y, y / 110, WHITE) if chance.random() < 0.3
            else move(x, y, stroke("M-5 0l-3-7M0 0v-10M5 0l3-7", darken(LEAF, 0.12), 2), scale=y / 640))),
        paved_walk(),
        (at(x, 326, bush(96, blossom=colour)) for x, colour in ((90, ROSE), (180, WHITE), (270, ROSE), (754, ROSE), (844, WHITE), (934, ROSE))),
        at(-50, 270, tree(480, BLUSH, WHITE)), at(1085, 270, tree(500, BLUSH, WHITE)),
        at(110, 272, college_sign()), at(900, 272, bench(), move(-50, -52, books(50, 34)), prop("school-backpack", 40, -78, 60)),
        at(-40, 20, bush(240)), at(1080, 10, bush(260)),
        scatter(0, 40, WIDTH, 640, 44, lambda x, y, chance: move(x, y, ellipse(0, 0, 7, 3.5, lighten(BLUSH, 0.3)), rotate=chance.uniform(0, 180))))


def street():
    return join(rect(0, 0, WIDTH, HEIGHT, linear("#5fbcef", SKY, lighten(SKY, 0.8))), at(640, 625, cloud(150)), at(270, 640, cloud(110), flip=True),
                at(BOARD_LEFT, 380, hills(WIDTH, 170, lighten(LEAF, 0.3), seed=3)),
                rect(0, HEIGHT - 400, WIDTH, 400, lighten(LEAF, 0.15)),
                at(290, 365, house(280, 180, MINT, PLUM, ROSE), scale=0.62), at(660, 385, house(280, 180, BUTTER), scale=0.56),
                at(490, 360, tree(190, BLUSH, WHITE)), (at(x, 318, bush(110, PINE, None)) for x in range(120, 860, 74)),
                on_board(rect(BOARD_LEFT, 130, WIDTH, 192, CREAM), rect(BOARD_LEFT, 146, WIDTH, 154, lighten(SLATE, 0.2)),
                         line(BOARD_LEFT, 226, BOARD_RIGHT, 226, CREAM, 6, stroke_dasharray="44 36")))


def front_garden():
    return join(on_board(rect(150, 90, 640, 50, LEAF), polygon([(380, 140), (560, 140), (590, 90), (350, 90)], PEACH)),
                at(226, 118, tree(440)), at(170, 122, fence(180, 64)), at(590, 122, fence(180, 64)),
                (at(x, 122, block(-13, -80, 26, 80, CREAM, 3), circle(0, -88, 12, ball(CREAM))) for x in (362, 578)),
                at(715, 106, bush(110)))


def hall():
    left, right, sill, lintel = DOORWAY
    coats = join(block(-80, -10, 160, 20, OAK, 6), (knob(x, 0) for x in (-52, 0, 52)), prop("womans-hat", -46, 26, 84), prop("handbag", 46, 42, 80))
    return cut(
        on_board(rect(left, sill, right - left, lintel - sill, WHITE)), room(PEACH, "trellis", sill),
        shadowed(at(left - 26, lintel + 26, block(0, 0, right - left + 52, lintel - sill + 26, CREAM, 4),
                    block(-14, -14, right - left + 80, 20, CREAM, 5))),
        at(20, 560, coats), at(10, 90, drawers(200, 200, MINT), move(-44, -200, table_lamp(130)), standing("teddy-bear", 52, -200, 70)),
        at(1010, 560, framed(150, 120, view(150, 120))), at(470, 48, rug(480, 80)), room_light())


def calendar():
    return shadowed(box(0, 0, 124, 146, WHITE, 10), rect(-62, -73, 124, 42, RED, 10), rect(-62, -45, 124, 14, RED),
                    text("FEB", 0, -51, 26, WHITE), text("13", 0, 20, 70, PLUM), heart(44, 56, 18, ROSE))


def holiday_snap():
    return join(box(0, 0, 150, 104, linear(SKY, CREAM)), move(-75, 52, hills(150, 60)), move(-2, 38, parents_driving(), scale=0.28))


def living_room():
    return join(room(MINT, "trellis", 250), at(200, 540, window(240, 230, view(240, 230, "dusk"))), at(200, 690, curtains(360, 330, ROSE)),
                at(500, 560, calendar()), at(280, 100, rug(720, 150, LILAC)), at(210, 210, sofa(420, 210, TEAL)), at(-70, 215, floor_lamp(380)),
                at(1060, 225, bookcase(170, 290, rows=3, contents=(books(), standing("teapot", 0, 0, 56), books(seed=4)))),
                at(520, 222, plant(200)), at(1060, 610, framed(150, 104, holiday_snap())), room_light())


background("Ph1_Story1_Bg.png", campus(), room_light(0.15))
background("Ph1_Story2_Back.png", street())
background("Ph1_Story2_TreeGate.png", front_garden())
background("Ph1_Story2_Wall.png", hall())
background("Ph1_Story3_Bg.png", living_room())

sprite("Ph1_Story1_heart.png", 150, 140, glow(0, -68, 68, WHITE), shadowed(outlined(glossy_heart(0, -62, 104, RED), width=4), dy=3),
       glossy_heart(-58, -118, 22, ROSE, -20), glossy_heart(60, -112, 17, ROSE, 20), origin=(0.5, 0))
sprite("Ph1_Story2_flower-Pot.png", 200, 300, move(0, 104, plant(206)))

# The door stands open into the hall, so its free edge is the nearer and taller one.
OPEN_DOOR = shadowed(
    polygon([(748, 690), (862, 724), (862, 62), (748, 110)], linear(darken(TEAL, 0.15), lighten(TEAL, 0.15), angle=90)),
    polygon([(862, 724), (876, 722), (876, 64), (862, 62)], darken(TEAL, 0.35)),
    (polygon(corners, darken(TEAL, 0.12), stroke=lighten(TEAL, 0.3), stroke_width=2) for corners in (
        ((768, 655), (840, 672), (840, 430), (768, 430)), ((768, 360), (840, 354), (840, 118), (768, 146)))),
    heart(804, 560, 46, ROSE, 180), circle(846, 392, 11, ball(GOLD)), dx=6, dy=0)
cutout("Ph1_Story2_Door_open.png", 779.56, 383, 230, 700, on_board(OPEN_DOOR))

# The combined picture: three leaning panels, each a view of one story's scenery.

EDGES = ((BOARD_LEFT, BOARD_LEFT), (302, 342), (727, 687), (BOARD_RIGHT, BOARD_RIGHT))  # x at the bottom and the top


def panel_view(index, shift, *scene):
    (left_bottom, left_top), (right_bottom, right_top) = EDGES[index:index + 2]
    return clip(on_board(polygon([(left_bottom, 0), (left_top, HEIGHT), (right_top, HEIGHT), (right_bottom, 0)], WHITE)), move(shift, 0, scene))


background("Ph1_StoryCombine_Bg.png", rect(0, 0, WIDTH, HEIGHT, hearts(BLUSH, lighten(BLUSH, 0.4), 96)), room_light(0.3, ROSE),
           (at(x, 430, glow(0, 0, 190, CREAM, 0.8), shadowed(prop("love-letter", 0, 0, 170, rotate=lean))) for x, lean in ((515, -8), (925, 8))))
background("Ph1_StoryCombine_leftPart.png", panel_view(0, -370, campus()))
background("Ph1_StoryCombine_MiddlePart.png", panel_view(1, 0, street(), at(590, 235, parents_driving(), scale=0.46), front_garden(), hall()))
background("Ph1_StoryCombine_rightPart.png", panel_view(2, 740, living_room()))

for name, x, (bottom, top) in (("Left", 322.31, EDGES[1]), ("right", 706.68, EDGES[2])):
    cutout(f"Ph1_StoryCombine_{name}Partline.png", x, 384, 80, HEIGHT, on_board(
        line(bottom, 0, top, HEIGHT, INK, 24, opacity=0.18), line(bottom, 0, top, HEIGHT, WHITE, 17),
        line(bottom, 0, top, HEIGHT, ROSE, 3, stroke_dasharray="10 10")))
