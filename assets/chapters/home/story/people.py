"""Who is in the opening story: two skeletons of its own, the parents in their car, and the stills of the combined picture."""

from dataclasses import replace

from kit import *
from kit import clip as seen_through

from characters import *
from characters.gestures import *

SMITTEN = LOVING(right=IN_POCKET, twist=0.4, nod=-0.3, tilt=2)
skeleton("Cross_Boy_2", Figure(ALBERT, SMITTEN), {
    "Idle": clip(2.4),
    "Idle_EB": clip(3, {0.7: Pose(right=BEHIND_HEAD, mouth="grin", brows="worried", blush=1, tilt=6, gaze="down")}, blinks=(0.5, 2.2), move=0.7),
})

FROM_BEHIND = Pose(back=True)
GOODBYE = Pose(right=hand(124, 62, "open", aim=155), tilt=-3), Pose(right=hand(96, 74, "open", aim=190, elbow=(116, -14)), tilt=2)
skeleton("Back_Girl", Figure(MARIA, FROM_BEHIND), {
    "By": clip(2.5, alternate(0.35, 2.2, 0.3, *GOODBYE), move=0.3),
    "Idle": clip(2.4),
    "Idle_EB": clip(3, {0.9: Pose(tilt=-6, hips=(3, 0), swish=2)}, move=0.9),
})

# The parents. Their pictures hang on the car's, so all are cut from one scene.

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


MOTHER = within(CAR, CAR_SIZE, (230.54, 164.9))
cutout("Ph1_Story2_CAR.png", *CAR, *CAR_SIZE, at(575, 158, convertible()))
cutout("Ph1_Story2_papa.png", *within(CAR, CAR_SIZE, (214.56, 160.91)), 240, 170, at(630, 318, father()))
cutout("Ph1_Story2_MOM.png", *MOTHER, *MOTHER_SIZE, at(548, 316, mother()))
sprite("Ph1_Story2_Mom_hand.png", 70, 130, line(0, 0, 14, -56, darken(LILAC, 0.1), 14), move(
    17, -72, (line(0, 0, *polar(16, angle), SKIN, 4.5) for angle in (-60, -16, 6, 28, 50)), box(0, 3, 15, 19, SKIN, 7)), origin=(0.15, 0.15))
picture("Ph1_Story2_popup.png", 190, 140, move(95, 70, speech_bubble(190, 140, -0.2)))


def thinking_of_albert(r):
    """A thought bubble by its centre, with its trail at the lower left."""
    puffs = join(circle(*polar(0.82 * r, angle), 0.34 * r, WHITE) for angle in range(0, 360, 36))
    return join(shadowed(outlined(puffs, circle(0, 0, r, WHITE), circle(-1.24 * r, 0.72 * r, 0.15 * r, WHITE),
                                  circle(-1.52 * r, 0.98 * r, 0.09 * r, WHITE), colour=BLUSH, width=3), dy=3, soft=2),
                portrait(Figure(ALBERT, PLEASED(eyes="open")), 0, 0, 0.92 * r, BLUSH),
                glossy_heart(0.88 * r, 0.62 * r, 0.42 * r, RED, 14), glossy_heart(-0.84 * r, -0.66 * r, 0.3 * r, ROSE, -16))


picture("Ph1_Story3_popup_boy.png", 230, 170, move(146, 86, thinking_of_albert(64)))

# The combined picture's stills

def eyelids(figure, x, y, scale):
    """What covers the open eyes of `still(figure, x, y, scale)`: that band of the face, with them shut."""
    across, up = locate(figure, "skull")
    asleep = replace(figure, pose=figure.pose(eyes="closed"))
    return seen_through(move(x + across * scale, y - up * scale, ellipse(0, 0, 58, 34, WHITE), scale=scale), still(asleep, x, y, scale))


FRIENDS = {"boy": Figure(ALBERT, PLEASED(eyes="open", right=IN_POCKET, tilt=3), at=(-80, 0), mirrored=True),
           "girl": Figure(MARIA, LOVING | CLASPED(eyes="open", tilt=4, turn=-0.5), at=(80, 0))}
FRIENDS_STAND = 176, 760, 0.92
picture("Combine1_Character.png", 400, 660, still(FRIENDS, *FRIENDS_STAND))
picture("Combine1_Eb_Boy.png", 400, 660, eyelids(FRIENDS["boy"], *FRIENDS_STAND))
picture("Combine1_Eb_GIrl.png", 400, 660, eyelids(FRIENDS["girl"], *FRIENDS_STAND))

# Her forearm is a picture of its own, which the game swings about its lower left corner: her elbow.
WAVING = Figure(MARIA, FROM_BEHIND(right=hand(150, 66, "open", aim=150, elbow=(112, -4))))
FOREARM = "right_forearm", "right_hand"
ELBOW, ELBOW_IN_PICTURE, WAVING_SCALE = locate(WAVING, "right_elbow"), (164.92, 423.93), 0.86
picture("Combine2_Girl_Back.png", 190, 720, still(
    WAVING, ELBOW_IN_PICTURE[0] - ELBOW[0] * WAVING_SCALE, 720 - ELBOW_IN_PICTURE[1] + ELBOW[1] * WAVING_SCALE, WAVING_SCALE, without=FOREARM))
picture("Combine2_Hand.png", 110, 130, still(WAVING, -ELBOW[0] * WAVING_SCALE, 130 + ELBOW[1] * WAVING_SCALE, WAVING_SCALE, only=FOREARM))

INSPIRED = Figure(MARIA, AMAZED(right=FINGER_UP, left=ON_HIP, eyes="open", turn=0.3, tilt=-4))
INSPIRED_STANDS = 150, 780, 1
picture("Combine3_Girl.png", 320, 720, still(INSPIRED, *INSPIRED_STANDS))
picture("Combine3_Eb.png", 320, 720, eyelids(INSPIRED, *INSPIRED_STANDS))
sprite("Combine3_Popup.png", 440, 240, move(96, 10, thinking_of_albert(86)))
