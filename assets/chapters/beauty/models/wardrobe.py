"""Dresses and shoes for Maria's rig. Clothes are drawn about the waist, shoes about the ankle."""

from dataclasses import dataclass

from characters import MARIA
from kit import *
from pack.parts import Drawing

from .close_up import SKIN, piece, within
from .jewellery import PEARL, RUBY, SILVER, bead, blossom, gem, threaded
from .trail import Trail, brush

# Necklines: what each takes out of the bodice.
SCOOP = "M-27,-104 C-27,-66 27,-66 27,-104"
SWEETHEART = "M-28,-104 L-27,-82 C-18,-87 -6,-83 0,-74 C6,-83 18,-87 27,-82 L28,-104"
SQUARE = "M-27,-104 L-24,-78 Q0,-74 24,-78 L27,-104"
VEE = "M-27,-104 C-22,-86 -12,-76 0,-68 C12,-76 22,-86 27,-104"


def _cloth(colour):
    return linear(lighten(colour, 0.18), colour, darken(colour, 0.14), angle=125)


def bodice(colour, neckline, trim, *ornament, print_=None):
    shape = piece("m-bodice")
    folds = mirrored(path("M-41,-68 C-43,-50 -33,-30 -28,2 L-23,0 C-25,-16 -26,-30 -30,-40 C-24,-37 -18,-37 -13,-40 "
                          "C-26,-40 -36,-48 -41,-68Z", darken(colour, 0.4), opacity=0.25))
    return join(cut(path(neckline + "L28,-120 L-28,-120Z", WHITE),
                    group(shape, fill=_cloth(colour), stroke=darken(colour), stroke_width=0.9),
                    print_ and group(shape, fill=print_), clip(shape, folds)),
                clip(shape, stroke(neckline, trim, 2.6)), ornament)


def skirt(colour, length, width, flare=0.5, waves=6, hem=None, print_=None, over=None):
    """`width` is half the hem's; `flare` goes from 0 (straight) to 1 (a bell). `over` is trimmed to it."""
    edge = Trail(f"M{-width},{length} Q0,{length + 0.36 * width} {width},{length}")
    stops = [edge(t) for t in spread(0, 1, waves + 1)]
    frill = "".join(f"Q{(x1 + x2) / 2:.1f},{(y1 + y2) / 2 + 9:.1f} {x2:.1f},{y2:.1f}" for (x1, y1), (x2, y2) in zip(stops, stops[1:]))
    hip = 36 + flare * (width - 36) * 0.75
    outline = (f"M-27,-6 L-30,3 C{-hip},{22 + 8 * (1 - flare)} {8 - width},{length * 0.6} {-width},{length}{frill}"
               f"C{width - 8},{length * 0.6} {hip},{22 + 8 * (1 - flare)} 30,3 L27,-6Z")

    def fold(x, y, shift, paint, opacity):
        return brush(f"M{x / width * 26:.1f},6 Q{x * (0.6 + 0.25 * flare) + shift:.1f},{y * 0.35:.1f} {x + shift:.1f},{y + 8:.1f}",
                     paint, 0, width / 18, width / 9 if shift == 0 else 0, opacity=opacity)

    return join(path(outline, _cloth(colour), stroke=darken(colour), stroke_width=0.9), within(
        outline, print_ and path(outline, print_), over,
        hem and stroke(f"M{stops[0][0]},{stops[0][1]}{frill}", hem, 9),
        [fold(x, y, 0, darken(colour, 0.5), 0.24) + fold(x, y, -width / 7, WHITE, 0.24) for x, y in stops[1:-1]]))


def sash(colour, *ornament):
    return path("M-30,-9 Q0,-3 30,-9 L31,4 Q0,11 -31,4Z", soft(colour), stroke=darken(colour), stroke_width=0.6) + join(ornament)


# Sleeves, about the shoulder of the arm on the left of the picture. Each covers all of PUFF, because long
# hair is cut to that shape where it falls behind her.

PUFF = "M-14,28 C-22,14 -18,-13 0,-14 C15,-14 18,12 13,28Z"


def _gathers(colour):
    return [brush(f"M{x},27 Q{x * 1.6},18 {x * 1.4},8", darken(colour, 0.3), 2, 0, opacity=0.45) for x in (-7, 0, 6)]


def flutter_sleeve(colour, trim):
    frill = "M-22,29 Q-18,37 -11,32 Q-5,39 1,33 Q9,37 15,28"
    return join(path(frill + "C17,6 15,-14 0,-14 C-18,-14 -19,8 -22,29Z", _cloth(colour), stroke=darken(colour), stroke_width=0.8),
                [brush(fold, darken(colour, 0.3), 0, 2.4, opacity=0.4) for fold in ("M-6,-4 Q-10,12 -11,31", "M2,0 Q2,16 1,32")],
                stroke(frill, trim, 1.8))


def puff_sleeve(colour, trim):
    return join(path(PUFF, _cloth(colour), stroke=darken(colour), stroke_width=0.8), _gathers(colour),
                stroke("M-12.5,29 Q0,33 11.5,29", trim, 4.6))


def long_sleeve(colour, trim):
    return join(path("M-13,20 L13,20 L11,64 Q0,68 -11.6,64Z", _cloth(colour), stroke=darken(colour), stroke_width=0.8),
                stroke("M-10.6,64 Q0,68 10,64", trim, 3.6), puff_sleeve(colour, trim))


@dataclass(frozen=True)
class Dress:
    torso: str
    sleeve: str
    skirt: str

    def worn(self):
        """Maria in it. The sleeves come without arms, and the torso without a neck."""
        def anywhere(svg):
            return Drawing(svg, (-150, -150, 150, 330))

        return MARIA.wearing(torso=anywhere(self.torso), arm=anywhere(self.sleeve), skirt=anywhere(self.skirt))


def _stars(colour):
    return scatter(-110, 20, 220, 290, 46, lambda x, y, chance: sparkle(x, y, chance.uniform(2, 5), colour))


_PINK, _CRIMSON, _MIDNIGHT, _LEMON, _JADE, _VIOLET = "#f885a1", "#dc3560", "#323a8c", "#ffd45a", "#1c9c7c", "#b48ae0"
_DAISIES = scattered("none", flower(0, 0, 4.6, WHITE, CORAL), 26)
_SPOTS, _HEARTS = dots("none", WHITE, 19), hearts("none", "#ea3a5c", 32)

# The first is what she has on before she chooses.
DRESSES = (
    Dress(bodice(_PINK, SCOOP, "#fff8f0", [bead(0, y, 2) for y in (-62, -45, -28)], piece("m-belt"), heart(0, 1.5, 13, soft(GOLD))),
          puff_sleeve(_PINK, "#fff8f0"), piece("skirt")),
    Dress(bodice(_CRIMSON, SCOOP, GOLD, piece("m-sash"), move(20, 1, piece("m-blossom"), scale=0.8)),
          flutter_sleeve(_CRIMSON, GOLD), piece("gown")),
    Dress(bodice(_LEMON, SQUARE, WHITE, sash(WHITE, move(0, 0, bow(30, CORAL))), print_=_DAISIES), flutter_sleeve(_LEMON, WHITE),
          skirt(_LEMON, 168, 82, hem=WHITE, print_=_DAISIES)),
    Dress(bodice(_MIDNIGHT, VEE, SILVER, sash(SILVER, gem(0, 0, 5, SKY, SILVER)), [sparkle(x, y, 3, BUTTER) for x, y in ((-22, -56), (18, -38), (26, -66), (-10, -28))]),
          long_sleeve(_MIDNIGHT, SILVER),
          skirt(_MIDNIGHT, 288, 80, 0.55, 5, SILVER, over=rect(-90, 60, 180, 270, linear((AQUA, 0), ("#7a5fd0", 0.8))) + _stars(BUTTER))),
    Dress(bodice(_VIOLET, SWEETHEART, WHITE, stroke("M-8,-62 L8,-50 L-7,-38 L6,-26 L-5,-14 M8,-62 L-8,-50 L7,-38 L-6,-26 L5,-14", WHITE, 1.2),
                 sash(PLUM, blossom(0, 0, 10, BLUSH))), puff_sleeve(lighten(_VIOLET, 0.4), WHITE),
          join(skirt(lighten(_VIOLET, pale), length, width, flare, waves, WHITE) for pale, length, width, flare, waves in (
              (0, 278, 128, 0.4, 10), (0.22, 190, 112, 0.5, 8), (0.44, 100, 88, 0.75, 7)))),
    Dress(bodice(AQUA, SWEETHEART, WHITE, sash(RED, move(16, -1, bow(32, RED))), print_=_SPOTS), flutter_sleeve(WHITE, AQUA),
          skirt(WHITE, 186, 98, 0.7, 14) + skirt(AQUA, 172, 100, 0.8, 7, print_=_SPOTS)),
    Dress(bodice(_JADE, VEE, GOLD, brush("M0,-68 C-8,-48 -18,-30 -28,-12", GOLD, 2, 1.4), sash(GOLD, gem(-18, -1, 4.6, RUBY))),
          flutter_sleeve(_JADE, GOLD),
          skirt(_JADE, 206, 52, 1, 3, GOLD, over=stroke("M-20,6 C-14,90 10,160 44,216", GOLD, 2)) + skirt(lighten(_JADE, 0.12), 40, 56, 0.7, 6, GOLD)),
    Dress(bodice("#fff6f0", SQUARE, RED, glossy_heart(0, -48, 22, "#ea3a5c"), sash("#ea3a5c")), puff_sleeve("#fff6f0", RED),
          skirt("#ea3a5c", 226, 92, 0.6, 12) + skirt("#fff6f0", 204, 90, 0.7, 6, BLUSH, _HEARTS)))


# Shoes point to the left. Each is what lies behind the foot, and what lies over it.

def _pump(colour, *ornament):
    return (path("M3,21 L10.4,17 L8.6,35 L6,35Z", darken(colour, 0.3)),
            path("M8,3 C12.6,10 12.4,16 10,21 C0,25 -6,35 -20,35 C-36,35 -32,27 -20,19 C-14,26 0,19 8,3Z",
                 soft(colour), stroke=darken(colour, 0.25), stroke_width=0.8)
            + stroke("M-27,28 Q-25,25 -22,24", WHITE, 1.5, opacity=0.7) + join(ornament))


def _sole(colour):
    return path("M11,22 L11,35 L-24,36 C-32,35 -32,28 -25,26 C-14,31 -2,27 11,22Z", soft(colour), stroke=darken(colour), stroke_width=0.7)


def _boot(colour, height, *ornament):
    top = 8.6 + height / 11
    return (box(6, 30, 9, 10, darken(colour, 0.5), 1),
            path(f"M{-top - 1},{-height} L{top},{-height} C9,-8 9,0 11,14 L11,27 C0,27 -6,35 -21,35 C-35,35 -33,25 -22,19 "
                 f"C-10,11 -8,2 {-top - 1},{-height}Z", rounded(colour), stroke=darken(colour, 0.3), stroke_width=0.8) + join(ornament))


_LEATHER_ONLY = (SKIN, "none")
SHOES = (
    ("", piece("shoe", _LEATHER_ONLY)),
    ("", piece("slipper", _LEATHER_ONLY)),
    _pump(RED, move(-18, 21, bow(17, BERRY), rotate=-20)),
    (_sole(OAK), stroke("M-21,21 L-14,30 M-13,12 L2,25 M-7,0 Q0,4 7.6,0 M7,2 L-10,28", TEAL, 3) + blossom(-15, 19, 7, GOLD)),
    _pump("#a9d8f5", threaded("M-7,-1 Q0,3 7,-1", 5, lambda x, y, _: bead(x, y, 1.8, PEARL)), gem(-19, 23, 3.8, WHITE, SILVER), sparkle(4, 17, 4)),
    _pump(LILAC, stroke("M-7,2 L7,-8 L-8,-20 L9,-31 M7,2 L-7,-8 L8,-20 L-10,-31", darken(LILAC), 2.2), move(-9, -31, bow(15, LILAC))),
    _boot(WALNUT, 26, box(-0.5, -26, 27, 10, soft(CREAM), 5), [bead(4, y, 1.6, GOLD) for y in (-13, -4, 5)]),
    ("", path("M-8,0 Q0,6 9,-2 C12,8 12,18 11,28 L-29,31 C-32,22 -14,18 -8,0Z", soft(ROSE), stroke=BERRY, stroke_width=0.8)
     + path("M12,25 L12,35 L-26,36 C-34,35 -33,24 -22,20 Q-17,24 -17,28Z", WHITE, stroke=STONE, stroke_width=0.8)
     + stroke("M-10,6 L-4,9 M-13,11 L-7,14 M-17,16 L-11,19", WHITE, 1.8) + star(4, 14, 4.4, WHITE)))
