"""Maria's parents in their car. Their pictures hang on the car's, so all are cut from one scene."""

from characters import MARIA
from kit import *

SKIN = MARIA.colouring.skin
CAR, CAR_SIZE = (552.93, 230.25), (436, 200)
MOTHER_SIZE = 110, 170


def within(centre, size, point):
    """The board point of a picture's own point."""
    return centre[0] - size[0] / 2 + point[0], centre[1] - size[1] / 2 + point[1]


def parent(coat, behind, on_top):
    """Head and shoulders, turned to the house, about the middle of the face."""
    eye = stroke("M6 0q4-5 8 0", INK, 2)
    return join(behind, rect(-6, 18, 12, 18, darken(SKIN, 0.1)), solid(rect(-28, 30, 56, 60, coat, 20), depth=4),
                polygon([(-8, 30), (8, 30), (0, 43)], CREAM), mirrored(circle(23, 3, 5, SKIN)), ellipse(0, 0, 23, 25, soft(SKIN)),
                mirrored(eye, circle(15, 8, 4.5, ROSE, opacity=0.35)), path("M-7 12Q0 22 7 12Z", BERRY), on_top)


def mother():
    hair = "#7a3f2a"
    return parent(LILAC, circle(0, -32, 14, ball(hair)) + ellipse(0, -2, 29, 28, darken(hair, 0.15)), join(
        path("M-25 2C-30-36 30-36 25 2Q18-14 2-18Q-14-14-25 2Z", soft(hair)), flower(19, -21, 8), mirrored(circle(24, 11, 3, GOLD))))


def father():
    hair = "#6f6670"
    return parent(PINE, None, join(path("M-24 0C-32-38 32-38 24 0L19-13Q0-20-19-13Z", soft(hair)),
                                   mirrored(circle(10, -1, 8, "none", stroke=PLUM, stroke_width=1.8), path("M0 8Q8 5 13 13Q5 14 0 11Z", hair))))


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
    return line(0, 0, 14, -56, darken(LILAC, 0.1), 14) + move(
        17, -72, (line(0, 0, *polar(16, angle), SKIN, 4.5) for angle in (-60, -16, 6, 28, 50)), box(0, 3, 15, 19, SKIN, 7))


def parents_driving():
    """All of it in one drawing, standing on its origin."""
    return join(move(0, -76, waving_arm()), move(-27, -158, mother()), move(55, -160, father()), convertible())


MOTHER = within(CAR, CAR_SIZE, (230.54, 164.9))
cutout("Ph1_Story2_CAR.png", *CAR, *CAR_SIZE, at(575, 158, convertible()))
cutout("Ph1_Story2_papa.png", *within(CAR, CAR_SIZE, (214.56, 160.91)), 240, 170, at(630, 318, father()))
cutout("Ph1_Story2_MOM.png", *MOTHER, *MOTHER_SIZE, at(548, 316, mother()))
sprite("Ph1_Story2_Mom_hand.png", 70, 130, waving_arm(), origin=(0.15, 0.15))
picture("Ph1_Story2_popup.png", 190, 140, move(95, 70, speech_bubble(190, 140, -0.2)))
