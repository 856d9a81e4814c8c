"""The eleven party balloons, whole and bursting."""

from kit import *

# Colour, shape, size and print. The game shows numbers 8, 10 and 11 shrunk, so they are drawn larger.
KINDS = {
    1: (RED, "round", 68, None),
    2: (ROSE, "round", 68, dots(ROSE, WHITE, 26)),
    3: ("#fff7f7", "round", 68, hearts("#fff7f7", ROSE, 34)),
    4: (GOLD, "round", 68, None),
    5: (AQUA, "round", 68, None),
    6: (PLUM, "round", 68, scattered(PLUM, star(0, 0, 5.5, BUTTER), 28)),
    7: (MINT, "round", 68, stripes(MINT, WHITE, 18, 60)),
    8: (GOLD, "heart", 104, None),
    9: (LILAC, "round", 68, None),
    10: (RED, "heart", 124, None),
    11: (lighten(ROSE, 0.3), "heart", 100, None),
}

# The kinds that each of the five patterns mixes.
PATTERNS = ((1,), (2, 3), (1, 5, 4), (6, 9, 8, 7), (10, 11))


def party_balloon(kind, size):
    """By its centre, without a string."""
    colour, shape, _, printed = KINDS[kind]
    skin = "M0 57C-26 50-48 22-48-8C-48-72 48-72 48-8C48 22 26 50 0 57Z"
    return join(balloon(size, colour, 0, shape), printed and move(
        0, 0, path(skin, printed), path(skin, radial((WHITE, 0.45), (WHITE, 0), (INK, 0.28), centre=(0.36, 0.3), r=0.8)),
        stroke("M-34-14Q-32-36-14-42", WHITE, 7, opacity=0.65), scale=size / 100))


def shred(size, colour):
    """A scrap of burst rubber."""
    return move(0, 0, path("M-10-3Q-5-10 0-5Q5-11 10-4Q6-1 8 5Q2 2-1 8Q-4 2-10 4Q-7 0-10-3Z", soft(colour)), scale=size / 20)


def _bursts(colour):
    def flung(reach, size):
        return (move(*polar(reach * (1, 0.8)[n % 2], n * 40), shred(size, colour), rotate=n * 75) for n in range(9))

    return (join(star(0, 0, 46, WHITE, 9, 0.55), star(0, 0, 26, BUTTER, 9, 0.55), flung(42, 26)),
            join(around(10, line(0, -26, 0, -52, WHITE, 4)), flung(52, 24)),
            fade(0.75, flung(68, 15), move(0, 0, around(7, sparkle(0, -56, 7, BUTTER)), rotate=20)))


for kind, (colour, shape, size, _) in KINDS.items():
    sprite(f"Ph3_BallonUse_{kind}.png", size + 10, round(size * (1.42 if shape == "round" else 1.14)),
           shadowed(party_balloon(kind, size), dy=2, soft=2, opacity=0.35))
    for frame, burst in enumerate(_bursts(colour), 1):
        sprite(f"Ph18_CrashBallon_{kind}_{frame}.png", 156, 156, burst)
