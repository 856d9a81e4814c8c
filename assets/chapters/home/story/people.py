"""Maria and Albert in the opening story: two skeletons of its own and the stills of the combined picture."""

from dataclasses import replace

from kit import *
from kit import clip as seen_through

from characters import *
from characters.gestures import *

SMITTEN = LOVING(right=IN_POCKET, twist=0.4, nod=-0.3, tilt=2)
# The game shows Maria enlarged beside him.
skeleton("Cross_Boy_2", Figure(ALBERT, SMITTEN, at=(26, 0), scale=1.09), {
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
