"""Maria's parents in their car. Their pictures hang on the car's, so all are cut from one scene."""

from characters import MARIA, Figure, hand, locate, still
from characters.cast import ALBERT_EVENING
from characters.gestures import AT_BACK, PLEASED
from characters.hands import hand_drawing
from kit import *

SCALE = 0.58  # of the leads, beside a car of full size
FAR = 0.5  # the car is across the street, so that all of it shows above the story's text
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
    return move(0, 0, behind, clip(rect(-130, -130, 260, 290, WHITE), body), on_top, scale=SCALE)


def mother():
    hair, shine = "#6b3526", "#a9643c"
    who = MARIA.coloured(iris=("#46261a", "#a8703c"), lip="#c23a5c").wearing(recolour=LILAC_BLOUSE)
    bob = join(ellipse(0, -12, 66, 70, darken(hair, 0.2)), mirrored(circle(50, 34, 24, darken(hair, 0.1))))
    waves = join(path("M-53 12C-76-30-56-84 0-84C56-84 76-30 53 12C50-14 34-30 14-54C0-34-46-30-53 12Z", soft(hair)),
                 stroke("M6-68C-16-52-46-48-56-16M24-66C36-48 52-40 57-18M-6-76C-30-70-46-58-52-44", shine, 3))
    pearls = (circle(x, 62 + y, 4.6, ball(CREAM)) for x, y in (polar(25, angle) for angle in spread(112, 248, 8)))
    smile_lines = mirrored(stroke("M20 27q4 5 2 11", who.colouring.skin_edge, 1.6))
    return parent(who, PLEASED(left=AT_BACK, mouth="laugh"), bob, join(waves, pearls, smile_lines))


def father():
    hair = "#8d8794"
    who = ALBERT_EVENING.coloured(brow="#6f6876")
    temples = join(path("M-50 8C-66-20-64-60-40-72C-20-94 40-92 52-66C66-52 64-18 50 8C48-14 46-34 36-46C14-38-14-40-36-50C-46-34-48-14-50 8Z",
                        soft(hair)), stroke("M-34-62C-10-80 22-78 42-62M-24-54C-2-64 16-62 32-56", lighten(hair, 0.5), 3))
    glasses = join(mirrored(box(24, 1, 40, 31, "none", 12, stroke=PLUM, stroke_width=3.4)), stroke("M-4-2Q0-5 4-2", PLUM, 3))
    moustache = mirrored(path("M0 27C10 22 22 28 27 39C16 41 6 38 0 33Z", darken(hair, 0.15)))
    return parent(who, PLEASED(eyes="open", right=hand(130, -70, "hold", elbow=(70, -80))), None, join(temples, glasses, moustache))


def luggage():
    return join(block(-168, -140, 76, 46, WALNUT, 7), (rect(x, -140, 6, 44, GOLD) for x in (-154, -112)), block(-160, -160, 58, 22, ROSE, 6))


def windscreen():
    return polygon([(114, -90), (102, -146), (112, -146), (142, -88)], SKY, 2, opacity=0.8) + line(142, -88, 112, -148, CREAM, 6)


def convertible():
    """Heads right, standing on its origin."""
    wheel = circle(0, 0, 32, darken(SLATE, 0.55)) + circle(0, 0, 20, CREAM) + circle(0, 0, 12, ball(STONE))
    body = "M-192-30C-202-76-180-96-130-96H108C180-94 214-80 214-42Q214-26 198-26H-184Z"
    return join(contact_shadow(0, -2, 470, 24), solid(path(body, soft(GOLD)), depth=7), line(-186, -72, 198, -68, CREAM, 5),
                stroke("M-62-94V-40H84L96-94", darken(GOLD, 0.25), 3), box(-40, -83, 20, 5, CREAM, 3),
                ellipse(205, -64, 8, 12, lighten(BUTTER, 0.6)), box(-193, -66, 8, 18, RED, 4), (box(x, -30, 40, 12, CREAM, 6) for x in (-186, 202)),
                (circle(x, -32, 39, darken(GOLD, 0.45)) + move(x, -32, wheel) for x in (-120, 140)))


def waving_arm():
    """From the elbow."""
    skin = MARIA.colouring
    return join(line(0, 0, 13, -52, skin.skin_edge, 9), line(0, 0, 13, -52, skin.skin, 8),
                move(13, -52, hand_drawing(skin, "open").svg, rotate=194, scale=0.6), line(8, -47, 17, -49, GOLD, 3))


# Each about the car's origin.
ARM, HER, HIM = move(4, -58, waving_arm(), scale=0.92), move(-42, -158, mother()), move(66, -154, father())


def parents_driving():
    """All of it in one drawing, standing on its origin."""
    return join(ARM, HER, luggage(), HIM, windscreen(), convertible())


def parked(*body):
    return at(596, 271, body, scale=FAR)


MOTHER = within(CAR, CAR_SIZE, (230.54, 164.9))
cutout("Ph1_Story2_CAR.png", *CAR, *CAR_SIZE, parked(convertible()))
# The car's own picture is too low for what rises above its doors.
cutout("Ph1_Story2_papa.png", *within(CAR, CAR_SIZE, (214.56, 160.91)), 240, 170, parked(luggage(), HIM, windscreen()))
cutout("Ph1_Story2_MOM.png", *MOTHER, *MOTHER_SIZE, parked(HER))
cutout("Ph1_Story2_Mom_hand.png", *within(MOTHER, MOTHER_SIZE, (57.46, 16.54)), 70, 130, parked(ARM), anchor=(0.15, 0.15))
# The tail is short and falls between the two heads.
picture("Ph1_Story2_popup.png", 190, 140, shadowed(outlined(
    rect(12, 20, 164, 84, WHITE, 26), polygon([(86, 102), (104, 102), (96, 116)], WHITE, 1), colour=BLUSH, width=3), dy=2, soft=2))
