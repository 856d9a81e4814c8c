"""Who is speaking, on the dialogue panel."""

from characters import ALBERT, MARIA, Figure, locate, still
from characters.gestures import PLEASED
from kit import *

SCALE = 0.74


def speaker(file, who, colour):
    """A head that rises out of the panel's round ornament, whose middle lies 43 below the picture's.

    The name hides the shoulders, so that one picture serves whatever the speaker wears.
    """
    figure = Figure(who, PLEASED(eyes="open", turn=0.4, tilt=-3))
    x, y = locate(figure, "skull")
    picture(file, 160, 204,
            clip(path("M0,0 H160 V145 H135 Q135,166 122,182 H32 Q19,166 19,145 H0Z", WHITE),
                 still(figure, 77 - x * SCALE, 115 + y * SCALE, SCALE)),
            outlined(block(21, 168, 112, 32, colour, 15), width=2.5), text(who.name.title(), 77, 183, 21, WHITE))


speaker("CommonStory_Girl.png", MARIA, BERRY)
speaker("CommonStory_Boy.png", ALBERT, TEAL)
