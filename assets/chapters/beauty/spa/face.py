"""Maria at the spa: her face in layers, and all that the treatments put on it or take off."""

import random

from characters import face, hand
from kit import *

from ..models.close_up import *
from ..models.cosmetics import closed_lashes, eyebrows, eyelashes, eyeliner, lips
from ..models.hairstyles import CHESTNUT
from ..models.placing import Stand
from ..models.trail import brush
from .tools import CREAMS, terry

STAND = Stand(494, 476, 3.7)
_HEAD = piece("head")
_EYES = (-50, -20, 50, 20)
_FACE = (-52, -60, 52, 60)


def _robe():
    lapel = "M-12,67 C-18,86 2,106 26,132 L2,132 C-18,114 -36,96 -33,78 Q-26,69 -12,67Z"
    cloth = "M-22,76 C-40,80 -62,82 -68,98 C-73,110 -75,122 -77,144 L77,144 C75,122 73,110 68,98 C62,82 40,80 22,76 L0,116Z"
    collar = shadowed(path(lapel, soft(WHITE)), clip(path(lapel, WHITE), stroke("M-33,78 C-36,96 -18,114 2,132", ROSE, 3.4)),
                      dy=1.2, soft=1.2)
    return join(path(cloth, terry("#ffd9e2", 3)),
                within(cloth, mirrored(brush("M40,79 Q68,80 72,108 L78,144", ROSE, 0, 9, 12, 12, opacity=0.2))),
                mirrored(brush("M52,104 Q54,118 53,132", ROSE, 0, 1.4, 1, opacity=0.35)),
                collar, move(0, 0, collar, flip=True), heart(42, 112, 9, ROSE, 8))


def _hair():
    band = "M-56,-20 C-56,-74 56,-74 56,-20 C62,-24 63,-32 61,-40 C48,-84 -48,-84 -61,-40 C-63,-32 -62,-24 -56,-20Z"
    return join(clip(_HEAD, blur(1.4, move(0, 2, tinted(SKIN_SHADE, 1, CHESTNUT.parted()), opacity=0.45))), CHESTNUT.parted(),
                shadowed(solid(path(band, terry(AQUA, 3)), depth=2), dy=1.2, soft=1),
                mirrored(CHESTNUT.wisp("M47,-16 C53,2 44,18 49,34 Q51,40 55,42", 2.4)),
                shadowed(move(36, -61, bow(40, ROSE), rotate=28), dy=1.2, soft=1))


def _hair_behind():
    dye = CHESTNUT.shaded()
    return mirrored(dye.sweep("M58,-30 C68,10 58,52 30,66 Q18,70 8,68", "M0,-30 L0,66", 7, (0.5,))) + CHESTNUT.bun(47, 56, 21, 140)


def _closed_eyes():
    """Only the eyes themselves are painted over, so that cream and dark circles show right up to the lashes."""
    open_eyes = tinted(WHITE, 1, outlined(eye_whites(), eyeliner(0), width=1.3))
    return clip(blur(0.35, open_eyes), bare_head()) + both_eyes(closed_lashes(0))


_SHOULDERS = body(BARE, FACING(both=hand(62, -162)), "torso")
for part, box_, drawing in (
        ("whitepart", _EYES, both_eyes(path(EYE_OPENING, WHITE, stroke=WHITE)) + eye_whites()),
        ("eyeball", _EYES, irises()),
        ("Body", (-80, -70, 80, 130), cut(eye_whites(), _hair_behind(), _SHOULDERS, _robe(), bare_head(), features())),
        ("eyebrow", (-42, -30, 42, -16), eyebrows(0)),
        ("lips", (-16, 28, 16, 48), lips(0)),
        ("eyelinner", _EYES, eyeliner(0)),
        ("eyelash", _EYES, eyelashes(0)),
        ("eyeblink", _EYES, _closed_eyes()),
        ("hair", (-70, -80, 70, 46), _hair())):
    STAND.layer(f"SpaChar{part}3.png", (512, 384), box_, drawing)


# What is wrong with her skin: dark circles, grime, dark spots.

def _dark_circles():
    return cut(eye_whites() + eyeliner(0), mirrored(move(face.EYE_SPACING, 1, blur(1.7, brush(
        "M-13,6 C-8,15 8,16 15,5", "#86566c", 1, 8, 8, 1, opacity=0.46)),
        brush("M-10,13 C-4,18.6 7,18 13,11", "#7a4f68", 0, 0.7, 0, opacity=0.45))))


def _grime():
    chance = random.Random(4)

    def smudge(x, y, r, angle):
        streaks = [brush(f"M{-r + abs(dy)},{dy} Q0,{dy - 1.6} {r - abs(dy)},{dy}", "#7b5a3c", 0, 1.5, 0, opacity=0.4)
                   for dy in (-2.6, 0, 2.6)]
        specks = [circle(chance.gauss(0, r / 2), chance.gauss(0, r / 4), chance.uniform(0.25, 0.6), "#6a4a30", opacity=0.55)
                  for _ in range(12)]
        return move(x, y, blur(1.6, ellipse(0, 0, r, r * 0.55, "#8a6a45", opacity=0.42)), streaks, specks, rotate=angle)

    return clip(_HEAD, [smudge(*each) for each in (
        (-14, -35, 11, -12), (15, -33, 8, 16), (-28, 33, 9, 36), (31, 29, 9, -36), (7, 51, 7, -14), (0, 7, 4.6, -20))])


def _dark_spots():
    chance = random.Random(9)
    return [ellipse(x + dx, y + dy, r, r * chance.uniform(0.75, 1), radial(("#8f512f", 0.62, 0.62), ("#8f512f", 0)))
            for x, y in ((-34, 19), (-15, 19), (14, 19), (37, 19), (-1, -29), (-19, 42), (18, 45))
            for dx, dy, r in ((0, 0, chance.uniform(1.9, 2.5)), (3.4, -2, 1.2), (-2.6, -2.8, 0.9), (1.4, 3.4, 1))]


for n, drawing in enumerate((_dark_circles(), _grime(), _dark_spots()), 1):
    STAND.layer(f"SpaDirtyMask{n}.png", (547, 485), _FACE, drawing)


# The creams leave her eyes, brows and lips free.

_CREAMED = [(0, -47), (16, -43), (33, -36), (43, -22), (46, -4), (45, 14), (40, 30), (29, 43), (14, 53), (0, 56.5)]
_LEFT_FREE = mirrored(blob([(8, 4), (10, -10), (11, -24), (24, -28.5), (38, -23), (42, -8), (41, 5), (32, 13), (17, 13)], WHITE),
                      blob([(0, 28.6), (9, 29), (15, 33), (11, 42), (0, 46), (-6, 38)], WHITE))
_STROKES = ("M4,-33 Q16,-38 30,-32", "M3,-39 Q12,-42 20,-39", "M12,19 Q26,24 41,13", "M17,26 Q29,29 39,21",
            "M20,35 Q27,36 34,31", "M2,51 Q13,50 21,42", "M3,-22 Q4,-6 3.6,10")


def _cream(colour, fleck):
    layer = cut(_LEFT_FREE, blob(_CREAMED + [(-x, y) for x, y in _CREAMED[-2:0:-1]], soft(colour)))
    marks = mirrored([brush(data, WHITE, 0, 1.5, 0, opacity=0.6) + move(0, 1.2, brush(data, darken(colour), 0, 0.8, 0, opacity=0.4))
                      for data in _STROKES])
    nose = brush("M-4.6,19.4 Q0,23.6 4.6,19.4", darken(colour, 0.3), 0.3, 1.3, 0.3) + ellipse(-0.8, 15.4, 2, 1.3, WHITE, opacity=0.8)
    return shadowed(solid(layer, depth=1.4, shade=0.14), dy=0.6, soft=0.5, opacity=0.2) + clip(
        layer, marks, nose, scatter(-46, -46, 92, 102, 110, fleck))


_FLECKS = (lambda x, y, chance: circle(x, y, chance.uniform(0.6, 2), WHITE, fill_opacity=0.35, stroke=WHITE, stroke_width=0.35),
           lambda x, y, chance: ellipse(x, y, chance.uniform(0.3, 0.7), 0.35, PINE, opacity=0.5),
           lambda x, y, chance: sparkle(x, y, chance.uniform(0.6, 1.7), GOLD, opacity=0.8))
for n, (colour, fleck) in enumerate(zip(CREAMS, _FLECKS), 1):
    STAND.layer(f"SpaMask{n}.png", (520, 455), _FACE, _cream(colour, fleck))


sprite("SpaPimple1.png", 40, 40, glow(0, 0, 19, RED, 0.6), circle(0, 0, 8.5, ball("#f2707a")), circle(-1, -1.5, 3.8, ball("#fff1c4")))
sprite("SpaPimple2.png", 40, 40, glow(0, 0, 19, RED, 0.75), circle(0, 0, 6, "#e4566a", opacity=0.8), circle(0, 0, 2.2, BERRY))

# Stray hairs, which grow outwards like the brow above them.
for side, leans in (("Left", (48, 56, 40, 58, 66)), ("Right", (-48, -40, -58, -62, -52))):
    for n, lean in enumerate(leans, 1):
        sprite(f"SpaCharEyebrow{side}{n}.png", 28, 28,
               move(0, 0, brush("M0,11 Q-4,0 0,-11", COLOURING.brow, 0.2, 1.8, 2.6, 2), rotate=lean, flip=side == "Right"))

_DROP = "M0,-17 C3,-8 11,-2 11,6 A11,11 0 0 1 -11,6 C-11,-2 -3,-8 0,-17Z"
sprite("waterDrop.png", 44, 48, path(_DROP, linear(("#e8fbff", 0.7), ("#6cc8f0", 0.85)), stroke="#4aa8d8", stroke_width=1.2),
       stroke("M-6,3 Q-7,9 -2,12", WHITE, 2.6), circle(4, 0, 1.6, WHITE))
