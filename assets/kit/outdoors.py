"""Skies, greenery and buildings. Things that stand have their origin under the middle of their base."""

import math
import random

from .board import HEIGHT, WIDTH
from .effects import *
from .ornaments import flower
from .palette import *
from .rooms import door
from .shapes import *

_SKIES = {"day": ("#5fbcef", SKY, "#eaf8f6"), "dusk": ("#6b55a8", "#ee8aa8", "#ffd9a0"),
          "night": ("#1b1945", "#38337c", "#7a559e")}


def cloud(w=180, colour=WHITE):
    """By its centre."""
    return move(0, 0, path("M-68 30C-104 30-104-14-68-12C-68-40-36-46-22-30C-10-66 48-60 48-20"
                           "C62-26 76-18 77-6C106-4 102 30 74 30Z", linear(colour, colour, mix(colour, LILAC, 0.3))),
                scale=w / 190)


def moon(r=40):
    return glow(0, 0, 3.2 * r, CREAM, 0.45) + move(
        0, 0, path("M8-39A40 40 0 1 0 38 13A33 33 0 0 1 8-39Z", soft(lighten(BUTTER, 0.4))), scale=r / 40)


def sky(time="day", w=WIDTH, h=HEIGHT, seed=1):
    """From (0, 0) to (w, h), so by default a whole scene. `time` is day, dusk or night."""
    air = rect(0, 0, w, h, linear(*_SKIES[time]))
    if time == "night":
        return air + scatter(0, 0, w, 0.8 * h, int(w * h / 7000) + 10, lambda x, y, chance: (
            sparkle(x, y, chance.uniform(4, 8), BUTTER) if chance.random() < 0.25
            else circle(x, y, chance.uniform(0.8, 2), WHITE, opacity=chance.uniform(0.4, 1))), seed)
    return air + scatter(0, 0.08 * h, w, 0.42 * h, int(w / 260) + 2, lambda x, y, chance: move(
        x, y, cloud(chance.uniform(0.6, 1.1) * (60 + w / 9), WHITE if time == "day" else BLUSH),
        flip=chance.random() < 0.5, opacity=chance.uniform(0.7, 0.95)), seed)


def hills(w=WIDTH, h=160, colour=LEAF, seed=1):
    """Rolling ground that rises up to `h` above the line from the origin to (w, 0)."""
    chance = random.Random(seed)
    crest = [(x, -h * (chance.uniform(0.8, 1) if (i + seed) % 2 else chance.uniform(0.45, 0.65)))
             for i, x in enumerate(spread(0, w, int(w / 300) + 3))]
    return path(curve(crest) + "V0H0Z", linear(lighten(colour, 0.2), colour))


def skyline(w=WIDTH, h=200, colour=LILAC, lit=False, seed=1):
    """A distant town along the line from the origin to (w, 0)."""
    chance, x, parts = random.Random(seed), 0, []
    while x < w:
        wide, tall = h * chance.uniform(0.3, 0.46), h * chance.uniform(0.4, 0.88)
        tone = darken(colour, chance.uniform(0, 0.16))
        parts += [rect(x, -tall, wide + 1, tall, tone),
                  chance.random() < 0.55 and polygon([(x - 2, 1 - tall), (x + wide / 2, -tall - h / 8), (x + wide + 2, 1 - tall)], darken(tone, 0.12))]
        parts += [box(x + wide * across, h * (0.1 + 0.14 * row) - tall, h / 20, h / 14,
                      BUTTER if lit and chance.random() < 0.6 else lighten(tone, 0.15 if lit else 0.4), 1.5)
                  for across in (0.25, 0.5, 0.75) for row in range(int(tall / h / 0.14 - 0.3))]
        x += wide
    return join(parts)


def view(w, h, time="day"):
    """What a window of this size looks out on, about its centre."""
    night = time == "night"
    green = {"day": LEAF, "dusk": mix(PINE, TEAL, 0.3), "night": mix(PINE, NIGHT, 0.7)}[time]
    town = {"day": mix(SKY, LILAC, 0.5), "dusk": mix(PLUM, ROSE, 0.35), "night": mix(NIGHT, PLUM, 0.3)}[time]
    return join(move(-w / 2, -h / 2, sky(time, w, h)), night and move(0.16 * w, -0.22 * h, moon(h / 11)),
                move(-w / 2, 0.42 * h, skyline(w, 0.4 * h, town, lit=time != "day")),
                move(-w / 2, h / 2, hills(w, 0.2 * h, green)))


def _leafy(x, y, r, fill, chance, lobes=11):
    """A disc with an uneven, scalloped edge."""
    turn = chance.uniform(0, 360)
    corners = [polar(r * chance.uniform(0.86, 0.96), turn + 360 * (i + chance.uniform(-0.2, 0.2)) / lobes) for i in range(lobes)]
    arcs = (f"A{0.57 * math.dist(a, b):.1f} {0.57 * math.dist(a, b):.1f} 0 0 1 {x + b[0]:.1f} {y + b[1]:.1f}"
            for a, b in zip(corners[-1:] + corners, corners))
    return path(f"M{x + corners[-1][0]:.1f} {y + corners[-1][1]:.1f}{join(arcs)}Z", fill)


def _foliage(clumps, colour):
    """`clumps` are (x, y, radius, shade), from back to front."""
    chance = random.Random(colour)
    green = bytes.fromhex(colour[3:5]) > bytes.fromhex(colour[1:3])
    deep, bright = (darken(mix(PINE, TEAL, 0.3), 0.3), "#e4f58c") if green else (mix(ROSE, BERRY, 0.3), WHITE)

    def clump(x, y, r, shade):
        tone = mix(colour, deep, 1.6 * shade)
        return join(_leafy(x, y, r, mix(tone, deep, 0.3), chance),
                    _leafy(x - 0.07 * r, y - 0.13 * r, 0.86 * r, linear(mix(tone, bright, 0.16), tone), chance),
                    _leafy(x - 0.2 * r, y - 0.36 * r, 0.5 * r, linear((mix(tone, bright, 0.4), 1), (mix(tone, bright, 0.2), 0)), chance, 8),
                    (move(x + dx, y + dy, ellipse(0, 0, 0.085 * r, 0.042 * r, mix(tone, bright if dy < 0.1 * r else deep, 0.4)),
                          rotate=chance.uniform(20, 70) * (1 if dx > 0 else -1))
                     for dx, dy in (polar(r * chance.uniform(0.25, 0.75), 40 * i + chance.uniform(0, 30)) for i in range(9))))

    return join(clump(*each) for each in clumps)


def _blossoms(x, y, w, h, count, r, colour, eye):
    return colour and scatter(x, y, w, h, count, lambda x, y, chance: move(
        x, y, flower(0, 0, r * chance.uniform(0.65, 1.1), colour, eye), rotate=chance.uniform(0, 72)))


def tree(h=300, colour=LEAF, blossom=None):
    """`blossom` is a colour of flowers to strew it with."""
    trunk = ("M-28 0Q-11-8-11-44Q-10-78-18-96Q-30-116-56-138L-48-146Q-22-128-7-110Q-4-130-8-160H6Q9-130 8-108"
             "Q26-122 42-150L51-143Q36-112 17-90Q10-70 12-42Q13-8 30 0Q0 7-28 0Z")
    return move(0, 0, contact_shadow(0, 0, 190, opacity=0.28), _foliage(((-30, -150, 36, 0.3), (34, -152, 36, 0.3)), colour),
                path(trunk, rounded(WALNUT)), stroke("M4-14Q1-36 4-58M-4-48Q-3-66-7-82M-5-8Q-3-16-3-26", darken(WALNUT, 0.25), 1.6),
                _foliage(((0, -246, 54, 0.03), (-52, -222, 47, 0.02), (54, -220, 46, 0.09), (-78, -168, 42, 0.1),
                          (78, -168, 43, 0.16), (-52, -150, 28, 0.12), (50, -152, 28, 0.16), (0, -150, 26, 0.14),
                          (26, -180, 45, 0.06), (-22, -180, 45, 0)), colour),
                _blossoms(-84, -262, 168, 116, 20, 6.5, blossom, CREAM), scale=h / 300)


def treetop(r=70, colour=LEAF, blossom=None):
    """A tree from above, by its centre."""
    ring = [(*polar(50, angle), 48, shade) for angle, shade in ((135, 0.16), (75, 0.1), (195, 0.12), (15, 0.04), (255, 0.05), (315, 0))]
    return move(0, 0, _foliage((*ring, (-4, -6, 50, 0)), colour), _blossoms(-62, -62, 124, 124, 13, 9, blossom, BUTTER), scale=r / 96)


def bush(w=160, colour=LEAF, blossom=ROSE):
    return move(0, 0, contact_shadow(0, 0, 190),
                _foliage(((-22, -54, 36, 0.1), (24, -50, 34, 0.16), (-52, -27, 29, 0.04), (52, -26, 28, 0.08), (0, -30, 33, 0)), colour),
                _blossoms(-56, -70, 112, 56, 10, 7, blossom, BUTTER), scale=w / 160)


def fence(w=400, h=80, colour=CREAM):
    """Pickets along the line from the origin to (w, 0)."""
    return join((rect(0, -h * part, w, 9, darken(colour, 0.16)) for part in (0.68, 0.3)),
                (path(f"M{x - 10} 0V{12 - h}l10-12l10 12V0Z", soft(colour, 90)) for x in spread(10, w - 10, round(w / 30))))


def street_lamp(h=320, colour=PLUM, lit=True):
    return move(0, 0, contact_shadow(0, 0, 70), lit and glow(0, -280, 120), rect(-5, -256, 10, 250, rounded(colour)),
                path("M-17 0Q-9-14-9-56H9Q9-14 17 0Z", rounded(colour)),
                polygon([(-21, -296), (21, -296), (13, -256), (-13, -256)],
                        radial(WHITE, BUTTER) if lit else lighten(SKY, 0.5), stroke=colour, stroke_width=4),
                path("M-29-295Q-8-304 0-320Q8-304 29-295Z", colour), block(-15, -258, 30, 9, colour, 4), scale=h / 320)


def awning(w=260, h=60, colour=ROSE, other=CREAM):
    """A shop's striped canopy, hanging from the middle of its top edge."""
    count = round(w / 76) * 2 + 1
    step = w / count
    return shadowed(polygon([(0.92 * x, 0), (0.92 * (x + step), 0), (x + step, h), (x, h)], soft(tone))
                    + scallops(x, h - 0.5, step, step / 2, darken(tone, 0.09))
                    for i in range(count) for x, tone in ((step * i - w / 2, other if i % 2 else colour),))


def house(w=280, h=220, colour=PEACH, roof=BERRY, front_door=TEAL, lit=False):
    """A cottage whose walls are `h` high; one above 300 gets an upper floor."""
    x, glass = w / 2, linear(BUTTER, GOLD) if lit else linear(SKY, lighten(SKY, 0.6))
    casement = join(mirrored(block(-37, -28, 13, 56, front_door, 3)), box(0, 0, 48, 60, WHITE, 5), box(0, 0, 39, 51, glass, 2),
                    box(0, 0, 4, 52, WHITE), box(0, 0, 40, 4, WHITE), (circle(fx, 28, 8, PINE) for fx in (-18, -6, 6, 18)),
                    (flower(fx, 25, 6) for fx in (-15, 0, 15)), block(-27, 30, 54, 12, WALNUT, 3))
    tiles = pattern(26, 18, rect(0, 0, 26, 18, roof), stroke("M0 4q13 20 26 0", darken(roof, 0.2), 2))
    spots = [(side * 0.3 * w, -88) for side in (-1, 1)] + [(wx, 66 - h) for wx in (-0.3 * w, 0, 0.3 * w) if h > 300]
    return join(contact_shadow(0, 0, 1.3 * w, 30), block(0.2 * w, -h - 0.42 * w, 34, 0.3 * w, darken(colour, 0.2), 3),
                block(0.2 * w - 5, -h - 0.42 * w - 6, 44, 13, CREAM, 3),
                rect(-x, -h, w, h, colour),
                rect(-x, -h, w, h, pattern(20, 20, rect(0, 18, 20, 2, darken(colour, 0.08)))),
                rect(-x, -h, w, 40, linear((INK, 0.3), (INK, 0))), block(-x - 3, -18, w + 6, 18, STONE, 3),
                solid(polygon([(-x - 18, -h), (-0.62 * x, -h - 0.33 * w), (0.62 * x, -h - 0.33 * w), (x + 18, -h)], tiles, 5)),
                block(-x - 26, -h - 2, w + 52, 12, CREAM, 6),
                circle(0, -h - 0.16 * w, 22, CREAM), circle(0, -h - 0.16 * w, 16, glass), heart(0, 1 - h - 0.16 * w, 16, ROSE),
                (move(wx, wy, casement, scale=min(1.2, w / 290)) for wx, wy in spots),
                move(0, -10, door(190, 380, front_door), scale=0.3), block(-42, -11, 84, 12, lighten(STONE), 4))
