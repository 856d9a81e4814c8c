"""Maria's parents in their car. Their pictures hang on the car's, so all are cut from one scene."""

from characters import MARIA, Figure, hand, locate, still
from characters.cast import ALBERT_EVENING
from characters.gestures import AT_BACK, PLEASED
from characters.hands import hand_drawing
from kit import *

SCALE = 0.44  # of the leads
LILAC_BLOUSE = (("#ff9db2", "#c5a5e0"), ("#f06c8f", "#9c74c4"), ("#cf4671", "#7a52a6"), ("#d9557b", "#8660b0"),
                ("#de5c81", "#8660b0"), ("#ffd3dc", "#e6d6f5"))
CAR, CAR_SIZE = (552.93, 230.25), (436, 200)
MOTHER_SIZE = 110, 170


def within(centre, size, point):
    """The board point of a picture's own point."""
    return centre[0] - size[0] / 2 + point[0], centre[1] - size[1] / 2 + point[1]


def parent(who, pose, behind, on_top):
    """From the waist up, about the point between the eyes. Hair and the like are drawn in the head's own units."""
    figure = Figure(who, pose(turn=0))
    x, y = locate(figure, "skull")
    body = still(figure, -x, y, without=("mane", "left_lock", "right_lock", "fringe"))
    return move(0, 0, behind, clip(rect(-130, -130, 260, 310, WHITE), body), on_top, scale=SCALE)


def mother():
    hair, shine = "#6b3526", "#a9643c"
    who = MARIA.coloured(iris=("#46261a", "#a8703c"), lip="#c23a5c").wearing(recolour=LILAC_BLOUSE)
    bun = join(circle(0, -92, 33, ball(hair)), stroke("M-20-98Q-4-120 18-106M-10-88Q4-106 22-94", shine, 3),
               ellipse(0, -16, 63, 66, darken(hair, 0.2)))
    waves = join(path("M-53 12C-76-30-56-84 0-84C56-84 76-30 53 12C50-14 34-30 14-54C0-34-46-30-53 12Z", soft(hair)),
                 stroke("M6-68C-16-52-46-48-56-16M24-66C36-48 52-40 57-18M-6-76C-30-70-46-58-52-44", shine, 3))
    pearls = (circle(x, 62 + y, 4.6, ball(CREAM)) for x, y in (polar(25, angle) for angle in spread(112, 248, 8)))
    smile_lines = mirrored(stroke("M20 27q4 5 2 11", who.colouring.skin_edge, 1.6))
    return parent(who, PLEASED(left=AT_BACK, mouth="laugh"), bun, join(waves, pearls, smile_lines))


def father():
    hair = "#8d8794"
    who = ALBERT_EVENING.coloured(brow="#6f6876")
    temples = join(path("M-50 8C-66-20-64-60-40-72C-20-94 40-92 52-66C66-52 64-18 50 8C48-14 46-34 36-46C14-38-14-40-36-50C-46-34-48-14-50 8Z",
                        soft(hair)), stroke("M-34-62C-10-80 22-78 42-62M-24-54C-2-64 16-62 32-56", lighten(hair, 0.5), 3))
    glasses = join(mirrored(box(24, 1, 40, 31, "none", 12, stroke=PLUM, stroke_width=3.4)), stroke("M-4-2Q0-5 4-2", PLUM, 3))
    moustache = mirrored(path("M0 27C10 22 22 28 27 39C16 41 6 38 0 33Z", darken(hair, 0.15)))
    return parent(who, PLEASED(eyes="open", right=hand(130, -70, "hold", elbow=(70, -80))), None, join(temples, glasses, moustache))


def convertible():
    """Heads right, standing on its origin."""
    wheel = circle(0, 0, 32, darken(SLATE, 0.55)) + circle(0, 0, 20, CREAM) + circle(0, 0, 12, ball(STONE))
    body = "M-172-34C-182-84-160-104-110-104H78C150-102 184-86 184-46Q184-30 168-30H-164Z"
    return join(contact_shadow(0, -2, 420, 30), block(-160, -146, 84, 46, WALNUT, 7), (rect(x, -146, 6, 44, GOLD) for x in (-146, -96)),
                block(-150, -164, 62, 20, ROSE, 6),
                polygon([(82, -102), (68, -158), (80, -158), (112, -100)], SKY, 2, opacity=0.8), line(112, -100, 80, -160, CREAM, 5),
                solid(path(body, soft(GOLD)), depth=7), line(-166, -74, 170, -70, CREAM, 5),
                stroke("M-52-102V-46H74L82-102", darken(GOLD, 0.25), 2), box(-32, -88, 20, 5, CREAM, 3),
                ellipse(175, -72, 8, 12, lighten(BUTTER, 0.6)), box(-173, -72, 8, 18, RED, 4), (box(x, -34, 40, 12, CREAM, 6) for x in (-166, 172)),
                (circle(x, -32, 39, darken(GOLD, 0.45)) + move(x, -32, wheel) for x in (-104, 112)))


def waving_arm():
    """From the elbow."""
    skin = MARIA.colouring
    return join(line(0, 0, 13, -52, skin.skin_edge, 9), line(0, 0, 13, -52, skin.skin, 8),
                move(13, -52, hand_drawing(skin, "open").svg, rotate=194, scale=0.6), line(8, -47, 17, -49, GOLD, 3))


def parents_driving():
    """All of it in one drawing, standing on its origin."""
    return join(move(0, -76, waving_arm()), move(-40, -164, mother()), move(46, -170, father()), convertible())


MOTHER = within(CAR, CAR_SIZE, (230.54, 164.9))
cutout("Ph1_Story2_CAR.png", *CAR, *CAR_SIZE, at(575, 158, convertible()))
cutout("Ph1_Story2_papa.png", *within(CAR, CAR_SIZE, (214.56, 160.91)), 240, 170, at(621, 328, father()))
cutout("Ph1_Story2_MOM.png", *MOTHER, *MOTHER_SIZE, at(540, 320, mother()))
sprite("Ph1_Story2_Mom_hand.png", 70, 130, waving_arm(), origin=(0.15, 0.15))
picture("Ph1_Story2_popup.png", 190, 140, move(95, 70, speech_bubble(190, 140, -0.08)))
