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
    return couple(LOVING(left=reach(-16, 372, "hold", aim=30), right=IN_POCKET, tilt=4, nod=-0.3),
                  LOVING(left=reach(16, 352, "hold", aim=70), tilt=-3, nod=0.4), 190, **outfits)


def side_by_side(**outfits):
    """His arm round her shoulders, both looking at the camera."""
    return couple(PLEASED(left=reach(96, 500, "relaxed", aim=5, layer="round"), right=IN_POCKET, lean=2, tilt=6),
                  PLEASED(left=AT_BACK, right=ON_HIP, lean=3, tilt=8), 104, **outfits)


def hugging(**outfits):
    return couple(SIDEWAYS | LOVING(left=reach(92, 420, aim=-70, layer="round"), lean=3, tilt=7, nod=-0.6,
                                    right=reach(2, 405, "flat", aim=-85, elbow=(-82, 450), layer="over")),
                  SIDEWAYS | LOVING(left=reach(-70, 470, layer="under"), lean=3, tilt=6, nod=0.5,
                                    right=reach(-8, 468, "flat", aim=-135, elbow=(58, 412))), 104, **outfits)


def dancing(**outfits):
    """A ballroom hold: joined hands raised between them, his other at her waist."""
    return couple(SIDEWAYS | LOVING(left=reach(14, 520, "hold", aim=160, elbow=(-26, 452)), nod=-0.4,
                                    right=reach(26, 402, "flat", aim=-85, elbow=(-74, 448), layer="over")),
                  SIDEWAYS | LOVING(left=reach(14, 522, "hold", aim=165, elbow=(-4, 440)), lean=-4, nod=0.6,
                                    right=PALM_LOW), 160, **outfits)


def giving(**outfits):
    """Hands that meet at (0, 440), for a Prop held by ("boy", "left") or ("girl", "left")."""
    return couple(SIDEWAYS | PLEASED(left=reach(-34, 440, "offer", aim=95, flip=True), right=AT_BACK, lean=4),
                  SIDEWAYS | AMAZED(left=reach(30, 432, "offer", aim=100, flip=True), right=ON_HEART), 280, **outfits)


def proposing(**outfits):
    return couple(KNEEL | LOVING(left=reach(-4, 376, "offer", aim=100, flip=True), right=ON_HEART, nod=0.8),
                  SIDEWAYS | SHY(left=reach(50, 396, aim=80), right=ON_CHEEK, tilt=5, mouth="grin"), 340, **outfits)
