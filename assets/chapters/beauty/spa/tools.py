"""The spa's tools, in the hand and on the tray.

A slender tool is drawn upright with its working end at the origin, then turned so that this end lies on
the point that the game tests.
"""

from kit import *
from pack import particles

# Cleansing, dark-spot and whitening.
CREAMS = ("#ffb3cf", "#a9dc8e", "#fbf8ff")
STEEL = "#b4c3d6"


def terry(colour, step=8):
    """A paint: towelling."""
    return scattered(colour, circle(0, 0, step / 8, lighten(colour, 0.45)), step)


def _lifted(*drawing):
    return shadowed(outlined(drawing, width=2), dy=2, soft=1.5)


def _mask_brush(cream, colour):
    return join(path("M-8,46 L8,46 L6,132 Q0,142 -6,132Z", rounded(colour)), heart(0, 112, 8, WHITE),
                path("M-11,28 L-21,-4 Q0,-16 21,-4 L11,28Z", rounded(BUTTER)),
                [line(x, 4, x / 2, 28, OAK, 1, opacity=0.6) for x in (-12, -6, 0, 6, 12)], rect(-12, 26, 24, 22, rounded(GOLD), 3),
                solid(blob([(-23, -2), (-15, -16), (0, -21), (16, -15), (23, -2), (16, 11), (7, 6), (-2, 14), (-13, 7)], cream), depth=3))


def _cream_pot(cream, colour, badge):
    swirl = path("M-44,0 C-46,-16 -30,-20 -22,-22 C-22,-34 -8,-32 -4,-44 C12,-40 18,-30 16,-22 C34,-22 46,-14 44,0Z", cream,
                 stroke=darken(cream, 0.14), stroke_width=1.5)
    return move(-2, 4, contact_shadow(0, 54, 120), solid(swirl, depth=4), stroke("M-22,-21 Q-2,-12 16,-22", darken(cream, 0.16), 2),
                rect(-49, 0, 98, 54, rounded(colour), 16), rect(-52, -5, 104, 13, rounded(GOLD), 5), box(0, 30, 52, 32, CREAM, 10),
                move(0, 30, badge))


def _shower_head():
    """Its rose is at the origin and faces left and down; the handle ends at (60, 160)."""
    handle = "M14,-10 C46,-4 40,70 58,156"
    holes = [circle(x * 0.36 - 5, y, 1.7, TEAL) for r, count in ((0, 1), (13, 6), (26, 12))
             for x, y in (polar(r, 360 * i / count) for i in range(count))]
    return join(stroke(handle, darken(STEEL, 0.15), 22), move(-2, 0, stroke(handle, STEEL, 15)), move(-5, 0, stroke(handle, WHITE, 3, opacity=0.7)),
                move(48, 108, box(0, 0, 27, 84, rounded(TEAL), 12), [box(0, y, 17, 3, AQUA, 1.5) for y in (-20, -8, 4, 16)], rotate=-9),
                move(0, 0, path("M-4,-40 C24,-36 36,-14 36,0 C36,14 24,36 -4,40Z", soft(STEEL)), ellipse(-4, 0, 17, 41, TEAL),
                     ellipse(-5, 0, 13, 35, "#eaf7fb"), holes, rotate=-22))


def _hose():
    hose = "M58,156 C80,280 220,300 230,520 C240,760 150,1000 190,1330"
    return stroke(hose, darken(STEEL, 0.25), 14) + stroke(hose, lighten(STEEL, 0.4), 10, stroke_dasharray="0.1 11")


def _towel():
    def fold(y, w):
        return solid(rect(-w / 2, y, w, 40, terry(ROSE), 19), depth=4) + stroke(f"M{-w / 2 + 16},{y + 21} H{w / 2 - 4}", darken(ROSE), 2.5)

    return join(fold(4, 124), fold(-30, 118), [rect(x, -30, 6, 74, WHITE, opacity=0.85) for x in (22, 33)], flower(-22, -32, 19, WHITE))


def _cloth():
    shape = blob([(-60, -40), (-20, -54), (22, -46), (60, -52), (64, -8), (60, 44), (18, 52), (-24, 46), (-62, 50), (-66, 4)], terry(ROSE))
    return solid(shape, depth=6) + clip(shape, [stroke(f"M-70,{y} Q-30,{y - 8} 0,{y - 2} T70,{y - 4}", WHITE, 5) for y in (26, 36)],
                                        stroke("M-36,-46 Q-24,-16 -38,12 M30,-44 Q20,-20 34,6", darken(ROSE), 3, opacity=0.5),
                                        heart(-2, -12, 26, WHITE))


def _pimple_remover():
    return join(ellipse(0, 0, 7, 9, "none", stroke=SLATE, stroke_width=3.5), path("M-2,9 L2,9 L5,50 L-5,50Z", rounded(STEEL)),
                rect(-9, 48, 18, 88, rounded(PLUM), 8), rect(-9, 48, 18, 9, rounded(GOLD), 3),
                [box(0, y, 12, 2.5, LILAC, 1) for y in (70, 78, 86, 94)], path("M-4,135 L4,135 L0,152Z", rounded(STEEL)))


def _swab(used=False):
    def bud(y, colour):
        return ellipse(0, y, 9, 15, ball(colour), stroke=darken(STEEL, 0.05), stroke_width=1.2)

    return join(rect(-3.5, 8, 7, 104, rounded(ROSE), 3), bud(4, "#f7b7a8" if used else WHITE), bud(114, WHITE))


def _alcohol():
    return move(-22, 60, contact_shadow(0, 0, 90), rect(-13, -106, 26, 20, rounded(TEAL), 4), rect(-9, -88, 18, 12, SKY),
                solid(rect(-33, -80, 66, 80, soft(SKY), 18), depth=4), box(0, -38, 44, 44, WHITE, 8),
                box(0, -38, 28, 9, TEAL, 2), box(0, -38, 9, 28, TEAL, 2))


def _eye_wand():
    return join(path("M-9,16 L9,16 L13,52 L-13,52Z", rounded(GOLD)), circle(0, 0, 20, ball(STEEL)), circle(-7, -7, 4, WHITE),
                solid(path("M-15,48 L15,48 C24,90 22,170 14,206 Q0,218 -14,206 C-22,170 -24,90 -15,48Z", soft(LILAC)), depth=4),
                rect(-16, 46, 32, 9, rounded(PLUM), 4), circle(0, 92, 10, WHITE), circle(0, 92, 6, ROSE),
                [circle(0, y, 3, BUTTER) for y in (118, 130, 142)])


def _tweezers(gap):
    arm = path(f"M{gap},0 L{gap + 3},-3 C{gap + 13},40 14,100 6,150 L0,150 C5,100 {gap + 4},40 {gap},0Z", rounded(STEEL),
               stroke=SLATE, stroke_width=1)
    return mirrored(arm, stroke(f"M{7 + gap * 0.45},62 L{6.5 + gap * 0.15},108", ROSE, 9)) + rect(-8, 128, 16, 28, rounded(ROSE), 7)


def _slice(r):
    seed = ellipse(0, -24, 3.6, 8, "#f7fde6", stroke="#a9cf72", stroke_width=1)
    return move(0, 0, circle(0, 0, 60, "#2f7d3c"), around(18, circle(0, -56.5, 2.6, "#5aa84e")), circle(0, 0, 54, radial("#f3fbd8", "#e4f5b8", "#b4dd78")),
                around(3, path("M0,-5 C-30,-16 -28,-42 0,-42 C28,-42 30,-16 0,-5Z", "#c3e48c"),
                       [move(0, 0, seed, rotate=angle) for angle in (-27, 0, 27)]),
                stroke("M-44,-18 A48,48 0 0 1 -18,-44", WHITE, 3.5, opacity=0.7), scale=r / 60)


def _steamer():
    """Its spout opens at the origin."""
    return join(solid(path("M-34,62 C-72,80 -70,130 -44,142 L48,142 C74,130 76,80 38,62Z", soft(BLUSH)), depth=6),
                path("M-36,2 L36,2 C30,24 20,40 24,62 L-20,62 C-18,40 -30,24 -36,2Z", rounded(AQUA)), ellipse(0, 2, 37, 10, lighten(AQUA, 0.5)),
                ellipse(0, 2, 30, 6, TEAL), rect(-38, 56, 80, 12, rounded(GOLD), 6), rect(-46, 134, 96, 14, rounded(TEAL), 7),
                rect(-38, 82, 22, 44, WHITE, 11), rect(-35, 98, 16, 25, SKY, 8),
                circle(18, 102, 19, WHITE), circle(18, 102, 14, ROSE), line(18, 102, 24, 93, WHITE, 4))


def _spray():
    """Its nozzle is at the origin and points right."""
    return move(-14, 0, rect(-13, -11, 24, 26, rounded(WHITE), 5, stroke=STEEL), rect(8, -5, 7, 10, SLATE, 2), rect(-18, 14, 36, 24, rounded(GOLD), 4),
                solid(path("M-16,36 L16,36 C28,44 29,56 29,70 L29,196 Q29,210 14,210 L-14,210 Q-29,210 -29,196 L-29,70 C-29,56 -28,44 -16,36Z",
                           rounded(CORAL)), depth=4), box(0, 132, 46, 84, CREAM, 12), prop("rose", 0, 132, 48))


def _steam_curls():
    return [stroke(f"M{x},0 q-7,-7 0,-13 t0,-13", mix(SKY, TEAL), 5) for x in (-17, 0, 17)]


def _in_hand(n, w, h, point, *drawing):
    """`point` is where the drawing's origin goes, counted from the lower left corner as in the game."""
    picture(f"SpaToolUse{n}.png", w, h, move(point[0], h - point[1], drawing))


def _turned(degrees, drawing):
    return _lifted(move(0, 0, drawing, rotate=degrees))


def _on_tray(n, first, *seconds, size=(144, 136)):
    for layer, drawing in enumerate((first, *seconds), 1):
        sprite(f"SpaTool{n}_{layer}.png", *size, drawing)


def _whole_on_tray(n, drawing, dx=0, size=(144, 136)):
    """A tool that is taken whole lies on a saucer. `dx` brings it to the middle of the tray."""
    sprite(f"SpaTool{n}_1.png", *size, move(dx, 0, _lifted(drawing)))
    sprite(f"SpaTool{n}_2.png", 170, 136, circle(dx, 0, 62, radial(WHITE, lighten(AQUA, 0.55))))


for n, cream, colour, badge in ((1, CREAMS[0], ROSE, prop("bubbles", 0, 0, 28)), (4, CREAMS[1], PINE, prop("herb", 0, 0, 28)),
                                (11, CREAMS[2], LILAC, prop("sparkles", 0, 0, 28))):
    _in_hand(n, 160, 200, (93, 170), _turned(33, _mask_brush(cream, colour)))
    _on_tray(n, _lifted(_cream_pot(cream, colour, badge)), _lifted(move(18, -16, _mask_brush(cream, colour), scale=0.46, rotate=-140)))

_in_hand(2, 360, 1400, (63, 1323), _hose(), _lifted(_shower_head()))
_whole_on_tray(2, move(-12, -36, _shower_head(), scale=0.6, rotate=-8), dx=16)
_in_hand(3, 150, 130, (75, 65), _lifted(_cloth()))
_whole_on_tray(3, move(0, 4, _towel(), scale=0.92), dx=-10)
_in_hand(5, 120, 144, (11, 133), _turned(-38, _pimple_remover()))
_whole_on_tray(5, move(-42, -48, _pimple_remover(), scale=0.88, rotate=-40))
for n, used in ((6, False), (61, True)):
    _in_hand(n, 116, 116, (13, 103), _turned(-45, _swab(used)))
_on_tray(6, _lifted(_alcohol()), _lifted(move(30, -46, _swab(), scale=0.82, rotate=-12)))
_in_hand(7, 250, 64, (25, 32), _turned(-90, _eye_wand()))
_whole_on_tray(7, move(-38, -36, _eye_wand(), scale=0.56, rotate=-48), dx=6)
for n, gap in ((8, 6), (81, 0)):
    _in_hand(n, 130, 130, (9, 121), _turned(-45, _tweezers(gap)))
_whole_on_tray(8, move(-42, -44, _tweezers(8), scale=0.8, rotate=-45), dx=11)
_in_hand(9, 128, 128, (64, 64), shadowed(_slice(60), dy=2, soft=1.5))
_on_tray(9, _lifted(ellipse(-4, 22, 66, 36, soft(AQUA)), ellipse(-4, 19, 55, 27, WHITE)),
         *(_lifted(move(x, 0, _slice(32))) for x in (-34, 28)))
_in_hand(10, 200, 200, (77, 158), _lifted(_steamer()))
_whole_on_tray(10, move(-4, -36, move(0, -4, _steam_curls(), scale=0.9), _steamer(), scale=0.64), dx=-4)
_in_hand(12, 70, 240, (46, 218), _lifted(_spray()))
_whole_on_tray(12, move(9, -60, _spray(), scale=0.62), dx=6, size=(76, 150))

sprite("SpaBead.png", 24, 24, circle(0, 0, 10, radial(WHITE, "#9fdcf8", "#4fb2e6", centre=(0.4, 0.35), r=0.65)))
# The game mirrors the shower's jet.
particles("Shower_Particle.plist", "SpaBead.png", count=220, life=(0.5, 0.12), size=(8, 3), end_size=(11, 3), angle=(-14, 13),
          speed=(400, 70), gravity=(0, -620), area=(6, 24), end_colour="#ffffff50")
particles("SpaSteamParticle.plist", "Particle_Puff.png", count=40, life=(1.5, 0.3), size=56, end_size=(220, 30), angle=(90, 20),
          speed=(150, 30), area=(18, 2), colour="#ffffffb0")
particles("SpaSprayParticle.plist", "Particle_Puff.png", count=200, duration=0.35, life=(0.75, 0.15), size=(16, 6), end_size=(70, 40),
          angle=(4, 17), speed=(430, 120), gravity=(-260, -60), colour="#d4f1fff0")
particles("New_pimple.plist", "Particle_Star.png", count=30, duration=0.1, life=(0.35, 0.05), size=(14, 4), end_size=4,
          speed=(110, 30), colour="#fff1c4")
