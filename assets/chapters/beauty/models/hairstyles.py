"""Ten hairstyles, in the units of Maria's head.

A style is what hangs behind her and what lies in front. The game draws hair as one picture over
everything, so `hair` takes her own shape out of the part behind.
"""

import math
import random

from kit import *
from pack import define

from .close_up import SKIN_SHADE, head_outline, piece
from .jewellery import SILVER, bead, blossom, butterfly, gem, threaded, wire
from .trail import Trail, band, between, brush, sides


class Dye:
    """Draws hair of one colour."""

    def __init__(self, base, shine):
        self.base, self.shine, self.dark = base, shine, darken(base, 0.36)
        self.paint = self._gradient(mix(base, shine, 0.22), darken(base, 0.08), mix(base, shine, 0.25))

    @staticmethod
    def _gradient(*colours):
        stops = join(f'<stop offset="{offset}" stop-color="{colour}"/>' for offset, colour in zip((0, 0.45, 1), colours))
        return define(f'<linearGradient gradientUnits="userSpaceOnUse" x1="0" y1="-90" x2="0" y2="150">{stops}</linearGradient>')

    def shaded(self):
        return Dye(darken(self.base, 0.24), mix(self.base, self.shine, 0.25))

    def _combed(self, one, other, strands, shines):
        """The hair between two edges, with its strands and a band of light at each of `shines`."""
        chance = random.Random(strands)

        def sliver(across, start, end, width, colour, opacity):
            def edge(side):
                def point(s):
                    t = min(1, max(0, start + (end - start) * s))
                    return between(one(t), other(t), across + side * width * math.sin(math.pi * s))
                return point
            return band(edge(-0.5), edge(0.5), colour, steps=30, opacity=opacity)

        step = 1 / strands
        return join(
            band(one, other, self.paint, steps=110, stroke=self.dark, stroke_width=0.55, stroke_opacity=0.6, stroke_linejoin="round"),
            [sliver((i + 0.5) * step, chance.uniform(0, 0.3), chance.uniform(0.7, 1), 0.2 * step, self.shine, 0.2) for i in range(strands)],
            [sliver(across, at - reach, at + reach, 0.42 * step, self.shine, 0.62)
             for centre in shines for across in spread(0.22, 0.78, 2 * strands - 2)
             for at, reach in [(centre + chance.uniform(-0.025, 0.025), chance.uniform(0.06, 0.13))]],
            [sliver(i * step, chance.uniform(0, 0.22), chance.uniform(0.75, 1), 0.17 * step, self.dark, 0.6) for i in range(1, strands)])

    def sweep(self, one, other, strands=5, shines=(0.36,)):
        """Hair combed between two paths that run the same way."""
        return self._combed(Trail(one), Trail(other), strands, shines)

    def lock(self, spine, *widths, strands=3, shines=(0.4,)):
        return self._combed(*sides(spine, widths), strands, shines)

    def wisp(self, spine, width=3):
        return brush(spine, self.paint, width * 0.7, width, width * 0.6, 0)

    def mass(self, outline):
        """The dark depth of the hair, behind its locks."""
        return path(outline, darken(self.base, 0.45))

    def bun(self, x, y, r, rotate=0):
        coils = (self.lock(data, *widths, shines=(0.5,)) for data, widths in (
            ("M-14,12 C-24,-4 -10,-20 8,-16", (2, 10, 10, 2)), ("M14,13 C24,0 16,-17 -2,-15", (2, 10, 11, 2)),
            ("M-6,16 C-16,2 -6,-12 8,-10", (3, 11, 10, 1)), ("M3,16 C14,8 12,-6 0,-6", (4, 11, 9, 0))))
        return move(x, y, circle(0, 0, 19, self.dark), self.lock("M-3,14 Q5,2 -2,-13", 6, 14, 6), coils, scale=r / 20, rotate=rotate)

    def plait(self, spine, count, first, last):
        """A braid that narrows from the width `first` to `last`."""
        trail, links = Trail(spine), []
        for i, t in reversed(list(enumerate(spread(0, 1, count)))):
            link = self.lock("M7,-16 C12,-4 5,6 -5,14", 3, 14, 13, 3, shines=(0.42,))
            links.append(move(*trail(t), move(0, 0, link, flip=i % 2), rotate=trail.heading(t) - 90,
                              scale=(first + (last - first) * t) / 28))
        return brush(spine, self.dark, first * 0.6, last * 0.6) + join(links)

    def ringlet(self, x, top, bottom, width, drift=0):
        """A corkscrew curl."""
        count = round((bottom - top) / (width * 0.56))
        turn = self.sweep("M-8,-11 C-6,-5 6,-4 9,1 Q11,5 8,10", "M-8,-11 C-15,-1 -6,6 8,10", 4, (0.45,))
        turns = [move(x + drift * t, top + (bottom - top) * t, turn, scale=width / 20 * (1 - 0.35 * t * t))
                 for t in spread(1, 0, count)]
        tail = move(x + drift, bottom, self.wisp("M4,2 C6,10 -2,14 -5,9", 4), scale=width / 20)
        return brush(f"M{x},{top} L{x + drift},{bottom}", self.dark, width * 0.8, width * 0.5) + tail + join(turns)

    # Ways to wear it round the face.

    def parted(self):
        """Parted in the middle and drawn back over the ears."""
        return mirrored(self.sweep("M0,-77 C30,-84 60,-64 60,-28 C60,-14 56,-4 50,5", "M0,-54 C10,-44 30,-40 41,-27 C47,-19 49,-10 50,5", 6))

    def swept(self):
        """Parted on the right, with a fringe swept across the brow."""
        return (self.sweep("M18,-77 C44,-78 62,-56 61,-28 C60,-14 56,-4 50,5", "M18,-55 C24,-42 36,-34 43,-24 C48,-16 49,-8 50,5")
                + self.sweep("M19,-77 C-10,-92 -62,-74 -62,-28 C-62,-14 -57,-4 -50,5", "M18,-58 C-6,-54 -34,-44 -44,-26 C-48,-18 -49,-8 -50,5")
                + self.sweep("M19,-72 C-6,-70 -40,-58 -54,-14", "M19,-56 C8,-34 -28,-34 -54,-14", 4, (0.42,)))

    def bangs(self):
        """A full fringe, cut level with the brows."""
        locks = (self.lock(f"M0,-80 C{x * 0.7},{-74 - x / 8} {x * 1.1},-54 {x},{end}", 1, 10, 15, 15, 14, 9.5, shines=(0.5,))
                 for x, end in ((47, -24), (37, -27), (26.5, -28.5), (16, -29), (5.3, -29)))
        return (path("M-46,-32 C-50,-90 50,-90 46,-32 Q0,-38 -46,-32Z", self.dark) + mirrored(locks))


CHESTNUT, COCOA = Dye("#85422a", "#e2a068"), Dye("#54302a", "#b07c66")
AUBURN, HONEY = Dye("#a5452a", "#f7a668"), Dye("#a96836", "#f8cf8a")


def _her_own(dye=CHESTNUT):
    """The long waves and the blossom that she wears in the other chapters."""
    deep = dye.shaded()
    back = join(dye.mass("M-56,-20 C-66,40 -62,100 -44,136 Q0,156 44,136 C62,100 66,40 56,-20Z"), mirrored(
        deep.shaded().sweep("M44,20 L44,90", "M8,20 L8,90", 7, ()),
        deep.lock("M44,20 C52,60 40,90 50,118 C54,134 44,148 30,152", 14, 24, 24, 20, 0, strands=4, shines=()),
        deep.lock("M54,-40 C58,0 72,22 69,46 C66,66 66,74 70,92 C75,112 72,128 60,140", 14, 20, 20, 18, 15, 0, strands=4, shines=(0.42,))))
    locks = mirrored(dye.lock("M54,-24 C62,10 62,30 54,52 C46,72 56,86 53,104 C51,118 44,126 34,130", 12, 17, 19, 17, 13, 0,
                              strands=4, shines=(0.34, 0.7)),
                     dye.lock("M48,20 C50,44 40,60 41,78 C42,94 44,106 35,118", 6, 11, 11, 9, 0, shines=(0.55,)))
    fringe = join(dye.sweep("M21,-80 C45,-84 64,-60 65,-33 C66,-12 61,6 53,22", "M18,-56 C23,-40 34,-27 45,-18 C50,-6 52,6 53,22", 6),
                  dye.sweep("M22,-80 C0,-96 -50,-82 -62,-46 C-68,-24 -64,4 -53,22", "M18,-58 C-6,-52 -34,-42 -44,-24 C-50,-10 -52,4 -53,22", 6, (0.3,)),
                  dye.sweep("M20,-73 C-6,-70 -40,-56 -53,-17", "M18,-56 C6,-38 -26,-33 -53,-17", 4, (0.42,)),
                  dye.lock("M19,-68 C14,-50 2,-38 -13,-31", 2, 8, 7, 0, shines=(0.4,)))
    return back, locks, fringe + move(52, -44, piece("m-blossom"), rotate=14)


def _ponytail(dye=CHESTNUT):
    tail = join(dye.shaded().lock("M40,-76 C92,-84 66,10 76,50 C82,76 74,92 62,104", 12, 30, 28, 20, 0, strands=4),
                dye.lock("M36,-70 C66,-106 102,-66 90,-14 C82,26 100,50 90,84", 12, 28, 30, 20, 0, strands=5, shines=(0.22, 0.6)),
                dye.lock("M44,-76 C84,-84 76,-20 74,10 C72,36 86,56 78,78", 8, 16, 15, 10, 0, shines=(0.35,)))
    return tail, "", join(dye.swept(), dye.wisp("M-46,-22 C-54,0 -40,16 -44,34 Q-45,40 -49,43"), move(44, -72, bow(46, ROSE), rotate=36))


def _bob(dye=COCOA):
    back = mirrored(dye.shaded().sweep("M56,-20 C70,20 66,58 34,62", "M0,-20 L0,66", 6, ()))
    side = dye.sweep("M0,-82 C44,-86 66,-56 69,-10 C73,30 68,62 34,62", "M0,-78 C30,-70 46,-46 47,-14 C48,16 50,44 34,62", 6, (0.3, 0.72))
    clips = [move(54, y, box(0, 0, 19, 3.4, soft(colour), 1.7), heart(-8, 0, 8, colour), rotate=-24) for y, colour in ((-30, ROSE), (-21, GOLD))]
    return back, "", join(dye.bangs(), mirrored(side), clips)


def _ballerina(dye=CHESTNUT):
    tiara = join(wire("M-27,-70 Q0,-82 27,-70", SILVER, 2),
                 threaded("M-21,-76 Q0,-86 21,-76", 7, lambda x, y, near: gem(x, y, 1.8 + 2.2 * near, SKY if near < 1 else ROSE, SILVER, drop=True)))
    return (move(0, -81, dye.bun(0, 0, 20), scale=(1.35, 0.92)), "",
            join(dye.parted(), mirrored(dye.wisp("M44,-26 C54,-8 42,10 47,26 C50,36 46,42 43,46", 2.6)), tiara))


def _side_braid(dye=HONEY):
    braid = join(dye.lock("M-42,120 C-44,130 -36,136 -40,148", 8, 17, 0), dye.plait("M-56,26 C-60,60 -42,84 -42,118", 10, 31, 19),
                 dye.sweep("M-60,-30 C-68,-4 -70,16 -62,38", "M-46,-26 C-50,-4 -48,16 -50,36", 3, (0.5,)), move(-42, 125, bow(22, AQUA)))
    daisies = [blossom(x, y, r) for x, y, r in ((-58, 52, 5), (-47, 78, 4.4), (-44, 101, 3.8), (46, -52, 9), (55, -39, 6))]
    nape = dye.shaded().sweep("M54,-4 C56,44 22,66 -8,66 C-28,66 -42,68 -52,76", "M30,0 C20,30 -10,30 -56,20", 7, (0.72,))
    return nape, braid, join(dye.swept(), daisies)


def _bunches(dye=AUBURN):
    bunch = join(dye.shaded().lock("M54,-50 C80,-40 62,20 70,50 C74,70 68,84 60,92", 8, 22, 22, 15, 0),
                 dye.lock("M52,-52 C88,-78 102,-30 90,6 C80,36 100,56 86,86", 10, 26, 27, 19, 0, strands=5, shines=(0.24, 0.66)))
    return mirrored(bunch), "", join(dye.parted(), dye.bangs(), mirrored(move(55, -54, bow(34, AQUA), rotate=52)))


def _curls(dye=CHESTNUT):
    def curl(tone, x, y, r, turn):
        return move(x, y, circle(0, 0, 17, darken(tone.base, 0.2)),
                    tone.lock("M-15,8 C-20,-18 16,-22 16,0 C16,14 -4,16 -5,3 C-5,-3 2,-4 4,0", 2, 9, 8, 6, 0, shines=(0.22, 0.36)),
                    scale=r / 19, rotate=turn)

    def row(tone, data, count, r):
        chance = random.Random(count)
        return [curl(tone, *Trail(data)(t), r * chance.uniform(0.85, 1.12), chance.uniform(-50, 70)) for t in spread(1, 0, count)]

    back = join(dye.mass("M0,-84 C70,-84 96,30 60,90 L-60,90 C-96,30 -70,-84 0,-84Z"),
                mirrored(row(dye.shaded(), "M58,20 C56,50 46,66 30,72", 5, 14), row(dye, "M10,-79 C66,-82 102,20 64,86", 12, 17)))
    band_ = brush("M-58,-26 C-58,-92 58,-92 58,-26", soft(GOLD), 4, 8, 9, 8, 4)
    return back, mirrored(row(dye, "M60,-16 C68,14 68,40 56,68", 6, 12)), join(dye.parted(), band_, move(-36, -68, bow(36, GOLD), rotate=-32))


def _twin_buns(dye=CHESTNUT):
    curtain = dye.sweep("M0,-70 C22,-70 44,-46 53,-12", "M0,-58 C4,-36 26,-36 53,-12", 3, (0.45,))
    ties = threaded("M30,-76 Q48,-72 58,-52", 7, lambda x, y, _: bead(x, y, 2.9, LILAC))
    return mirrored(dye.bun(52, -73, 23, 38)), "", join(
        dye.parted(), mirrored(curtain, ties, dye.wisp("M50,-18 C46,4 42,20 47,40", 3)), butterfly(-42, -42, 17, LILAC))


def _sleek(dye=COCOA):
    back = join(dye.mass("M-58,-20 L-62,118 Q0,150 62,118 L58,-20Z"),
                mirrored(dye.shaded().sweep("M56,-40 C74,0 88,112 46,146", "M40,-20 C46,30 36,110 46,146", 4, (0.5,))))
    fall = dye.sweep("M0,-80 C40,-88 64,-58 65,-16 C66,40 66,110 38,144", "M0,-55 C14,-44 42,-42 48,-10 C54,30 26,80 38,144", 6, (0.2, 0.66))
    wreath = "M-59,-38 C-40,-74 40,-74 59,-38"
    leaves = threaded(wreath, 10, lambda x, y, _: move(x, y, leaf(13, LEAF), rotate=x * 1.5) + move(x, y, leaf(10, PINE), rotate=180 - x))
    colours = iter((BLUSH, WHITE, ROSE, BUTTER, BLUSH, BUTTER, ROSE, WHITE, BLUSH))
    return back, "", join(mirrored(fall), leaves, threaded(wreath, 9, lambda x, y, near: blossom(x, y, 7 + 3 * near, next(colours))))


def _ringlets(dye=HONEY):
    back = join(dye.mass("M-56,-20 C-70,20 -66,70 -52,90 L52,90 C66,70 70,20 56,-20Z"),
                mirrored(dye.shaded().ringlet(36, 30, 80, 20), dye.ringlet(62, -20, 92, 22, 12)))
    crown = dye.plait("M-57,-26 C-62,-92 62,-92 57,-26", 19, 21, 21)
    return back, mirrored(dye.ringlet(58, 0, 112, 20, -12)), join(
        dye.parted(), crown, threaded("M-50,-52 C-34,-84 34,-84 50,-52", 7, lambda x, y, _: bead(x, y, 2)))


# Each gives what is behind her, what is before her shoulders but behind her head, and what is before all.
STYLES = (_her_own, _ponytail, _bob, _ballerina, _side_braid, _bunches, _curls, _twin_buns, _sleek, _ringlets)

# Draws a shape in by a hair's breadth, so that no background shows along the cut.
_SHRUNK = define('<filter><feGaussianBlur stdDeviation=".45"/><feComponentTransfer>'
                 '<feFuncA type="linear" slope="4" intercept="-3"/></feComponentTransfer></filter>')


def hair(n, shoulders):
    """Hairstyle `n`, to be laid over her head and over the drawing `shoulders`."""
    behind, beside, before = STYLES[n - 1]()
    shade = clip(head_outline(), move(0.6, 2.4, blur(0.9, fade(0.5, tinted(SKIN_SHADE, 1, before)))))
    return join(cut(group(head_outline(), shoulders, filter=_SHRUNK), behind),
                beside and cut(group(head_outline(), filter=_SHRUNK), beside), shade, before)
