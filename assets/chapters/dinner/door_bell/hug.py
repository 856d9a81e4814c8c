"""The two in the hall: Maria on the left, as she stood to open the door."""

from characters import ALBERT, MARIA, Figure, Pose, clip, foot, reach, skeleton
from characters.gestures import *

# The game enlarges this skeleton by 1.1, which would take Albert's head off the screen.
SCALE = 0.86


def to(x, y, *how, elbow=None, **more):
    return reach(x * SCALE, y * SCALE, *how, elbow=elbow and (elbow[0] * SCALE, elbow[1] * SCALE), **more)


APART, CLOSE = 108 * SCALE, 62 * SCALE
HIS_EMBRACE = SIDEWAYS | LOVING(step=(CLOSE - APART, 0), left=to(-104, 392, aim=-75, layer="round"), lean=-2, tilt=4, nod=-0.6,
                                right=to(-6, 388, "flat", aim=-75, elbow=(76, 450), layer="over"))
HER_EMBRACE = SIDEWAYS | LOVING(step=(APART - CLOSE, 0), left=to(60, 440, layer="under"), lean=-2, tilt=-2, nod=0.6,
                                right=to(4, 484, "flat", aim=-140, elbow=(-62, 428)))
HEEL_UP = Pose(right_leg=foot(140, 92, toe=105, knee=(22, 176), toes="left"))
BLISS = Pose(eyes="happy", mouth="grin", blush=1)

skeleton("Hug", {
    "boy": Figure(ALBERT, LOVING(left=to(12, 366, "hold", aim=30), right=IN_POCKET, tilt=4, nod=-0.3), (APART, 0), scale=SCALE),
    "girl": Figure(MARIA, LOVING(left=to(-22, 338, "hold", aim=70), tilt=-3, nod=0.4), (-APART, 0), True, SCALE),
}, {
    "Idle": clip(2.6),
    "G_Lipsing": {"girl": clip(2.6, {0.5: Pose(right=ON_HEART, eyes="open", brows="raised", tilt=2),
                                     1.6: Pose(right=ON_HEART, eyes="open", tilt=-6)}, talk=True)},
    "B_Lipsing": {"boy": clip(2.6, {0.5: Pose(right=PALM_LOW, eyes="open", brows="raised", tilt=0),
                                    1.6: Pose(right=ON_HEART, tilt=6)}, talk=True)},
    "Hug": {"boy": clip(4, {0.7: HIS_EMBRACE, 1.4: HIS_EMBRACE | BLISS(tilt=7, emote="hearts"), 2.9: HIS_EMBRACE}, move=0.7),
            "girl": clip(4, {0.7: HER_EMBRACE, 1.4: HER_EMBRACE | BLISS | HEEL_UP, 2.9: HER_EMBRACE}, move=0.7)},
})
