"""The two together: Albert on the left facing right, Maria on the right, the origin on the floor between.

Each function returns a cast, {"boy": Figure, "girl": Figure}, for `skeleton` or `still`.
"""

from .cast import ALBERT_EVENING, MARIA_EVENING
from .gestures import *
from .poses import Pose, reach
from .rig import Figure


def couple(his, hers, apart=150, boy=ALBERT_EVENING, girl=MARIA_EVENING):
    """Albert is mirrored, so for both of them `left` is the arm nearer the other."""
    return {"boy": Figure(boy, his, at=(-apart / 2, 0), mirrored=True), "girl": Figure(girl, hers, at=(apart / 2, 0))}


def holding_hands(**outfits):
    return couple(LOVING(left=reach(-12, 366, "hold", aim=30), right=IN_POCKET, tilt=4, nod=-0.3),
                  LOVING(left=reach(22, 338, "hold", aim=70), tilt=-3, nod=0.4), 216, **outfits)


def side_by_side(**outfits):
    """His arm round her shoulders, both looking at the camera."""
    return couple(PLEASED(left=reach(100, 502, aim=10, layer="round"), right=IN_POCKET, tilt=3),
                  PLEASED(left=AT_BACK, right=ON_HIP, lean=1, tilt=5), 136, **outfits)


def hugging(**outfits):
    return couple(SIDEWAYS | LOVING(left=reach(104, 392, aim=-75, layer="round"), lean=-2, tilt=4, nod=-0.6,
                                    right=reach(6, 388, "flat", aim=-75, elbow=(-76, 450), layer="over")),
                  SIDEWAYS | LOVING(left=reach(-60, 440, layer="under"), lean=-2, tilt=-2, nod=0.6,
                                    right=reach(-4, 484, "flat", aim=-140, elbow=(62, 428))), 124, **outfits)


def dancing(**outfits):
    """Joined hands raised between them, his other behind his back and hers held out."""
    return couple(SIDEWAYS | LOVING(left=reach(-8, 556, "hold", aim=160), right=AT_BACK, nod=-0.4),
                  SIDEWAYS | LOVING(left=reach(10, 548, "hold", aim=160), right=PALM_LOW, lean=-4, nod=0.6, swish=3),
                  250, **outfits)


def giving(**outfits):
    """Hands that meet at (0, 440), for a Prop held by ("boy", "left") or ("girl", "left")."""
    return couple(SIDEWAYS | PLEASED(left=reach(-34, 440, "offer", aim=95, flip=True), right=AT_BACK, lean=4),
                  SIDEWAYS | AMAZED(left=reach(30, 432, "offer", aim=100, flip=True), right=ON_HEART), 280, **outfits)


def proposing(**outfits):
    return couple(KNEEL | LOVING(left=reach(-4, 376, "offer", aim=100, flip=True), right=ON_HEART, nod=0.8),
                  SIDEWAYS | SHY(left=reach(50, 396, aim=80), right=ON_CHEEK, tilt=5, mouth="grin"), 340, **outfits)
