"""What makes a room lived in. Things that stand have their origin under the middle of their base."""

import random

from .effects import *
from .palette import *
from .shapes import *


def standing(name, x, y, size, **more):
    """A prop resting, with its shadow, on the point (x, y). Takes prop()'s keywords."""
    return contact_shadow(x, y - 1, 0.85 * size, opacity=0.3) + prop(name, x, y - 0.47 * size, size, **more)


def books(w=110, h=56, seed=1):
    """A row of spines."""
    chance, x, parts = random.Random(seed), -w / 2, []
    colours = chance.sample((ROSE, TEAL, GOLD, PLUM, AQUA, CORAL, CREAM), 7)
    while x + 12 <= w / 2:
        wide, tall, colour = min(chance.uniform(12, 20), w / 2 - x), h * chance.uniform(0.74, 1), colours[len(parts) % 7]
        parts.append(rect(x, -tall, wide - 1, tall, rounded(colour), 2.5)
                     + join(rect(x + 2, -tall * part, wide - 5, 2.5, lighten(colour, 0.7)) for part in (0.84, 0.75, 0.2)))
        x += wide
    return join(parts)


def framed(w, h, *art, colour=GOLD, mount=CREAM, oval=False):
    """A picture on a wall, by its centre; `art` is drawn about the same centre."""
    def shape(margin, paint):
        if oval:
            return ellipse(0, 0, w / 2 - margin, h / 2 - margin, paint)
        return box(0, 0, w - 2 * margin, h - 2 * margin, paint, max(2, 7 - margin))

    return (shadowed(solid(shape(0, soft(colour)), depth=3), dx=2) + shape(8, darken(colour, 0.25))
            + clip(shape(10, WHITE), shape(0, mount), art, sheen(-w / 2, -h / 2, w, h, 0.14)))


def mirror(w=130, h=190, colour=GOLD):
    """An oval mirror, by its centre."""
    return (framed(w, h, sheen(-w / 2, -h / 2, 1.3 * w, 1.3 * h, 0.45), colour=colour, oval=True,
                   mount=linear(lighten(SKY, 0.6), mix(SKY, LILAC, 0.35))) + glossy_heart(0, -h / 2, 28, colour))


def wall_clock(r=42, colour=TEAL):
    """By its centre."""
    return join(shadowed(solid(circle(0, 0, r, colour), depth=3)), circle(0, 0, 0.8 * r, soft(CREAM)),
                around(12, circle(0, -0.66 * r, r / 24, darken(colour, 0.1))),
                line(0, 0, *polar(0.38 * r, -55), PLUM, r / 11), line(0, 0, *polar(0.55 * r, 55), PLUM, r / 15),
                circle(0, 0, r / 11, ROSE))


def _lampshade(w, h, colour, lit):
    """By the middle of its lower rim."""
    paint = linear(lighten(colour, 0.15), lighten(mix(colour, BUTTER, 0.6), 0.45)) if lit else rounded(colour)
    return join(lit and glow(0, -0.2 * h, 1.5 * w, BUTTER, 0.7), scallops(-w / 2, -1, w, w / 14, darken(colour, 0.08)),
                path(f"M{-0.27 * w} {-h}Q0 {-h - 6} {0.27 * w} {-h}Q{0.34 * w} {-0.4 * h} {w / 2} 0H{-w / 2}"
                     f"Q{-0.34 * w} {-0.4 * h} {-0.27 * w} {-h}Z", paint),
                (line(0.26 * w * t, 3 - h, 0.45 * w * t, -2, darken(colour, 0.2), 1.5, opacity=0.3) for t in spread(-0.7, 0.7, 4)))


def table_lamp(h=120, colour=PEACH, base=TEAL, lit=True):
    return move(0, 0, contact_shadow(0, 0, 60), rect(-3, -70, 6, 24, GOLD),
                path("M-12-4C-32-24-16-42-6-52H6C16-42 32-24 12-4Z", ball(base)), block(-17, -7, 34, 8, GOLD, 3),
                move(0, -68, _lampshade(84, 52, colour, lit)), scale=h / 120)


def floor_lamp(h=340, colour=PEACH, lit=True):
    return join(contact_shadow(0, 0, 110), rect(-4, 70 - h, 8, h - 76, rounded(GOLD)), circle(0, -0.45 * h, 8, ball(GOLD)),
                path("M-36 0Q-30-16 0-18Q30-16 36 0Q0 7-36 0Z", ball(GOLD)), move(0, 78 - h, _lampshade(124, 78, colour, lit)))


def pendant_lamp(drop=120, colour=TEAL, lit=True):
    """Hangs from its origin."""
    return line(0, 0, 0, drop - 44, darken(GOLD, 0.25)) + move(
        0, drop, lit and glow(0, 14, 150), circle(0, 2, 15, lighten(BUTTER, 0.6) if lit else STONE),
        block(-9, -56, 18, 14, GOLD, 4), path("M-54 0C-52-60 52-60 54 0Z", ball(colour)), block(-57, -4, 114, 8, GOLD, 4))


def flame(h=30):
    """Stands on its wick."""
    drop = "M0 0C-13-2-10-16 0-30C10-16 13-2 0 0Z"
    return move(0, 0, glow(0, -12, 44), path(drop, linear(GOLD, "#ff8a3c")),
                move(0, -1, path(drop, lighten(BUTTER, 0.6)), scale=0.58), scale=h / 30)


def candle(h=70, colour=CREAM, w=22, lit=True):
    return join(rect(-w / 2, -h, w, h, rounded(colour), 4),
                path(f"M{-w / 2} {2 - h}h{w}v7q{-w / 6} 7 {-w / 3} 0q{-w / 6} 20 {-w / 3} 0q{-w / 6} 6 {-w / 3} 0Z", lighten(colour, 0.55)),
                line(0, -h, 0, -h - 6, INK, 2), lit and move(0, -h - 3, flame(1.2 * w)))


def leaf(length, colour=LEAF, width=0.3):
    """Points up from its stalk."""
    bulge = f"C{-length * width} {-length * 0.2} {-length * width} {-length * 0.7} 0 {-length}"
    half = f"M0 0{bulge}Z"
    return path(half, lighten(colour, 0.14), stroke=colour, stroke_width=0.6) + move(0, 0, path(half, darken(colour, 0.1)), flip=True)


def flower(x, y, r, colour=ROSE, eye=GOLD):
    return move(x, y, around(5, circle(0, -0.56 * r, 0.45 * r, colour)), circle(0, 0, 0.3 * r, eye))


def plant(h=200, pot=CORAL, green=PINE):
    """A leafy house plant in its pot."""
    fronds = ((-4, 78, 0), (-30, 58, 0.1), (27, 62, 0.1), (-56, 34, 0.35), (55, 36, 0.35), (11, 36, 0.6), (-20, 20, 0.8))
    return move(0, 0, contact_shadow(0, -1, 100),
                (move(0, -54, line(0, 0, 0, -stalk - 4, darken(green, 0.1), 3.5),
                      move(0, -stalk, leaf(70, mix(green, LEAF, young), 0.38), rotate=angle / 3), rotate=angle * 0.8)
                 for angle, stalk, young in fronds),
                polygon([(-30, -52), (30, -52), (21, -3), (-21, -3)], rounded(pot), 3), block(-37, -64, 74, 17, pot, 6),
                heart(0, -25, 20, lighten(pot, 0.6)), scale=h / 200)


def vase_of(name="tulip", h=110, colour=AQUA, **more):
    """Three of a flower prop in a vase. Takes prop()'s keywords."""
    return move(0, 0, contact_shadow(0, 0, 54),
                (prop(name, x, y, 58, rotate=angle, **more) for x, y, angle in ((-16, -70, -26), (16, -70, 26), (0, -82, 0))),
                path("M-12 0C-30-16-20-32-9-42L-13-52H13L9-42C20-32 30-16 12 0Z", ball(colour)),
                stroke("M-13-14Q-16-24-9-31", WHITE, 3, opacity=0.55), scale=h / 110)


def _strung(w, sag, step, cord, hang):
    """A cord from the origin to (w, 0), with hang(index) drawn at intervals along it."""
    count = max(2, round(w / step))
    return stroke(f"M0 0Q{w / 2} {2 * sag} {w} 0", cord, 2) + join(
        move(w * t, 4 * sag * t * (1 - t), hang(i), rotate=200 * sag * (1 - 2 * t) / w)
        for i, t in enumerate(spread(0.5 / count, 1 - 0.5 / count, count)))


def string_lights(w=400, sag=40, colours=(BUTTER,), lit=True):
    """One swag, from the origin to (w, 0)."""
    def bulb(i):
        colour = colours[i % len(colours)]
        return join(lit and glow(0, 12, 30, colour), ellipse(0, 13, 6, 8.5, radial(WHITE, colour) if lit else colour),
                    box(0, 3, 7, 7, darken(GOLD, 0.3), 2))

    return _strung(w, sag, 42, darken(GOLD, 0.45), bulb)


def bunting(w=400, sag=40, colours=BRIGHTS):
    """One swag of pennants, from the origin to (w, 0)."""
    return shadowed(_strung(w, sag, 46, CREAM, lambda i: polygon(
        [(-17, 2), (17, 2), (0, 40)], soft(colours[i % len(colours)]), 2) + heart(0, 14, 11, CREAM)), dy=4, soft=2, opacity=0.2)


def balloon(size=80, colour=ROSE, string=110, shape="round"):
    """By its centre; `shape` is round or heart."""
    knot = size * (0.56 if shape == "round" else 0.44)
    body = glossy_heart(0, 0, size, colour) if shape == "heart" else move(
        0, 0, path("M0 57C-26 50-48 22-48-8C-48-72 48-72 48-8C48 22 26 50 0 57Z", ball(colour)),
        stroke("M-34-14Q-32-36-14-42", WHITE, 7, opacity=0.65), scale=size / 100)
    return join(string and stroke(f"M0 {knot}q-12 {string / 4} 0 {string / 2}t0 {string / 2}", CREAM, 2),
                polygon([(0, knot - 3), (5, knot + 7), (-5, knot + 7)], darken(colour, 0.12), 1), body)


def bow(size=60, colour=GOLD):
    """By its knot."""
    return move(0, 0, mirrored(path("M0 0L-30 44L-17 41L-11 52L5 4Z", darken(colour, 0.14)),
                               path("M0 0C-20-34-52-34-50-4C-48 22-18 14 0 0Z", ball(colour)),
                               path("M0 0C-14-12-30-14-32-6C-26 0-12 2 0 0Z", darken(colour, 0.22))),
                box(0, 0, 18, 21, ball(colour), 7), scale=size / 100)


def gift(w=90, h=70, colour=ROSE, ribbon=GOLD):
    return join(contact_shadow(0, 0, 1.3 * w), solid(rect(-w / 2, -h, w, h, dots(colour, lighten(colour, 0.45), 22), 5), depth=5),
                rect(-w / 2, -0.76 * h, w, 7, INK, opacity=0.15), block(-w / 2 - 4, -h - 2, w + 8, 0.28 * h, colour, 4),
                rect(-w / 12, -h - 2, w / 6, h + 2, soft(ribbon)), move(0, -h - 6, bow(0.66 * w, ribbon)))
