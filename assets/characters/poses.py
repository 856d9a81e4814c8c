"""What a pose is. A figure faces the left of the picture; "left" and "right" are the picture's sides."""

from typing import NamedTuple

from pack import PackError


class Arm(NamedTuple):
    wrist: tuple
    shape: str
    aim: float
    elbow: tuple
    flip: bool
    layer: str
    in_scene: bool


class Leg(NamedTuple):
    ankle: tuple
    toe: float
    knee: tuple
    toes: str


def hand(x, y, shape="relaxed", aim=None, elbow=None, flip=False, layer=None):
    """An arm whose wrist is `x` outwards from the breastbone and `y` above the shoulders.

    The units are Maria's and grow with the character, so one gesture fits both, on either side.
    `aim` turns the fingers (0 down, 90 outwards, 180 up, -90 inwards; None follows the forearm) and
    `flip` moves the thumb to the other side. The elbow finds its own place unless one is given,
    which foreshortens the arm. `layer` is None, "behind" (the body), "under" or "over" (everyone),
    or "round" (the arm under everyone and the hand over them).
    """
    return Arm((x, y), shape, aim, elbow, flip, layer, False)


def reach(x, y, shape="relaxed", aim=None, elbow=None, flip=False, layer=None):
    """As `hand`, but the wrist and elbow are points of the skeleton, so that two people can meet."""
    return Arm((x, y), shape, aim, elbow, flip, layer, True)


def foot(x, lift=0, toe=0, knee=None, toes=None):
    """A leg whose ankle is at `x` and `lift` off the floor, in Maria's units.

    `toe` points the toes down by that many degrees; `toes` is the side they point to, if not outwards.
    The knee bends to the left unless it is given a place.
    """
    return Leg((x, lift), toe, knee, toes)


STANDING = dict(
    step=(0, 0),  # moves the whole figure, in the skeleton's units
    hips=(0, 0),  # moves the hips over planted feet
    sway=0, lean=0, tilt=0,  # degrees to the left: at the hips, the waist and the neck
    twist=0,  # 0 to 1: the shoulders turn sideways
    shrug=0,
    turn=-0.3, nod=0,  # -1 to 1: the face turns from left to right, and from down to up
    swish=0,  # degrees by which the skirt swings
    flare=0,  # 0 to 1: the skirt flies out, as in a spin
    seated=False, back=False,
    left=hand(66, -162, aim=12), right=hand(63, -162, aim=6), left_leg=None, right_leg=None,
    eyes="open", gaze="ahead", brows="calm", mouth="smile", blush=0.35, emote=None,
)

# A prop's pose: where it is (in the holder's hand, if held), its angle, size and opacity, and its picture.
PLACED = dict(at=(0, 0), angle=0, scale=1, alpha=1, picture=0)


class Pose(dict):
    """Some of the settings of STANDING (or of PLACED, for a prop). `a | b` lays b over a."""

    def __init__(self, both=None, **settings):
        if unknown := settings.keys() - STANDING.keys() - PLACED.keys():
            raise PackError(f"a pose has no {', '.join(sorted(unknown))}")
        super().__init__({"left": both, "right": both} if both else {}, **settings)

    def __or__(self, other):
        return Pose(**{**self, **other})

    def __call__(self, **settings):
        return self | Pose(**settings)
