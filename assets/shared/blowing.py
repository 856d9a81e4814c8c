"""The picture that asks the player to blow a candle out."""

from characters import MARIA, Figure, Pose, portrait
from kit import *

_BLOWING = Figure(MARIA, Pose(eyes="closed", mouth="oh", brows="raised", blush=1, turn=-1))
_BREATH = "M0-8H-40A11 11 0 1 1-30-24M4 4H-66A10 10 0 1 1-60-14M0 16H-34A10 10 0 1 0-25 30"


def blowing(x, y, radius, reach):
    """Maria in a disc round the point; her breath starts `reach` to the left of it."""
    return join(shadowed(circle(x, y, radius, WHITE), dy=2, soft=2), portrait(_BLOWING, x, y, radius - 5, MINT),
                move(x - reach, y + 6, outlined(stroke(_BREATH, TEAL, 5), width=2.5)))
