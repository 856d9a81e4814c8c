"""Earrings and necklaces in the units of Maria's head, and bracelets about the wrist."""

from kit import *

from .close_up import SKIN_SHADE
from .trail import Trail

SILVER, PEARL = "#cfd8ea", "#fff3ea"
RUBY, SAPPHIRE, EMERALD, AMETHYST = "#e5234f", "#2f7de1", "#19b083", "#a35be0"
EAR_LOBE = (51.5, 19)


def bead(x, y, r, colour=PEARL):
    return (circle(x, y, r, radial(lighten(colour, 0.6), colour, darken(colour, 0.24), centre=(0.38, 0.34), r=0.7))
            + circle(x - 0.32 * r, y - 0.36 * r, 0.24 * r, WHITE))


def gem(x, y, r, colour, metal=GOLD, drop=False):
    """A cut stone in its setting, round or drop-shaped."""
    outline = "M0,-17 C4,-9 10,-5 10,1 C10,14 -10,14 -10,1 C-10,-5 -4,-9 0,-17Z" if drop else \
        "M0,-10 L7,-7 L10,0 L7,7 L0,10 L-7,7 L-10,0 L-7,-7Z"
    return move(x, y, stroke(outline, darken(metal, 0.25), 5), stroke(outline, metal, 3.4),
                path(outline, linear(darken(colour, 0.25), colour, lighten(colour, 0.25), angle=150)),
                path("M0,-6 L5.5,0 L0,6 L-5.5,0Z", lighten(colour, 0.35)), path("M0,-6 L0,0 L-5.5,0Z", WHITE, opacity=0.7),
                scale=r / 10)


def wire(data, metal=GOLD, width=0.9):
    return stroke(data, darken(metal, 0.25), width + 0.4) + stroke(data, lighten(metal, 0.2), width * 0.7)


def threaded(data, count, draw):
    """Calls draw(x, y, nearness) along a path; `nearness` rises from 0 at its ends to 1 in the middle."""
    trail = Trail(data)
    return join(draw(*trail(t), 1 - abs(2 * t - 1)) for t in spread(0, 1, count))


def blossom(x, y, r, colour=WHITE):
    return move(x, y, around(5, ellipse(0, -0.58 * r, 0.38 * r, 0.46 * r, linear(lighten(colour, 0.4), colour),
                                        stroke=darken(colour, 0.2), stroke_width=r / 22)), bead(0, 0, 0.27 * r, GOLD))


def butterfly(x, y, size, colour):
    return move(x, y, mirrored(path("M0,0 C2,-9 12,-11 11,-4 C10,-1 7,0 4,.6 C11,2 8,10 4,8 C2,7 1,4 0,0Z",
                                    linear(lighten(colour, 0.5), colour), stroke=GOLD, stroke_width=1),
                               circle(7, -5, 1.3, WHITE)), ellipse(0, 0, 1.1, 4.6, darken(GOLD)), scale=size / 22)


def _gold_star(x, y, r):
    return star(x, y, r + 0.5, darken(GOLD, 0.22)) + star(x, y, r, lighten(GOLD, 0.25))


# Each hangs from its origin.
EARRINGS = (
    wire("M0,0 L0,10") + bead(0, 0, 1.9) + bead(0, 5.4, 2.3) + bead(0, 12.4, 4.2),
    wire("M0,0 C11,1 11,20 0,20 C-11,20 -10,3 -2,.6", width=1.9) + bead(0, 0, 1.6, GOLD),
    wire("M0,0 L0,9") + bead(0, 0, 1.8, GOLD) + heart(0, 12, 13.4, GOLD) + glossy_heart(0, 12, 11, RUBY),
    wire("M0,0 L0,8", SILVER) + gem(0, 0, 1.9, SKY, SILVER) + gem(0, 14, 4.8, SAPPHIRE, SILVER, drop=True),
    wire("M0,3 L0,16") + blossom(0, 2, 5, BLUSH) + blossom(0, 15, 7, ROSE),
    wire("M0,0 L-3.6,11 M0,0 L3,19", width=0.5) + _gold_star(0, 0, 2.6) + _gold_star(-3.6, 12, 3.8) + _gold_star(3, 21, 4.8),
    wire("M0,0 L0,5 M-6,13 Q0,-2 6,13 Q0,17 -6,13") + gem(0, 0, 1.9, EMERALD) + gem(0, 10.4, 2.3, EMERALD)
    + join(gem(x, y, 2.1, EMERALD, drop=True) for x, y in ((-6, 17.6), (0, 20), (6, 17.6))),
    wire("M0,0 L0,18") + bead(0, 0, 1.7, AMETHYST) + butterfly(0, 11, 17, AMETHYST) + bead(0, 20, 1.7, AMETHYST),
    wire("M0,0 L0,8") + join(line(x * 0.3, 8, x, 23 - abs(x) * 0.3, colour, 1.3) for x, colour in zip(
        spread(-4.6, 4.6, 8), (TEAL, AQUA) * 4)) + box(0, 7.6, 4.6, 3, rounded(GOLD), 1) + bead(0, 1, 3, CORAL))


def earrings(n):
    return mirrored(move(*EAR_LOBE, shadowed(EARRINGS[n - 1], dy=0.6, soft=0.5, opacity=0.35)))


def _loop(depth, width=13.4):
    """Round the neck, hanging to `depth`."""
    return f"M{-width},69 C{-width - 5},{depth - 12} -8,{depth - 1} 0,{depth} C8,{depth - 1} {width + 5},{depth - 12} {width},69"


def _pendant(metal, *charm):
    return wire(_loop(88), metal, 0.7) + move(0, 88, charm)


_CHOKER = "M-11.4,65 Q0,72 11.4,65"
NECKLACES = (
    threaded(_loop(82), 17, lambda x, y, _: bead(x, y, 1.6)) + threaded(_loop(91, 15), 17, lambda x, y, near: bead(x, y, 1.8 + 0.7 * near)),
    wire(_loop(86), width=1.1) + threaded("M-14,79 C-8,92 8,92 14,79", 7, lambda x, y, near: bead(x, y + 1.4, 2 + 1.3 * near, GOLD)),
    _pendant(GOLD, heart(0, 5.4, 15, GOLD), glossy_heart(0, 5.4, 12.4, RUBY)),
    threaded(_loop(85), 19, lambda x, y, near: gem(x, y, 1.1 + 0.4 * near, SKY, SILVER)) + gem(0, 94.6, 4.8, SAPPHIRE, SILVER, drop=True),
    wire(_loop(86), LEAF) + threaded("M-15,77 C-10,90 10,90 15,77", 5, lambda x, y, near: blossom(
        x, y, 3.8 + 2.8 * near, BLUSH if 0.3 < near < 0.7 else ROSE)),
    wire(_loop(79), width=0.5) + wire(_loop(90, 14.6), width=0.5) + _gold_star(0, 81.6, 3) + _gold_star(0, 95, 5.4)
    + mirrored(_gold_star(10.6, 87.6, 2.8)),
    wire(_loop(84), width=1.7) + threaded("M-14,81 C-8,91 8,91 14,81", 5, lambda x, y, near: gem(
        x, y + 1 + 3 * near, 2.1 + 1.8 * near, EMERALD, drop=True)),
    _pendant(GOLD, butterfly(0, 4, 21, AMETHYST)) + mirrored(bead(14.2, 77, 1.5, AMETHYST)),
    stroke(_CHOKER, darken(TEAL), 4.6, stroke_linecap="butt") + threaded(_CHOKER, 9, lambda x, y, _: circle(x * 0.93, y + 2.4, 0.9, CREAM))
    + gem(0, 70, 3.2, CORAL) + bead(0, 77, 2))


def necklace(n):
    return shadowed(NECKLACES[n - 1], dy=0.9, soft=0.5, opacity=0.7, colour=SKIN_SHADE)


def _round_wrist(y=0):
    return f"M-8,{y} Q0,{y + 4.6} 8,{y}"


# The forearm comes down from above.
BRACELETS = (
    join(threaded(_round_wrist(y), 5, lambda x, y, _: bead(x, y, 2.3)) for y in (-5, -0.6)),
    join(wire(_round_wrist(y), metal, 2) for y, metal in ((-9, GOLD), (-6, CORAL), (-3, GOLD), (0, GOLD))),
    wire(_round_wrist(-3), width=2.2) + heart(0, 0, 14, GOLD) + glossy_heart(0, 0, 11.4, RUBY),
    path("M-8,-10 Q0,-6 8,-10 L7.6,1 Q0,5 -7.6,1Z", rounded(SILVER), stroke=SLATE, stroke_width=0.5) + gem(0, -2.4, 4, SAPPHIRE, SILVER),
    wire(_round_wrist(-3), LEAF, 2) + mirrored(blossom(6, -3, 4.6, BLUSH)) + blossom(0, -1, 6.6, ROSE),
    wire(_round_wrist(-3), width=5) + threaded("M-6,-2.2 Q0,.8 6,-2.2", 3, lambda x, y, near: gem(x, y, 2.3 + near, EMERALD)),
    threaded(_round_wrist(-3), 6, lambda x, y, _: bead(x, y, 2, AMETHYST)) + butterfly(0, -1, 17, AMETHYST))
