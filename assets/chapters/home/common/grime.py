"""What makes a room dirty, each drawn about its centre: dust, cobwebs, mud and litter."""

import random

from kit import *

DUST, MUD = "#857a78", "#6b4630"


def _ragged(w, h, chance, corners=14, bite=0.3):
    """The points of an uneven oval."""
    return [(x * w / 2, y * h / 2)
            for x, y in (polar(1 - bite * chance.random(), 360 * i / corners) for i in range(corners))]


def _fluff(x, y, r, chance):
    tufts = (polar(0.6 * r, angle + chance.uniform(-20, 20)) for angle in range(0, 360, 52))
    return move(x, y, solid(circle(0, 0, 0.7 * r, DUST), (circle(dx, 0.75 * dy, 0.45 * r, DUST) for dx, dy in tufts), depth=3),
                (move(*polar(0.55 * r, angle), stroke("M0 0q5-5 2-9t4-6", darken(DUST, 0.3), 1.2), rotate=angle, scale=r / 18)
                 for angle in (chance.uniform(0, 360) for _ in range(6))))


def dust(w, h, seed):
    """A grey smudge with specks and balls of fluff, inside `w` by `h`."""
    chance = random.Random(seed)
    return join(blur(4, blob(_ragged(w - 14, h - 14, chance), DUST, opacity=0.62)),
                blur(2, blob(_ragged(0.6 * w, 0.5 * h, chance), darken(DUST, 0.25), opacity=0.45)),
                (circle(x * w, y * h, chance.uniform(0.8, 2.3), darken(DUST, chance.uniform(0.1, 0.55)))
                 for x, y in (polar(0.46 * chance.random() ** 0.5, chance.uniform(0, 360)) for _ in range(46))),
                (_fluff(w * across, h * chance.uniform(-0.14, 0.16), h * chance.uniform(0.12, 0.19), chance)
                 for across in (-0.22, 0.04, 0.25)))


def smudge(w, h, seed):
    """Dust on something upright, where no fluff would lie: a grey film with a grubby handprint."""
    chance = random.Random(seed)
    grub = darken(DUST, 0.4)
    fingers = (move(0, 6, box(0, -12 - reach / 2, 7, reach, grub, 3.5), rotate=turn)
               for turn, reach in ((-72, 14), (-26, 21), (-5, 24), (16, 22), (38, 16)))
    return join(blur(4, blob(_ragged(w - 10, h - 10, chance, bite=0.2), lighten(DUST, 0.15), opacity=0.78)),
                scatter(-0.4 * w, -0.4 * h, 0.8 * w, 0.8 * h, 26, lambda x, y, luck: circle(x, y, luck.uniform(0.8, 2), grub), seed),
                fade(0.8, move(0, 5, ellipse(0, 9, 13, 12, grub), fingers, rotate=chance.choice((-16, 14)))))


def _web(spokes, haze, drop):
    """Spun from the origin along `spokes` (reach, angle); its spider hangs between the two points of `drop`."""
    ends = [polar(*spoke) for spoke in spokes]

    def ring(part):
        return "".join(f"M{ax * part:.1f} {ay * part:.1f}Q{(ax + bx) * part * 0.41:.1f} {(ay + by) * part * 0.41:.1f} "
                       f"{bx * part:.1f} {by * part:.1f}" for (ax, ay), (bx, by) in zip(ends, ends[1:]))

    threads = join((f"M0 0L{x:.1f} {y:.1f}" for x, y in ends), (ring(part) for part in spread(0.24, 0.92, 5)), curve(drop))
    legs = (stroke(f"M5 {y}q9 {bend - 5} 13 {bend + 3}", INK, 2) for y, bend in ((-5, -9), (-2, -3), (2, 2), (5, 7)))
    spider = join(mirrored(legs), circle(0, 0, 10.5, ball(PLUM)), mirrored(circle(4, 1, 3.8, WHITE), circle(3.5, 2, 1.8, INK)))
    return join(blur(3, polygon([(0, 0), *((0.86 * x, 0.86 * y) for x, y in ends)], radial((DUST, 0.8), (DUST, 0.55), (DUST, 0.1), centre=haze, r=1))),
                stroke(threads, darken(DUST, 0.3), 3.6, opacity=0.55), stroke(threads, WHITE, 1.8), move(*drop[1], spider))


def corner_cobweb():
    """Spun across a corner at the origin, about 130 to the right and down."""
    return _web(((136, 91), (120, 110), (112, 132), (116, 156), (132, 179)), (0, 0), [(66, 72), (66, 106)])


def hanging_cobweb():
    """Hangs from the top of a square of 140."""
    return move(0, -66, _web(((66, 91), (70, 122), (84, 152), (92, 182), (82, 211), (70, 240), (66, 269)), (0.5, 0),
                             [(36, 68), (36, 112)]))


def _footprint(x, y, heading):
    return move(x, y, move(0, 0, ellipse(7, 0, 14, 10, MUD), box(-15, 0, 11, 16, MUD, 5), rotate=heading), scale=(1, 0.55))


def mud(w, h, seed):
    """A trodden-in patch on the floor, inside `w` by `h`."""
    chance = random.Random(seed)
    return join(blur(3, blob(_ragged(w - 12, h - 10, chance), MUD, opacity=0.45)),
                solid(blob(_ragged(0.72 * w, 0.66 * h, chance, 18, 0.4), MUD), depth=3, shine=0.2),
                scatter(-0.45 * w, -0.36 * h, 0.9 * w, 0.72 * h, 22, lambda x, y, luck: ellipse(
                    x, y, (r := luck.uniform(1.5, 5)), 0.6 * r, luck.choice((darken(MUD, 0.3), MUD, lighten(MUD, 0.2)))), seed),
                _footprint(w / 2 - 25, 0.28 * h, 20), _footprint(26 - w / 2, -0.26 * h, -15),
                (move(w * across, 6, leaf(26, tone, 0.42), rotate=turn)
                 for across, tone, turn in ((-0.12, "#b98a35", -70), (0.1, "#8f9a45", 64))))


def banana_peel():
    skin = "#ffd33d"
    return join(path("M-4-14C-22-12-20 8-38 4C-26 20-6 12 2 0Z", darken(skin, 0.16)),
                solid(path("M-8-24C-14-4-16 16-39 22C-20 32-4 22 2 6C10 24 26 28 39 16C20 14 16-6 8-24Q0-30-8-24Z", skin), depth=4),
                path("M-7-4C-14 12-6 26 6 31C4 20 14 10 7-4Q0-9-7-4Z", soft(lighten(skin, 0.5))),
                box(0, -29, 8, 11, WALNUT, 3), (circle(x, y, 1.7, WALNUT) for x, y in ((-3, -16), (5, -11), (-20, 19), (22, 16), (-15, 12))))


def paper_ball():
    rim = [(-31, -4), (-24, -22), (-8, -24), (4, -31), (22, -22), (25, -9), (33, 4), (23, 22), (6, 24), (-6, 29), (-25, 20)]
    facets = ([(-31, -4), (-10, -6), (-14, 10), (-25, 20)], [(4, -31), (2, -10), (25, -9), (10, -16)],
              [(33, 4), (8, 4), (6, 24), (23, 22)], [(-10, -6), (2, -10), (8, 4), (-3, 2)], [(-14, 10), (6, 24), (-6, 29)])
    return join(polygon(rim, "#f6f4fb", 2), (polygon(facet, "#c3bfdc") for facet in facets),
                stroke("M-20-15l13-3M-17-10l10-2M12-3l12 1M-6 9l9 5", TEAL, 1.6, opacity=0.6))


def crushed_can(colour=RED):
    return move(0, 4, path("M-28-17H-8L0-10L9-18H28V17H10L1 10L-7 18H-28Z", linear(lighten(colour, 0.35), colour, darken(colour, 0.25))),
                stroke("M-26 4Q-12-10 0 1T27-3", WHITE, 5), stroke("M0-10L-4 0L1 10", darken(colour, 0.35), 2),
                ellipse(-29, 0, 5, 17, "#aab2c4"), ellipse(29, 0, 8, 17.5, "#dde2ec"), ellipse(30, -4, 3, 6, SLATE), rotate=-14)


def apple_core():
    return move(0, 2, path("M-18-18Q0 0-18 18H18Q0 0 18-18Z", rounded("#fbe9b7")),
                (move(0, 0, path("M-22-15C-22-32-6-30 0-26C6-30 22-32 22-15Q15-19 11-14Q5-18 0-13Q-5-18-11-14Q-15-19-22-15Z", ball(RED)),
                      rotate=turn) for turn in (0, 180)),
                mirrored(ellipse(3.5, 0, 2, 4, MUD)), stroke("M0-26q0-7 5-9", MUD, 3.5), move(3, -30, leaf(18), rotate=-70), rotate=52)


def snack_packet(colour=TEAL):
    return move(0, 2, polygon([(-16, -22), (-6, -34), (2, -22)], GOLD, 2), polygon([(2, -22), (15, -32), (17, -18)], BUTTER, 2),
                solid(path("M-23-24l8 5 7-6 8 6 8-6 7 6 8-5Q17 0 24 27H-24Q-17 0-23-24Z", colour), depth=4),
                ellipse(0, 3, 15, 12, BUTTER), star(0, 3, 9, RED), rect(-24, 22, 48, 6, lighten(colour, 0.4), 2), rotate=-62)


def loose(*body):
    """Marks a thing that is out of place and can be tidied."""
    return shadowed(outlined(body, width=2.5), dy=3, soft=2, opacity=0.4)


def litter(prefix, *pieces):
    """Declares each piece of rubbish twice: lying on its shadow, and lifted."""
    for n, piece in enumerate(pieces, 1):
        marked = outlined(piece, width=3)
        sprite(f"{prefix}_DurtMoveWithShadow_{n}.png", 88, 80, contact_shadow(0, 27, 88, 26, 0.5), marked)
        sprite(f"{prefix}_DurtMoveWithoutShadow_{n}.png", 88, 80, marked)
